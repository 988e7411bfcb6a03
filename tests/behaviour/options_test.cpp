#include "behaviour/logic_fixture.h"

namespace pdc::testing {
namespace {

class OptionsTest : public LogicTest {
protected:
    void SetUp() override {
        LogicTest::SetUp();
        ASSERT_TRUE(start());
    }
};

TEST_F(OptionsTest, UnitsChangeOnlyTheTexts) {
    const CalcState before = logic->state();
    const int draws = view.isometricDraws + view.sideDraws;
    logic->optionClicked(OptionGroup::Units, 2);
    EXPECT_EQ(boxes(), (Boxes{"1530", "762", "610", "458"}));
    EXPECT_EQ(view.offsets[0], "229");
    CalcState expected = before;
    expected.UnitIndex = 2;
    EXPECT_EQ(logic->state(), expected);
    EXPECT_EQ(view.isometricDraws + view.sideDraws, draws);
}

TEST_F(OptionsTest, ZoomChangeClampsToTheNewMaximumWithOneMessage) {
    logic->optionClicked(OptionGroup::Zoom, 1);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"The screen size is above this model's maximum of 250 inches."});
    EXPECT_EQ(logic->state().ScreenDiagonal, 250);
    EXPECT_DOUBLE_EQ(logic->state().ProjectionDistance, 625);
    EXPECT_DOUBLE_EQ(logic->state().Offset1, 150 * 0.25);
    EXPECT_DOUBLE_EQ(logic->state().Offset2, 150 * 0.35);
    EXPECT_FALSE(logic->ClampToRange);
    EXPECT_EQ(boxes(), (Boxes{"625", "250", "200", "150"}));
    EXPECT_TRUE(view.side.secondOffsetVisible);  // TELE has two offsets

    dialogs.messages.clear();
    logic->optionClicked(OptionGroup::Zoom, 0);  // 250 lies inside WIDE's range
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(logic->state().ScreenDiagonal, 250);
    EXPECT_DOUBLE_EQ(logic->state().ProjectionDistance, 500);
    EXPECT_FALSE(view.side.secondOffsetVisible);
}

TEST_F(OptionsTest, AspectKeepsTheDiagonalAndReshapesThePreview) {
    EXPECT_EQ(view.aspectBox.width, 1380);
    const double centre = view.aspectBox.left + view.aspectBox.width / 2;
    type(1, "100");
    logic->optionClicked(OptionGroup::Aspect, 1);
    EXPECT_EQ(view.aspectBox.width, 1294);
    EXPECT_EQ(view.aspectBox.height, 1035);
    EXPECT_EQ(view.aspectBox.left + view.aspectBox.width / 2, centre);
    EXPECT_EQ(view.aspectCaption, "5 : 4");
    EXPECT_EQ(logic->state().ScreenDiagonal, 100);
    EXPECT_DOUBLE_EQ(logic->state().ScreenHeight, 400 / std::sqrt(41.0));
    EXPECT_DOUBLE_EQ(logic->state().ScreenWidth, 500 / std::sqrt(41.0));
    logic->optionClicked(OptionGroup::Aspect, 0);
    EXPECT_EQ(view.aspectBox.width, 1380);
    EXPECT_EQ(view.aspectCaption, "4 : 3");
}

TEST_F(OptionsTest, PositionRedrawsOnlyTheSideView) {
    const int iso = view.isometricDraws, side = view.sideDraws;
    const Boxes before = boxes();
    logic->optionClicked(OptionGroup::Position, 0);
    EXPECT_EQ(view.isometricDraws, iso);
    EXPECT_EQ(view.sideDraws, side + 1);
    EXPECT_EQ(view.side.A, 27);
    EXPECT_EQ(boxes(), before);
}

TEST_F(OptionsTest, ClickingTheSelectedOptionRunsNothing) {
    const int draws = view.isometricDraws;
    logic->optionClicked(OptionGroup::Aspect, 0);
    logic->optionClicked(OptionGroup::Zoom, 0);
    EXPECT_EQ(view.isometricDraws, draws);
}

}  // namespace
}  // namespace pdc::testing
