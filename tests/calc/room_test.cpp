/*
 * Checks the brightness, contrast, seating and viewing angle figures that roomFigures derives from
 * a calculated screen, a projector record and the room's settings, and the parsers and range
 * checks for those settings. Screens are built from a diagonal and an aspect ratio, and expected
 * values are worked out independently from the geometry. Figures whose inputs are unknown must
 * come back as empty optionals, so many tests check for presence before comparing numbers. Screen
 * sizes and seats are in inches, ambient light in lux.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "calc/geometry.h"
#include "calc/room.h"
#include "common/text.h"

namespace pdc {
namespace {

// The angle whose tangent is height over width gives the height as its sine times the diagonal:
// for 4:3 the sine is 0.6, so 100 inches give 60 by 80. A diagonal of 0 gives a screen without
// size, which some tests use on purpose.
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

RoomSettings gained(double gain) {
    RoomSettings room;
    room.gain = gain;
    return room;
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
    // The light spreads over the panel's whole image, in square feet (hence 144), not just over
    // the screen. A panel wider than the screen is matched by height, so 4:3 on 16:9 lights 16/9 *
    // 60 * 60 / 144 = 44.4 square feet and gives 45 fL. A narrower panel is matched by width and
    // spills above and below.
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
        const RoomFigures f = roomFigures(c.state, projector(c.lumens, c.panel), gained(c.gain));
        ASSERT_TRUE(f.footLamberts);
        EXPECT_NEAR(*f.footLamberts, c.footLamberts, 1e-9);
        // Nits are the same luminance in metric units, so they must follow the foot-lamberts by a
        // fixed factor, whatever the gain or panel.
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
    // calcScreenSize has to run first: the state starts with a diagonal of 0, and roomFigures
    // reads the size this call writes into it. The maximum diagonal of 300 keeps the requested 100
    // in range.
    ASSERT_TRUE(calcScreenSize(s, row, CalcMode::Diagonal, 100, false, texts).inRange);
    EXPECT_NEAR(*roomFigures(s, row, {}).footLamberts, 67.4, 1e-9);
    row.panel = {4, 3};
    ASSERT_TRUE(calcScreenSize(s, row, CalcMode::Diagonal, 100, false, texts).inRange);
    EXPECT_NEAR(*roomFigures(s, row, {}).footLamberts, 50.55, 1e-9);
}

TEST(RoomFigures, UnknownLumensOrNoScreenGiveNoFigureNeverZero) {
    const RoomFigures unknown = roomFigures(screen(100, 16, 9), projector(std::nullopt, {16, 9}), {});
    EXPECT_FALSE(unknown.footLamberts);
    EXPECT_FALSE(unknown.nits);
    EXPECT_GT(unknown.seating30, 0);  // the seats do not depend on the projector
    // A screen without area would mean dividing by zero, so the figure is left empty even though
    // the lumens are known.
    EXPECT_FALSE(roomFigures(screen(0, 4, 3), projector(2000, {4, 3}), {}).footLamberts);
}

TEST(RoomFigures, SeatingDistancesFillTheViewingAngle) {
    const RoomFigures f = roomFigures(screen(100, 16, 9), ModelRecord{}, {});
    // Half the width over the tangent of half the angle: 43.58 / tan(15°) is 162.6 inches, and
    // 43.58 / tan(20°) is 119.7.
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
    // The whole text must be one finite positive number with a point as its decimal sign. Trailing
    // text such as the second ".3" in "1.2.3" is refused, not ignored, and so is an overflow.
    for (const char* bad : {"", "0", "-1", "1.2.3", "1,3", "abc", "nan", "inf", "1e999"}) {
        EXPECT_FALSE(parseScreenGain(bad)) << bad;
    }
    EXPECT_EQ(brightnessText(67.38, 230.87), "67.4 fL (231 nits)");
    // A figure that misses the minimum by floating-point error alone still passes, but 29.99 does
    // not. Unknown brightness fails even a minimum of 0.
    EXPECT_TRUE(meetsMinimumBrightness(29.999999999999996, 30));
    EXPECT_FALSE(meetsMinimumBrightness(29.99, 30));
    EXPECT_FALSE(meetsMinimumBrightness(std::nullopt, 0));
}

TEST(RoomFigures, ContrastSeatsAndTheRuleOfKnownRooms) {
    // 100-inch 16:9 on a 16:9 panel: 2.7568 square metres, 3000 lm give 1088.2 lux.
    RoomSettings lit;
    lit.ambientLux = 300;
    const RoomFigures f = roomFigures(screen(100, 16, 9), projector(3000, {16, 9}), lit);
    ASSERT_TRUE(f.contrast.contrast && f.contrast.lumensNeeded && f.contrast.meets);
    // Contrast is image light plus ambient light over ambient light, (1088.2 + 300) / 300 = 4.63.
    // Solving that for the image light and dividing the lumens by it gives back the area, which
    // ties the contrast to the right surface.
    EXPECT_NEAR(3000 / (*f.contrast.contrast - 1) / 300, 2.7568, 5e-5);
    EXPECT_EQ(formatFixed((*f.contrast.contrast - 1) * 300, 1), "1088.2");  // Ep, lux
    ASSERT_TRUE(f.illuminance);
    EXPECT_EQ(formatFixed(*f.illuminance, 1), "1088.2");
    EXPECT_FALSE(roomFigures(screen(100, 16, 9), projector(std::nullopt, {16, 9}), lit).illuminance);
    EXPECT_EQ(contrastText(*f.contrast.contrast), "4.63 : 1");
    // The basic content needs 15 : 1, so the image must bring 14 times the ambient 300 lux over
    // 2.7568 square metres, about 11578 lumens. With 3000 the minimum is missed.
    EXPECT_EQ(formatFixed(*f.contrast.lumensNeeded, 0), "11578");
    EXPECT_FALSE(*f.contrast.meets);
    EXPECT_EQ(f.content, ViewingContent::Basic);

    // The gain cancels out; the minimum follows the content.
    RoomSettings passive = lit;
    passive.gain = 2.5;
    passive.content = ViewingContent::Passive;
    const RoomFigures p = roomFigures(screen(100, 16, 9), projector(3000, {16, 9}), passive);
    // Screen gain raises the reflected image and the reflected room light alike, so the ratio must
    // be equal to the last bit, not just close.
    EXPECT_EQ(p.contrast.contrast, f.contrast.contrast);
    EXPECT_NEAR(*p.contrast.lumensNeeded, 6 * 300 * 2.7568, 0.1);
    for (const auto& [content, k] :
         {std::pair{ViewingContent::Passive, 7.0}, std::pair{ViewingContent::Basic, 15.0},
          std::pair{ViewingContent::Analytical, 50.0}, std::pair{ViewingContent::Video, 80.0}}) {
        EXPECT_EQ(ruleOf(content).minimumContrast, k);
        EXPECT_EQ(contentOfWord(ruleOf(content).word), content);
        // Exactly the lumens needed meet the minimum.
        const ContrastFigures c = contrastFigures(std::nullopt, 2.7568, 300, content);
        // Feeding the computed need back in can land a rounding error below the minimum, and it
        // must still count as met. The need itself is available with unknown lumens, as the call
        // above shows.
        EXPECT_TRUE(contrastFigures(*c.lumensNeeded, 2.7568, 300, content).meets.value());
    }
    // The lookup takes the word exactly as the rule spells it; other text gives an empty result,
    // not a default content.
    EXPECT_FALSE(contentOfWord("Basic"));

    // A 57.87-inch-wide screen from 108 inches fills 30.0 degrees.
    EXPECT_EQ(angleText(viewingAngle(57.87, 108)), "30.0\u00B0");
    EXPECT_NEAR(viewingAngle(87, seatingDistance(87, 40)), 40, 1e-12);
    // A 120-inch 16:9 screen, 58.8 inches high: general viewing up to 470.7 inches.
    const double h120 = screen(120, 16, 9).screenHeight;
    EXPECT_EQ(formatFixed(h120 * 8, 1), "470.7");
    struct Rule {
        double farthest;
        bool general, detailed, inspection;
    };
    // The limits are 4, 6 and 8 screen heights for inspection, detailed and general viewing, and a
    // seat exactly at a limit still passes. For this screen they are about 235.3, 353.0 and 470.7
    // inches, so 471 fails all three.
    for (const Rule& r : {Rule{h120 * 4, true, true, true}, Rule{h120 * 6, true, true, false},
                          Rule{h120 * 8, true, false, false}, Rule{471, false, false, false}}) {
        const FarthestRule got = farthestRule(h120, r.farthest);
        EXPECT_EQ(got.general, r.general) << r.farthest;
        EXPECT_EQ(got.detailed, r.detailed) << r.farthest;
        EXPECT_EQ(got.inspection, r.inspection) << r.farthest;
    }
    RoomSettings seated;
    seated.nearestSeat = 108;
    seated.farthestSeat = 470;
    const RoomFigures s = roomFigures(screen(120, 16, 9), ModelRecord{}, seated);
    EXPECT_NEAR(*s.nearestAngle, viewingAngle(screen(120, 16, 9).screenWidth, 108), 1e-12);
    // 470 inches is just inside the 8-height limit of 470.7 but well past the 6-height limit of
    // 353, so general viewing passes and detailed viewing does not.
    EXPECT_TRUE(s.farthestRule && s.farthestRule->general && !s.farthestRule->detailed);
}

TEST(RoomFigures, WithoutLightLumensOrSeatsThereIsNoFigure) {
    RoomSettings dark;
    const RoomFigures none = roomFigures(screen(100, 16, 9), projector(3000, {16, 9}), dark);
    EXPECT_FALSE(none.contrast.contrast || none.contrast.lumensNeeded || none.contrast.meets);
    EXPECT_FALSE(none.nearestAngle || none.farthestAngle || none.farthestRule);
    // Zero is a valid setting, distinct from no setting, but the contrast formula divides by the
    // ambient light, so no lumens figure can follow from it.
    dark.ambientLux = 0;  // a dark room: the projector's own contrast, which is not known
    EXPECT_FALSE(roomFigures(screen(100, 16, 9), projector(3000, {16, 9}), dark).contrast.lumensNeeded);
    RoomSettings lit;
    lit.ambientLux = 300;
    const RoomFigures unknown = roomFigures(screen(100, 16, 9), projector(std::nullopt, {16, 9}), lit);
    EXPECT_FALSE(unknown.contrast.contrast || unknown.contrast.meets);
    EXPECT_TRUE(unknown.contrast.lumensNeeded) << "what is needed does not depend on the projector";
    // The image area is the panel's whole image: a 4:3 panel lights the bars of a 16:9 screen too.
    const RoomFigures bars = roomFigures(screen(100, 16, 9), projector(3000, {4, 3}), lit);
    // Matched by width, the 4:3 image is 3/4 of its width high instead of 9/16, so its area and
    // the lumens needed grow by 4/3.
    EXPECT_NEAR(*bars.contrast.lumensNeeded,
                *roomFigures(screen(100, 16, 9), projector(3000, {16, 9}), lit).contrast.lumensNeeded * 4 / 3, 1e-6);
}

TEST(RoomFigures, BadRoomValuesAreRefusedWithTheirReason) {
    // Zero and one million lux are both accepted; the refusals lie outside them. A dark room is
    // therefore a legal entry, even though it yields no contrast.
    EXPECT_EQ(checkAmbientLux(-1), RoomRefusal::LuxOutOfRange);
    EXPECT_EQ(checkAmbientLux(0), RoomRefusal::None);
    EXPECT_EQ(checkAmbientLux(1e6), RoomRefusal::None);
    EXPECT_EQ(checkAmbientLux(1.5e6), RoomRefusal::LuxOutOfRange);
    struct Seats {
        std::optional<double> nearest, farthest;
        RoomRefusal refusal;
    };
    // Either seat may be given alone and is then checked just for being above zero. With both
    // given, equal distances are allowed, as for a single row, and only a farthest seat nearer
    // than the nearest is refused.
    for (const Seats& c :
         {Seats{-1, std::nullopt, RoomRefusal::SeatNotPositive}, Seats{std::nullopt, 0, RoomRefusal::SeatNotPositive},
          Seats{200, 100, RoomRefusal::FarthestNearerThanNearest}, Seats{100, 100, RoomRefusal::None},
          Seats{std::nullopt, 100, RoomRefusal::None}}) {
        EXPECT_EQ(checkSeats(c.nearest, c.farthest), c.refusal);
    }
    EXPECT_EQ(parseRoomNumber(" 1e3 "), 1000.0);
    // Exponents and surrounding blanks are fine, but a decimal comma, a unit after the number, a
    // NaN or an overflow gives an empty result, so a partly read number cannot slip through as a
    // setting.
    for (const char* bad : {"", "abc", "1,5", "3 m", "nan", "1e999"}) EXPECT_FALSE(parseRoomNumber(bad)) << bad;
}

}  // namespace
}  // namespace pdc
