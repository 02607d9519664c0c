#pragma once

#include "engine/storage/Prefs.h"

/// Typed access to the preference store.
namespace PrefsUtils {

using Prefs::DeleteAll;
using Prefs::DeleteKey;
using Prefs::GetFloat;
using Prefs::GetInt;
using Prefs::GetString;
using Prefs::HasKey;
using Prefs::SetFloat;
using Prefs::SetInt;
using Prefs::SetString;

/// True only for a stored 1.
inline bool GetBool(std::string_view key, bool defaultValue = false) { return GetInt(key, defaultValue ? 1 : 0) == 1; }
inline void SetBool(std::string_view key, bool state) { SetInt(key, state ? 1 : 0); }
inline void Save() { Prefs::Flush(); }

} // namespace PrefsUtils
