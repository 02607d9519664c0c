/*
 * Writes numbers and strings through nlohmann's dump, and adds members by inserting them before
 * the closing bracket, so that the text is complete JSON after every call.
 */
#include "playtest/Json.h"

#include <nlohmann/json.hpp>

// Adding zero turns a negative zero into a plain one.
Json::Json(double value) : text(nlohmann::json(std::round(value * 1000) / 1000 + 0.0).dump()) {}

// Bytes that are not valid UTF-8 are replaced; by default dump would throw.
Json::Json(std::string_view value)
    : text(nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)) {}

Json Json::Raw(std::string text) {
    Json json;
    json.text = std::move(text);
    return json;
}

Json& Json::Append(const std::string& entry) {
    // An empty object or list is just its two brackets; after that, an entry needs a comma before
    // it.
    const bool isEmpty = text.size() == 2;
    text.insert(text.size() - 1, isEmpty ? entry : ", " + entry);
    return *this;
}
