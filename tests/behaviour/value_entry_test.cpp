/*
 * Types values into the four boxes and follows them through reading, range check, calculation and
 * display. A typed text is converted to inches and checked against the model's limits; if it
 * passes, the four boxes are filled again from the new state, otherwise a message appears and the
 * former state and texts stay. The logic also remembers the text last entered, and leaving a box
 * compares against it to decide whether to run the entry. Visibility of the Enter buttons follows
 * focus and keys.
 */
#include "support/logic_fixture.h"

#include "common/units.h"

namespace pdc::testing {
namespace {

class ValueEntryTest : public StartedLogicTest {};

TEST_F(ValueEntryTest, TypedValueIsRoundedUpToAWholeUnit) {
    type(Box::Diagonal, "12.3");  // below the minimum of 40: refused
    type(Box::Diagonal, "100.2");
    EXPECT_EQ(m_logic->state().screenDiagonal, 101);
    // The entry becomes 101 before the calculation, and the rest follows from it: 101 / 0.5 = 202,
    // 80.8 shows as 81 and 60.6 as 61.
    EXPECT_EQ(boxes(), (Boxes{"202", "101", "81", "61"}));  // WIDE rounds up from a tenth
}

TEST_F(ValueEntryTest, DiagonalTwelvePointThreeBecomesThirteen) {
    // A model whose range takes 13 inches.
    m_dir.write("ModelInfo.ini", "h\r\nSmall,5,300,5,300,0.5,0,0.4,0,0.5,0.5,0,0\r\n");
    // The catalogue is read at the start, so the session must be started again after the file is
    // replaced.
    ASSERT_TRUE(start());
    type(Box::Diagonal, "12.3");
    EXPECT_TRUE(m_dialogs.messages.empty());
    EXPECT_EQ(m_logic->state().screenDiagonal, 13);
    EXPECT_EQ(m_view.values[Box::Diagonal], "13");
}

TEST_F(ValueEntryTest, LettersReadAsZeroAndAreRefused) {
    const CalcState before = m_logic->state();
    type(Box::Diagonal, "abc");
    ASSERT_EQ(messageTexts(), std::vector<std::string>{"The screen size is below this model's minimum of 40 inches."});
    EXPECT_EQ(m_dialogs.messages[0].icon, MessageIcon::None);
    EXPECT_EQ(m_logic->state(), before);
    // The refused text is replaced in the box as well as in the remembered text. If the two
    // differed, leaving the box would run an entry again.
    EXPECT_EQ(m_view.values[Box::Diagonal], "300");
    EXPECT_EQ(m_logic->previousText()[Box::Diagonal], "300");
}

TEST_F(ValueEntryTest, AboveTheMaximumInFeetNamesBothUnits) {
    m_logic->optionClicked(Unit::Feet);
    // 26 feet is 312 inches, above the limit of 300, and the box goes back to the 25 feet shown
    // before.
    type(Box::Diagonal, "26");
    EXPECT_EQ(messageTexts(),
              std::vector<std::string>{"The screen size is above this model's maximum of 25 feet (300 inches)."});
    EXPECT_EQ(m_view.values[Box::Diagonal], "25");
}

TEST_F(ValueEntryTest, UnchangedTextRunsNoCalculationButRefreshes) {
    m_logic->gotFocus(Box::Distance);
    // The flags stand in the order distance, diagonal, width, height.
    EXPECT_EQ(m_view.enterVisible, (std::array<bool, 4>{true, false, false, false}));
    const int draws = m_view.isometricDraws;
    m_logic->lostFocus(Box::Distance);
    // One redraw is expected even though the text is the same as before.
    EXPECT_EQ(m_view.isometricDraws, draws + 1);
    EXPECT_TRUE(m_dialogs.messages.empty());
    EXPECT_EQ(m_view.enterVisible, (std::array<bool, 4>{false, false, false, false}));
}

TEST_F(ValueEntryTest, FeetTenIsOneHundredTwentyInches) {
    m_logic->optionClicked(Unit::Feet);
    type(Box::Distance, "10");
    // FeetPerInch is a twelfth, so dividing by it gives 120 inches, and the slope of 0.5 makes the
    // diagonal 60.
    EXPECT_EQ(m_logic->state().projectionDistance, 10 / FeetPerInch);
    EXPECT_EQ(m_view.values[Box::Distance], "10");
    EXPECT_DOUBLE_EQ(m_logic->state().screenDiagonal, 60);
}

TEST_F(ValueEntryTest, CentimetersDistanceShowsInTensAndRunsAgainOnLeaving) {
    m_logic->optionClicked(Unit::Centimeters);
    type(Box::Distance, "1234");
    EXPECT_EQ(m_view.values[Box::Distance], "1240");
    // The remembered text is what was typed, while the box shows the distance rounded up to tens.
    // Because 1234 and 1240 differ, leaving the box counts as a new entry, and the stored distance
    // moves from 485.8 to 488.2 inches.
    EXPECT_EQ(m_logic->previousText()[Box::Distance], "1234");
    EXPECT_DOUBLE_EQ(m_logic->state().projectionDistance, 1234 / 2.54);
    m_logic->lostFocus(Box::Distance);  // the box still holds the focus; leaving runs the entry with 1240
    EXPECT_DOUBLE_EQ(m_logic->state().projectionDistance, 1240 / 2.54);
}

TEST_F(ValueEntryTest, CentimetersAtTeleCutDown) {
    m_logic->optionClicked(Unit::Centimeters);
    m_logic->optionClicked(ZoomEnd::Tele);
    // Going to TELE lowers the diagonal from 300 to 250 inches and leaves a message, which is
    // dropped before the entry under test.
    m_dialogs.messages.clear();
    type(Box::Diagonal, "199");
    // The text is made again from the stored inches, and TELE cuts down where WIDE rounds up, so
    // the box can show less than was typed.
    EXPECT_EQ(m_view.values[Box::Diagonal], "198");
}

TEST_F(ValueEntryTest, EnterButtonsFollowTheFocusAndKeys) {
    m_logic->gotFocus(Box::Width);
    EXPECT_EQ(m_view.enterVisible, (std::array<bool, 4>{false, false, true, false}));
    // A key press that passes true hides the button of the focused box, and one that passes false
    // brings it back.
    m_logic->keyDown(Box::Width, true);
    EXPECT_EQ(m_view.enterVisible, (std::array<bool, 4>{false, false, false, false}));
    m_logic->keyDown(Box::Width, false);
    EXPECT_EQ(m_view.enterVisible, (std::array<bool, 4>{false, false, true, false}));
    // Placed straight in the view, as typing would do, so that enterClicked is what reads it.
    m_view.values[Box::Width] = "120";
    m_logic->enterClicked(Box::Width);
    EXPECT_EQ(m_view.enterVisible, (std::array<bool, 4>{false, false, false, false}));
    EXPECT_DOUBLE_EQ(m_logic->state().screenWidth, 120);
}

// Too large a magnitude is an overflow; a huge value that can be read gets the range message;
// too small a magnitude is 0.
TEST_F(ValueEntryTest, AbsurdNumbersAreReportedAndChangeNothing) {
    const CalcState before = m_logic->state();
    // This is 1e-331, below the smallest value a double can hold (about 4.9e-324), so it reads as
    // 0 and falls under the minimum of 40.
    const std::string tiny = "0." + std::string(330, '0') + "1";
    // A double ends near 1.8e308. The long second text is worth 1e390 in spite of its negative
    // exponent, so it overflows like 1e400, while 1e308 can still be read and reaches the range
    // check.
    const struct {
        Box box;
        std::string text;
        MessageIcon icon;
        std::string message;
    } cases[] = {
        {Box::Width, "1e400", MessageIcon::Critical, "Err : 6\r\n"},
        {Box::Width, "1" + std::string(400, '0') + "e-10", MessageIcon::Critical, "Err : 6\r\n"},
        {Box::Width, "1e308", MessageIcon::None, "The screen size is above"},
        {Box::Diagonal, "1e301", MessageIcon::None, "The screen size is above"},
        {Box::Diagonal, tiny, MessageIcon::None, "The screen size is below"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        m_dialogs.messages.clear();
        type(c.box, c.text);
        ASSERT_EQ(m_dialogs.messages.size(), 1u);
        EXPECT_EQ(m_dialogs.messages[0].icon, c.icon);
        EXPECT_EQ(m_dialogs.messages[0].text.rfind(c.message, 0), 0u) << m_dialogs.messages[0].text;
        EXPECT_EQ(m_logic->state(), before);
        // The width is checked in the diagonal cases too, since a refused entry must leave the
        // other boxes alone.
        EXPECT_EQ(m_view.values[Box::Width], "240");
    }
}

}  // namespace
}  // namespace pdc::testing

namespace pdc::testing {
namespace {

// Found by fuzzing: a huge offset factor made the shown offset overflow to "-Infinity".
TEST_F(LogicTest, ValuesTooLargeToShowAreRefusedAsAnOverflow) {
    // At TELE a distance of about 1.1e8 times the slope of 1e200 gives a diagonal near 1e208,
    // still inside the range up to 1e300. The offset factor of -1e100 then takes the offset to
    // about -7e307, close to the end of what a double holds, so the range check can't catch it.
    m_dir.write("ModelInfo.ini", "h\r\nTiny,0.001,1e300,1e-300,1e300,1e-200,0,1e200,-5,1e100,-1e100,1e-300,0\r\n");
    ASSERT_TRUE(start());
    m_logic->optionClicked(ZoomEnd::Tele);
    m_logic->optionClicked(AspectOption::FiveFour);
    // Drops whatever the start and the two option changes reported, so the count below belongs to
    // the distance alone.
    m_dialogs.messages.clear();
    const CalcState before = m_logic->state();
    type(Box::Distance, "114414411");
    ASSERT_EQ(m_dialogs.messages.size(), 1u);
    EXPECT_EQ(m_dialogs.messages[0].text.rfind("Err : 6\r\n", 0), 0u);
    EXPECT_EQ(m_logic->state(), before);
    for (const std::string& t : m_view.offsets) EXPECT_EQ(t.find("Inf"), std::string::npos) << t;
}

}  // namespace
}  // namespace pdc::testing
