/*
 * Checks how results held in inches turn into the text shown on screen, and how typed text becomes
 * a number again. The rounding rule is tried first on bare numbers, then through formatResults,
 * where the unit and the zoom end held in CalcState decide which rounding applies. Sizes stay in
 * inches in the state, so changing unitIndex or zoomMode and formatting again is enough to change
 * the texts.
 */
#include <gtest/gtest.h>

#include "calc/result_display.h"
#include "common/units.h"

namespace pdc {
namespace {

TEST(RoundForDisplay, WideRoundsUpFromATenthTeleCutsDown) {
    using enum DisplayRounding;
    struct Case {
        double v;
        DisplayRounding rounding;
        double wide;
        double tele;
    };
    // 1230.5 is 0.05 of a ten above 1230 and stays, while 1231 is exactly a tenth of a ten above
    // and goes up to 1240. Cutting down goes towards minus infinity, so -0.3 becomes -1 at TELE.
    for (const Case c : {Case{75.05, Units, 75, 75}, Case{75.2, Units, 76, 75}, Case{1234, Tens, 1240, 1230},
                         Case{1231, Tens, 1240, 1230}, Case{1230.5, Tens, 1230, 1230}, Case{76.2, Units, 77, 76},
                         Case{30.0, Tenths, 30.0, 30.0}, Case{2.54, Tenths, 2.6, 2.5}, Case{2.505, Tenths, 2.5, 2.5},
                         Case{-0.3, Units, 0, -1}}) {
        EXPECT_DOUBLE_EQ(roundForDisplay(c.v, c.rounding, ZoomEnd::Wide), c.wide) << c.v;
        EXPECT_DOUBLE_EQ(roundForDisplay(c.v, c.rounding, ZoomEnd::Tele), c.tele) << c.v;
    }
}

ModelRecord offsetModel() {
    ModelRecord r;
    r.wideOffsetFactor1 = 0.5;
    r.teleOffsetFactor1 = 0.5;
    return r;
}

TEST(FormatResults, OffsetsFromTheHeightInWholeInches) {
    CalcState s;
    s.screenHeight = 60;
    s.screenWidth = 80;
    s.screenDiagonal = 100;
    s.projectionDistance = 200;
    ResultTexts t = formatResults(s, offsetModel());
    EXPECT_EQ(t.offsets[0], "30.0");
    EXPECT_EQ(t.offsets[1], "0.0");
    EXPECT_EQ(t.values[Box::Distance], "200");
    s.unitIndex = Unit::Centimeters;
    t = formatResults(s, offsetModel());
    EXPECT_EQ(t.offsets[0], "77");  // 76.2 up at WIDE
    EXPECT_EQ(t.offsets[1], "0");
    EXPECT_EQ(t.values[Box::Distance], "510");  // 508 in tens, up
    EXPECT_EQ(t.values[Box::Height], "153");    // 152.4 up
    // Both ends have the factor 0.5, so the switch changes only the rounding: 76.2 is now cut to
    // 76 and 508 to 500.
    s.zoomMode = ZoomEnd::Tele;
    t = formatResults(s, offsetModel());
    EXPECT_EQ(t.offsets[0], "76");
    EXPECT_EQ(t.values[Box::Distance], "500");
}

TEST(FormatResults, CentimetersAtTeleShowJustBelowTheTypedValue) {
    CalcState s;
    s.zoomMode = ZoomEnd::Tele;
    s.unitIndex = Unit::Centimeters;
    // The value goes to inches and back; ending a hair under 199, it loses a whole centimetre when
    // cut down.
    s.screenDiagonal = toInches(199, Unit::Centimeters);
    EXPECT_EQ(formatResults(s, {}).values[Box::Diagonal], "198");
}

TEST(FormatResults, FeetUseTheFeetFactor) {
    CalcState s;
    s.unitIndex = Unit::Feet;
    s.screenHeight = 60;
    s.projectionDistance = 120;
    const ResultTexts t = formatResults(s, offsetModel());
    EXPECT_EQ(t.values[Box::Distance], "10");
    EXPECT_EQ(t.values[Box::Height], "5");
    EXPECT_EQ(t.offsets[0], "2.5");
}

TEST(ReadEnteredValue, LeadingNumberRoundedUp) {
    EXPECT_EQ(readEnteredValue("12.3"), 13);
    EXPECT_EQ(readEnteredValue("abc"), 0);
    EXPECT_EQ(readEnteredValue(" 1 2 "), 12);
    EXPECT_EQ(readEnteredValue("-0"), 0);
    // Text without a number counts as 0, but a number too large for a double gives no value.
    EXPECT_FALSE(readEnteredValue("1e400"));
}

}  // namespace
}  // namespace pdc
