#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"

/// A JSON value that is being written, on one line: `Json::Object().Set("gold", 5).Text()`.
class Json {
public:
    /// null
    Json() = default;
    Json(bool value) : text(value ? "true" : "false") {}
    Json(int value) : text(std::to_string(value)) {}
    /// Rounded to thousandths; null if it is not finite.
    Json(double value);
    Json(std::string_view value);
    Json(const std::string& value) : Json(std::string_view(value)) {}
    Json(const char* value) : Json(std::string_view(value)) {}
    Json(Vec3 value) : Json(List().Add(value.x).Add(value.y).Add(value.z)) {}

    static Json Object() { return Raw("{}"); }
    static Json List() { return Raw("[]"); }

    /// Adds a member to an object.
    Json& Set(std::string_view key, const Json& value) { return Append(Json(key).text + ": " + value.text); }
    /// Adds an element to a list.
    Json& Add(const Json& value) { return Append(value.text); }

    const std::string& Text() const { return text; }

private:
    static Json Raw(std::string text);
    Json& Append(const std::string& entry);

    std::string text = "null";
};
