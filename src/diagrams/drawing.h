#pragma once

#include <string_view>
#include <vector>

#include "diagrams/isometric_geometry.h"
#include "diagrams/side_geometry.h"

namespace pdc {

// The pens and fills a drawing names; each front end makes its own of each, once.
enum class Pen { None, Black, Red, Navy, BlueDashDotDot, SkyBlueWide };
enum class Fill { None, SkyBlue, BodyGrey, BodyDark, BodyLight, LensGlass };
enum class PictureName { ProjectorOblique, ProjectorSide, ProjectorSideUpsideDown };

struct DrawingPoint {
    double x = 0;
    double y = 0;
};

// One thing drawn. The points a shape uses:
// - Segment: from points[0] to points[1], the end pixel left for the next segment to start on, so a
//   zero-length segment draws nothing;
// - Line: from points[0] to points[1], and so on by pairs, both ends drawn, with the pen's caps;
// - Polygon: every point in order, closed, filled and outlined;
// - Rect, RoundedRect: points[0] the top-left corner, points[1] (width, height), radius the corners';
// - Ellipse: points[0] the centre, points[1] the two radii;
// - Picture: the named picture with its top-left corner at points[0].
struct Primitive {
    enum class Shape { Segment, Line, Polygon, Rect, RoundedRect, Ellipse, Picture };
    Shape shape = Shape::Segment;
    Pen pen = Pen::None;
    Fill fill = Fill::None;
    std::vector<DrawingPoint> points;
    double radius = 0;
    PictureName picture = PictureName::ProjectorOblique;
};

// A diagram or a picture, in its own units: a diagram's in whole pixels of the window, drawn
// without smoothing; a picture's in its pixels' corners, drawn smoothed on white.
struct Drawing {
    double width = 0;  // a picture's size; a view takes its own
    double height = 0;
    bool smooth = false;
    bool mirrored = false;  // upside down about the middle of its pixel rows
    std::vector<Primitive> items;
};

// The two views as their layouts place them, and the pictures they name.
Drawing drawIsometric(const IsometricLayout& layout);
Drawing drawSide(const SideLayout& layout);
Drawing drawPicture(PictureName name);

std::string_view shapeName(Primitive::Shape shape);
std::string_view penName(Pen pen);
std::string_view fillName(Fill fill);
std::string_view pictureName(PictureName picture);

}  // namespace pdc
