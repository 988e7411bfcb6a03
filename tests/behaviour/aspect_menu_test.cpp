/*
 * Tests the choice of a screen shape through the logic, with a recording view and scripted dialogs
 * in place of windows. Each test starts from a 4 : 3 screen with a diagonal of 100, chooses ratios
 * directly or through the dialog for other ratios, and compares the boxes, the preview and the
 * drawings' scale with worked values. Tests that need another catalogue or language write the file
 * first and start the logic again, with a fresh view so that nothing recorded earlier can satisfy
 * a check.
 */
#include <filesystem>

#include "support/logic_fixture.h"

namespace pdc::testing {
namespace {

constexpr std::size_t AspectGroup = static_cast<std::size_t>(OptionGroup::Aspect);

class AspectMenuTest : public StartedLogicTest {
protected:
    void SetUp() override {
        StartedLogicTest::SetUp();
        // Sets the diagonal that the expected boxes are worked from: at 4 : 3 a diagonal of 100
        // gives 80 by 60.
        type(Box::Diagonal, "100");
    }
    // Both views are counted together, so a test can tell a recalculation from a call that did
    // nothing.
    int draws() const { return m_view.isometricDraws + m_view.sideDraws; }
};

TEST_F(AspectMenuTest, AWideRatioRecalculatesFromTheDiagonalAndLeavesBothButtonsUnchecked) {
    const int before = draws();
    m_logic->chooseAspect({16, 9});
    // -1 stands for no button checked in the group; 4 : 3 is button 0, as the end of this test
    // shows.
    EXPECT_EQ(m_logic->selectedOption(OptionGroup::Aspect), -1);
    EXPECT_EQ(m_view.checked[AspectGroup], -1);
    EXPECT_EQ(m_logic->state().aspectRatio(), 16.0 / 9);
    EXPECT_EQ(m_logic->state().screenDiagonal, 100);
    // The test model's panel is 4 : 3: 87.2 wide is the panel's width, whose 4 : 3 image (109 inches
    // across) lies 218 inches away.
    EXPECT_EQ(boxes(), (Boxes{"218", "100", "88", "49"}));
    EXPECT_EQ(draws(), before + 2);
    EXPECT_EQ(m_view.aspectCaption, "16 : 9");

    // The ratio in use again changes nothing; 4 : 3 is the option button's click.
    m_logic->chooseAspect({16, 9});
    EXPECT_EQ(draws(), before + 2);
    m_logic->chooseAspect({4, 3});
    EXPECT_EQ(m_logic->selectedOption(OptionGroup::Aspect), 0);
    EXPECT_EQ(boxes(), (Boxes{"200", "100", "80", "60"}));
    EXPECT_EQ(m_view.aspectBox.width, 1380);
}

TEST_F(AspectMenuTest, TheMenuRunsNoEntryOfTheFocusedBoxAndLeavesItsTypedText) {
    m_logic->gotFocus(Box::Diagonal);
    // Written straight into the view, so the logic gets no key press and the text counts as typed
    // but not entered.
    m_view.values[Box::Diagonal] = "150";  // typed, not entered
    m_logic->chooseAspect({16, 9});
    EXPECT_EQ(m_logic->state().screenDiagonal, 100);
    EXPECT_TRUE(m_dialogs.messages.empty());
    EXPECT_TRUE(m_view.enterVisible[Box::Diagonal]);
    EXPECT_EQ(boxes(), (Boxes{"218", "150", "88", "49"}));  // 100 inches at 16 : 9, but the typed box
    // Enter then enters the typed value under the new ratio.
    m_logic->keyDown(Box::Diagonal, true);
    EXPECT_EQ(m_logic->state().screenDiagonal, 150);
    EXPECT_EQ(m_logic->aspectTerms(), (AspectTerms{16, 9}));

    // A focused box nobody typed into shows the recalculation.
    m_logic->gotFocus(Box::Distance);
    m_logic->chooseAspect({4, 3});
    // A diagonal of 150 at 4 : 3 is 120 by 90. The distance box has the focus but holds no typed
    // text, so it changes to 300 with the others.
    EXPECT_EQ(boxes(), (Boxes{"300", "150", "120", "90"}));
}

// The expected boxes all fit an area 1695 wide and 1035 high at left 120, top 240, centred in the
// direction with room to spare. 16 : 10 is limited by height: 1035 x 1.6 = 1656 wide, left 120 +
// 39 / 2 = 139.5. 16 : 9 would need 1840, so the width stays 1695, the height becomes 953 and the
// top 240 + 82 / 2 = 281.
TEST_F(AspectMenuTest, ThePreviewTakesEachRatiosShapeInsideTheDesignedBox) {
    struct Case {
        AspectTerms terms;
        ControlBox box;
        const char* caption;
    };
    // 4 : 3 comes last because the logic starts with it, and choosing the ratio in use changes
    // nothing.
    for (const Case c :
         {Case{{16, 10}, {139.5, 240, 1656, 1035}, "16 : 10"}, Case{{16, 9}, {120, 281, 1695, 953}, "16 : 9"},
          Case{{2.39, 1}, {120, 403, 1695, 709}, "2.39 : 1"}, Case{{1, 1}, {450, 240, 1035, 1035}, "1 : 1"},
          Case{{5, 4}, {320.5, 240, 1294, 1035}, "5 : 4"}, Case{{4, 3}, {277.5, 240, 1380, 1035}, "4 : 3"}}) {
        m_logic->chooseAspect(c.terms);
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(m_view.aspectBox.left, c.box.left);
        EXPECT_EQ(m_view.aspectBox.top, c.box.top);
        EXPECT_EQ(m_view.aspectBox.width, c.box.width);
        EXPECT_EQ(m_view.aspectBox.height, c.box.height);
        EXPECT_EQ(m_view.aspectCaption, c.caption);
    }
}

TEST_F(AspectMenuTest, OtherAsksAgainAfterEachRefusalAndCancelChangesNothing) {
    // Three refusals and one success: not a number, a ratio above 4 : 1, and a term above 100
    // although 101 : 100 is itself a modest ratio. The blanks around the last 1 are accepted.
    m_dialogs.aspectAnswers = {{"abc", "1"}, {"5", "1"}, {"101", "100"}, {" 1 ", "1"}};
    m_logic->chooseOtherAspect();
    ASSERT_EQ(m_dialogs.aspectAsked.size(), 4u);
    EXPECT_EQ(m_dialogs.aspectAsked[0].width, "4");  // starts from the ratio in use
    EXPECT_EQ(m_dialogs.aspectAsked[0].height, "3");
    EXPECT_EQ(m_dialogs.aspectAsked[1].width, "abc");  // the user's text comes back to be mended
    EXPECT_EQ(messageTexts(),
              (std::vector<std::string>{"Each term of the aspect ratio must be a number above 0 and at most 100.",
                                        "The aspect ratio must lie between 1 : 4 and 4 : 1.",
                                        "Each term of the aspect ratio must be a number above 0 and at most 100."}));
    EXPECT_EQ(m_logic->aspectTerms(), (AspectTerms{1, 1}));
    // On the 4 : 3 panel a square is limited by its height: 70.7 high needs an image 94.3 wide and
    // 117.9 across, and at twice that diagonal the distance is 236.
    EXPECT_EQ(boxes(), (Boxes{"236", "100", "71", "71"}));

    const Boxes before = boxes();
    m_logic->chooseOtherAspect();  // cancelled
    EXPECT_EQ(m_logic->aspectTerms(), (AspectTerms{1, 1}));
    EXPECT_EQ(boxes(), before);
}

// The widest ratios need a longer throw than the model's largest 4 : 3 and 5 : 4 screens that set
// the drawing's scale: the projector is drawn no further out than that scale allows, and the scale kept for the
// file stays the model's.
TEST_F(AspectMenuTest, AWideScreenAtTheLargestDiagonalDrawsItsProjectorWithinTheScale) {
    const double modelScale = m_logic->state().maxDistance;
    for (const AspectTerms terms : {AspectTerms{2.39, 1}, AspectTerms{4, 1}}) {
        SCOPED_TRACE(terms.width);
        m_logic->chooseAspect(terms);
        type(Box::Diagonal, "300");
        // Without a distance beyond the model's scale the checks below would prove nothing, so the
        // test stops here if that is not so.
        ASSERT_GT(m_logic->state().projectionDistance, modelScale);
        const IsometricLayout& iso = m_view.isometric;
        EXPECT_LE(std::hypot(iso.P.x - iso.M.x, iso.P.y - iso.M.y), iso.L + 1);
        EXPECT_EQ(m_logic->state().maxDistance, modelScale);
    }
    m_logic->chooseAspect({4, 3});
    EXPECT_EQ(m_logic->state().maxDistance, modelScale);
}

TEST_F(AspectMenuTest, AFileKeepsItsRatioAndItsModelsPanelAfterTheModelLeftTheCatalogue) {
    // The added model is picked by index 5 below, so that index depends on the number of models in
    // TestCatalogue.
    m_dir.write("ModelInfo.ini", TestCatalogue + "Cinema,40,300,40,300,0.5,0,0.4,0,0.1,0.1,0.2,0.2,16:9\r\n");
    m_view = HeadlessView{};
    ASSERT_TRUE(start());
    m_logic->modelPicked(5);
    m_logic->chooseAspect({2.35, 1});
    type(Box::Diagonal, "120");
    const Boxes saved = boxes();
    const auto offsets = m_view.offsets;
    m_dialogs.fileAnswers.push_back(m_dir.file("scope.cf"));
    ASSERT_EQ(m_logic->saveCalculation({}), std::nullopt);
    EXPECT_NE(m_dir.read("scope.cf").find("\r\n1\r\n2.35\r\n"), std::string::npos);  // the terms as stored
    EXPECT_NE(m_dir.read("scope.cf").find("\r\n\"16:9\"\r\n"), std::string::npos);

    // The model is gone before the restart, so its name and its 16 : 9 panel can only come from
    // the saved file.
    m_dir.write("ModelInfo.ini", TestCatalogue);
    m_view = HeadlessView{};
    ASSERT_TRUE(start());
    m_dialogs.fileAnswers.push_back(m_dir.file("scope.cf"));
    ASSERT_EQ(m_logic->openCalculation(), std::nullopt);
    EXPECT_EQ(m_view.modelList.back(), "Cinema");
    EXPECT_EQ(m_logic->table().current().panel, (AspectTerms{16, 9}));
    EXPECT_EQ(m_logic->aspectTerms(), (AspectTerms{2.35, 1}));
    EXPECT_EQ(m_view.checked[AspectGroup], -1);
    EXPECT_EQ(boxes(), saved);
    EXPECT_EQ(m_view.offsets, offsets);
}

// A one-ended model on a 16 : 9 panel, whose 1 : 1 screen lies beyond its 4 : 3 and 5 : 4 scale.
TEST_F(AspectMenuTest, TheScaleDoesNotDependOnWhetherTheModelOrTheRatioWasChosenFirst) {
    m_dir.write("ModelInfo.ini", TestCatalogue + "Fixed Wide,30,200,0,0,0.85,0,0,0,0.5,0,0,0,16:9\r\n");
    m_view = HeadlessView{};
    ASSERT_TRUE(start());
    constexpr int FixedWide = 5;
    for (const AspectTerms terms : {AspectTerms{1, 1}, AspectTerms{16, 9}, AspectTerms{2.39, 1}}) {
        SCOPED_TRACE(terms.width);
        // Each round goes back to 4 : 3 first, so the model is picked before the ratio under test.
        // Picking it again afterwards gives the opposite order, and both must end with the same
        // scale.
        m_logic->chooseAspect({4, 3});
        m_logic->modelPicked(FixedWide);
        m_logic->chooseAspect(terms);
        const double ratioAfter = m_logic->state().maxDistance;
        const IsometricLayout viewAfter = m_view.isometric;
        m_logic->modelPicked(FixedWide);  // the same screen, the model picked again
        EXPECT_EQ(m_logic->state().maxDistance, ratioAfter);
        EXPECT_EQ(m_view.isometric.scale, viewAfter.scale);
        EXPECT_EQ(m_view.isometric.P, viewAfter.P);
    }
}

TEST_F(AspectMenuTest, OtherReadsADecimalCommaInALanguageThatWritesOne) {
    // The language is read at the start, so the file has to be in place before start() runs.
    m_dir.write("Language.ini", readFile(shippedFile("Language.de.ini")));
    m_view = HeadlessView{};
    ASSERT_TRUE(start());
    m_logic->chooseAspect({2.39, 1});
    m_dialogs.aspectAnswers = {{"2,35", "1"}};
    m_logic->chooseOtherAspect();
    // The comma works both ways: the ratio in use is offered as "2,39", and the answer "2,35" is
    // read as 2.35.
    EXPECT_EQ(m_dialogs.aspectAsked.at(0).width, "2,39");
    EXPECT_EQ(m_logic->aspectTerms(), (AspectTerms{2.35, 1}));
    EXPECT_TRUE(m_dialogs.messages.empty());
}

}  // namespace
}  // namespace pdc::testing
