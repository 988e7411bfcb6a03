#pragma once

#include <string>

namespace pdc {

// The units' short words as a language writes them.
struct LengthWords {
    std::string inches = "in";
    std::string feet = "ft";
    std::string centimeters = "cm";
};

// A length in all three units, one line each with one decimal, feet also as feet and inches:
// "120.0 in", "10.0 ft (10 ft 0.0 in)", "304.8 cm". A negative length has its sign once, in front
// of each line: "-0.5 ft (0 ft 6.0 in)".
std::string exactLengthText(double inches, const LengthWords& words = {});

// A throw ratio with two decimals: "1.50 : 1".
std::string throwRatioText(double ratio);

}  // namespace pdc
