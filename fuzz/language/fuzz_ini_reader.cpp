// Profile reader: never crashes, cuts values at 1023 characters, ignores the case of names.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "language/ini_reader.h"

namespace {
std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first line names the key to look up; the rest is the file.
    const std::string all(reinterpret_cast<const char*>(data), size);
    const auto nl = all.find('\n');
    const std::string key = nl == std::string::npos ? "Caption" : all.substr(0, nl);
    const std::string text = nl == std::string::npos ? all : all.substr(nl + 1);
    const std::string value = pdc::findIniValue(text, "Language", key);
    if (value.size() > pdc::MaxIniValueLength) std::abort();
    if (pdc::findIniValue(text, "LANGUAGE", upper(key)) != value) std::abort();
    if (pdc::findIniValue(text, "Language", key) != value) std::abort();
    return 0;
}
