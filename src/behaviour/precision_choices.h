/*
 * Pairs each precision on offer with its menu caption, and holds the tooltip texts that explain
 * how figures are rounded.
 */
#pragma once

#include <array>

#include "common/modes.h"
#include "language/text_store.h"

namespace pdc {

// Option > Precision's entries, in its order.
struct PrecisionChoice {
    Precision precision;
    OptionalText caption;
};
inline constexpr OptionalText PrecisionMenuText{"mnuOptionPrecision", "&Precision"};
// The count is part of the type, so another entry needs the 3 raised too.
inline constexpr std::array<PrecisionChoice, 3> PrecisionChoices{
    PrecisionChoice{Precision::Whole, {"mnuPrecisionWhole", "&Whole units"}},
    PrecisionChoice{Precision::OneDecimal, {"mnuPrecisionOne", "&One decimal"}},
    PrecisionChoice{Precision::TwoDecimals, {"mnuPrecisionTwo", "&Two decimals"}}};

// A value box's tooltip: how its figure is rounded, and why.
inline constexpr OptionalText RoundedUpTip{"tipRoundedUp", "Shown rounded up to steps of %1."};
// The %1 is a place for the step and must survive a rewording.
inline constexpr OptionalText RoundedDownTip{"tipRoundedDown", "Shown rounded down to steps of %1."};
// For example, a width of 100.4 in whole units shows as 101 at WIDE and 100 at TELE.
inline constexpr OptionalText RoundingWhyTip{
    "tipRoundingWhy",
    "WIDE rounds up and TELE down, so that the shown figure stays inside the lens's range; one "
    "screen's width and height can thus differ by one step between the ends."};

}  // namespace pdc
