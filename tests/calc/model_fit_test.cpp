/*
 * Checks the way from a manual's figures to a catalogue record: parseThrowTable turns text into
 * lines, a ModelFitRequest carries them or throw ratios, and fitModel returns a record, its
 * catalogue line and the rows compared with it, or a refusal. Several tests work backwards,
 * printing a table from a known model with the geometry functions and expecting the fit to find
 * that model again. Others feed bad input and look for a part of the refusal text. The last tests
 * cover the parser alone: column separators, units on sizes, and numbers as different languages
 * write them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "calc/geometry.h"
#include "calc/model_fit.h"
#include "calc/result_display.h"
#include "common/text.h"

namespace pdc {
namespace {

// Wide here is the 16 : 10 screen ratio and has nothing to do with the zoom end ZoomEnd::Wide.
constexpr AspectTerms FourThree{4, 3}, Hd{16, 9}, Wide{16, 10};

// The intercepts differ from 0 and have opposite signs, so a fit that assumed a line through the
// origin would miss them. The upper limit of 1000 lies well above the sizes printed from this
// model, so the limits of a fitted record can be seen to come from the table.
ModelRecord knownLine(AspectTerms panel) {
    ModelRecord r;
    r.modelName = "Known";
    r.panel = panel;
    r.wideSlope = 0.8125;
    r.wideIntercept = 1.7;
    r.teleSlope = 0.5317;
    r.teleIntercept = -0.9;
    r.wideMaxDiagonal = r.teleMaxDiagonal = 1000;
    return r;
}

std::string fixed(double v, int decimals) { return formatFixed(v, decimals); }

// The throw table a manual would print for the known line: sizes in inches, distances rounded
// to the unit's last digit.
std::string manualTable(const ModelRecord& known, AspectTerms aspect, TableUnit unit, int decimals) {
    // The first line is a header, which the parser skips. The loop prints 60, 100 and so on up to
    // 300, seven sizes in all.
    std::string text = "Screen size\tWIDE\tTELE\n";
    for (double size = 60; size <= 300; size += 40) {
        auto distance = [&](ZoomEnd end) {
            return fixed(inTableUnit(distanceFromSize(known, size, end, aspect), unit), decimals);
        };
        text += fixed(size, 0) + "\t" + distance(ZoomEnd::Wide) + "\t" + distance(ZoomEnd::Tele) + "\n";
    }
    return text;
}

// Only the parsed lines go into the request; a fault of the whole text is dropped here, so a test
// that expects one must call parseThrowTable itself. No offset convention is set either, and a
// request that has offsets is refused until the caller chooses one.
ModelFitRequest tableRequest(const std::string& text, AspectTerms panel, AspectTerms aspect, TableUnit unit) {
    ModelFitRequest req;
    req.name = "Mine";
    req.panel = panel;
    req.source = ThrowTables{{parseThrowTable(text).lines, aspect, unit}};
    return req;
}

// The number of decimals sets the tolerance of the comparison: 2 decimals in meters allow a
// difference of 0.01 m, 0 decimals in millimeters a whole millimeter.
struct RoundedTable {
    TableUnit unit;
    int decimals;
};

// Every panel, every table ratio, every unit: the known line comes back and each row is
// reproduced within one unit of its last digit.
TEST(ModelFit, ATableOfAKnownLineGivesItBack) {
    for (const AspectTerms panel : {FourThree, Hd, Wide}) {
        for (const AspectTerms aspect : {FourThree, Hd, Wide}) {
            for (const RoundedTable t : {RoundedTable{TableUnit::Meters, 2},
                                         {TableUnit::Feet, 1},
                                         {TableUnit::Inches, 0},
                                         {TableUnit::Centimeters, 0},
                                         {TableUnit::Millimeters, 0}}) {
                SCOPED_TRACE(aspectText(panel, ":") + " panel, " + aspectText(aspect, ":") + " table, " +
                             TableUnitWords[static_cast<int>(t.unit)]);
                const ModelRecord known = knownLine(panel);
                const ModelFit fit =
                    fitModel(tableRequest(manualTable(known, aspect, t.unit, t.decimals), panel, aspect, t.unit));
                ASSERT_TRUE(fit.usable()) << fit.refusal().english();
                // The printed distances are rounded, so the line can't come back exactly. At 2
                // decimals in meters a distance may be off by 0.5 cm, about 0.2 in. The slope is
                // held to 0.3 %, the intercept to a fixed 1.5 because it is near zero.
                EXPECT_NEAR(fit.record->wideSlope, known.wideSlope, known.wideSlope * 0.003);
                EXPECT_NEAR(fit.record->teleSlope, known.teleSlope, known.teleSlope * 0.003);
                EXPECT_NEAR(fit.record->wideIntercept, known.wideIntercept, 1.5);
                EXPECT_EQ(fit.record->panel, panel);
                // The limits are the smallest and largest size in the table, not the known model's
                // own.
                EXPECT_EQ(fit.record->wideMinDiagonal, 60);
                EXPECT_EQ(fit.record->teleMaxDiagonal, 300);
                // Each size gives one fitted row for each end: 7 sizes x 2 ends = 14.
                ASSERT_EQ(fit.rows.size(), 14u);
                const double lastDigit = std::pow(10, -t.decimals);
                for (const FittedRow& row : fit.rows) EXPECT_LE(std::fabs(row.difference), lastDigit) << row.lineNumber;
            }
        }
    }
}

// The table has no TELE column, so the TELE limits in the line are 0, 0 and the record doesn't
// support that end. The panel ratio and the lumens follow the factors. With two rows the slope is
// simply (100 - 60) / (116.3 - 70.5), about 0.8734.
TEST(ModelFit, TheLineIsWhatTheCatalogueReadsBack) {
    const std::string table = "60,70.5\n100,116.3\n";
    ModelFitRequest req = tableRequest(table, Hd, Hd, TableUnit::Inches);
    req.lumens = 3100;
    const ModelFit fit = fitModel(req);
    ASSERT_TRUE(fit.usable()) << fit.refusal().english();
    EXPECT_EQ(fit.line.rfind("Mine,60,100,0,0,", 0), 0u) << fit.line;
    EXPECT_NE(fit.line.find(",16:9,3100"), std::string::npos) << fit.line;
    // Two rows make the line exactly: the rows come back to the sixth decimal of the line.
    for (const FittedRow& row : fit.rows) EXPECT_NEAR(row.difference, 0, 1e-3);
    EXPECT_FALSE(fit.record->supportsTele());
}

// A lens with a TELE end only: its WIDE column left empty, or only its TELE throw ratio. The WIDE
// figures stay 0, as the catalogue writes an end a model lacks.
TEST(ModelFit, ATeleOnlyLensFromItsTeleColumnOrItsTeleThrowRatio) {
    // A hyphen and an en dash (U+2013) both stand for a missing cell. The TELE slope is 60 / 75 =
    // 100 / 125 = 0.8, and 10 % measured from the axis becomes the factor 0.1 in the TELE place of
    // the line.
    ModelFitRequest table =
        tableRequest("size\tWIDE\tTELE\n60\t-\t75\n100\t\u2013\t125\n", FourThree, FourThree, TableUnit::Inches);
    table.offsetPercent = {10};
    table.offsetConvention = OffsetConvention::FromAxis;
    const ModelFit fromTable = fitModel(table);
    ASSERT_TRUE(fromTable.usable()) << fromTable.refusal().english();
    EXPECT_EQ(fromTable.line, "Mine,0,0,60,100,0,0,0.8,0,0,0.1,0,0");
    ASSERT_EQ(fromTable.rows.size(), 2u);
    EXPECT_EQ(fromTable.rows[0].end, ZoomEnd::Tele);

    ModelFitRequest ratio;
    ratio.name = "Ratio";
    // The first ratio is WIDE, the second TELE. A ratio carries no sizes, so the limits must come
    // with the request. A 100-inch 4 : 3 image is 80 wide, which puts it at 2.0 x 80 = 160 and
    // makes the slope 100 / 160 = 0.625.
    ratio.source = ThrowRatioSource{std::nullopt, 2.0};
    ratio.minDiagonal = 40;
    ratio.maxDiagonal = 200;
    const ModelFit fromRatio = fitModel(ratio);
    ASSERT_TRUE(fromRatio.usable()) << fromRatio.refusal().english();
    EXPECT_FALSE(fromRatio.record->supportsWide());
    EXPECT_EQ(fromRatio.line, "Ratio,0,0,40,200,0,0,0.625,0,0,0,0,0");
    EXPECT_NEAR(distanceFromSize(*fromRatio.record, 100, ZoomEnd::Tele, FourThree), 2.0 * 80, 1e-3);
    // With neither ratio given there is nothing to fit, and the request is refused.
    ratio.source = ThrowRatioSource{};
    EXPECT_NE(fitModel(ratio).refusal().english().find("throw ratio must be above 0"), std::string::npos);
}

// Distance = throw ratio x the width of the panel's whole image.
TEST(ModelFit, ThrowRatiosAreOfThePanelsWholeImage) {
    for (const AspectTerms panel : {FourThree, Hd}) {
        ModelFitRequest req;
        req.name = "Ratio";
        req.panel = panel;
        req.source = ThrowRatioSource{1.39, 2.09};
        req.minDiagonal = 30;
        req.maxDiagonal = 300;
        const ModelFit fit = fitModel(req);
        ASSERT_TRUE(fit.usable()) << fit.refusal().english();
        // atan(1 / ratio) is the angle between the diagonal and the bottom edge, so its cosine
        // turns the diagonal into the width: 80 at 4 : 3 and about 87.16 at 16 : 9.
        const double width = 100 * std::cos(std::atan(1 / panel.ratio()));  // a 100-inch screen of the panel's ratio
        EXPECT_NEAR(distanceFromSize(*fit.record, 100, ZoomEnd::Wide, panel), 1.39 * width, 1e-3);
        EXPECT_NEAR(distanceFromSize(*fit.record, 100, ZoomEnd::Tele, panel), 2.09 * width, 1e-3);
        EXPECT_EQ(fit.record->teleMinDiagonal, 30);
    }
}

// A 16 : 9 screen on a 4 : 3 panel whose lens axis passes 10 % of the screen's height above its
// bottom edge: the panel's image (4/3 of the screen's height) reaches a sixth of that height below
// the screen, so the catalogue factor is -0.2 of the panel's image.
TEST(ModelFit, BothOffsetConventionsGiveTheSameFactorAndANegativeOffsetShowsItsSign) {
    std::string above = "size,wide,tele,offset\n", below = above;
    for (double size : {80.0, 120.0, 160.0}) {
        // Screen and panel image share their width, so a 16 : 9 screen of height h lies in a 4 : 3
        // image of height h x 16 / 9 x 3 / 4 = 4 / 3 h.
        const double height = size * std::sin(std::atan(9.0 / 16)), panelHeight = height * 4 / 3;
        // Half of the unused height lies below the screen. That gives 0.2 x 4/3 h - h/6 = 0.1 h,
        // the 10 % described above.
        const double axisAbove = 0.2 * panelHeight - (panelHeight - height) / 2;
        const std::string row = fixed(size, 0) + "," + fixed(size * 1.4, 1) + ",-,";
        above += row + fixed(axisAbove, 3) + "\n";
        // The same lens position seen from the other side: the sign is turned, and the FromAxis
        // convention turns it back. Both fits must therefore give exactly the same factor.
        below += row + fixed(-axisAbove, 3) + "\n";
    }
    ModelFitRequest aboveReq = tableRequest(above, FourThree, Hd, TableUnit::Inches);
    aboveReq.offsetConvention = OffsetConvention::AboveBottomEdge;
    const ModelFit fromAbove = fitModel(aboveReq);
    ModelFitRequest belowReq = tableRequest(below, FourThree, Hd, TableUnit::Inches);
    belowReq.offsetConvention = OffsetConvention::FromAxis;
    const ModelFit fromBelow = fitModel(belowReq);
    ASSERT_TRUE(fromAbove.usable()) << fromAbove.refusal().english();
    ASSERT_TRUE(fromBelow.usable()) << fromBelow.refusal().english();
    EXPECT_NEAR(fromAbove.record->wideOffsetFactor1, -0.2, 1e-5);
    EXPECT_EQ(fromAbove.record->wideOffsetFactor1, fromBelow.record->wideOffsetFactor1);

    CalcState st;
    st.aspect = Hd;
    // The size is within the table's 80 to 160, so no range message is needed and empty texts will
    // do. The height is about 58.8, and a tenth of it below zero gives an offset near -5.88.
    const auto out = calcScreenSize(st, *fromAbove.record, CalcMode::Diagonal, 120, false, RangeTexts{});
    ASSERT_TRUE(out.inRange);
    EXPECT_NEAR(st.offset1, -0.1 * 120 * std::sin(std::atan(9.0 / 16)), 0.01);
    EXPECT_EQ(formatResults(st, *fromAbove.record).offsets[0].front(), '-');

    // The same model from percentages of the panel's whole image.
    ModelFitRequest percent = tableRequest("80,112\n120,168\n", FourThree, Hd, TableUnit::Inches);
    // Percentages are already of the panel's whole image, so the screen ratio of the table plays
    // no part: 20 and 35 become the two factors directly. Measured above the bottom edge they turn
    // negative, measured from the axis they keep their sign.
    percent.offsetPercent = {20, 35};
    percent.offsetConvention = OffsetConvention::AboveBottomEdge;
    const ModelFit fromPercent = fitModel(percent);
    ASSERT_TRUE(fromPercent.usable()) << fromPercent.refusal().english();
    EXPECT_EQ(fromPercent.record->wideOffsetFactor1, -0.2);
    EXPECT_EQ(fromPercent.record->wideOffsetFactor2, -0.35);
    percent.offsetConvention = OffsetConvention::FromAxis;
    EXPECT_EQ(fitModel(percent).record->wideOffsetFactor1, 0.2);
}

// The manual of a 4 : 3 projector whose lens centre stands 2.196 % of a 16 : 9 screen's height
// above its bottom edge: read the wrong way, the factor is -0.108532 in place of -0.141468, the
// offset's sign flips at 16 : 9 and a 100" 4 : 3 screen's is 16.5 cm in place of 21.6 cm.
TEST(ModelFit, OneTableFitsEitherConventionButTheirOffsetsDiffer) {
    // The column holds 0.016468 of the panel's height. The strip below the screen is (1 - 3/4) / 2
    // = 0.125 of that height. Read as above the bottom edge, the factor is -(0.016468 + 0.125) =
    // -0.141468; read from the axis, it is 0.016468 - 0.125 = -0.108532.
    std::string table = "size,wide,tele,lens centre above the bottom edge\n";
    for (double size : {80.0, 100.0, 120.0}) {
        const double panelHeight = size * std::sin(std::atan(9.0 / 16)) * 4 / 3;
        table += fixed(size, 0) + "," + fixed(size * 1.4, 1) + ",-," + fixed(0.016468 * panelHeight, 6) + "\n";
    }
    struct Case {
        OffsetConvention convention;
        double factor, offset43Cm, offsetHdCm;
    };
    for (const Case c : {Case{OffsetConvention::AboveBottomEdge, -0.141468, -21.56, -2.73},
                         Case{OffsetConvention::FromAxis, -0.108532, -16.54, 2.73}}) {
        ModelFitRequest req = tableRequest(table, FourThree, Hd, TableUnit::Inches);
        req.offsetConvention = c.convention;
        const ModelFit fit = fitModel(req);
        ASSERT_TRUE(fit.usable()) << fit.refusal().english();
        EXPECT_NEAR(fit.record->wideOffsetFactor1, c.factor, 1e-6);
        // offsetsFor takes the width and height of the screen and answers in inches. For a
        // 100-inch 4 : 3 screen that is -0.141468 x 60 x 2.54, about -21.56 cm.
        EXPECT_NEAR(offsetsFor(*fit.record, ZoomEnd::Wide, 80, 60, FourThree).first * 2.54, c.offset43Cm, 0.01);
        const double h = 100 * std::sin(std::atan(9.0 / 16));
        EXPECT_NEAR(offsetsFor(*fit.record, ZoomEnd::Wide, h * 16 / 9, h, Hd).first * 2.54, c.offsetHdCm, 0.01);
        // One table can't tell the conventions apart.
        ASSERT_TRUE(fit.convention);
        EXPECT_FALSE(fit.convention->fits);
        EXPECT_FALSE(fit.convention->otherFits);
        // Every row's offset comes back as the manual prints it.
        for (const FittedRow& row : fit.rows) {
            ASSERT_TRUE(row.offset);
            EXPECT_NEAR(row.offset->difference, 0, 1e-5);
        }
    }
}

// A manual's tables for 4 : 3 and 16 : 9 screens, offsets in meters to the millimeter, made from
// a known line and factor: fitted together they give both back, and only the manual's convention
// fits both tables; a 16 : 10 screen's offset then comes out as the manual would print it.
TEST(ModelFit, TablesOfTwoRatiosCheckTheConvention) {
    ModelRecord known = knownLine(FourThree);
    // One offset column serves both ends, so WIDE and TELE need the same factor here.
    known.wideOffsetFactor1 = known.teleOffsetFactor1 = -0.12;
    auto manual = [&](AspectTerms aspect) {
        std::string text = "Diagonal (in),WIDE (m),TELE (m),Lens centre above the image (m)\n";
        for (double size = 60; size <= 200; size += 20) {
            const double h = size * std::sin(std::atan(1 / aspect.ratio()));
            // The model counts an axis above the bottom edge as a negative offset, while this
            // manual prints it as a positive height, hence the minus sign.
            const double above = -offsetsFor(known, ZoomEnd::Wide, aspect.ratio() * h, h, aspect).first;
            auto metres = [&](double inches) { return fixed(inTableUnit(inches, TableUnit::Meters), 3); };
            text += fixed(size, 0) + "," + metres(distanceFromSize(known, size, ZoomEnd::Wide, aspect)) + "," +
                    metres(distanceFromSize(known, size, ZoomEnd::Tele, aspect)) + "," + metres(above) + "\n";
        }
        return ThrowTableSource{parseThrowTable(text).lines, aspect, TableUnit::Meters};
    };
    ModelFitRequest req;
    req.name = "Two tables";
    req.panel = FourThree;
    // The two ratios leave strips of different heights below the screen: none at 4 : 3 and an
    // eighth of the panel's height at 16 : 9. A wrong convention would need a different factor for
    // each table, which is what makes the check possible.
    req.source = ThrowTables{manual(FourThree), manual(Hd)};
    req.offsetConvention = OffsetConvention::AboveBottomEdge;
    const ModelFit right = fitModel(req);
    ASSERT_TRUE(right.usable()) << right.refusal().english();
    EXPECT_NEAR(right.record->wideOffsetFactor1, -0.12, 1e-3);
    EXPECT_NEAR(right.record->wideSlope, known.wideSlope, known.wideSlope * 0.003);
    // 8 sizes x 2 ends x 2 tables = 32 rows. The table index counts from 0, so the last row
    // belongs to table 1.
    ASSERT_EQ(right.rows.size(), 32u);
    EXPECT_EQ(right.rows.back().table, 1u);
    EXPECT_EQ(right.convention->fits, true);
    EXPECT_EQ(right.convention->otherFits, false);
    // These differences are in the table's meters, so 0.002 allows two millimeters.
    for (const FittedRow& row : right.rows) EXPECT_LE(std::fabs(row.offset->difference), 0.002) << row.lineNumber;
    const double h = 100 * std::sin(std::atan(10.0 / 16));
    const double wanted = offsetsFor(known, ZoomEnd::Wide, h * 1.6, h, Wide).first;
    // No table was given for 16 : 10, so this tests that the fitted factor carries over to another
    // ratio, to within 5 %.
    EXPECT_NEAR(offsetsFor(*right.record, ZoomEnd::Wide, h * 1.6, h, Wide).first, wanted, 0.05 * std::fabs(wanted));

    // The same tables under the other convention must be refused, and the refusal has to name the
    // convention that does fit.
    req.offsetConvention = OffsetConvention::FromAxis;
    const ModelFit wrong = fitModel(req);
    EXPECT_FALSE(wrong.usable());
    EXPECT_TRUE(wrong.conventionRefused());
    EXPECT_NE(wrong.refusal().english().find("they fit \"lens centre above the image's bottom edge\""),
              std::string::npos)
        << wrong.refusal().english();

    // Without offsets no convention is needed; with them it must be chosen.
    req.offsetConvention.reset();
    EXPECT_NE(fitModel(req).refusal().english().find("choose how the manual measures the offsets"), std::string::npos);
    ModelFitRequest percent = tableRequest("80,112\n120,168\n", FourThree, Hd, TableUnit::Inches);
    percent.offsetPercent = {10};
    EXPECT_NE(fitModel(percent).refusal().english().find("choose how"), std::string::npos);
    // Once the percentages are gone the request holds no offset at all: it is usable without a
    // convention, and the fit reports none.
    percent.offsetPercent.clear();
    EXPECT_TRUE(fitModel(percent).usable());
    EXPECT_FALSE(fitModel(percent).convention);

    // One table a ratio.
    req.offsetConvention = OffsetConvention::AboveBottomEdge;
    req.source = ThrowTables{manual(Hd), manual(Hd)};
    EXPECT_NE(fitModel(req).refusal().english().find("two tables are for the screen ratio 16:9"), std::string::npos);
}

TEST(ModelFit, UnusableInputIsRefusedWithAReason) {
    std::string huge;
    // The loop runs to 10000 inclusive and so writes 10001 rows, one more than allowed. The sizes
    // and distances all grow, so the row count is the only thing wrong.
    for (int i = 0; i <= 10000; ++i) huge += std::to_string(40 + i) + " " + std::to_string(50 + i) + "\n";
    struct Case {
        const char* what;
        std::string table;
        std::string reason;
    };
    // Each end needs two distances for its line, so a column with a single one is refused even
    // when the other column is complete. 3e-308 is still a normal double, but a difference of 1
    // measured against it is about 3.3e309 percent, beyond the largest double of about 1.8e308.
    const Case cases[] = {
        {"one row", "100 120 150\n", "two or more"},
        {"equal sizes", "100 120\n100 121\n", "sizes must differ"},
        {"a negative distance", "80 -96\n100 120\n", "line 1: a distance must be above 0"},
        {"a zero distance", "80 96\n100 0\n", "line 2: a distance must be above 0"},
        {"TELE shorter than WIDE", "80 96 90\n100 120 150\n", "line 1: the TELE distance is shorter"},
        {"a word among the rows", "size wide\n80 96\n100 abc\n120 144\n", "line 3: not a number: \"abc\""},
        {"distances that shrink", "80 120\n100 96\n", "must grow"},
        {"one TELE distance", "80 96 -\n100 120 150\n", "TELE column needs two"},
        {"one WIDE distance among TELE ones", "80 - 96\n100 120 150\n120 - 180\n", "WIDE column needs two"},
        {"a row without a distance", "80 - -\n100 120 150\n", "line 1: no distance at WIDE or TELE"},
        {"an absurd size", "80 96\n1e300 120\n", "too large"},
        // Below the smallest normal double, and a distance whose difference in percent overflows.
        {"a subnormal distance", "60 1e-320\n80 2.4\n100 3.0\n", "line 1: a number is too small"},
        {"a subnormal offset", "80 96 - 1e-310\n100 120 - 0\n", "line 1: a number is too small"},
        {"a subnormal size", "4e-320 96\n100 120\n", "line 1: a number is too small"},
        {"a distance too small to compare", "60 3e-308\n80 2.4\n100 3.0\n", "line 1: a distance is too small"},
        {"a huge table", huge, "more than 10000 rows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ThrowTableText parsed = parseThrowTable(c.table);
        ModelFitRequest req = tableRequest(c.table, FourThree, FourThree, TableUnit::Inches);
        // A table with offsets and no convention would be refused for that reason and hide the one
        // under test.
        req.offsetConvention = OffsetConvention::FromAxis;  // for the rows with an offset
        const ModelFit fit = fitModel(req);
        // The input may be stopped by the parser or by the fit. A parser fault is the earlier one
        // and is the reason compared.
        const std::string reason = parsed.fault.empty() ? fit.refusal().english() : parsed.fault.english();
        EXPECT_FALSE(parsed.fault.empty() && fit.usable());
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    }
    // Exactly 10000 rows are still accepted, which pins the limit from the other side.
    std::string tenThousand;
    for (int i = 0; i < 10000; ++i) tenThousand += std::to_string(40 + i) + " " + std::to_string(50 + i) + "\n";
    EXPECT_TRUE(parseThrowTable(tenThousand).fault.empty());

    ModelFitRequest ratio;
    // TELE throws the same image from farther away, so its ratio can't be below WIDE's.
    ratio.source = ThrowRatioSource{2.0, 1.5};
    ratio.minDiagonal = 40;
    ratio.maxDiagonal = 200;
    EXPECT_NE(fitModel(ratio).refusal().english().find("TELE throw ratio is smaller"), std::string::npos);
    ratio.source = ThrowRatioSource{1.5, std::nullopt};
    ratio.panel = {5, 4};
    EXPECT_NE(fitModel(ratio).refusal().english().find("at least as wide as 4 : 3"), std::string::npos);
    // The panel goes back to 4 : 3 so that the limits are what gets refused next. Equal limits of
    // 40 and 40 count as an error, too.
    ratio.panel = FourThree;
    ratio.maxDiagonal = 40;
    EXPECT_NE(fitModel(ratio).refusal().english().find("smaller than the largest"), std::string::npos);
    // 1e-320 is subnormal. The value comes from no table row, so the text has no line number in
    // front.
    ratio.minDiagonal = 1e-320;
    EXPECT_EQ(fitModel(ratio).refusal().english(), "a number is too small");
}

TEST(ThrowTableText, ColumnsByTabCommaOrSpaceAHeaderAndMissingCells) {
    const ThrowTableText t =
        parseThrowTable("Size (in)\tWide (m)\tTele (m)\r\n\r\n60\t1.8\t2.7\n80, 2.4, -\n100  3.0\n");
    ASSERT_TRUE(t.fault.empty());
    ASSERT_EQ(t.lines.size(), 3u);
    EXPECT_EQ(t.lines[0].lineNumber, 3);
    EXPECT_EQ(t.lines[0].row->tele, 2.7);
    EXPECT_FALSE(t.lines[1].row->tele);
    EXPECT_EQ(t.lines[2].row->wide, 3.0);
    // Only the first line may be a header.
    const ThrowTableText later = parseThrowTable("60 1.8\nsize wide\n");
    ASSERT_EQ(later.lines.size(), 2u);
    // The line isn't dropped: it keeps its place with a fault and no row, so it can be reported by
    // its number.
    EXPECT_FALSE(later.lines[1].row);
    // An empty cell between two commas is a missing TELE distance, and 0.1 stays in the offset's
    // column. Without that cell it would be read as TELE.
    const auto offsetOnly = parseThrowTable("60,1.8,,0.1\n").lines[0].row;
    EXPECT_FALSE(offsetOnly->tele);
    EXPECT_EQ(offsetOnly->offset, 0.1);
    EXPECT_NE(parseThrowTable("60 1 2 3 4\n").lines[0].fault.english().find("2 to 4 columns"), std::string::npos);
}

TEST(ThrowTableText, ADecimalCommaBetweenDigitsOnTabOrSpaceLinesAndSizesWithTheirUnit) {
    struct Case {
        const char* text;
        ThrowTableStyle style;
        double size, wide;
        std::optional<double> tele, offset;
    };
    // In NumberStyle the first field makes the comma the decimal sign. The flag after it in
    // ThrowTableStyle says that sizes without a unit are in centimeters.
    const ThrowTableStyle comma{NumberStyle{true, {}}, false}, commaCm{NumberStyle{true, {}}, true}, period{};
    const Case cases[] = {
        {"30\t1,0\t1,2\t0,008", comma, 30, 1.0, 1.2, 0.008},
        {"30 1,0 1,2", comma, 30, 1.0, 1.2, std::nullopt},
        {"30,1.0,1.2", comma, 30, 1.0, 1.2, std::nullopt},  // no blank: the commas split
        {"30, 1.5, 2", comma, 30, 1.5, 2.0, std::nullopt},  // not between digits
        {"30\"\t1.0\t1.2", period, 30, 1.0, 1.2, std::nullopt},
        {"30\u2033\t1.0", period, 30, 1.0, std::nullopt, std::nullopt},
        {"30in 1.0 1.2", period, 30, 1.0, 1.2, std::nullopt},
        {"30 in\t1.0\t1.2", period, 30, 1.0, 1.2, std::nullopt},
        {"76,2cm\t1,0", comma, 30, 1.0, std::nullopt, std::nullopt},  // in an inch table
        {"30\"\t1,0", commaCm, 76.2, 1.0, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ThrowTableText t = parseThrowTable(c.text, c.style);
        ASSERT_EQ(t.lines.size(), 1u);
        ASSERT_TRUE(t.lines[0].row) << t.lines[0].fault.english();
        // A unit written on a size wins over the table's: 76,2cm becomes 30 in an inch table, and
        // 30" becomes 76.2 in a centimeter table. The conversion is why the size is compared with
        // a tolerance and the other columns exactly.
        EXPECT_NEAR(t.lines[0].row->size, c.size, 1e-9);
        EXPECT_EQ(t.lines[0].row->wide, c.wide);
        EXPECT_EQ(t.lines[0].row->tele, c.tele);
        EXPECT_EQ(t.lines[0].row->offset, c.offset);
    }
    // A decimal comma is no number in a period language; the offset's printed digits come through.
    EXPECT_EQ(parseThrowTable("30\t1,0\t1,2\t0,008").lines[0].fault.english(), "not a number: \"1,0\"");
    // The digits after the decimal sign are counted as printed, 3 in "0,008", because the number
    // alone can't tell how finely the manual gave its offsets.
    EXPECT_EQ(parseThrowTable("30\t1,0\t1,2\t0,008", comma).lines[0].row->offsetDecimals, 3);
    // A mark on a distance is no size's.
    EXPECT_FALSE(parseThrowTable("30\t1.0\"", period).lines[0].row);
}

// Cells read their language's thousands' separators as its boxes do; a lone one before three
// digits that the other way would read as a decimal point is refused, never guessed.
TEST(ThrowTableText, ThousandsSeparatorsAsTheLanguageReadsThem) {
    struct Case {
        const char* text;
        ThrowTableStyle style;
        std::optional<double> wide, tele;
        const char* fault;
    };
    // The French style names a blank as its separator, and the narrow no-break space (U+202F) and
    // the no-break space (U+00A0) in its case are read as that blank.
    const ThrowTableStyle english{}, german{NumberStyle{true, {}}, false}, french{NumberStyle{true, " "}, false};
    // "1,234,567" has two separators and "1,200.5" a decimal point after the comma, so each can be
    // read in one way only. "1,500" in English and "2.413" in German fit both readings and are
    // refused. "2,413" in German is clear, as the comma is that language's decimal sign.
    const Case cases[] = {
        {"300\t1,200.5\t1,500.25", english, 1200.5, 1500.25, ""},
        {"300 1,234,567 -", english, 1234567, std::nullopt, ""},
        {"300\t1.200,5\t1,5", german, 1200.5, 1.5, ""},
        {"300\t1\u202f200,5\t1\u00a0500", french, 1200.5, 1500, ""},
        {"300,2.5,3.05", german, 2.5, 3.05, ""},  // split by commas: the period is the point
        {"300\t1,500", english, std::nullopt, std::nullopt, "ambiguous: \"1,500\" may be 1500 or 1.5"},
        {"300\t2.413", german, std::nullopt, std::nullopt, "ambiguous: \"2.413\" may be 2413 or 2,413"},
        {"300\t2,413", german, 2.413, std::nullopt, ""},
        {"300\t2.413", english, 2.413, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ThrowTableText t = parseThrowTable(c.text, c.style);
        ASSERT_EQ(t.lines.size(), 1u);
        EXPECT_EQ(t.lines[0].fault.english(), c.fault);
        // An empty fault in the case means that the row must have been read.
        if (!*c.fault) {
            ASSERT_TRUE(t.lines[0].row);
            EXPECT_EQ(t.lines[0].row->wide, c.wide);
            EXPECT_EQ(t.lines[0].row->tele, c.tele);
        }
    }
    // An ambiguous first line is a row refused, not a header.
    EXPECT_EQ(parseThrowTable("1,000 3.2\n", english).lines.size(), 1u);
}

// A table typed in one language and written in another's way reads the same rows there.
TEST(ThrowTableText, WrittenInAnotherLanguageItReadsTheSame) {
    const NumberStyle english{}, german{true, {}};
    struct Case {
        const char* typed;
        NumberStyle from, to;
        const char* shown;
    };
    // Separators for thousands are dropped, so the new text can't be ambiguous, while trailing
    // zeros stay: -0.10 becomes -0,10. A line split by commas can't hold decimal commas, so it is
    // rewritten with tabs and its empty cell becomes a hyphen; "70,2,3" has no decimals and stays.
    // Header, blank line and line ends are kept.
    const Case cases[] = {
        {"Size\tWide\r\n\r\n100\t1,200.5\t3.05\t-0.10\n80\" 2.4 -\n", english, german,
         "Size\tWide\r\n\r\n100\t1200,5\t3,05\t-0,10\n80\" 2,4 -\n"},
        {"60,1.8,,0.1\n70,2,3\n", english, german, "60\t1,8\t-\t0,1\n70,2,3\n"},
        {"100\t1.200,5\t3,050\n60,1.8,,0.1", german, english, "100\t1200.5\t3.050\n60,1.8,,0.1"},
        {"100\tx,5\t1,0", english, german, "100\tx,5\t1,0"},  // what doesn't read stays as typed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string shown = throwTableTextIn(c.typed, c.from, c.to);
        EXPECT_EQ(shown, c.shown);
        const ThrowTableText before = parseThrowTable(c.typed, {c.from, false});
        const ThrowTableText after = parseThrowTable(shown, {c.to, false});
        // The loop uses one index for both lists, so unequal counts must stop the test here.
        ASSERT_EQ(before.lines.size(), after.lines.size());
        for (std::size_t i = 0; i < before.lines.size(); ++i) {
            // A line that didn't read before has no figures to compare; its text was already
            // checked above.
            if (!before.lines[i].row) continue;
            ASSERT_TRUE(after.lines[i].row);
            const ThrowTableRow &a = *before.lines[i].row, &b = *after.lines[i].row;
            // Comparing offsetDecimals as well shows that the rewriting kept the number of printed
            // digits, not just the value.
            EXPECT_EQ(std::tie(a.size, a.wide, a.tele, a.offset, a.offsetDecimals),
                      std::tie(b.size, b.wide, b.tele, b.offset, b.offsetDecimals));
        }
    }
}

}  // namespace
}  // namespace pdc
