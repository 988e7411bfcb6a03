#include "behaviour/logic_fixture.h"

#include <sys/resource.h>
#include <csignal>
#include <filesystem>

namespace pdc::testing {
namespace {

class CalculationFilesTest : public LogicTest {
protected:
    void SetUp() override {
        LogicTest::SetUp();
        ASSERT_TRUE(start());
    }

    void saveAs(const std::string& path) {
        dialogs.fileAnswers.push_back(path);
        ASSERT_TRUE(logic->saveCalculation({}));
    }
    bool open(const std::string& path) {
        dialogs.fileAnswers.push_back(path);
        return logic->openCalculation();
    }
    // A fresh program on the same folder.
    void restart() {
        view = HeadlessView{};
        dialogs = RecordingDialogs{};
        ASSERT_TRUE(start());
    }
};

TEST_F(CalculationFilesTest, RoundTripsRestoreTheSameBoxes) {
    struct Case {
        int model, zoom, unit, position, aspect;
        const char* diagonal;
    };
    for (const Case c : {Case{BothRow, 0, 0, 0, 0, "100"}, Case{BothRow, 1, 1, 1, 1, "15"},
                         Case{TeleOnlyRow, 1, 2, 0, 1, "400"}, Case{WideOnlyRow, 0, 2, 1, 0, "250"}}) {
        restart();
        logic->modelPicked(c.model);
        logic->optionClicked(OptionGroup::Zoom, c.zoom);
        logic->optionClicked(OptionGroup::Units, c.unit);
        logic->optionClicked(OptionGroup::Position, c.position);
        logic->optionClicked(OptionGroup::Aspect, c.aspect);
        type(1, c.diagonal);
        const Boxes saved = boxes();
        const auto offsets = view.offsets;
        const CalcState state = logic->state();
        saveAs(dir.file("calc.cf"));

        restart();
        ASSERT_TRUE(open(dir.file("calc.cf")));
        SCOPED_TRACE(c.diagonal);
        EXPECT_EQ(boxes(), saved);
        EXPECT_EQ(view.offsets, offsets);
        EXPECT_EQ(view.checked, (std::array<int, 4>{c.unit, c.zoom, c.position, c.aspect}));
        // The file keeps 15 significant digits.
        EXPECT_NEAR(logic->state().ScreenDiagonal, state.ScreenDiagonal, state.ScreenDiagonal * 1e-14);
        EXPECT_EQ(view.title, "Projection Distance Calculator [calc]");
        EXPECT_TRUE(logic->Loaded);
        EXPECT_TRUE(dialogs.messages.empty());
    }
}

TEST_F(CalculationFilesTest, SaveWritesInPlaceUntilTheFileIsGone) {
    logic->menuSave();  // no current file: asks
    EXPECT_EQ(dialogs.filtersAsked.size(), 1u);
    dialogs.fileAnswers.push_back(dir.file("a.b.cf"));
    logic->menuSave();
    EXPECT_EQ(view.title, "Projection Distance Calculator [a.b]");
    EXPECT_EQ(dialogs.filtersAsked.back().description, "CalculateFile (*.cf)");
    type(1, "100");
    logic->menuSave();  // in place, no dialog
    EXPECT_EQ(dialogs.filtersAsked.size(), 2u);
    EXPECT_NE(dir.read("a.b.cf").find("\r\n100\r\n"), std::string::npos);
    logic->menuSaveAs();  // always asks; cancelled here
    EXPECT_EQ(dialogs.filtersAsked.size(), 3u);
    EXPECT_EQ(logic->CurrentFile, dir.file("a.b.cf"));
    std::filesystem::remove(dir.file("a.b.cf"));
    logic->menuSave();
    EXPECT_EQ(dialogs.filtersAsked.size(), 4u);
}

TEST_F(CalculationFilesTest, MissingModelIsAddedWithTheFilesCoefficients) {
    saveAs(dir.file("both.cf"));
    std::string text = dir.read("both.cf");
    text.replace(0, 6, "\"Gone\"");
    text.replace(text.find("\r\n0.5\r\n"), 7, "\r\n0.25\r\n");  // WideSlope
    dir.write("gone.cf", text);
    ASSERT_TRUE(open(dir.file("gone.cf")));
    ASSERT_EQ(view.modelList.size(), 6u);
    EXPECT_EQ(view.modelList.back(), "Gone");
    EXPECT_EQ(view.listIndex, 5);
    EXPECT_EQ(view.values[0], "1200");  // 300 / 0.25
}

TEST_F(CalculationFilesTest, CatalogueCoefficientsWinOverTheFiles) {
    saveAs(dir.file("both.cf"));
    std::string text = dir.read("both.cf");
    text.replace(text.find("\r\n0.5\r\n"), 7, "\r\n0.25\r\n");
    dir.write("other.cf", text);
    ASSERT_TRUE(open(dir.file("other.cf")));
    EXPECT_EQ(view.modelList.size(), 5u);
    EXPECT_EQ(view.values[0], "600");
}

TEST_F(CalculationFilesTest, AnyAspectPairButThreeFourReopensAsFiveFour) {
    saveAs(dir.file("a.cf"));
    std::string text = dir.read("a.cf");
    const std::size_t at = text.find("\r\n3\r\n4\r\n");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 8, "\r\n3\r\n4.5\r\n");
    dir.write("odd.cf", text);
    ASSERT_TRUE(open(dir.file("odd.cf")));
    EXPECT_EQ(logic->selectedOption(OptionGroup::Aspect), 1);
    EXPECT_EQ(logic->state().AspectWidth, 5);
}

TEST_F(CalculationFilesTest, BrokenFilesChangeNothing) {
    saveAs(dir.file("a.cf"));
    type(1, "100");
    const std::string title = view.title;
    const Boxes before = boxes();
    const std::string full = dir.read("a.cf");
    dir.write("short.cf", full.substr(0, full.size() / 2));
    dialogs.messages.clear();
    EXPECT_FALSE(open(dir.file("short.cf")));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text.rfind("Err : 62\r\n", 0), 0u);
    EXPECT_EQ(boxes(), before);
    EXPECT_EQ(view.title, title);
    EXPECT_FALSE(open(dir.file("missing.cf")));
    EXPECT_EQ(dialogs.messages.back().text.rfind("Err : 53\r\n", 0), 0u);
    EXPECT_TRUE(open(""));  // cancel
    EXPECT_EQ(boxes(), before);
}

TEST_F(CalculationFilesTest, OptionIndexOutsideItsGroupIsError340AndTheWindowGoesOn) {
    saveAs(dir.file("a.cf"));
    std::string text = dir.read("a.cf");
    const std::size_t zoomLine = [&] {
        std::size_t p = 0;
        for (int i = 0; i < 13; ++i) p = text.find("\r\n", p) + 2;
        return p;
    }();
    text.replace(zoomLine, 1, "7");
    dir.write("bad.cf", text);
    EXPECT_FALSE(open(dir.file("bad.cf")));
    EXPECT_EQ(dialogs.messages.back().text.rfind("Err : 340\r\n", 0), 0u);
    EXPECT_TRUE(logic->Loaded);
    EXPECT_EQ(logic->CurrentFile, dir.file("a.cf"));
    dialogs.messages.clear();
    logic->optionClicked(OptionGroup::Units, 1);
    EXPECT_EQ(view.values[1], "25");
}

TEST_F(CalculationFilesTest, FailedSaveKeepsThePreviousFile) {
    saveAs(dir.file("a.cf"));
    const std::string before = dir.read("a.cf");
    type(1, "100");
    // A file-size limit makes the write fail part way, as a full disk does.
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 20;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const bool ok = logic->saveCalculation(logic->CurrentFile);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_FALSE(ok);
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages.back().icon, MessageIcon::Critical);
    EXPECT_EQ(dir.read("a.cf"), before);
}

}  // namespace
}  // namespace pdc::testing
