/*
 * Saves and reopens calculation files through the program's logic and compares boxes, options,
 * title, current file and messages before and after. The tests queue a path as the dialog's
 * answer, then call the save or open that takes it. Many save a good file, edit its text by
 * position or by searching for a whole line, and open the result, so they depend on the order and
 * quoting of the lines in the file. Refused files must leave the calculation on screen as it was.
 */
#include "files/calculation_file.h"
#include "support/file_size_limit.h"
#include "support/logic_fixture.h"

#include <sys/stat.h>
#include <filesystem>

namespace pdc::testing {
namespace {

class CalculationFilesTest : public StartedLogicTest {
protected:
    // The empty argument to saveCalculation makes it ask for a path, which is why the answer is
    // queued first. The ASSERT leaves this helper, not the test that called it.
    void saveAs(const std::string& path) {
        m_dialogs.fileAnswers.push_back(path);
        ASSERT_EQ(m_logic->saveCalculation({}), std::nullopt);
    }
    // True means that no error was reported, not that a file was loaded: a cancelled dialog,
    // queued as an empty path, also gives true.
    bool open(const std::string& path) {
        m_dialogs.fileAnswers.push_back(path);
        return !m_logic->openCalculation().has_value();
    }
    // A fresh program on the same folder.
    void restart() {
        // View and dialogs are emptied before the start, so later checks see what the new run
        // produced. The files in m_dir stay, which lets a test save, restart and reopen.
        m_view = HeadlessView{};
        m_dialogs = RecordingDialogs{};
        ASSERT_TRUE(start());
    }
};

TEST_F(CalculationFilesTest, RoundTripsRestoreTheSameBoxes) {
    struct Case {
        int model, zoom, unit, position, aspect;
        const char* diagonal;
    };
    // Together the cases use both values of zoom, position and aspect and the units 0 to 2.
    // TeleOnlyRow is paired with zoom 1 and WideOnlyRow with zoom 0.
    for (const Case c : {Case{BothRow, 0, 0, 0, 0, "100"}, Case{BothRow, 1, 1, 1, 1, "15"},
                         Case{TeleOnlyRow, 1, 2, 0, 1, "400"}, Case{WideOnlyRow, 0, 2, 1, 0, "250"}}) {
        restart();
        m_logic->modelPicked(c.model);
        m_logic->optionClicked({OptionGroup::Zoom, c.zoom});
        m_logic->optionClicked({OptionGroup::Units, c.unit});
        m_logic->optionClicked({OptionGroup::Position, c.position});
        m_logic->optionClicked({OptionGroup::Aspect, c.aspect});
        type(Box::Diagonal, c.diagonal);
        // Taken after the last input and before the restart, as the reference for what the file
        // has to bring back.
        const Boxes saved = boxes();
        const auto offsets = m_view.offsets;
        // The number itself is compared too, with a tolerance relative to its size: a diagonal of
        // 300 may differ by 3e-12.
        const CalcState state = m_logic->state();
        saveAs(m_dir.file("calc.cf"));

        // Without this restart the values could still be those left in memory instead of those
        // read from the file.
        restart();
        ASSERT_TRUE(open(m_dir.file("calc.cf")));
        SCOPED_TRACE(c.diagonal);
        EXPECT_EQ(boxes(), saved);
        EXPECT_EQ(m_view.offsets, offsets);
        // Indexed by OptionGroup, so the order is units, zoom, position, aspect, unlike the order
        // of the fields in Case.
        EXPECT_EQ(m_view.checked, (std::array<int, 4>{c.unit, c.zoom, c.position, c.aspect}));
        // The file keeps 15 significant digits.
        EXPECT_NEAR(m_logic->state().screenDiagonal, state.screenDiagonal, state.screenDiagonal * 1e-14);
        EXPECT_EQ(m_view.title, "Projection Distance Calculator [calc]");
        EXPECT_TRUE(m_logic->loaded());
        EXPECT_TRUE(m_dialogs.messages.empty());
    }
}

TEST_F(CalculationFilesTest, SaveWritesInPlaceUntilTheFileIsGone) {
    // filtersAsked grows by one for each dialog, so its size counts them. With no answer queued
    // this save ends like a cancel and sets no current file, which is why the next menuSave asks
    // again.
    m_logic->menuSave();  // no current file: asks
    EXPECT_EQ(m_dialogs.filtersAsked.size(), 1u);
    m_dialogs.fileAnswers.push_back(m_dir.file("a.b.cf"));
    m_logic->menuSave();
    // Just the last extension is cut for the title: a.b.cf becomes a.b.
    EXPECT_EQ(m_view.title, "Projection Distance Calculator [a.b]");
    EXPECT_EQ(m_dialogs.filtersAsked.back().description, "CalculateFile (*.cf)");
    type(Box::Diagonal, "100");
    m_logic->menuSave();  // in place, no dialog
    EXPECT_EQ(m_dialogs.filtersAsked.size(), 2u);
    // The line ends on both sides make this match a whole line, so 1000 would not pass for 100.
    EXPECT_NE(m_dir.read("a.b.cf").find("\r\n100\r\n"), std::string::npos);
    m_logic->menuSaveAs();  // always asks; cancelled here
    EXPECT_EQ(m_dialogs.filtersAsked.size(), 3u);
    // Cancelling Save As leaves the current file set, so the next plain save still has a path to
    // look for.
    EXPECT_EQ(m_logic->currentFile(), m_dir.file("a.b.cf"));
    // With the file deleted, the save asks for a path instead of writing to the old one: the
    // fourth dialog.
    std::filesystem::remove(m_dir.file("a.b.cf"));
    m_logic->menuSave();
    EXPECT_EQ(m_dialogs.filtersAsked.size(), 4u);
}

TEST_F(CalculationFilesTest, MissingModelIsAddedWithTheFilesCoefficients) {
    saveAs(m_dir.file("both.cf"));
    std::string text = m_dir.read("both.cf");
    // The quoted name Gone is six characters long and replaces six, so the rest of the text keeps
    // its position. No catalogue row has this name, which forces the file's own coefficients into
    // use.
    text.replace(0, 6, "\"Gone\"");
    // The pattern is 2 + 3 + 2 = 7 characters, and the first match is replaced. If the text were
    // not found, replace would throw on npos.
    text.replace(text.find("\r\n0.5\r\n"), 7, "\r\n0.25\r\n");  // WideSlope
    m_dir.write("gone.cf", text);
    ASSERT_TRUE(open(m_dir.file("gone.cf")));
    // The five models of the catalogue plus the one from the file, which is appended and selected
    // as row 5.
    ASSERT_EQ(m_view.modelList.size(), 6u);
    EXPECT_EQ(m_view.modelList.back(), "Gone");
    EXPECT_EQ(m_view.listIndex, 5);
    EXPECT_EQ(m_view.values[Box::Distance], "1200");  // 300 / 0.25
}

TEST_F(CalculationFilesTest, AModelsLumensTravelWithTheFileAndTheGainStaysTheSessions) {
    m_dir.write("ModelInfo.ini", TestCatalogue + "Bright,40,300,40,250,0.5,0,0.4,0,0.5,0.25,0,0.35,16:9,2000\r\n");
    restart();
    // The added row comes right after NoEndsRow, the last one of the test catalogue.
    m_logic->modelPicked(NoEndsRow + 1);
    type(Box::Diagonal, "100");
    // Zero and negative gains are refused.
    EXPECT_FALSE(m_logic->setScreenGain(0));
    EXPECT_FALSE(m_logic->setScreenGain(-2));
    ASSERT_TRUE(m_logic->setScreenGain(1.25));
    const RoomFigures before = m_logic->roomFigures();
    ASSERT_TRUE(before.footLamberts);
    EXPECT_EQ(before.gain, 1.25);
    saveAs(m_dir.file("bright.cf"));
    EXPECT_NE(m_dir.read("bright.cf").find("\r\n\"16:9\"\r\n2000\r\n"), std::string::npos);

    // Reopened where the catalogue no longer has the model: the file's row brings its lumens.
    m_dir.write("ModelInfo.ini", TestCatalogue);
    restart();
    EXPECT_EQ(m_logic->screenGain(), 1.0);  // never stored
    ASSERT_TRUE(open(m_dir.file("bright.cf")));
    EXPECT_EQ(m_view.modelList.back(), "Bright");
    ASSERT_TRUE(m_logic->roomFigures().footLamberts);
    // The new session has gain 1 and the old one had 1.25. The brightness grows in proportion to
    // the gain, so the reopened figure times 1.25 must equal the one before.
    EXPECT_DOUBLE_EQ(*m_logic->roomFigures().footLamberts * 1.25, *before.footLamberts);
}

TEST_F(CalculationFilesTest, CatalogueCoefficientsWinOverTheFiles) {
    saveAs(m_dir.file("both.cf"));
    std::string text = m_dir.read("both.cf");
    // The same edit as for a missing model, but the name still matches a catalogue row. The row's
    // 0.5 is used, so the distance is 300 / 0.5 = 600 and not 1200, and no model is added.
    text.replace(text.find("\r\n0.5\r\n"), 7, "\r\n0.25\r\n");
    m_dir.write("other.cf", text);
    ASSERT_TRUE(open(m_dir.file("other.cf")));
    EXPECT_EQ(m_view.modelList.size(), 5u);
    EXPECT_EQ(m_view.values[Box::Distance], "600");
}

TEST_F(CalculationFilesTest, StoredAspectTermsReopenAsTheirRatio) {
    saveAs(m_dir.file("a.cf"));
    const std::string saved = m_dir.read("a.cf");
    // The file holds the height before the width, while terms and caption put the width first:
    // height 4 and width 5 read as 5 : 4.
    const std::size_t at = saved.find("\r\n3\r\n4\r\n");  // AspectHeight, AspectWidth
    ASSERT_NE(at, std::string::npos);
    struct Case {
        const char* height;
        const char* width;
        int option;  // -1: neither button
        AspectTerms terms;
        const char* caption;
    };
    // Usable ratios are kept as stored, without reducing 4 : 4, and light a button just when one
    // matches. Zero, negative and overflowing terms end at 5 : 4 instead; 1E+300 / 1E-300 would be
    // 1E+600, beyond a double.
    for (const Case c : {Case{"4", "5", 1, {5, 4}, "5 : 4"}, Case{"9", "16", -1, {16, 9}, "16 : 9"},
                         Case{"3", "4.5", -1, {4.5, 3}, "4.5 : 3"}, Case{"4", "4", -1, {4, 4}, "4 : 4"},
                         Case{"0", "4", 1, {5, 4}, "5 : 4"}, Case{"-9", "16", 1, {5, 4}, "5 : 4"},
                         Case{"1E-300", "1E+300", 1, {5, 4}, "5 : 4"}}) {
        SCOPED_TRACE(std::string(c.width) + ":" + c.height);
        restart();
        std::string text = saved;
        // Replaces the 8 characters of the pattern found above. The position stays valid because
        // each round starts from a new copy of the saved text.
        text.replace(at, 8, std::string("\r\n") + c.height + "\r\n" + c.width + "\r\n");
        m_dir.write("odd.cf", text);
        ASSERT_TRUE(open(m_dir.file("odd.cf")));
        EXPECT_EQ(m_logic->selectedOption(OptionGroup::Aspect), c.option);
        EXPECT_EQ(m_view.checked[static_cast<std::size_t>(OptionGroup::Aspect)], c.option);
        EXPECT_EQ(m_logic->aspectTerms(), c.terms);
        EXPECT_EQ(m_view.aspectCaption, c.caption);
    }
}

TEST_F(CalculationFilesTest, BrokenFilesChangeNothing) {
    saveAs(m_dir.file("a.cf"));
    // Typed after the save, so the screen differs from a.cf and values taken from the half file
    // would show.
    type(Box::Diagonal, "100");
    const std::string title = m_view.title;
    const Boxes before = boxes();
    const std::string full = m_dir.read("a.cf");
    m_dir.write("short.cf", full.substr(0, full.size() / 2));
    m_dialogs.messages.clear();
    EXPECT_FALSE(open(m_dir.file("short.cf")));
    ASSERT_EQ(m_dialogs.messages.size(), 1u);
    EXPECT_EQ(m_dialogs.messages[0].text.rfind("Err : 62\r\n", 0), 0u);
    EXPECT_EQ(boxes(), before);
    EXPECT_EQ(m_view.title, title);
    EXPECT_FALSE(open(m_dir.file("missing.cf")));
    EXPECT_EQ(m_dialogs.messages.back().text.rfind("Err : 53\r\n", 0), 0u);
    EXPECT_TRUE(open(""));  // cancel
    EXPECT_EQ(boxes(), before);
}

// A FIFO, a device and a file too large for a calculation are refused at once, naming the path,
// and the calculation on screen stays.
TEST_F(CalculationFilesTest, FilesThatAreNoCalculationAreRefusedAtOnce) {
    saveAs(m_dir.file("a.cf"));
    type(Box::Diagonal, "100");
    const Boxes before = boxes();
    const std::string title = m_view.title;
    // Opening a FIFO for reading normally blocks until a writer comes, and /dev/zero never ends,
    // so both have to be refused without reading them through.
    ASSERT_EQ(::mkfifo(m_dir.file("fifo.cf").c_str(), 0600), 0);
    // Begins with a good calculation and exceeds the limit by that calculation's length, so its
    // size and not its content is the reason for the refusal.
    const std::string big = m_dir.write("big.cf", m_dir.read("a.cf") + std::string(MaxCalculationFileBytes, '\n'));
    for (const auto& [path, error] : {std::pair{m_dir.file("fifo.cf"), "Err : 75\r\nPath/File access error"},
                                      {std::string("/dev/zero"), "Err : 75\r\nPath/File access error"},
                                      {big, "Err : 7\r\nOut of memory"}}) {
        SCOPED_TRACE(path);
        m_dialogs.messages.clear();
        EXPECT_FALSE(open(path));
        ASSERT_EQ(m_dialogs.messages.size(), 1u);
        EXPECT_EQ(m_dialogs.messages[0].text.rfind(error, 0), 0u) << m_dialogs.messages[0].text;
        EXPECT_NE(m_dialogs.messages[0].text.find(path), std::string::npos);
        EXPECT_EQ(boxes(), before);
        EXPECT_EQ(m_view.title, title);
        EXPECT_TRUE(m_logic->loaded());
    }
}

// Saving where it can't: a read-only file is kept, a missing folder is named as such.
TEST_F(CalculationFilesTest, SavesThatCantBeDoneAreReportedAndKeepTheFile) {
    saveAs(m_dir.file("a.cf"));
    const std::string saved = m_dir.read("a.cf");
    // Makes the new content differ from the saved one, so an overwritten file would be noticed.
    type(Box::Diagonal, "100");
    ::chmod(m_dir.file("a.cf").c_str(), 0444);
    m_dialogs.messages.clear();
    EXPECT_TRUE(m_logic->saveCalculation(m_dir.file("a.cf")).has_value());
    ASSERT_EQ(m_dialogs.messages.size(), 1u);
    EXPECT_EQ(m_dialogs.messages[0].text.rfind("Err : 75\r\n", 0), 0u) << m_dialogs.messages[0].text;
    EXPECT_EQ(m_dir.read("a.cf"), saved);
    // Save As into a missing folder: named as such, and the window keeps the file it had.
    const std::string title = m_view.title;
    m_dialogs.fileAnswers.push_back(m_dir.file("gone/b.cf"));
    EXPECT_TRUE(m_logic->saveCalculation({}).has_value());
    EXPECT_EQ(m_dialogs.messages.back().text.rfind("Err : 76\r\nPath not found", 0), 0u)
        << m_dialogs.messages.back().text;
    EXPECT_EQ(m_logic->currentFile(), m_dir.file("a.cf"));
    EXPECT_EQ(m_view.title, title);
    // The failed saves leave nothing behind that blocks a later one. Current file and title move
    // to the new name with the save that succeeds.
    m_dialogs.fileAnswers.push_back(m_dir.file("b.cf"));
    EXPECT_EQ(m_logic->saveCalculation({}), std::nullopt);
    EXPECT_EQ(m_logic->currentFile(), m_dir.file("b.cf"));
    EXPECT_EQ(m_view.title, "Projection Distance Calculator [b]");
}

TEST_F(CalculationFilesTest, OptionIndexOutsideItsGroupIsError340AndTheWindowGoesOn) {
    saveAs(m_dir.file("a.cf"));
    std::string text = m_dir.read("a.cf");
    // Steps over 13 line ends to the start of the 14th line, where the zoom index is stored as a
    // single digit. The 7 put there has no button in the group.
    const std::size_t zoomLine = [&] {
        std::size_t p = 0;
        for (int i = 0; i < 13; ++i) p = text.find("\r\n", p) + 2;
        return p;
    }();
    text.replace(zoomLine, 1, "7");
    m_dir.write("bad.cf", text);
    EXPECT_FALSE(open(m_dir.file("bad.cf")));
    EXPECT_EQ(m_dialogs.messages.back().text.rfind("Err : 340\r\n", 0), 0u);
    EXPECT_TRUE(m_logic->loaded());
    EXPECT_EQ(m_logic->currentFile(), m_dir.file("a.cf"));
    m_dialogs.messages.clear();
    // The calculation from before the failed open still works: its diagonal of 300 becomes 300 /
    // 12 = 25 feet.
    m_logic->optionClicked(Unit::Feet);
    EXPECT_EQ(m_view.values[Box::Diagonal], "25");
}

TEST_F(CalculationFilesTest, FailedSaveKeepsThePreviousFile) {
    saveAs(m_dir.file("a.cf"));
    const std::string before = m_dir.read("a.cf");
    type(Box::Diagonal, "100");
    // The limit object lives inside the lambda, so it covers the save alone and not the checks
    // after it.
    const bool ok = [&] {
        const FileSizeLimit limit(20);
        return !m_logic->saveCalculation(m_logic->currentFile()).has_value();
    }();
    EXPECT_FALSE(ok);
    ASSERT_FALSE(m_dialogs.messages.empty());
    EXPECT_EQ(m_dialogs.messages.back().icon, MessageIcon::Critical);
    // A save that wrote straight over a.cf would leave a truncated file here.
    EXPECT_EQ(m_dir.read("a.cf"), before);
}

}  // namespace
}  // namespace pdc::testing
