#include "behaviour/print_details.h"

#include "behaviour/report_content.h"
#include "behaviour/value_tips.h"

#include "support/logic_fixture.h"

namespace pdc {
namespace {

using testing::NoEndsRow;
using testing::StartedLogicTest;
using testing::TestCatalogue;

class PrintDetailsTest : public StartedLogicTest {
protected:
    // The date is passed in as text, so the result doesn't depend on the day the test runs.
    std::vector<DetailLine> details() const { return printDetails(*m_logic, "22/12/2026"); }
    // Gives the value of the first line with this label. A missing line yields a text naming the
    // label, so the failed comparison says which line was absent.
    std::string valueOf(const std::string& label) const {
        for (const DetailLine& l : details()) {
            if (l.label == label) return l.value;
        }
        return "(no line " + label + ")";
    }
};

TEST_F(PrintDetailsTest, SaysWhatTheWindowShowsWithEachLengthInAllUnits) {
    type(Box::Diagonal, "100");
    const std::vector<DetailLine> lines = details();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].label, "");
    EXPECT_EQ(lines[0].value, "Untitled");
    EXPECT_EQ(valueOf("Date"), "22/12/2026");
    EXPECT_EQ(valueOf("Model"), "Both");
    EXPECT_EQ(valueOf("WIDE / TELE"), "WIDE");
    EXPECT_EQ(valueOf("Aspect Ratio"), "4 : 3");
    EXPECT_EQ(valueOf("Position"), "Bottom of Screen");
    EXPECT_EQ(valueOf("Screen Size Diagonal"), "100 inches (8.3 Feet, 254.0 centimeters)");
    EXPECT_EQ(valueOf("Width"), "80 inches (6.7 Feet, 203.2 centimeters)");
    EXPECT_EQ(valueOf("Height"), "60 inches (5.0 Feet, 152.4 centimeters)");
    EXPECT_EQ(valueOf("Projection Distance"), "200 inches (16.7 Feet, 508.0 centimeters)");
    // The WIDE end of this lens has one offset: the window shows one box.
    EXPECT_EQ(valueOf("Offset"), "30.0 inches (2.5 Feet, 76.2 centimeters)");
}

TEST_F(PrintDetailsTest, OtherUnitsComeFromTheExactInchesNotFromTheRoundedBox) {
    type(Box::Diagonal, "100");
    m_logic->optionClicked(Unit::Centimeters);
    m_logic->optionClicked(ZoomEnd::Tele);
    ASSERT_EQ(boxes()[2], "203");
    EXPECT_EQ(valueOf("WIDE / TELE"), "TELE");
    // The box shows 203 for 203.2 cm because TELE cuts down. Going back from 203 would give 79.9
    // inches, so 80.0 proves that the stored value was used.
    EXPECT_EQ(valueOf("Width"), "203 centimeters (80.0 inches, 6.7 Feet)");
    // Two offsets at TELE, as the two boxes show them, the range sign between them.
    EXPECT_EQ(valueOf("Offset"), m_view.offsets[0] + " centimeters (15.0 inches, 1.3 Feet) ~ " + m_view.offsets[1] +
                                     " centimeters (21.0 inches, 1.8 Feet)");
}

TEST_F(PrintDetailsTest, BrightnessAtTheSessionsGainAndTheSeats) {
    m_dir.write("ModelInfo.ini", TestCatalogue + "Bright,40,300,40,250,0.5,0,0.4,0,0.5,0.25,0,0.35,,2000\r\n");
    ASSERT_TRUE(start());  // again, on this catalogue
    type(Box::Diagonal, "100");
    EXPECT_EQ(valueOf("Brightness on the screen"), "unknown: the catalogue gives no lumens");
    // The row appended above follows the last row of the catalogue, so this index holds as long as
    // NoEndsRow stays last there.
    m_logic->modelPicked(NoEndsRow + 1);
    // The pick went back to the model's largest screen, so the 100 inches must be typed again.
    // That screen is 33.3 square feet, and 2000 / 33.3 x 1.5 gives the 90 foot-lamberts.
    type(Box::Diagonal, "100");
    ASSERT_TRUE(m_logic->setScreenGain(1.5));
    m_logic->optionClicked(Unit::Feet);
    // 80 x 60 inches lit by 2000 lumens at gain 1.5; the seats in the unit shown, then the others.
    EXPECT_EQ(valueOf("Brightness on the screen"), "90.0 fL (308 nits), gain 1.5");
    // The seat is where the 80 inch width fills the angle: 40 / tan(15°) = 149.3 inches, and 40 /
    // tan(20°) = 109.9 for the next line.
    EXPECT_EQ(valueOf("Seats for a 30° view"), "12.4 Feet (149.3 inches, 379.2 centimeters)");
    EXPECT_EQ(valueOf("Seats for a 40° view"), "9.2 Feet (109.9 inches, 279.1 centimeters)");
}

// A 100-inch screen 36 inches up, the projector below it (offset 30 at 200 inches): the details
// and the distance box's tooltip say where the lens goes.
TEST_F(PrintDetailsTest, TheMountingInTheDetailsAndTheDistanceTip) {
    type(Box::Diagonal, "100");
    EXPECT_EQ(valueOf("Lens centre above the floor"), "(no line Lens centre above the floor)");
    RoomSettings room;
    room.screenBottom = 36;
    room.ceiling = 132;
    room.headHeight = 47.24;
    room.nearestSeat = 60;
    room.farthestSeat = 250;
    ASSERT_TRUE(m_logic->setRoom(room));
    EXPECT_EQ(valueOf("Lens centre above the floor"), "6.00 inches");
    EXPECT_EQ(valueOf("Ceiling to lens centre"), "126.00 inches");
    EXPECT_EQ(valueOf("Beam over the heads at the nearest seat"), "-20.24 inches, heads cast shadows");
    EXPECT_EQ(valueOf("Beam over the heads at the farthest seat"), "none, behind the projector");
    EXPECT_EQ(valueOf("Fits the room"), "yes");
    // The exported report says it too, once: under the mounting, not again with the room's figures.
    int inReport = 0;
    for (const ReportSection& section : reportContent(*m_logic, {2026, 12, 22}).sections) {
        for (const auto& line : section.lines) inReport += line.label == "Fits the room" && line.value == "yes" ? 1 : 0;
    }
    EXPECT_EQ(inReport, 1);
    const std::string tip = valueTips(*m_logic, NumberStyle{}).boxes[Box::Distance];
    EXPECT_NE(tip.find("\nLens centre above the floor: 6.00 inches\nCeiling to lens centre: 126.00 inches\n"
                       "Beam over the heads at the nearest seat: -20.24 inches, heads cast shadows\n"
                       "Beam over the heads at the farthest seat: none, behind the projector\nFits the room: yes"),
              std::string::npos)
        << tip;
}

// The details show the boxes' figures at the precision in use, the other units from the exact
// inches at one decimal, or two at two decimals; so does the report, for every length.
TEST_F(PrintDetailsTest, TheFiguresFollowThePrecision) {
    struct Case {
        Precision precision;
        const char* diagonal;
        const char* reportDiagonal;
        const char* reportSizes;
    };
    m_logic->optionClicked(Unit::Feet);
    for (const Case& c :
         {Case{Precision::Whole, "9 Feet (108.0 inches, 274.3 centimeters)",
               "9.0 Feet (108.0 inches, 274.3 centimeters)", "smallest 7.2 Feet, largest 9.0 Feet"},
          Case{Precision::OneDecimal, "8.3 Feet (99.6 inches, 253.0 centimeters)",
               "8.3 Feet (99.6 inches, 253.0 centimeters)", "smallest 6.6 Feet, largest 8.3 Feet"},
          Case{Precision::TwoDecimals, "8.25 Feet (99.00 inches, 251.46 centimeters)",
               "8.25 Feet (99.00 inches, 251.46 centimeters)", "smallest 6.60 Feet, largest 8.25 Feet"}}) {
        SCOPED_TRACE(numberOf(c.precision));
        m_logic->send(command::ChoosePrecision{c.precision});
        type(Box::Diagonal, "8.25");
        EXPECT_EQ(valueOf("Screen Size Diagonal"), c.diagonal);
        EXPECT_EQ(valueOf("Projection Distance").substr(0, m_view.values[Box::Distance].size() + 5),
                  m_view.values[Box::Distance] + " Feet");
        std::string reported, sizes;
        for (const ReportSection& section : reportContent(*m_logic, {2026, 12, 22}).sections) {
            for (const DetailLine& l : section.lines) {
                if (l.label == "Screen Size Diagonal") reported = l.value;
                if (l.label == "Screens at this distance") sizes = l.value;
            }
        }
        EXPECT_EQ(reported, c.reportDiagonal);
        EXPECT_EQ(sizes, c.reportSizes);
    }
}

TEST_F(PrintDetailsTest, ASavedCalculationIsTitledByItsFileName) {
    m_dialogs.fileAnswers.push_back(m_dir.file("Lecture hall.cf"));
    m_logic->menuSaveAs();
    // The title is the file name without its folder.
    EXPECT_EQ(details()[0].value, "Lecture hall.cf");
}

}  // namespace
}  // namespace pdc
