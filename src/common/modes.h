#pragma once

#include <cstdint>

namespace pdc {

// The zoom end and the projector's position, with the numbers the calculation file stores.
enum class ZoomEnd : std::int16_t { Wide = 0, Tele = 1 };
enum class ScreenPosition : std::int16_t { Top = 0, Bottom = 1 };

// The number a mode is stored as: its option button's index, its value in a file.
template <typename Mode>
constexpr int numberOf(Mode mode) {
    return static_cast<int>(mode);
}

}  // namespace pdc
