#pragma once

#include <string_view>

namespace pdc {

// A language the program ships a language file for, named in its own language.
struct ShippedLanguage {
    std::string_view code;  // ISO 639-1
    std::string_view name;
    std::string_view file;  // its file's name in the shipped folder
};

}  // namespace pdc
