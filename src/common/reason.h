#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/optional_text.h"

namespace pdc {

// Why something can't be done, for the user: a language key with its English wording, the values
// for its "%1", "%2", ... in order, and after them reasons worded into the next placeholders. The
// core returns it; each front end words it in its language.
struct Reason {
    OptionalText text;
    std::vector<std::string> values;
    std::vector<Reason> parts;

    Reason() = default;
    Reason(const OptionalText& t, std::vector<std::string> v = {}, std::vector<Reason> p = {})
        : text(t), values(std::move(v)), parts(std::move(p)) {}

    bool empty() const { return text.key.empty() && text.englishDefault.empty(); }
    // The reason worded with the templates the lookup gives for each text.
    template <typename Lookup>
    std::string worded(const Lookup& templateOf) const {
        std::vector<std::string> filled = values;
        for (const Reason& part : parts) filled.push_back(part.worded(templateOf));
        return fill(templateOf(text), filled);
    }
    std::string english() const {
        return worded([](const OptionalText& t) { return std::string(t.englishDefault); });
    }

private:
    static std::string fill(std::string_view templ, const std::vector<std::string>& values);
};

}  // namespace pdc
