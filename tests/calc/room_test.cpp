#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "calc/geometry.h"
#include "calc/room.h"

namespace pdc {
namespace {

CalcState screen(double diagonal, double aw, double ah) {
    CalcState s;
    s.aspect = {aw, ah};
    s.screenHeight = std::sin(std::atan(1 / s.aspectRatio())) * diagonal;
    s.screenWidth = s.aspectRatio() * s.screenHeight;
    s.screenDiagonal = diagonal;
    return s;
}

ModelRecord projector(std::optional<double> lumens, AspectTerms panel) {
    ModelRecord r;
    r.lumens = lumens;
    r.panel = panel;
    return r;
}

TEST(RoomFigures, LuminanceOfKnownScreens) {
    constexpr AspectTerms Wide{16, 9}, FourThree{4, 3}, Cinema{2.39, 1};
    struct Case {
        const char* what;
        CalcState state;
        double lumens, gain;
        AspectTerms panel;
        double footLamberts;
    };
    // A 100-inch 16:9 screen is 1600/sqrt(337) by 900/sqrt(337) inches: 67.4 fL exactly at 2000
    // lumens; a 4:3 panel lights 4/3 of its width squared times 3/4, 50.55 fL.
    const CalcState wide100 = screen(100, 16, 9);
    const double h54 = screen(100, 5, 4).screenHeight;
    const Case cases[] = {
        {"16:9 screen, 16:9 panel", wide100, 2000, 1, Wide, 67.4},
        {"16:9 screen, 4:3 panel lights the black bars too", wide100, 2000, 1, FourThree, 50.55},
        {"gain scales it", wide100, 2000, 1.3, Wide, 1.3 * 67.4},
        {"4:3 screen, 4:3 panel", screen(100, 4, 3), 2000, 1, FourThree, 60},
        {"5:4 screen, the panel's full height", screen(100, 5, 4), 3000, 1, FourThree,
         3000 / (4.0 / 3 * h54 * h54 / 144)},
        {"4:3 screen on a 16:9 panel", screen(100, 4, 3), 2000, 1, Wide, 2000 / (16.0 / 9 * 60 * 60 / 144)},
        {"16:9 screen on a 2.39:1 panel", wide100, 2000, 1, Cinema,
         2000 / (2.39 * wide100.screenHeight * wide100.screenHeight / 144)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RoomFigures f = roomFigures(c.state, projector(c.lumens, c.panel), c.gain);
        ASSERT_TRUE(f.footLamberts);
        EXPECT_NEAR(*f.footLamberts, c.footLamberts, 1e-9);
        EXPECT_DOUBLE_EQ(*f.nits, *f.footLamberts * 3.4262591);
        EXPECT_EQ(f.gain, c.gain);
    }
}

TEST(RoomFigures, FollowTheCalculatedScreenOfAWidePanel) {
    // The 4:3 line of a 16:9 panel: 100 inches of 16:9 at the distance where the 4:3 image is as high.
    ModelRecord row = projector(2000, {16, 9});
    row.wideMaxDiagonal = 300;
    row.wideSlope = 0.5;
    CalcState s = screen(0, 16, 9);
    RangeTexts texts;
    ASSERT_TRUE(calcScreenSize(s, row, CalcMode::Diagonal, 100, false, texts).inRange);
    EXPECT_NEAR(*roomFigures(s, row, 1).footLamberts, 67.4, 1e-9);
    row.panel = {4, 3};
    ASSERT_TRUE(calcScreenSize(s, row, CalcMode::Diagonal, 100, false, texts).inRange);
    EXPECT_NEAR(*roomFigures(s, row, 1).footLamberts, 50.55, 1e-9);
}

TEST(RoomFigures, UnknownLumensOrNoScreenGiveNoFigureNeverZero) {
    const RoomFigures unknown = roomFigures(screen(100, 16, 9), projector(std::nullopt, {16, 9}), 1);
    EXPECT_FALSE(unknown.footLamberts);
    EXPECT_FALSE(unknown.nits);
    EXPECT_GT(unknown.seating30, 0);  // the seats do not depend on the projector
    EXPECT_FALSE(roomFigures(screen(0, 4, 3), projector(2000, {4, 3}), 1).footLamberts);
}

TEST(RoomFigures, SeatingDistancesFillTheViewingAngle) {
    const RoomFigures f = roomFigures(screen(100, 16, 9), ModelRecord{}, 1);
    EXPECT_NEAR(f.seating30, 162.6, 0.05);
    EXPECT_NEAR(f.seating40, 119.7, 0.05);
    // Back from the distance: the half width seen under half the angle.
    EXPECT_NEAR(std::atan(screen(100, 16, 9).screenWidth / 2 / f.seating30) * 2 * 180 / std::numbers::pi, 30, 1e-12);
    EXPECT_EQ(seatingDistance(0, 30), 0);
}

TEST(RoomFigures, GainMustBeAPositiveNumber) {
    for (double bad : {0.0, -1.0, std::nan(""), HUGE_VAL}) EXPECT_FALSE(isValidScreenGain(bad)) << bad;
    EXPECT_TRUE(isValidScreenGain(0.8));
    EXPECT_EQ(parseScreenGain(" 1.3 "), 1.3);
    EXPECT_EQ(parseScreenGain("2"), 2.0);
    for (const char* bad : {"", "0", "-1", "1.2.3", "1,3", "abc", "nan", "inf", "1e999"}) {
        EXPECT_FALSE(parseScreenGain(bad)) << bad;
    }
    EXPECT_EQ(brightnessText(67.38, 230.87), "67.4 fL (231 nits)");
    EXPECT_TRUE(meetsMinimumBrightness(29.999999999999996, 30));
    EXPECT_FALSE(meetsMinimumBrightness(29.99, 30));
    EXPECT_FALSE(meetsMinimumBrightness(std::nullopt, 0));
}

}  // namespace
}  // namespace pdc
