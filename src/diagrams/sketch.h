#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace pdc {

// The inks of the small sketches, each front end's colour for it.
enum class SketchInk { Floor, Ceiling, Screen, Image, Lens, Beam, Seat, Axis };
// Their names for the page, in that order.
inline constexpr std::array<const char*, 8> SketchInkNames{"floor", "ceiling", "screen", "image",
                                                           "lens",  "beam",    "seat",   "axis"};
constexpr const char* inkName(SketchInk ink) { return SketchInkNames[static_cast<std::size_t>(ink)]; }

// A sketch as data, in pixels from its top left: every front end only renders the list.
struct SketchLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    SketchInk ink = SketchInk::Floor;
    double width = 1;
    bool dashed = false;
};
struct SketchRect {
    double x = 0, y = 0, width = 0, height = 0;
    SketchInk ink = SketchInk::Floor;
    bool filled = false;
};
struct Sketch {
    double width = 0, height = 0;
    std::vector<SketchRect> rects;  // drawn first
    std::vector<SketchLine> lines;
};

}  // namespace pdc
