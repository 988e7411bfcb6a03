#include "common/reason.h"

namespace pdc {

std::string Reason::fill(std::string_view templ, const std::vector<std::string>& values) {
    // One pass, so that a value holding "%2" stays as it is.
    std::string out;
    for (std::size_t i = 0; i < templ.size(); ++i) {
        const char next = i + 1 < templ.size() ? templ[i + 1] : '\0';
        if (templ[i] == '%' && next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < values.size()) {
            out += values[static_cast<std::size_t>(next - '1')];
            ++i;
        } else {
            out += templ[i];
        }
    }
    return out;
}

}  // namespace pdc
