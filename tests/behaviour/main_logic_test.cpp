/*
 * Checks the program's start and end: the state shown after a good start, the message and the
 * refusal after a bad one, and the release of the drawing objects. The failure tests build their
 * own folder, view, dialogs and MainLogic for each case, so no message or file carries over from
 * one case to the next.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "language/language_file.h"
#include "support/logic_fixture.h"

namespace pdc::testing {
namespace {

TEST_F(LogicTest, StartUpShowsTheFirstModelAtItsLargestDiagonal) {
    ASSERT_TRUE(start());
    EXPECT_TRUE(m_dialogs.messages.empty());
    EXPECT_TRUE(m_logic->loaded());
    EXPECT_EQ(m_view.title, "Projection Distance Calculator");
    EXPECT_EQ(boxes(), (Boxes{"600", "300", "240", "180"}));
    EXPECT_EQ(m_view.offsets, (std::array<std::string, 2>{"90.0", "0.0"}));
    EXPECT_EQ(m_view.enterVisible, (std::array<bool, 4>{false, false, false, false}));
    EXPECT_EQ(m_view.checked, (std::array<int, 4>{0, 0, 1, 0}));
    EXPECT_EQ(m_view.modelList.size(), 5u);
    EXPECT_EQ(m_view.listIndex, 0);
    EXPECT_EQ(m_view.aspectCaption, "4 : 3");
    EXPECT_TRUE(m_view.drawingObjects);
    EXPECT_EQ(m_view.isometricDraws, 1);
    EXPECT_EQ(m_view.sideDraws, 1);
    // The largest of the four: TELE at 5 : 4 for the 250-inch TELE maximum.
    EXPECT_DOUBLE_EQ(m_logic->state().maxDistance, 4 / std::sqrt(41.0) * 250 / 3 * 5 / 0.4);
    EXPECT_EQ(m_logic->currentFile(), "");
}

TEST_F(LogicTest, StartUpFailuresEndTheProgramWithTheirMessage) {
    struct Case {
        const char* file;
        std::string contents;  // "" removes the file
        std::string message;
        MessageIcon icon;
    };
    // A header alone leaves no model to select, and a line with too few fields can't be read; the
    // two fail with different error numbers.
    const std::string header = "Model,a,b\r\n";
    for (const Case& c : {Case{"Language.ini", "", "LANGUAGE.INI ERRER !!!! ", MessageIcon::None},
                          Case{"ModelInfo.ini", "", "Err : 53\r\nFile not found", MessageIcon::Critical},
                          Case{"ModelInfo.ini", header, "Err : 380\r\nInvalid property value", MessageIcon::Critical},
                          Case{"ModelInfo.ini", header + "Short,1,2\r\n", "Err : 9\r\n", MessageIcon::Critical}}) {
        SCOPED_TRACE(c.message);
        TempDir d;
        d.addShippedData();
        if (c.contents.empty())
            std::remove(d.file(c.file).c_str());
        else
            d.write(c.file, c.contents);
        HeadlessView v;
        RecordingDialogs dl;
        MainLogic l(v, dl);
        EXPECT_FALSE(l.startUp(d.path()));
        EXPECT_TRUE(dl.ended);
        ASSERT_EQ(dl.messages.size(), 1u);
        // Compares the beginning only, so a case may leave out the description after the error
        // number.
        EXPECT_EQ(dl.messages[0].text.rfind(c.message, 0), 0u) << dl.messages[0].text;
        EXPECT_EQ(dl.messages[0].icon, c.icon);
        EXPECT_FALSE(l.loaded());
    }
}

// The language error's text is fixed; beneath it stand the file and why it gave no text.
TEST_F(LogicTest, TheLanguageErrorNamesTheFileAndTheCause) {
    struct Case {
        std::string contents;  // "" removes the file; "/" makes it unreadable
        std::string detail;
    };
    // A missing file, an unreadable one, and one that can be read but lacks a key: the message is
    // the same for all three, and only the detail tells them apart.
    for (const Case& c : {Case{"", "File not found: "}, Case{"/", "Permission denied: "},
                          Case{"[Language]\r\nCaption=x\r\n",
                               ": the key \"FontName\" of the section [Language] is missing or empty"}}) {
        SCOPED_TRACE(c.contents);
        TempDir d;
        d.addShippedData();
        const std::string path = d.file("Language.ini");
        if (c.contents.empty()) {
            std::remove(path.c_str());
        } else if (c.contents == "/") {
            if (::geteuid() == 0) continue;  // root reads every file
            ::chmod(path.c_str(), 0);
        } else {
            d.write("Language.ini", c.contents);
        }
        HeadlessView v;
        RecordingDialogs dl;
        MainLogic l(v, dl);
        EXPECT_FALSE(l.startUp(d.path()));
        ASSERT_EQ(dl.messages.size(), 1u);
        EXPECT_EQ(dl.messages[0].text, LanguageErrorText);
        // The full path is expected, which shows the folder that was searched.
        EXPECT_NE(dl.messages[0].detail.find(path), std::string::npos) << dl.messages[0].detail;
        EXPECT_NE(dl.messages[0].detail.find(c.detail), std::string::npos) << dl.messages[0].detail;
    }
}

TEST_F(LogicTest, ShutDownDeletesTheDrawingObjects) {
    ASSERT_TRUE(start());
    m_logic->shutDown();
    EXPECT_FALSE(m_view.drawingObjects);
}

}  // namespace
}  // namespace pdc::testing
