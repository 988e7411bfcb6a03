/*
 * Links option buttons with the words that name them in text and with the captions a user reads.
 * namedOptions() is the one list of names, and optionNamed() searches it, so a name given out for
 * a group leads back to its button. Captions take a separate path, through the language's texts.
 */
#include "web/option_names.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "common/aspect_terms.h"
#include "common/units.h"

namespace pdc::web {

namespace {
// A choice by its word in the words of its kind, which follow the choices' numbers.
template <typename Choice, std::size_t Count>
NamedOption named(Choice choice, const std::array<const char*, Count>& words) {
    // The index is not checked, so words needs an entry for each choice's number, in that order.
    return {choice, words[static_cast<std::size_t>(numberOf(choice))]};
}
NamedOption named(AspectOption option) { return {option, exactAspectText(termsOf(option))}; }
}  // namespace

std::vector<NamedOption> namedOptions(OptionGroup group) {
    switch (group) {
        case OptionGroup::Units:
            return {named(Unit::Inches, UnitWords), named(Unit::Feet, UnitWords), named(Unit::Centimeters, UnitWords)};
        case OptionGroup::Zoom:
            return {named(ZoomEnd::Wide, ZoomWords), named(ZoomEnd::Tele, ZoomWords)};
        case OptionGroup::Position:
            return {named(ScreenPosition::Top, PositionWords), named(ScreenPosition::Bottom, PositionWords)};
        case OptionGroup::Aspect:
            return {named(AspectOption::FourThree), named(AspectOption::FiveFour)};
    }
    // A group outside the cases has no buttons, so optionNamed() finds nothing in it.
    return {};
}

std::optional<OptionButton> optionNamed(OptionGroup group, std::string_view name) {
    const std::vector<NamedOption> options = namedOptions(group);
    // The match is exact, capitals included.
    const auto named =
        std::find_if(options.begin(), options.end(), [&](const NamedOption& o) { return o.name == name; });
    if (named == options.end()) return std::nullopt;
    return named->button;
}

std::string optionCaption(OptionButton button, const TextStore& texts) {
    // button.index is taken as the choice's own number, not as its place in the group's list.
    const auto choice = static_cast<std::int16_t>(button.index);
    switch (button.group) {
        case OptionGroup::Units:
            return texts.caption(captionOf(static_cast<Unit>(choice)));
        case OptionGroup::Zoom:
            return texts.caption(captionOf(static_cast<ZoomEnd>(choice)));
        case OptionGroup::Position:
            return texts.caption(captionOf(static_cast<ScreenPosition>(choice)));
        case OptionGroup::Aspect:
            // A ratio needs no language text: its caption is built from its terms, with spaces
            // around the colon.
            return aspectText(termsOf(static_cast<AspectOption>(choice)), " : ");
    }
    return {};
}

}  // namespace pdc::web
