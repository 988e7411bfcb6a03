/*
 * Clicks the unit, zoom, aspect and position options and checks how far each change reaches. A
 * unit changes texts alone, a position redraws the side view alone, while zoom and aspect run the
 * calculation again from the stored diagonal. Draw counters and copies of the state taken before a
 * click show what was left untouched.
 */
#include "support/logic_fixture.h"

namespace pdc::testing {
namespace {

class OptionsTest : public StartedLogicTest {};

TEST_F(OptionsTest, UnitsChangeOnlyTheTexts) {
    const CalcState before = m_logic->state();
    const int draws = m_view.isometricDraws + m_view.sideDraws;
    m_logic->optionClicked(Unit::Centimeters);
    // At WIDE the texts round up, the distance to tens: 600 inches is 1524 cm and shows 1530, 240
    // is 609.6 and shows 610, 180 is 457.2 and shows 458.
    EXPECT_EQ(boxes(), (Boxes{"1530", "762", "610", "458"}));
    EXPECT_EQ(m_view.offsets[0], "229");
    CalcState expected = before;
    expected.unitIndex = Unit::Centimeters;
    // Comparing whole states with just the unit replaced catches any length that was converted or
    // rounded in place.
    EXPECT_EQ(m_logic->state(), expected);
    EXPECT_EQ(m_view.isometricDraws + m_view.sideDraws, draws);
}

TEST_F(OptionsTest, ZoomChangeClampsToTheNewMaximumWithOneMessage) {
    m_logic->optionClicked(ZoomEnd::Tele);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"The screen size is above this model's maximum of 250 inches."});
    EXPECT_EQ(m_logic->state().screenDiagonal, 250);
    // The diagonal is cut from 300 to 250 first, then 250 / 0.4 = 625; the offsets below use the
    // new height of 150.
    EXPECT_DOUBLE_EQ(m_logic->state().projectionDistance, 625);
    EXPECT_DOUBLE_EQ(m_logic->state().offset1, 150 * 0.25);
    EXPECT_DOUBLE_EQ(m_logic->state().offset2, 150 * 0.35);
    EXPECT_FALSE(m_logic->clampToRange());
    EXPECT_EQ(boxes(), (Boxes{"625", "250", "200", "150"}));
    EXPECT_TRUE(m_view.side.secondOffsetVisible);  // TELE has two offsets

    m_dialogs.messages.clear();
    m_logic->optionClicked(ZoomEnd::Wide);  // 250 lies inside WIDE's range
    EXPECT_TRUE(m_dialogs.messages.empty());
    EXPECT_EQ(m_logic->state().screenDiagonal, 250);
    EXPECT_DOUBLE_EQ(m_logic->state().projectionDistance, 500);
    EXPECT_FALSE(m_view.side.secondOffsetVisible);
}

TEST_F(OptionsTest, AspectKeepsTheDiagonalAndReshapesThePreview) {
    EXPECT_EQ(m_view.aspectBox.width, 1380);
    const double centre = m_view.aspectBox.left + m_view.aspectBox.width / 2;
    type(Box::Diagonal, "100");
    m_logic->optionClicked(AspectOption::FiveFour);
    // The preview keeps its height of 1035, so the width becomes 1035 x 5 / 4 = 1293.75, shown as
    // 1294, and the left edge moves to hold the centre.
    EXPECT_EQ(m_view.aspectBox.width, 1294);
    EXPECT_EQ(m_view.aspectBox.height, 1035);
    EXPECT_EQ(m_view.aspectBox.left + m_view.aspectBox.width / 2, centre);
    EXPECT_EQ(m_view.aspectCaption, "5 : 4");
    EXPECT_EQ(m_logic->state().screenDiagonal, 100);
    EXPECT_DOUBLE_EQ(m_logic->state().screenHeight, 400 / std::sqrt(41.0));
    EXPECT_DOUBLE_EQ(m_logic->state().screenWidth, 500 / std::sqrt(41.0));
    m_logic->optionClicked(AspectOption::FourThree);
    EXPECT_EQ(m_view.aspectBox.width, 1380);
    EXPECT_EQ(m_view.aspectCaption, "4 : 3");
}

TEST_F(OptionsTest, PositionRedrawsOnlyTheSideView) {
    const int iso = m_view.isometricDraws, side = m_view.sideDraws;
    const Boxes before = boxes();
    m_logic->optionClicked(ScreenPosition::Top);
    EXPECT_EQ(m_view.isometricDraws, iso);
    EXPECT_EQ(m_view.sideDraws, side + 1);
    EXPECT_EQ(m_view.side.A, 27);
    EXPECT_EQ(boxes(), before);
}

TEST_F(OptionsTest, ClickingTheSelectedOptionRunsNothing) {
    const int draws = m_view.isometricDraws;
    // 4 : 3 and WIDE are the choices a session starts with, so neither click is a change.
    m_logic->optionClicked(AspectOption::FourThree);
    m_logic->optionClicked(ZoomEnd::Wide);
    EXPECT_EQ(m_view.isometricDraws, draws);
}

}  // namespace
}  // namespace pdc::testing
