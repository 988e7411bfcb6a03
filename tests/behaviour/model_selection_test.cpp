/*
 * Picks catalogue models in a started session and checks what follows in the zoom choice, the
 * calculation state and the four boxes. A successful pick sets the zoom end, enables or disables
 * the choice and recomputes from the model's largest screen. The tests act through the logic and
 * read the results from its state and from the fixture's view and dialogs, so the order of picks
 * inside a test matters.
 */
#include "support/logic_fixture.h"

namespace pdc::testing {
namespace {

class ModelSelectionTest : public StartedLogicTest {};

TEST_F(ModelSelectionTest, OneEndedModelsDisableTheZoomChoice) {
    m_logic->modelPicked(WideOnlyRow);
    EXPECT_EQ(m_logic->selectedOption(OptionGroup::Zoom), 0);
    EXPECT_FALSE(m_view.zoomEnabled);
    // The limit is that of a 5 : 4 screen of 300 inches: its height is 1200 / sqrt(41), the 4 : 3
    // diagonal of that height is 5/3 of it, and the slope of 0.5 turns that into about 624.7
    // inches.
    EXPECT_DOUBLE_EQ(m_logic->state().maxDistance, 2000 / std::sqrt(41.0) / 0.5);

    m_logic->modelPicked(TeleOnlyRow);
    EXPECT_EQ(m_logic->selectedOption(OptionGroup::Zoom), 1);
    EXPECT_EQ(m_view.checked[1], 1);
    EXPECT_FALSE(m_view.zoomEnabled);
    EXPECT_EQ(m_logic->state().screenDiagonal, 300);
    // The order is distance, diagonal, width, height: 300 / 0.4 = 750, and a 4 : 3 screen of 300
    // is 240 by 180.
    EXPECT_EQ(boxes(), (Boxes{"750", "300", "240", "180"}));

    m_logic->optionClicked(ZoomEnd::Wide);  // disabled: nothing happens
    EXPECT_EQ(m_logic->selectedOption(OptionGroup::Zoom), 1);
}

TEST_F(ModelSelectionTest, ModelWithBothEndsGoesBackToWide) {
    m_logic->modelPicked(TeleOnlyRow);
    m_dialogs.messages.clear();
    m_logic->modelPicked(BothRow);
    EXPECT_EQ(m_logic->selectedOption(OptionGroup::Zoom), 0);
    EXPECT_TRUE(m_view.zoomEnabled);
    EXPECT_EQ(m_logic->state().screenDiagonal, 300);
    EXPECT_EQ(m_logic->state().offsetCount, (std::array<std::int16_t, 2>{1, 2}));
    EXPECT_EQ(boxes(), (Boxes{"600", "300", "240", "180"}));
}

TEST_F(ModelSelectionTest, PickingTheSameEntryRecomputesFromItsLargestScreen) {
    type(Box::Diagonal, "100");
    m_logic->modelPicked(BothRow);
    EXPECT_EQ(m_logic->state().screenDiagonal, 300);
}

TEST_F(ModelSelectionTest, ZeroSlopeRowsGetAClearMessageAndNoNumbersThatAreNot) {
    for (int row : {ZeroSlopeRow, NoEndsRow}) {
        // Both rounds start from a good model, so the boxes compared after the refused pick are
        // known ones.
        m_logic->modelPicked(BothRow);
        m_dialogs.messages.clear();
        const Boxes before = boxes();
        m_logic->modelPicked(row);
        ASSERT_FALSE(m_dialogs.messages.empty()) << row;
        EXPECT_EQ(m_dialogs.messages.back().text.rfind("Err : 11\r\n", 0), 0u);
        for (const std::string& text : boxes()) {
            // Digits alone may appear, which rules out a sign, "inf" and "nan" in one check.
            EXPECT_EQ(text.find_first_not_of("0123456789"), std::string::npos) << text;
        }
        EXPECT_EQ(boxes(), before);
        EXPECT_TRUE(std::isfinite(m_logic->state().maxDistance));
        EXPECT_GT(m_logic->state().maxDistance, 0);
    }
    m_logic->modelPicked(BothRow);  // and the program keeps working
    EXPECT_EQ(boxes(), (Boxes{"600", "300", "240", "180"}));
}

}  // namespace
}  // namespace pdc::testing
