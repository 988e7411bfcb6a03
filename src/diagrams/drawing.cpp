/*
 * Turns the computed layouts of the two views into lists of primitives, and holds the projector
 * pictures as such lists too. A view carries its projector only as a Picture item with a name and
 * a place; drawPicture gives the contents for that name in the picture's own coordinates. Nothing
 * is rendered or remembered here, so equal input gives equal lists. The functions at the end give
 * each enum value a fixed word.
 */
#include "diagrams/drawing.h"

namespace pdc {

namespace {
using Shape = Primitive::Shape;

DrawingPoint at(const PixelPoint& p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }

Primitive segment(Pen pen, DrawingPoint from, DrawingPoint to) { return {Shape::Segment, pen, Fill::None, {from, to}}; }
// The points are taken in pairs, so eight of them make four separate strokes, not one joined path.
Primitive lines(std::vector<DrawingPoint> ends, Pen pen = Pen::Black) {
    return {Shape::Line, pen, Fill::None, std::move(ends)};
}
Primitive polygon(Fill fill, std::vector<DrawingPoint> points, Pen pen = Pen::Black) {
    return {Shape::Polygon, pen, fill, std::move(points)};
}
// The second point holds the size, not the opposite corner: a box from 47, 5 to 55, 14 is passed
// as 47, 5, 8, 9.
Primitive rect(Fill fill, double left, double top, double width, double height) {
    return {Shape::Rect, Pen::Black, fill, {{left, top}, {width, height}}};
}
// Takes radii, not diameters: 2.5 and 4.5 give a shape 5 wide and 9 high.
Primitive ellipse(Fill fill, DrawingPoint centre, double rx, double ry) {
    return {Shape::Ellipse, Pen::Black, fill, {centre, {rx, ry}}};
}
Primitive picture(PictureName name, const PixelPoint& topLeft) {
    // The pen and fill stay None, since the named drawing brings its own.
    Primitive p{Shape::Picture, Pen::None, Fill::None, {at(topLeft)}};
    p.picture = name;
    return p;
}

// A box seen from above-left (top, front and right faces), feet, a vent on the top face and the
// lens barrel pointing out at the upper right, its lens centred on the lens point.
Drawing projectorOblique() {
    // ProjectorLensX and ProjectorLensY also place this picture in layoutIsometric, which
    // subtracts them from the lens point; using them for the ellipse below keeps the drawn lens on
    // the point where the rays start.
    Drawing d{60, 48, true, false, {}};
    d.items = {
        polygon(Fill::BodyLight, {{4, 22}, {34, 6}, {56, 16}, {26, 32}}),
        polygon(Fill::BodyGrey, {{4, 22}, {26, 32}, {26, 44}, {4, 34}}),
        polygon(Fill::BodyDark, {{26, 32}, {56, 16}, {56, 28}, {26, 44}}),
        lines({{8, 36}, {8, 39}, {22, 42}, {22, 45}, {20, 20}, {36, 12}, {23, 22}, {39, 14}}),
        rect(Fill::BodyGrey, 47, 5, 8, 9),
        ellipse(Fill::LensGlass, {ProjectorLensX, ProjectorLensY}, 2.5, 4.5),
    };
    return d;
}

// Seen from the side, the lens at the right edge, centred on pixel row 10 (row 17 mirrored).
Drawing projectorSide(bool upsideDown) {
    // The coordinates are the same both ways up; only the mirrored flag differs, and the renderer
    // does the turning.
    Drawing d{SideProjectorWidth, SideProjectorHeight, true, upsideDown, {}};
    // Picture units count pixel corners, so 1.5 is the middle of pixel column 1.
    Primitive body = rect(Fill::BodyGrey, 1.5, 3.5, 58, 19);
    // A RoundedRect reads its points as a Rect does, so only the shape and the radius need
    // changing.
    body.shape = Shape::RoundedRect;
    body.radius = 3;
    d.items = {
        body,
        rect(Fill::BodyDark, 6.5, 22.5, 6, 4),
        rect(Fill::BodyDark, 48.5, 22.5, 6, 4),
        rect(Fill::BodyLight, 10.5, 7.5, 24, 3),
        rect(Fill::BodyGrey, 59.5, 6.5, 8, 8),
        ellipse(Fill::LensGlass, {68.5, 10.5}, 2, 4),
    };
    return d;
}
}  // namespace

Drawing drawIsometric(const IsometricLayout& l) {
    // Width and height stay 0 because a view takes its own size; smooth stays false for
    // whole-pixel drawing.
    Drawing d;
    d.items.push_back(polygon(Fill::SkyBlue, {at(l.TL), at(l.TR), at(l.BR), at(l.BL), at(l.TL)}, Pen::Navy));
    d.items.push_back(picture(PictureName::ProjectorOblique, l.projectorTopLeft));
    // One ray from the lens point to each screen corner. When the layout finds no fit it puts all
    // these points on M, and the zero-length segments draw nothing.
    for (const PixelPoint& corner : {l.TL, l.TR, l.BR, l.BL}) d.items.push_back(segment(Pen::Red, at(l.P), at(corner)));
    return d;
}

Drawing drawSide(const SideLayout& l) {
    // The beam's edges and the axis all start at this point, a fixed column at the height of the
    // lens axis.
    const DrawingPoint lens{SideLensX, static_cast<double>(l.A)};
    const double x = l.X;
    Drawing d;
    // A Segment leaves out its end pixel, so with X at 300 a tick of length 15 covers columns 300
    // to 314.
    d.items = {
        picture(l.upsideDown ? PictureName::ProjectorSideUpsideDown : PictureName::ProjectorSide, l.projectorTopLeft),
        lines({{x, 5}, {x, static_cast<double>(l.YB)}}, Pen::SkyBlueWide),
        segment(Pen::Red, lens, {x, static_cast<double>(l.E1)}),
        segment(Pen::Red, lens, {x, static_cast<double>(l.E2)}),
        segment(Pen::Black, {x, static_cast<double>(l.A)}, {x + SideTickLength, static_cast<double>(l.A)}),
        segment(Pen::Black, {x, static_cast<double>(l.B)}, {x + SideTickLength, static_cast<double>(l.B)}),
        segment(Pen::BlueDashDotDot, lens, {x, static_cast<double>(l.A)}),
    };
    return d;
}

Drawing drawPicture(PictureName name) {
    switch (name) {
        case PictureName::ProjectorSide:
            return projectorSide(false);
        case PictureName::ProjectorSideUpsideDown:
            return projectorSide(true);
        case PictureName::ProjectorOblique:
            // The oblique picture is returned after the switch, which also gives a value outside
            // the enum a drawing.
            break;
    }
    return projectorOblique();
}

std::string_view shapeName(Primitive::Shape shape) {
    switch (shape) {
        case Shape::Line:
            return "line";
        case Shape::Polygon:
            return "polygon";
        case Shape::Rect:
            return "rect";
        case Shape::RoundedRect:
            return "roundedRect";
        case Shape::Ellipse:
            return "ellipse";
        case Shape::Picture:
            return "picture";
        case Shape::Segment:
            // Segment shares the final return with any value outside the enum, so the function
            // returns a word in every case; the other name functions are built alike.
            break;
    }
    return "segment";
}

std::string_view penName(Pen pen) {
    switch (pen) {
        case Pen::Black:
            return "black";
        case Pen::Red:
            return "red";
        case Pen::Navy:
            return "navy";
        case Pen::BlueDashDotDot:
            return "blueDashDotDot";
        case Pen::SkyBlueWide:
            return "skyBlueWide";
        case Pen::None:
            break;
    }
    return "none";
}

std::string_view fillName(Fill fill) {
    switch (fill) {
        case Fill::SkyBlue:
            return "skyBlue";
        case Fill::BodyGrey:
            return "bodyGrey";
        case Fill::BodyDark:
            return "bodyDark";
        case Fill::BodyLight:
            return "bodyLight";
        case Fill::LensGlass:
            return "lensGlass";
        case Fill::None:
            break;
    }
    return "none";
}

std::string_view pictureName(PictureName picture) {
    switch (picture) {
        case PictureName::ProjectorSide:
            return "projectorSide";
        case PictureName::ProjectorSideUpsideDown:
            return "projectorSideUpsideDown";
        case PictureName::ProjectorOblique:
            break;
    }
    return "projectorOblique";
}

}  // namespace pdc
