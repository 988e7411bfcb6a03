#pragma once

#include <array>
#include <cstddef>

#include "common/aspect_terms.h"
#include "language/text_store.h"

namespace pdc {

// The ratios the aspect ratio menu offers, in its order; "Other…" follows them.
inline constexpr std::array<AspectTerms, 7> AspectChoices{
    AspectTerms{4, 3},    AspectTerms{5, 4},    AspectTerms{16, 9},  AspectTerms{16, 10},
    AspectTerms{1.85, 1}, AspectTerms{2.35, 1}, AspectTerms{2.39, 1}};

// The menu's entry for the ratio in use: its place in AspectChoices, or the size of the list
// ("Other…") for one the list lacks.
inline std::size_t aspectChoiceOf(const AspectTerms& terms) {
    std::size_t i = 0;
    while (i < AspectChoices.size() && !(AspectChoices[i] == terms)) ++i;
    return i;
}

// The menu's and the "Other…" dialog's texts.
inline constexpr OptionalText AspectMenuText{"mnuOptionAspect", "&Aspect ratio"};
inline constexpr OptionalText AspectOtherText{"mnuOptionAspectOther", "&Other\u2026"};
inline constexpr OptionalText AspectDialogTitle{"dlgAspectTitle", "Aspect ratio"};
inline constexpr OptionalText AspectDialogWidth{"dlgAspectWidth", "Width"};
inline constexpr OptionalText AspectDialogHeight{"dlgAspectHeight", "Height"};
inline constexpr OptionalText AspectTermsMessage{
    "msgAspectTerms", "Each term of the aspect ratio must be a number above 0 and at most 100."};
inline constexpr OptionalText AspectRangeMessage{"msgAspectRange",
                                                 "The aspect ratio must lie between 1 : 4 and 4 : 1."};

}  // namespace pdc
