/*
 * Runs the replacement of the projector catalogue from end to end against real temporary folders.
 * Each test queues an answer for the file dialog, calls the logic's replacement, then compares
 * three things that must agree: the files in the data folder, the model list and selection in the
 * window, and the messages shown. The work files are the catalogue ModelInfo.ini, the backup
 * OLD.ini, the trial copy ~tmp.ini and the second name ~old.ini. The last part swaps in a file
 * layer that fails chosen calls, and repeats the replacement for single failures and pairs of
 * them.
 */
#include "support/logic_fixture.h"

#include <sys/stat.h>

#include <filesystem>
#include <set>

#include "catalogue/model_info_file.h"

namespace pdc::testing {
namespace {

// Both models take screens from 40 to 200, while the first model of the test catalogue goes up to
// 300. A diagonal of 200 after a replacement therefore shows that the new catalogue's first model
// was selected.
const std::string OtherCatalogue =
    "Model\r\n"
    "Other A,40,200,40,200,0.5,0,0.4,0,0.1,0.1,0,0\r\n"
    "Other B,40,200,40,200,0.5,0,0.4,0,0.1,0.1,0,0\r\n";

class CatalogueReplacementTest : public StartedLogicTest {
protected:
    void SetUp() override {
        StartedLogicTest::SetUp();
        m_other.write("other.ini", OtherCatalogue);
        // The two files without models differ in their header text, so the content of a trial copy
        // tells which of them it was made from.
        m_other.write("empty.ini", "Model\r\n");
        m_other.write("empty2.ini", "Header only\r\n");
        // The row has a name and three numbers where a full row has thirteen fields. It does hold
        // a model line, so it gets past the check for models and fails in loading.
        m_other.write("short.ini", "Model\r\nBad,1,2,3\r\n");
    }
    // The answer has to be queued before the call, because the dialog is asked while the
    // replacement runs. An empty path stands for a cancelled dialog.
    void choose(const std::string& path) {
        m_dialogs.fileAnswers.push_back(path);
        m_logic->replaceModelInfo();
    }

    TempDir m_other;
};

TEST_F(CatalogueReplacementTest, CancelChangesNothing) {
    choose("");
    // Proves that the dialog really was asked; without it the checks below would also pass if the
    // call did nothing at all.
    EXPECT_EQ(m_dialogs.filtersAsked.back().description, "ModelFile (*.ini)");
    EXPECT_EQ(m_dir.read("ModelInfo.ini"), TestCatalogue);
    EXPECT_FALSE(m_dir.exists("~tmp.ini"));
    EXPECT_EQ(m_view.modelList.size(), 5u);
}

TEST_F(CatalogueReplacementTest, AValidFileBecomesTheCatalogueAndTheOldOneTheBackup) {
    // Unit and aspect are moved off their starting values first, so that the checks below can tell
    // a kept choice from a reset one.
    m_logic->optionClicked(Unit::Feet);
    m_logic->optionClicked(AspectOption::FiveFour);
    choose(m_other.file("other.ini"));
    EXPECT_TRUE(m_dialogs.messages.empty());
    EXPECT_EQ(m_dir.read("ModelInfo.ini"), OtherCatalogue);
    EXPECT_EQ(m_dir.read("OLD.ini"), TestCatalogue);
    EXPECT_FALSE(m_dir.exists("~tmp.ini"));
    EXPECT_EQ(m_view.modelList, (std::vector<std::string>{"Other A", "Other B"}));
    EXPECT_EQ(m_view.listIndex, 0);
    // The diagonal is held in inches whatever unit is shown: feet are selected here and the value
    // is still the 200 of the file.
    EXPECT_EQ(m_logic->state().screenDiagonal, 200);
    EXPECT_EQ(m_logic->state().unitIndex, Unit::Feet);
    EXPECT_EQ(m_logic->selectedOption(OptionGroup::Aspect), 1);
    EXPECT_TRUE(m_logic->loaded());
    EXPECT_EQ(m_view.title, "Projection Distance Calculator");
}

// Every work file a link into the shipped folder: a replacement replaces the links, never the
// shipped catalogue they point to.
TEST_F(CatalogueReplacementTest, AShippedCatalogueIsNeverWrittenThroughALink) {
    const TempDir shipped;
    shipped.write("ModelInfo.ini", TestCatalogue);
    for (const char* name : {"ModelInfo.ini", "OLD.ini", "~tmp.ini", "~old.ini"}) {
        // create_symlink fails on a name that exists, so the real file has to go first. Removing a
        // name that isn't there is no error, which lets one loop serve all four names.
        std::filesystem::remove(m_dir.file(name));
        std::filesystem::create_symlink(shipped.file("ModelInfo.ini"), m_dir.file(name));
    }
    m_logic->setShippedFolder(shipped.path());
    choose(m_other.file("other.ini"));
    EXPECT_TRUE(m_dialogs.messages.empty());
    EXPECT_EQ(shipped.read("ModelInfo.ini"), TestCatalogue);
    EXPECT_EQ(m_dir.read("ModelInfo.ini"), OtherCatalogue);
    // The restore reads from the shipped folder and writes into the data folder, so it is the
    // second way by which a link could lead back to the shipped file.
    m_logic->restoreShippedCatalogue();
    EXPECT_EQ(shipped.read("ModelInfo.ini"), TestCatalogue);
    EXPECT_EQ(m_dir.read("ModelInfo.ini"), TestCatalogue);
}

TEST_F(CatalogueReplacementTest, FilesWithoutModelsAreRejectedEachNamingItself) {
    type(Box::Diagonal, "100");
    choose(m_other.file("empty.ini"));
    choose(m_other.file("empty2.ini"));
    ASSERT_EQ(m_dialogs.messages.size(), 2u);
    EXPECT_EQ(m_dialogs.messages[0].text,
              "The file " + m_other.file("empty.ini") + " holds no projector model. The model list stays as it was.");
    EXPECT_NE(m_dialogs.messages[1].text.find(m_other.file("empty2.ini")), std::string::npos);
    EXPECT_EQ(m_dialogs.messages[1].icon, MessageIcon::None);
    // The message text is a template with a place for the file name. Had the first rejection
    // filled in the stored template itself, the second message would name the wrong file, and the
    // mark would be gone.
    EXPECT_NE(m_logic->texts().noModelsText.find("%1"), std::string::npos);
    EXPECT_EQ(m_dir.read("ModelInfo.ini"), TestCatalogue);
    EXPECT_FALSE(m_dir.exists("OLD.ini"));
    // The trial copy of a rejected file stays behind. It holds the second file's text, so the
    // second attempt replaced the copy left by the first.
    EXPECT_EQ(m_dir.read("~tmp.ini"), "Header only\r\n");
    EXPECT_EQ(m_view.modelList.size(), 5u);
    EXPECT_EQ(m_logic->state().screenDiagonal, 300);  // first model at its largest screen
}

TEST_F(CatalogueReplacementTest, ChoosingTheCurrentFileOrTheBackup) {
    // The chosen file is also the one being replaced. The result is the same catalogue under both
    // names, not a lost or empty file.
    choose(m_dir.file("ModelInfo.ini"));
    EXPECT_EQ(m_dir.read("ModelInfo.ini"), TestCatalogue);
    EXPECT_EQ(m_dir.read("OLD.ini"), TestCatalogue);

    choose(m_other.file("other.ini"));
    // The chosen file is the very one the backup is about to overwrite, so its content must be
    // taken before the old catalogue moves to OLD.ini.
    choose(m_dir.file("OLD.ini"));  // swaps the two catalogues
    EXPECT_EQ(m_dir.read("ModelInfo.ini"), TestCatalogue);
    EXPECT_EQ(m_dir.read("OLD.ini"), OtherCatalogue);
    EXPECT_EQ(m_view.modelList.size(), 5u);
    EXPECT_TRUE(m_dialogs.messages.empty());
}

TEST_F(CatalogueReplacementTest, ChoosingTheTrialCopyItselfFailsAndChangesNothing) {
    choose(m_other.file("empty.ini"));  // leaves ~tmp.ini behind
    m_dialogs.messages.clear();
    choose(m_dir.file("~tmp.ini"));
    ASSERT_EQ(m_dialogs.messages.size(), 1u);
    // A search with rfind from position 0 can match only at the start, so a result of 0 means that
    // the text begins with this error line. The other error checks use the same form.
    EXPECT_EQ(m_dialogs.messages[0].text.rfind("Err : 53\r\n", 0), 0u);
    EXPECT_EQ(m_dialogs.messages[0].icon, MessageIcon::Critical);
    EXPECT_EQ(m_view.modelList.size(), 5u);
    EXPECT_TRUE(m_logic->loaded());
}

TEST_F(CatalogueReplacementTest, AnUnloadableFileLeavesThePreviousCatalogueRunning) {
    // A row other than the first is picked so that the index of 0 checked below is a real change:
    // after a failed load the old catalogue runs on, but with its first model selected.
    m_logic->modelPicked(TeleOnlyRow);
    choose(m_other.file("short.ini"));
    ASSERT_EQ(m_dialogs.messages.size(), 1u);
    EXPECT_EQ(m_dialogs.messages[0].text.rfind("Err : 9\r\n", 0), 0u);
    EXPECT_FALSE(m_dialogs.ended);
    EXPECT_TRUE(m_logic->loaded());
    EXPECT_EQ(m_dir.read("ModelInfo.ini"), TestCatalogue);
    EXPECT_EQ(m_view.modelList.size(), 5u);
    EXPECT_EQ(m_view.listIndex, 0);
    // The first model at its largest screen: diagonal 300, distance 300 / 0.5 = 600, and at 4 : 3
    // a width of 300 * 4/5 = 240 and a height of 300 * 3/5 = 180.
    EXPECT_EQ(boxes(), (Boxes{"600", "300", "240", "180"}));
}

TEST_F(CatalogueReplacementTest, ARenameFailureKeepsDiskAndMemoryInAgreement) {
    // A non-empty folder named OLD.ini cannot be deleted as a file.
    std::filesystem::create_directory(m_dir.file("OLD.ini"));
    m_dir.write("OLD.ini/keep", "x");
    choose(m_other.file("other.ini"));
    ASSERT_EQ(m_dialogs.messages.size(), 1u);
    EXPECT_EQ(m_dialogs.messages[0].icon, MessageIcon::Critical);
    EXPECT_FALSE(m_dialogs.ended);
    EXPECT_TRUE(m_logic->loaded());
    EXPECT_EQ(m_dir.read("ModelInfo.ini"), TestCatalogue);
    EXPECT_EQ(m_view.modelList.size(), 5u);
    EXPECT_EQ(m_view.listIndex, 0);
}

// A file or folder the m_user keeps whose name differs from a work file's only in case is another
// file: it is left alone and blocks nothing.
TEST_F(CatalogueReplacementTest, FilesDifferingOnlyInCaseAreLeftAlone) {
    // Needs a file system that tells upper from lower case. On one that doesn't, these writes
    // would land in the work files themselves and the test would fail.
    m_dir.write("old.ini", "the user's own");
    m_dir.write("~TMP.INI", "the user's own too");
    m_dir.write("modelinfo.ini", "and this");
    choose(m_other.file("other.ini"));
    // The streamed part is evaluated only when the check fails, that is when there is a message,
    // so the index 0 is valid whenever it is used.
    EXPECT_TRUE(m_dialogs.messages.empty()) << m_dialogs.messages[0].text;
    EXPECT_EQ(m_dir.read("ModelInfo.ini"), OtherCatalogue);
    EXPECT_EQ(m_dir.read("OLD.ini"), TestCatalogue);
    EXPECT_EQ(m_dir.read("old.ini"), "the user's own");
    EXPECT_EQ(m_dir.read("~TMP.INI"), "the user's own too");
    EXPECT_EQ(m_dir.read("modelinfo.ini"), "and this");
    EXPECT_FALSE(m_dir.exists("~tmp.ini"));
}

// The catalogue file deleted while the m_program runs: the new catalogue simply takes its place.
TEST_F(CatalogueReplacementTest, WithTheCatalogueFileGoneTheNewOneTakesItsPlace) {
    // With no catalogue to back up, the earlier backup must survive; this text, which is no
    // catalogue, makes that visible.
    m_dir.write("OLD.ini", "previous backup");
    std::filesystem::remove(m_dir.file("ModelInfo.ini"));
    choose(m_other.file("other.ini"));
    EXPECT_TRUE(m_dialogs.messages.empty()) << m_dialogs.messages[0].text;
    EXPECT_FALSE(m_dialogs.ended);
    EXPECT_EQ(m_dir.read("ModelInfo.ini"), OtherCatalogue);
    EXPECT_EQ(m_dir.read("OLD.ini"), "previous backup");
    EXPECT_FALSE(m_dir.exists("~tmp.ini"));
    EXPECT_EQ(m_view.modelList, (std::vector<std::string>{"Other A", "Other B"}));
}

// Files refused unread leave no trial copy behind and the window as it was.
TEST_F(CatalogueReplacementTest, FilesRefusedUnreadLeaveNoTrialCopy) {
    // Opening a pipe for reading normally waits until a writer opens it, and none does here. A
    // replacement that simply opened the file would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(m_other.file("fifo.ini").c_str(), 0600), 0);
    // The file starts as a valid catalogue and exceeds the limit by exactly the length of that
    // catalogue, so size is the only ground for refusing it.
    m_other.write("huge.ini", OtherCatalogue + std::string(MaxModelInfoFileBytes, '\n'));
    // A typed diagonal makes the boxes differ from those of a fresh selection. A file rejected
    // after reading resets them to the first model's largest screen; one refused unread must not.
    type(Box::Diagonal, "100");
    const Boxes before = boxes();
    for (const auto& [name, error] : {std::pair{"fifo.ini", "Err : 75\r\n"}, {"huge.ini", "Err : 7\r\n"}}) {
        SCOPED_TRACE(name);
        m_dialogs.messages.clear();
        choose(m_other.file(name));
        ASSERT_EQ(m_dialogs.messages.size(), 1u);
        EXPECT_EQ(m_dialogs.messages[0].text.rfind(error, 0), 0u) << m_dialogs.messages[0].text;
        EXPECT_NE(m_dialogs.messages[0].text.find(m_other.file(name)), std::string::npos);
        EXPECT_FALSE(m_dir.exists("~tmp.ini"));
        EXPECT_EQ(boxes(), before);
        EXPECT_EQ(m_view.modelList.size(), 5u);
    }
}

// Fails the calls whose numbers are given (counted from 0 over every delete, rename and
// copy), and checks after each call that the catalogue file is there.
class FaultyFiles : public CatalogueFiles {
public:
    FaultyFiles(std::set<int> failing, std::string current) : m_failing(std::move(failing)), m_current(current) {}
    // Each override hands its real work to step() as a callable, which runs only if the call isn't
    // due to fail. The qualified call to the base class is needed: a plain one would come back to
    // this override without end.
    Failure remove(const std::string& p) override {
        return step("delete " + p, [&] { return CatalogueFiles::remove(p); });
    }
    Failure rename(const std::string& a, const std::string& b) override {
        return step("rename " + a, [&] { return CatalogueFiles::rename(a, b); });
    }
    // A copy is recorded under its target, while a rename is recorded under its source. These
    // names are what the test's list of expected steps is written in.
    Failure copy(const std::string& a, const std::string& b, const std::string& keptOut) override {
        return step("copy " + b, [&] { return CatalogueFiles::copy(a, b, keptOut); });
    }

    std::vector<std::string> steps;
    // Once set it stays set, so a gap that a later step closes again is still reported.
    bool catalogueWentMissing = false;

private:
    // The number of a call is the count of calls recorded before it: with failing {1, 3} the first
    // call runs, the second fails, the third runs and the fourth fails. A failing call is recorded
    // too but leaves the disk untouched.
    template <typename Op>
    Failure step(const std::string& what, Op op) {
        const int n = static_cast<int>(steps.size());
        steps.push_back(what);
        const Failure result = m_failing.count(n) ? Failure(errors::deviceIo("injected: " + what)) : op();
        // Checked after failed calls as well, since the catalogue must be in place between any two
        // steps.
        if (!CatalogueFiles::exists(m_current)) catalogueWentMissing = true;
        return result;
    }
    std::set<int> m_failing;
    std::string m_current;
};

const std::string PreviousBackup =
    "Model\r\n"
    "Previous,40,200,40,200,0.5,0,0.4,0,0.1,0.1,0,0\r\n";

// Loads the file apart from the running logic, so that the window's list is compared with the disk
// and not with itself. The result of loading converts to true on failure, hence the check for
// false.
std::vector<std::string> modelNamesOn(const std::string& path) {
    ModelTable table;
    EXPECT_FALSE(loadModelInfo(path, table)) << path;
    std::vector<std::string> names;
    for (int i = 0; i < table.modelCount(); ++i) names.push_back(table.row(i).modelName);
    return names;
}

// Every single and double failure of the replacement's steps: the m_program runs on, the catalogue
// file never goes missing, the window lists exactly what it holds, and a backup is lost only to
// the catalogue that replaced it.
TEST_F(CatalogueReplacementTest, InjectedFailuresOfAnyStepKeepDiskAndMemoryInAgreement) {
    std::vector<std::set<int>> cases;
    constexpr int Steps = 9;  // more than a clean run makes, so that every undo step is reached too
    for (int i = 0; i < Steps; ++i) {
        // Nine single failures and 36 pairs, 45 cases in all. The second number is always the
        // larger one, so no pair comes twice.
        cases.push_back({i});
        for (int j = i + 1; j < Steps; ++j) cases.push_back({i, j});
    }
    std::set<std::string> failedSteps;
    for (const std::set<int>& failing : cases) {
        std::string name;
        for (int i : failing) name += std::to_string(i) + " ";
        SCOPED_TRACE("failing calls " + name);
        // Every round rewrites all four files, because the round before ended with another
        // catalogue installed. The logic is started before the counting layer is set, so call 0
        // belongs to the replacement and not to the start.
        m_dir.write("ModelInfo.ini", TestCatalogue);
        m_dir.write("OLD.ini", PreviousBackup);
        m_dir.write("~tmp.ini", "a trial left behind");
        m_dir.write("~old.ini", "a second name left behind");
        ASSERT_TRUE(start());
        FaultyFiles files(failing, m_dir.file("ModelInfo.ini"));
        m_logic->setCatalogueFiles(files);
        m_dialogs.messages.clear();
        choose(m_other.file("other.ini"));

        bool anyFailed = false;
        // A number beyond the calls actually made fails nothing. The case {8} is such a clean run,
        // and must not count as a failure.
        for (int i : failing) {
            if (i < static_cast<int>(files.steps.size())) {
                anyFailed = true;
                failedSteps.insert(files.steps[static_cast<std::size_t>(i)]);
            }
        }
        EXPECT_FALSE(m_dialogs.ended);
        EXPECT_TRUE(m_logic->loaded());
        EXPECT_FALSE(files.catalogueWentMissing);
        // Holds in both directions: each run with a failure that took effect tells the user, and a
        // clean run says nothing.
        EXPECT_EQ(m_dialogs.messages.empty(), !anyFailed);
        ASSERT_TRUE(m_dir.exists("ModelInfo.ini"));
        const std::string installed = m_dir.read("ModelInfo.ini");
        EXPECT_TRUE(installed == TestCatalogue || installed == OtherCatalogue);
        EXPECT_EQ(m_view.modelList, modelNamesOn(m_dir.file("ModelInfo.ini")));
        EXPECT_EQ(m_view.listIndex, 0);
        const std::string backup = m_dir.read("OLD.ini");
        // With the new catalogue installed, the backup is either the catalogue it replaced or, if
        // that step failed, the earlier backup. With the old one still in place, the earlier
        // backup must not have been touched.
        if (installed == OtherCatalogue) {
            EXPECT_TRUE(backup == TestCatalogue || backup == PreviousBackup);
        } else {
            EXPECT_EQ(backup, PreviousBackup);
        }
        if (!anyFailed) {
            EXPECT_EQ(installed, OtherCatalogue);
            EXPECT_EQ(backup, TestCatalogue);
        }

        // Whatever was left, the next replacement completes and leaves only its own files.
        CatalogueFiles real;
        m_logic->setCatalogueFiles(real);
        m_dialogs.messages.clear();
        // Three models, so that this catalogue differs from whichever one the failed round left,
        // and a list of 3 proves that it was taken.
        m_other.write("third.ini", OtherCatalogue + "Third,40,200,40,200,0.5,0,0.4,0,0.1,0.1,0,0\r\n");
        choose(m_other.file("third.ini"));
        EXPECT_TRUE(m_dialogs.messages.empty());
        EXPECT_EQ(m_view.modelList.size(), 3u);
        EXPECT_EQ(m_dir.read("OLD.ini"), installed);
        EXPECT_FALSE(m_dir.exists("~tmp.ini"));
        EXPECT_FALSE(m_dir.exists("~old.ini"));
    }
    // The table reached every kind of step, the undo steps included.
    const std::set<std::string> expected = {"delete " + m_dir.file("~tmp.ini"),    "delete " + m_dir.file("~old.ini"),
                                            "copy " + m_dir.file("~tmp.ini"),      "copy " + m_dir.file("~old.ini"),
                                            "copy " + m_dir.file("ModelInfo.ini"), "rename " + m_dir.file("~old.ini")};
    // Compared as a whole set: a kind of step that no case made fail breaks the test, and so does
    // a new kind of step not listed here.
    EXPECT_EQ(failedSteps, expected);
}

}  // namespace
}  // namespace pdc::testing
