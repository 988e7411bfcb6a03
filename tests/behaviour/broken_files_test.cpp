/*
 * Feeds damaged versions of good files to the three places that read them: installing a catalogue,
 * opening a calculation and starting with a language file. One shared list of breakages makes each
 * bad file from a good one, and each test maps the kind of breakage to the start of the message it
 * expects, an empty text meaning that the file is accepted. After each attempt the tests check
 * what must still hold, such as a loaded model list or unchanged boxes.
 */
#include "support/logic_fixture.h"

#include <functional>
#include <map>

#include "common/text.h"

namespace pdc::testing {
namespace {

// Broken variants of a good file, as they come from old disks and hand edits.
struct Breakage {
    const char* kind;
    std::function<std::string(const std::string& good)> make;
};

// Built once and shared by the tests. The kinds that replace a text depend on the good file
// containing it, so the same breakage can matter for one sort of file and not for another.
const std::vector<Breakage>& breakages() {
    static const std::vector<Breakage> all = {
        {"empty", [](const std::string&) { return std::string(); }},
        {"no newline at the end", [](const std::string& g) { return g.substr(0, g.size() - 2); }},
        {"CR only", [](const std::string& g) { return replaceText(g, "\r\n", "\r"); }},
        {"NUL bytes",
         [](const std::string& g) {
             // The length 4 is needed because a string built from a bare literal would end at the
             // NUL. The literal is split because "\05" in one piece would be read as a single
             // octal escape instead of a NUL followed by the digit 5.
             return replaceText(g, "0.5",
                                std::string("0.\0"
                                            "5",
                                            4));
         }},
        {"invalid UTF-8", [](const std::string& g) { return replaceText(g, "Both", "Bo\xFF\xFEth"); }},
        {"a 10 MB line",
         [](const std::string& g) {
             // The first line stays in place and a line of 10 x 1,048,576 letters follows it, so
             // the reader meets the long line after a good start.
             return g.substr(0, g.find('\n') + 1) + std::string(10 << 20, 'x') + "\r\n" + g.substr(g.find('\n') + 1);
         }},
        {"100 000 lines",
         [](const std::string& g) {
             std::string s = g;
             // Each added row has the same form and ends in CR LF, so it is the number of lines
             // that is put to the test.
             for (int i = 0; i < 100000; ++i)
                 s += "M" + std::to_string(i) + ",40,300,40,250,0.5,0,0.4,0,0.5,0.25,0,0.35\r\n";
             return s;
         }},
        {"1e400", [](const std::string& g) { return replaceText(g, "300", "1e400"); }},
        {"-0", [](const std::string& g) { return replaceText(g, ",0,", ",-0,"); }},
    };
    return all;
}

class BrokenFilesTest : public StartedLogicTest {
protected:
    std::string firstMessage() const { return m_dialogs.messages.empty() ? "" : m_dialogs.messages.front().text; }
};

// What the user sees when installing each broken catalogue: the program always goes on.
TEST_F(BrokenFilesTest, CataloguesAreRejectedWithAMessageOrLoaded) {
    // Looked up with at(), which throws for a missing key: a new breakage needs an entry in each
    // test's map.
    const std::map<std::string, std::string> expected = {{"empty", "The file "},
                                                         {"no newline at the end", ""},
                                                         {"CR only", ""},
                                                         {"NUL bytes", ""},
                                                         {"invalid UTF-8", ""},
                                                         {"a 10 MB line", "Err : 9\r\n"},
                                                         {"100 000 lines", "Err : 9\r\n"},
                                                         {"1e400", "Err : 6\r\n"},
                                                         {"-0", ""}};
    for (const Breakage& b : breakages()) {
        SCOPED_TRACE(b.kind);
        m_dialogs.messages.clear();
        // The good catalogue is put back in each round, because an accepted file from the round
        // before has replaced it.
        m_dir.write("ModelInfo.ini", TestCatalogue);
        m_dialogs.fileAnswers.push_back(m_dir.write("chosen.ini", b.make(TestCatalogue)));
        m_logic->replaceModelInfo();
        // rfind() with position 0 matches only at the very start, so this compares the beginning
        // of the message and leaves its remaining text open.
        EXPECT_EQ(firstMessage().rfind(expected.at(b.kind), 0), 0u) << firstMessage();
        EXPECT_FALSE(m_dialogs.ended);
        EXPECT_TRUE(m_logic->loaded());
        EXPECT_GT(m_view.modelList.size(), 0u);
        // An accepted file moves the previous catalogue to OLD.ini, while a refused one leaves
        // ModelInfo.ini as it was. In both cases the good catalogue must survive unchanged.
        const std::string kept = expected.at(b.kind).empty() ? "OLD.ini" : "ModelInfo.ini";
        EXPECT_EQ(m_dir.read(kept), TestCatalogue);
    }
}

// Opening each broken calculation file: refused with its error and nothing changes, or opened.
TEST_F(BrokenFilesTest, CalculationFilesAreRefusedWithoutChangesOrOpened) {
    // The good file is saved by the program itself, so the breakages start from its real format.
    m_dialogs.fileAnswers.push_back(m_dir.file("good.cf"));
    m_logic->menuSaveAs();
    const std::string good = m_dir.read("good.cf");
    const std::map<std::string, std::string> expected = {
        {"empty", "Err : 62\r\n"},        {"no newline at the end", ""}, {"CR only", ""},
        {"NUL bytes", "Err : 13\r\n"},    {"invalid UTF-8", ""},         {"a 10 MB line", "Err : 7\r\n"},
        {"100 000 lines", "Err : 7\r\n"}, {"1e400", "Err : 6\r\n"},      {"-0", ""}};
    for (const Breakage& b : breakages()) {
        SCOPED_TRACE(b.kind);
        // A fresh start in each round keeps a file opened earlier from affecting the boxes
        // compared below.
        ASSERT_TRUE(start());
        const Boxes before = boxes();
        m_dialogs.messages.clear();
        m_dialogs.fileAnswers.push_back(m_dir.write("broken.cf", b.make(good)));
        // The call returns an error when it fails, so an empty optional means that the file was
        // opened.
        const bool opened = !m_logic->openCalculation().has_value();
        EXPECT_EQ(firstMessage().rfind(expected.at(b.kind), 0), 0u) << firstMessage();
        EXPECT_EQ(opened, expected.at(b.kind).empty());
        if (!opened) {
            EXPECT_EQ(boxes(), before);
        }
        EXPECT_TRUE(m_logic->loaded());
    }
}

// Starting with each broken language file: only a file that loses a key stops the program.
TEST_F(BrokenFilesTest, LanguageFilesStopTheProgramOnlyForAMissingKey) {
    const std::string good = readFile(shippedFile("Language.ini"));
    const std::map<std::string, std::string> expected = {{"empty", "LANGUAGE.INI ERRER !!!! "},
                                                         {"no newline at the end", ""},
                                                         {"CR only", ""},
                                                         {"NUL bytes", ""},
                                                         {"invalid UTF-8", ""},
                                                         {"a 10 MB line", "Err : 7\r\nOut of memory: "},
                                                         {"100 000 lines", "Err : 7\r\nOut of memory: "},
                                                         {"1e400", ""},
                                                         {"-0", ""}};
    for (const Breakage& b : breakages()) {
        SCOPED_TRACE(b.kind);
        m_dir.write("Language.ini", b.make(good));
        // Replaced as a whole, so firstMessage() cannot return a message from an earlier round.
        m_dialogs = RecordingDialogs{};
        const bool started = start();
        EXPECT_EQ(firstMessage().rfind(expected.at(b.kind), 0), 0u) << firstMessage();
        // An empty expected text matches the start of whatever message comes, so this line adds
        // that no message may appear at all.
        EXPECT_EQ(firstMessage().empty(), expected.at(b.kind).empty());
        EXPECT_EQ(started, expected.at(b.kind).empty());
    }
    // In the loop 1e400 lands only where the file has "300" and does no harm. Here it replaces the
    // font size, which is read as a number, and a double ends near 1.8e308, so the start fails
    // with an error.
    m_dir.write("Language.ini", replaceText(good, "FontSize=8", "FontSize=1e400"));
    m_dialogs = RecordingDialogs{};
    EXPECT_FALSE(start());
    EXPECT_EQ(firstMessage().rfind("Err : 6\r\n", 0), 0u);
}

}  // namespace
}  // namespace pdc::testing
