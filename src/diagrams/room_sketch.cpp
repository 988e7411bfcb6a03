#include "diagrams/room_sketch.h"

#include <algorithm>

namespace pdc {

namespace {
constexpr double Margin = 8;
constexpr double RoomRoom = 1.1;  // space beyond the farthest thing drawn
constexpr double LensSize = 6;
constexpr double HeadSize = 5;
constexpr double ScreenWidth = 3;
}  // namespace

Sketch roomSketch(const RoomSketchInput& in) {
    Sketch s{RoomSketchWidth, RoomSketchHeight, {}, {}};
    const double top =
        std::max({in.ceiling.value_or(0), in.lensHigh, in.screenBottom + in.screenHeight, in.headHeight}) * RoomRoom;
    const double deep = std::max({in.distance, in.nearestSeat.value_or(0), in.farthestSeat.value_or(0)}) * RoomRoom;
    // A lens below the floor is drawn there, the floor higher up.
    const double base = std::min(0.0, in.lensLow) * RoomRoom;
    if (!(top > base) || !(deep > 0)) return s;
    const double scale = std::min((s.width - 2 * Margin) / deep, (s.height - 2 * Margin) / (top - base));
    auto x = [&](double inches) { return Margin + inches * scale; };
    auto y = [&](double inches) { return s.height - Margin - (inches - base) * scale; };
    const double floorY = y(0);

    s.lines.push_back({Margin, floorY, s.width - Margin, floorY, SketchInk::Floor, 2});
    if (in.ceiling)
        s.lines.push_back({Margin, y(*in.ceiling), s.width - Margin, y(*in.ceiling), SketchInk::Ceiling, 2});
    const double screenTop = in.screenBottom + in.screenHeight;
    s.lines.push_back({x(0), y(in.screenBottom), x(0), y(screenTop), SketchInk::Screen, ScreenWidth});
    // The beam from the low lens, the case the clearances are taken at.
    s.lines.push_back({x(in.distance), y(in.lensLow), x(0), y(in.screenBottom), SketchInk::Beam});
    s.lines.push_back({x(in.distance), y(in.lensLow), x(0), y(screenTop), SketchInk::Beam});
    if (in.lensHigh > in.lensLow) {
        s.lines.push_back({x(in.distance), y(in.lensLow), x(in.distance), y(in.lensHigh), SketchInk::Lens, 2});
    }
    for (const double lens : {in.lensLow, in.lensHigh}) {
        s.rects.push_back(
            {x(in.distance) - LensSize / 2, y(lens) - LensSize / 2, LensSize, LensSize, SketchInk::Lens, true});
    }
    for (const auto& seat : {in.nearestSeat, in.farthestSeat}) {
        if (!seat) continue;
        s.lines.push_back({x(*seat), floorY, x(*seat), y(in.headHeight), SketchInk::Seat, 2});
        s.rects.push_back(
            {x(*seat) - HeadSize / 2, y(in.headHeight) - HeadSize, HeadSize, HeadSize, SketchInk::Seat, true});
    }
    return s;
}

Sketch conventionPicture(bool aboveBottomEdge) {
    constexpr double W = ConventionPictureWidth, H = ConventionPictureHeight;
    constexpr double ImageX = 28, ImageW = 36, ImageTop = 6, ImageH = 24, ArrowX = 20;
    Sketch s{W, H, {}, {}};
    s.rects.push_back({ImageX, ImageTop, ImageW, ImageH, SketchInk::Image, true});
    const double bottom = ImageTop + ImageH;
    // The lens on the left, its axis across to the screen: inside the image, or below it.
    const double axis = aboveBottomEdge ? bottom - 8 : H - 6;
    s.rects.push_back({2, axis - 4, 10, 8, SketchInk::Lens, true});
    s.lines.push_back({12, axis, W - 2, axis, SketchInk::Axis, 1, true});
    s.lines.push_back({ArrowX - 4, bottom, ImageX + ImageW, bottom, SketchInk::Screen, 1});
    // The measured length, positive in the manual's sense, with its arrow head at the far end.
    const double from = aboveBottomEdge ? bottom : axis, to = aboveBottomEdge ? axis : bottom;
    s.lines.push_back({ArrowX, from, ArrowX, to, SketchInk::Beam, 2});
    const double head = to < from ? 3 : -3;
    s.lines.push_back({ArrowX, to, ArrowX - 3, to + head, SketchInk::Beam, 2});
    s.lines.push_back({ArrowX, to, ArrowX + 3, to + head, SketchInk::Beam, 2});
    return s;
}

}  // namespace pdc
