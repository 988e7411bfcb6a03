#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace pdc {

// The zoom end and the projector's position, with the numbers the calculation file stores.
enum class ZoomEnd : std::int16_t { Wide = 0, Tele = 1 };
enum class ScreenPosition : std::int16_t { Top = 0, Bottom = 1 };
// How many decimals the value boxes keep: whole units (as typed values are rounded up), or one or
// two decimals; its number is the count of decimals.
enum class Precision : std::int16_t { Whole = 0, OneDecimal = 1, TwoDecimals = 2 };
// Their words in reports and on the command line, in that order.
inline constexpr std::array<const char*, 2> ZoomWords{"wide", "tele"};
inline constexpr std::array<const char*, 2> PositionWords{"top", "bottom"};

// The main window's option groups, in the order of their frames.
enum class OptionGroup { Units = 0, Zoom = 1, Position = 2, Aspect = 3 };
inline constexpr int OptionGroupCount = 4;
// Their names for the page, in that order.
inline constexpr std::array<const char*, OptionGroupCount> OptionGroupNames{"units", "zoom", "position", "aspect"};
// The index of a group none of whose buttons is checked.
inline constexpr int NoOption = -1;

// The number a mode is stored as: its option button's index, its value in a file.
template <typename Mode>
constexpr int numberOf(Mode mode) {
    return static_cast<int>(mode);
}

// The main window's four value boxes, in the order of their controls.
enum class Box { Distance = 0, Diagonal = 1, Width = 2, Height = 3 };
inline constexpr std::array<Box, 4> AllBoxes{Box::Distance, Box::Diagonal, Box::Width, Box::Height};
constexpr std::size_t boxIndex(Box box) { return static_cast<std::size_t>(box); }
// Their names for the page, in that order.
inline constexpr std::array<const char*, 4> BoxNames{"distance", "diagonal", "width", "height"};

// One item per value box, taken by the box's name; a plain array for everything else.
template <typename T>
struct PerBox : std::array<T, 4> {
    constexpr T& operator[](Box box) { return std::array<T, 4>::operator[](boxIndex(box)); }
    constexpr const T& operator[](Box box) const { return std::array<T, 4>::operator[](boxIndex(box)); }
};

}  // namespace pdc
