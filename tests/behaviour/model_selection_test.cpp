#include "behaviour/logic_fixture.h"

namespace pdc::testing {
namespace {

class ModelSelectionTest : public LogicTest {
protected:
    void SetUp() override {
        LogicTest::SetUp();
        ASSERT_TRUE(start());
    }
};

TEST_F(ModelSelectionTest, OneEndedModelsDisableTheZoomChoice) {
    logic->modelPicked(WideOnlyRow);
    EXPECT_EQ(logic->selectedOption(OptionGroup::Zoom), 0);
    EXPECT_FALSE(view.zoomEnabled);
    EXPECT_DOUBLE_EQ(logic->state().MaxDistance, 2000 / std::sqrt(41.0) / 0.5);

    logic->modelPicked(TeleOnlyRow);
    EXPECT_EQ(logic->selectedOption(OptionGroup::Zoom), 1);
    EXPECT_EQ(view.checked[1], 1);
    EXPECT_FALSE(view.zoomEnabled);
    EXPECT_EQ(logic->state().ScreenDiagonal, 300);
    EXPECT_EQ(boxes(), (Boxes{"750", "300", "240", "180"}));

    logic->optionClicked(OptionGroup::Zoom, 0);  // disabled: nothing happens
    EXPECT_EQ(logic->selectedOption(OptionGroup::Zoom), 1);
}

TEST_F(ModelSelectionTest, ModelWithBothEndsGoesBackToWide) {
    logic->modelPicked(TeleOnlyRow);
    dialogs.messages.clear();
    logic->modelPicked(BothRow);
    EXPECT_EQ(logic->selectedOption(OptionGroup::Zoom), 0);
    EXPECT_TRUE(view.zoomEnabled);
    EXPECT_EQ(logic->state().ScreenDiagonal, 300);
    EXPECT_EQ(logic->state().OffsetCount, (std::array<std::int16_t, 2>{1, 2}));
    EXPECT_EQ(boxes(), (Boxes{"600", "300", "240", "180"}));
}

TEST_F(ModelSelectionTest, PickingTheSameEntryRecomputesFromItsLargestScreen) {
    type(1, "100");
    logic->modelPicked(BothRow);
    EXPECT_EQ(logic->state().ScreenDiagonal, 300);
}

TEST_F(ModelSelectionTest, ZeroSlopeRowsGetAClearMessageAndNoNumbersThatAreNot) {
    for (int row : {ZeroSlopeRow, NoEndsRow}) {
        logic->modelPicked(BothRow);
        dialogs.messages.clear();
        const Boxes before = boxes();
        logic->modelPicked(row);
        ASSERT_FALSE(dialogs.messages.empty()) << row;
        EXPECT_EQ(dialogs.messages.back().text.rfind("Err : 11\r\n", 0), 0u);
        for (const std::string& text : boxes()) {
            EXPECT_EQ(text.find_first_not_of("0123456789"), std::string::npos) << text;
        }
        EXPECT_EQ(boxes(), before);
        EXPECT_TRUE(std::isfinite(logic->state().MaxDistance));
        EXPECT_GT(logic->state().MaxDistance, 0);
    }
    logic->modelPicked(BothRow);  // and the program keeps working
    EXPECT_EQ(boxes(), (Boxes{"600", "300", "240", "180"}));
}

}  // namespace
}  // namespace pdc::testing
