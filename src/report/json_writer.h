#pragma once

#include <string>
#include <string_view>

namespace pdc {

// A JSON string literal; invalid UTF-8 bytes become U+FFFD.
std::string jsonString(std::string_view text);
// The shortest text that reads back to the same double; null for NaN and infinities.
std::string jsonNumber(double value);

// One JSON object, its fields in the order they are added.
class JsonObject {
public:
    JsonObject& raw(std::string_view name, const std::string& json) {
        m_text += (m_text.empty() ? "{" : ", ") + jsonString(name) + ": " + json;
        return *this;
    }
    JsonObject& text(std::string_view name, std::string_view value) { return raw(name, jsonString(value)); }
    JsonObject& number(std::string_view name, double value) { return raw(name, jsonNumber(value)); }
    JsonObject& flag(std::string_view name, bool value) { return raw(name, value ? "true" : "false"); }
    std::string done() const { return m_text.empty() ? "{}" : m_text + "}"; }

private:
    std::string m_text;
};

// A JSON array of each item's JSON.
template <typename Range, typename Each>
std::string jsonArray(const Range& items, Each each) {
    std::string out = "[";
    for (const auto& item : items) out += (out.size() > 1 ? ", " : "") + each(item);
    return out + "]";
}

}  // namespace pdc
