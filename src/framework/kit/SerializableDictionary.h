// A dictionary that can be written as two parallel arrays of keys and values, as settings files
// store it, and rebuilt from them.
#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace Quoril::Core::Runtime {

/// The dictionary, and the two arrays that exist only around saving and loading. `TValueStorage`
/// is how a value is kept in the array of values.
template <class TKey, class TValue, class TValueStorage> class SerializableDictionaryBase {
public:
    using Map = std::map<TKey, TValue>;

    SerializableDictionaryBase() = default;
    explicit SerializableDictionaryBase(const Map& dict) { CopyFrom(dict); }
    virtual ~SerializableDictionaryBase() = default;
    SerializableDictionaryBase(const SerializableDictionaryBase&) = default;
    SerializableDictionaryBase& operator=(const SerializableDictionaryBase&) = default;

    /// Clears this one and copies every entry of `dict`.
    void CopyFrom(const Map& dict) { m_dict = dict; }

    /// The dictionary's own interface, over the live entries in key order.
    TValue& operator[](const TKey& key) { return m_dict[key]; }
    /// False, and nothing added, when the key is there already.
    bool Add(const TKey& key, TValue value) { return m_dict.emplace(key, std::move(value)).second; }
    bool Remove(const TKey& key) { return m_dict.erase(key) > 0; }
    bool ContainsKey(const TKey& key) const { return m_dict.contains(key); }
    std::optional<TValue> TryGetValue(const TKey& key) const {
        const auto found = m_dict.find(key);
        if (found == m_dict.end()) return std::nullopt;
        return found->second;
    }
    void Clear() { m_dict.clear(); }
    int Count() const { return int(m_dict.size()); }
    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        for (const auto& [key, value] : m_dict) keys.push_back(key);
        return keys;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        for (const auto& [key, value] : m_dict) values.push_back(value);
        return values;
    }
    auto begin() const { return m_dict.begin(); }
    auto end() const { return m_dict.end(); }
    const Map& AsMap() const { return m_dict; }

    /// Fills the two arrays, in the dictionary's order.
    void OnBeforeSerialize() {
        m_keys.emplace();
        m_values.emplace(m_dict.size());
        std::size_t i = 0;
        for (const auto& [key, value] : m_dict) {
            m_keys->push_back(key);
            SetValue(*m_values, i++, value);
        }
    }

    /// Rebuilds the dictionary from two arrays of the same length, a later key replacing an earlier
    /// one, and drops them. Arrays of different lengths are left alone, and so is the dictionary.
    void OnAfterDeserialize() {
        if (!m_keys || !m_values || m_keys->size() != m_values->size()) return;
        m_dict.clear();
        for (std::size_t i = 0; i < m_keys->size(); ++i) m_dict[(*m_keys)[i]] = GetValue(*m_values, i);
        m_keys.reset();
        m_values.reset();
    }

    /// The arrays as they were saved or loaded.
    std::optional<std::vector<TKey>> m_keys;
    std::optional<std::vector<TValueStorage>> m_values;

protected:
    virtual void SetValue(std::vector<TValueStorage>& storage, std::size_t i, const TValue& value) = 0;
    virtual TValue GetValue(const std::vector<TValueStorage>& storage, std::size_t i) const = 0;

    Map m_dict;
};

/// Values kept in the array as they are.
template <class TKey, class TValue>
class SerializableDictionary : public SerializableDictionaryBase<TKey, TValue, TValue> {
public:
    using SerializableDictionaryBase<TKey, TValue, TValue>::SerializableDictionaryBase;
    /// From saved arrays, which must be as long as each other.
    SerializableDictionary(std::vector<TKey> keys, std::vector<TValue> values) {
        this->m_keys = std::move(keys);
        this->m_values = std::move(values);
        this->OnAfterDeserialize();
    }

    /// A one-field record, for values that the array of values cannot hold as they are.
    template <class T> struct Storage { T data; };

protected:
    void SetValue(std::vector<TValue>& storage, std::size_t i, const TValue& value) override { storage[i] = value; }
    TValue GetValue(const std::vector<TValue>& storage, std::size_t i) const override { return storage[i]; }
};

} // namespace Quoril::Core::Runtime

using Quoril::Core::Runtime::SerializableDictionary;
using Quoril::Core::Runtime::SerializableDictionaryBase;
