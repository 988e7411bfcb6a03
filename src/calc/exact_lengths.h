#pragma once

#include <string>

namespace pdc {

// A length in all three units, one line each with one decimal, feet also as feet and inches:
// "120.0 in", "10.0 ft (10 ft 0.0 in)", "304.8 cm".
std::string exactLengthText(double inches);

// A throw ratio with two decimals: "1.50 : 1".
std::string throwRatioText(double ratio);

}  // namespace pdc
