/*
 * Checks how calculated inches become the texts shown to the user and how typed text becomes a
 * number. formatResults takes a CalcState in inches, converts it to the chosen unit and rounds up
 * at WIDE and down at TELE, with a step that depends on the box, the unit and the precision. Typed
 * values go through readEnteredValue, which rounds up to the precision, and enteredValueText,
 * which prints them back.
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
    // WIDE goes up once the remainder reaches a tenth of the step: 1231 in tens is 123.1 steps and
    // gives 1240, while 1230.5 is 123.05 steps and stays at 1230. TELE takes the floor, which is
    // why -0.3 becomes -1 and not 0.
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
    // The state's own offsets are left unset: the 30.0 comes from the 60-inch height times the
    // record's factor of 0.5. Changing the unit or zoom end below needs no recalculation, as the
    // state stays in inches.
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
    s.zoomMode = ZoomEnd::Tele;
    t = formatResults(s, offsetModel());
    EXPECT_EQ(t.offsets[0], "76");
    EXPECT_EQ(t.values[Box::Distance], "500");
}

TEST(FormatResults, CentimetersAtTeleShowJustBelowTheTypedValue) {
    CalcState s;
    s.zoomMode = ZoomEnd::Tele;
    s.unitIndex = Unit::Centimeters;
    s.screenDiagonal = toInches(199, Unit::Centimeters);
    // In whole units nothing makes up for the conversion to inches and back, so a value a hair
    // under 199 is cut to 198. With decimals the same 199 comes back whole, as a later test
    // expects.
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
    // Text without a number reads as 0, not as an empty result; the empty result is for a number
    // too large for a double, such as 1e400. Blanks are dropped even between digits, so " 1 2 " is
    // 12.
    EXPECT_EQ(readEnteredValue("abc"), 0);
    EXPECT_EQ(readEnteredValue(" 1 2 "), 12);
    EXPECT_EQ(readEnteredValue("-0"), 0);
    EXPECT_FALSE(readEnteredValue("1e400"));
}

TEST(ReadEnteredValue, DecimalsKeptUpToThePrecisionThenRoundedUp) {
    struct Case {
        const char* text;
        Precision precision;
        double value;
        const char* shown;
    };
    // Unlike the display rounding at WIDE, there is no tolerance of a tenth here: 10.1 in whole
    // units is already 11. Digits within the precision must survive unchanged, so 8.25 with two
    // decimals may not creep up to 8.26.
    for (const Case c :
         {Case{"8.2", Precision::OneDecimal, 8.2, "8.2"}, Case{"8.21", Precision::OneDecimal, 8.3, "8.3"},
          Case{"8.25", Precision::TwoDecimals, 8.25, "8.25"}, Case{"10.1", Precision::Whole, 11, "11"},
          Case{"301.6", Precision::TwoDecimals, 301.6, "301.60"}}) {
        const auto v = readEnteredValue(c.text, c.precision);
        ASSERT_TRUE(v) << c.text;
        EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
        EXPECT_EQ(enteredValueText(*v, c.precision), c.shown) << c.text;
    }
    // 1e307 fits in a double, but counted in hundredths it is 1e309, past the limit of about
    // 1.8e308, so the value is refused instead of becoming infinite.
    EXPECT_FALSE(readEnteredValue("1e307", Precision::TwoDecimals));
}

// A typed figure comes back as typed at both ends, though the inches it became convert back just
// below it; WIDE still rounds up and TELE down past the conversion's error.
TEST(FormatResults, DecimalsInEveryUnitAtBothEnds) {
    struct Case {
        Unit unit;
        Precision precision;
        ZoomEnd zoom;
        double diagonal;  // in the unit
        const char* shownDiagonal;
        const char* shownDistance;
        const char* shownOffset;
    };
    // The offset is half of 0.6 times the diagonal. For 8.2 feet that is 2.46, shown as 2.5 at
    // WIDE and 2.4 at TELE; for 301.61 cm it is 90.483, which WIDE raises to 90.49.
    for (const Case c :
         {Case{Unit::Feet, Precision::OneDecimal, ZoomEnd::Wide, 8.2, "8.2", "16.4", "2.5"},
          Case{Unit::Feet, Precision::OneDecimal, ZoomEnd::Tele, 8.2, "8.2", "16.4", "2.4"},
          Case{Unit::Centimeters, Precision::OneDecimal, ZoomEnd::Tele, 199, "199.0", "398.0", "59.6"},
          Case{Unit::Centimeters, Precision::TwoDecimals, ZoomEnd::Wide, 301.61, "301.61", "603.22", "90.49"},
          Case{Unit::Inches, Precision::TwoDecimals, ZoomEnd::Tele, 100.07, "100.07", "200.14", "30.02"}}) {
        CalcState s;
        s.unitIndex = c.unit;
        s.precision = c.precision;
        s.zoomMode = c.zoom;
        s.screenDiagonal = toInches(c.diagonal, c.unit);
        s.projectionDistance = 2 * s.screenDiagonal;
        s.screenHeight = 0.6 * s.screenDiagonal;
        const ResultTexts t = formatResults(s, offsetModel());
        EXPECT_EQ(t.values[Box::Diagonal], c.shownDiagonal) << c.diagonal;
        EXPECT_EQ(t.values[Box::Distance], c.shownDistance) << c.diagonal;
        EXPECT_EQ(t.offsets[0], c.shownOffset) << c.diagonal;
    }
}

// Once decimals are asked for, the precision alone sets the centimeter distance's step: it drops
// from 10 straight to 0.1, not to 1.
TEST(DisplayStep, TensOnlyForTheCentimeterDistanceInWholeUnits) {
    EXPECT_EQ(displayStep(Box::Distance, Unit::Centimeters, Precision::Whole), 10);
    EXPECT_EQ(displayStep(Box::Width, Unit::Centimeters, Precision::Whole), 1);
    EXPECT_EQ(displayStep(Box::Distance, Unit::Centimeters, Precision::OneDecimal), 0.1);
    EXPECT_EQ(displayStep(Box::Height, Unit::Feet, Precision::TwoDecimals), 0.01);
}

}  // namespace
}  // namespace pdc
