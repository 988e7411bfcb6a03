#pragma once

#include <string>

namespace pdc::testing {

// A small catalogue with round coefficients, so that results can be checked by hand.
inline const std::string TestCatalogue =
    "Model,WMin,WMax,TMin,TMax,WSlope,WInt,TSlope,TInt,WOff1,TOff1,WOff2,TOff2\r\n"
    "Both,40,300,40,250,0.5,0,0.4,0,0.5,0.25,0,0.35\r\n"
    "WideOnly,40,300,0,0,0.5,0,0,0,0.5,0,0,0\r\n"
    "TeleOnly,0,0,40,300,0,0,0.4,0,0,0.5,0,0\r\n"
    "ZeroSlope,40,300,40,300,0,5,0.4,0,0.5,0.5,0,0\r\n"
    "NoEnds,0,0,0,0,0,0,0,0,0,0,0,0\r\n";

enum Row { BothRow = 0, WideOnlyRow, TeleOnlyRow, ZeroSlopeRow, NoEndsRow };

}  // namespace pdc::testing
