/*
 * Checks that drawings agree with the layouts they are built from. The first two tests run a
 * layout on fixed input, pass the result to the draw function and compare the primitives with the
 * layout's own points, so a change of layout numbers alone doesn't break them. drawPicture opens
 * the named pictures, whose lens and sizes must fit the places the layouts give them.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "diagrams/drawing.h"

namespace pdc {
namespace {

using Shape = Primitive::Shape;

bool samePoint(const DrawingPoint& a, const PixelPoint& b) { return a.x == b.x && a.y == b.y; }

// The pointer reaches into the drawing's items, so the drawing must outlive it; it is null when no
// item has the shape.
const Primitive* first(const Drawing& d, Shape shape) {
    for (const Primitive& item : d.items)
        if (item.shape == shape) return &item;
    return nullptr;
}

TEST(Drawing, IsometricViewIsTheScreenTheProjectorAndFourRays) {
    IsometricInput in;
    in.W = 453;
    in.H = 241;
    in.screenWidth = 80;
    in.screenHeight = 60;
    in.projectionDistance = 120;
    in.maxDistance = 300;
    const IsometricLayout l = layoutIsometric(in);
    const Drawing d = drawIsometric(l);
    // The checks below index items 0 to 5 directly, so a wrong count ends the test here.
    ASSERT_EQ(d.items.size(), 6u);
    EXPECT_FALSE(d.smooth);

    const Primitive& screen = d.items[0];
    EXPECT_EQ(screen.shape, Shape::Polygon);
    EXPECT_EQ(screen.pen, Pen::Navy);
    EXPECT_EQ(screen.fill, Fill::SkyBlue);
    ASSERT_EQ(screen.points.size(), 5u);
    // TL comes again at the end because the outline closes on its first corner; the first four
    // also give the order of the rays.
    const PixelPoint corners[] = {l.TL, l.TR, l.BR, l.BL, l.TL};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_TRUE(samePoint(screen.points[i], corners[i])) << i;

    // The rays leave the picture's lens: the picture is placed so that its lens is the lens point.
    const Primitive& projector = d.items[1];
    ASSERT_EQ(projector.shape, Shape::Picture);
    const Drawing picture = drawPicture(projector.picture);
    // The picture's first ellipse is taken for the lens, in the picture's own coordinates; adding
    // the picture's place gives the point in the view.
    const Primitive* lens = first(picture, Shape::Ellipse);
    ASSERT_NE(lens, nullptr);
    EXPECT_EQ(projector.points[0].x + lens->points[0].x, l.P.x);
    EXPECT_EQ(projector.points[0].y + lens->points[0].y, l.P.y);
    for (std::size_t i = 0; i < 4; ++i) {
        const Primitive& ray = d.items[2 + i];
        EXPECT_EQ(ray.shape, Shape::Segment);
        EXPECT_EQ(ray.pen, Pen::Red);
        EXPECT_TRUE(samePoint(ray.points[0], l.P));
        EXPECT_TRUE(samePoint(ray.points[1], corners[i]));
    }
}

TEST(Drawing, SideViewRaysAndTicksMeetTheScreenLine) {
    for (const ScreenPosition position : {ScreenPosition::Top, ScreenPosition::Bottom}) {
        SideInput in;
        in.W = 453;
        in.H = 113;
        in.screenPosition = position;
        in.txtOffset0 = in.txtOffset1 = {0, 0, 33, 19};
        in.imgKara = {0, 0, 32, 32};
        const SideLayout l = layoutSide(in);
        const Drawing d = drawSide(l);
        const Primitive& picture = d.items.at(0);
        ASSERT_EQ(picture.shape, Shape::Picture);
        EXPECT_EQ(picture.picture,
                  position == ScreenPosition::Top ? PictureName::ProjectorSideUpsideDown : PictureName::ProjectorSide);
        EXPECT_EQ(drawPicture(picture.picture).mirrored, position == ScreenPosition::Top);
        for (const Primitive& item : d.items) {
            if (item.shape != Shape::Segment) continue;
            // The pen tells the segments apart: a black one is held to the tick rule, any other to
            // the lens rule.
            if (item.pen == Pen::Black) {  // the ticks, right of the screen line
                EXPECT_EQ(item.points[0].x, l.X);
                EXPECT_EQ(item.points[1].x, l.X + SideTickLength);
            } else {  // the rays and the axis, from the lens to the screen line
                EXPECT_EQ(item.points[0].x, SideLensX);
                EXPECT_EQ(item.points[0].y, l.A);
                EXPECT_EQ(item.points[1].x, l.X);
            }
        }
    }
}

// The layouts place the pictures by these sizes; the page draws a named picture in its place.
TEST(Drawing, PicturesHaveTheSizesTheLayoutsPlace) {
    // The oblique picture's size is given in numbers, the side pictures' by the shared constants.
    for (const auto& [name, width, height] :
         {std::tuple{PictureName::ProjectorOblique, 60, 48},
          std::tuple{PictureName::ProjectorSide, SideProjectorWidth, SideProjectorHeight},
          std::tuple{PictureName::ProjectorSideUpsideDown, SideProjectorWidth, SideProjectorHeight}}) {
        const Drawing d = drawPicture(name);
        EXPECT_TRUE(d.smooth);
        EXPECT_EQ(d.width, width);
        EXPECT_EQ(d.height, height);
        EXPECT_EQ(first(d, Shape::Picture), nullptr);  // a picture names no other picture
    }
}

}  // namespace
}  // namespace pdc
