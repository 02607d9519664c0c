#pragma once

#include <initializer_list>
#include <vector>

/// A smooth curve through keys given in order of time. It never overshoots a key, and is level
/// before the first and after the last.
class Curve {
public:
    struct Key {
        float time, value;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : keys(keys) {}
    explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}

    bool IsEmpty() const { return keys.empty(); }
    /// 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    float SlopeAt(std::size_t index) const;

    std::vector<Key> keys;
};
