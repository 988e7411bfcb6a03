#include <gtest/gtest.h>

#include <string>

#include "behaviour/aspect_choices.h"
#include "behaviour/session.h"
#include "files/calculation_file.h"
#include "support/temp_dir.h"
#include "web/link_code.h"
#include "web/option_names.h"
#include "web/web_session.h"

// The page's session against the headless driver that projcalc runs: the same gestures give the
// same boxes and the same file; a question of the window's comes back to the page.
namespace pdc::testing {
namespace {

// The value of a JSON field as its text runs in the state ("values": [...] or "askAspect": {...}).
std::string field(const std::string& json, const std::string& name) {
    const auto at = json.find("\"" + name + "\": ");
    if (at == std::string::npos) return {};
    // Skips the name's two quotes, the colon and the space: for "values" the text starts 6 + 4 =
    // 10 characters after the opening quote.
    const auto start = at + name.size() + 4;
    const char open = json[start];
    // The cut ends at the first closing character, so nested lists or objects are not followed to
    // their end. A plain value stops before its comma.
    const char close = open == '[' ? ']' : open == '{' ? '}' : ',';
    return json.substr(start, json.find(close, start) - start + (close == ',' ? 0 : 1));
}

// The driver's four boxes as the state's "values".
std::string valuesOf(const Session& s) {
    const auto& v = s.view().values;
    return "[\"" + v[Box::Distance] + "\", \"" + v[Box::Diagonal] + "\", \"" + v[Box::Width] + "\", \"" +
           v[Box::Height] + "\"]";
}

class WebSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The files must be in the folder before either session starts on it.
        m_dir.addShippedData();
        m_web.start(m_dir.path(), "");
        m_reference.start(m_dir.path());
    }
    TempDir m_dir;
    web::WebSession m_web;
    Session m_reference;
};

TEST_F(WebSessionTest, EnterAndLeavingABoxGiveTheDriversFigures) {
    m_web.focusBox(1);
    m_web.typeText(1, "100");
    const std::string entered = m_web.pressEnter(1);
    m_reference.typeInto(Box::Diagonal, "100");
    EXPECT_EQ(field(entered, "values"), valuesOf(m_reference));
    EXPECT_EQ(field(entered, "enterVisible"), "[false, false, false, false]");

    // Typing shows the box's enter button; moving to another box enters the text.
    m_web.focusBox(2);
    EXPECT_EQ(field(m_web.typeText(2, "90"), "enterVisible"), "[false, false, true, false]");
    m_web.focusBox(3);
    m_reference.typeInto(Box::Width, "90");
    EXPECT_EQ(field(m_web.state(), "values"), valuesOf(m_reference));
    EXPECT_EQ(field(m_web.pressEnter(7), "values"), field(m_web.state(), "values"));  // no such box
}

TEST_F(WebSessionTest, OtherAspectAsksThePageAgainAfterARefusal) {
    // The fixed choices are numbered from 0, so size() is the entry just after them.
    const std::string asked = m_web.chooseAspectEntry(static_cast<int>(AspectChoices.size()));  // Other…
    EXPECT_NE(field(asked, "askAspect"), "");
    // 9 : 1 is beyond the limit of 4 : 1, so the old aspect stays and the question comes back with
    // the 9 still filled in.
    const std::string refused = m_web.answerOtherAspect("9", "1");
    EXPECT_NE(refused.find("The aspect ratio must lie between 1 : 4 and 4 : 1."), std::string::npos) << refused;
    EXPECT_NE(field(refused, "askAspect").find("\"width\": \"9\""), std::string::npos) << refused;
    EXPECT_EQ(field(refused, "aspect"), "\"4 : 3\"");
    const std::string taken = m_web.answerOtherAspect("2.4", "1");
    EXPECT_EQ(field(taken, "aspect"), "\"2.4 : 1\"");
    EXPECT_EQ(field(taken, "askAspect"), "");
    EXPECT_EQ(field(taken, "messages"), "[]");
}

TEST_F(WebSessionTest, SaveWritesTheDriversFileAndABrokenOneIsRefused) {
    m_web.focusBox(1);
    m_web.typeText(1, "100");
    m_web.pressEnter(1);
    m_web.chooseAspectEntry(2);
    m_web.saveAs(m_dir.file("web.cf"));
    m_reference.typeInto(Box::Diagonal, "100");
    m_reference.chooseAspect({16, 9});
    m_reference.saveAs(m_dir.file("driver.cf"));
    EXPECT_EQ(m_dir.read("web.cf"), m_dir.read("driver.cf"));

    const std::string before = field(m_web.state(), "values");
    // The file stops after two lines; the failed open must leave the boxes with their earlier
    // figures.
    m_dir.write("broken.cf", "\"Lumora LX-200\"\r\n40\r\n");
    const std::string opened = m_web.open(m_dir.file("broken.cf"));
    EXPECT_NE(field(opened, "messages").find("Err : 62"), std::string::npos) << opened;
    EXPECT_EQ(field(opened, "values"), before);
}

// The report's details from the page's dialog: made one line each, in the report's heading and
// its file name, saved as the window saves them and read back from the file.
TEST_F(WebSessionTest, ReportDetailsReachTheReportAndTheSavedFile) {
    m_web.setReportDetails("Aula", "City\nSchool", "", "");
    const std::string content = m_web.reportContent(2027, 1, 2);
    EXPECT_NE(content.find(R"("title": "Aula")"), std::string::npos) << content;
    EXPECT_NE(content.find(R"({"label": "Customer", "value": "City School"})"), std::string::npos) << content;
    EXPECT_NE(content.find(R"("fileName": "Aula - City School 2027-01-02")"), std::string::npos) << content;
    EXPECT_NE(content.find(R"("heading": "Projection distance", "lines": [{"label": "WIDE")"), std::string::npos)
        << content;
    EXPECT_NE(content.find(R"("diagramsAfter": 4.0)"), std::string::npos) << content;
    m_web.saveAs(m_dir.file("web.cf"));
    m_reference.logic().setReportDetails({"Aula", "City School", "", ""});
    m_reference.saveAs(m_dir.file("driver.cf"));
    EXPECT_EQ(m_dir.read("web.cf"), m_dir.read("driver.cf"));

    web::WebSession other;
    other.start(m_dir.path(), "");
    other.open(m_dir.file("web.cf"));
    EXPECT_EQ(other.reportDetails(), R"({"project": "Aula", "customer": "City School", "room": "", "note": ""})");
}

// The report's date is the core's, in the language's order with a four-digit year, as the
// window's report writes it.
TEST_F(WebSessionTest, TheReportsDateIsWrittenInTheLanguagesOrder) {
    EXPECT_NE(m_web.reportContent(2027, 1, 2).find(R"({"label": "Date", "value": "1/2/2027"})"), std::string::npos);
    m_dir.write("Language.ini", readFile(shippedFile("Language.de.ini")));
    m_web.takeChangedFile("Language.ini");
    const std::string german = m_web.reportContent(2027, 1, 2);
    EXPECT_NE(german.find(R"({"label": "Datum", "value": "2.1.2027"})"), std::string::npos) << german;
    EXPECT_NE(german.find(R"("fileName": "Projektionsbericht 2027-01-02")"), std::string::npos) << german;
}

TEST_F(WebSessionTest, AModelIsFittedThenAddedAndRemovedOnTheAnswer) {
    ModelEntryForm form;
    form.name = "Own";
    form.source = ModelSource::ThrowRatio;
    form.wideThrow = "1.5";
    form.minDiagonal = "60";
    form.maxDiagonal = "200";
    const std::string fit = m_web.evaluateModel(form, "");
    EXPECT_NE(fit.find("\"usable\": true"), std::string::npos) << fit;
    EXPECT_NE(fit.find("\"line\": \"Own,60,200,"), std::string::npos) << fit;
    const std::string added = m_web.addModel(form);
    EXPECT_NE(field(added, "models").find("\"Own\""), std::string::npos) << added;

    // The question comes back unanswered; No keeps the model, Yes removes it.
    const std::string asked = m_web.removeSelectedModel();
    EXPECT_NE(asked.find("\"askConfirm\": \"Remove the model \\\"Own\\\""), std::string::npos) << asked;
    EXPECT_NE(field(m_web.answerRemoveModel(false), "models").find("\"Own\""), std::string::npos);
    EXPECT_EQ(field(m_web.answerRemoveModel(true), "models").find("\"Own\""), std::string::npos);
    form.name = "";
    EXPECT_NE(m_web.evaluateModel(form, "").find("\"usable\": false"), std::string::npos);
}

// In a language with a decimal comma the room's fields and the compare gain box read a comma or a
// period, and show the comma, as the window's boxes do.
TEST_F(WebSessionTest, TheRoomFieldsReadTheLanguagesDecimalComma) {
    m_dir.write("Language.ini", readFile(shippedFile("Language.de.ini")));
    web::WebSession german;
    german.start(m_dir.path(), "");
    EXPECT_EQ(field(german.setGain("1,5"), "roomRefusal"), "\"\"");
    german.editRoom(RoomField::AmbientLux, "300,5");
    german.editRoom(RoomField::NearestSeat, "120.5");
    german.editRoom(RoomField::FarthestSeat, "240,25");
    const std::string state = german.editRoom(RoomField::ScreenBottom, "30,5");
    EXPECT_EQ(field(state, "roomRefusal"), "\"\"");
    EXPECT_EQ(field(state, "roomFields"), R"(["1,5", "300,5", "120,5", "240,25", "30,5", "", ""])");
    EXPECT_NE(state.find(" 1,5, "), std::string::npos) << state;  // the room summary
    EXPECT_NE(field(german.setGain("1,5,5"), "roomRefusal"), "\"\"");
}

TEST_F(WebSessionTest, FitListsTheModelsOfTheRange) {
    const std::string all = m_web.fit("0", "100000");
    EXPECT_NE(all.find("\"models\": [{\"model\": \"Lumora LX-200\""), std::string::npos) << all;
    // Equal positions mean that the list is empty for 0 to 1 and that the text ahead of it is as
    // long as in the full answer.
    EXPECT_EQ(m_web.fit("0", "1").find("\"models\": []"), all.find("\"models\": ")) << m_web.fit("0", "1");
    // A range that is reversed or not a number gives an empty string instead of JSON.
    EXPECT_EQ(m_web.fit("5", "1"), "");
    EXPECT_EQ(m_web.fit("x", "1"), "");
}

// Another tab's catalogue, language or room taken: the view follows and the calculation stays,
// unless the model in use is gone.
TEST_F(WebSessionTest, AFileAnotherTabChangedIsTakenKeepingTheCalculation) {
    m_web.pickModel(1);
    m_web.focusBox(1);
    m_web.typeText(1, "100");
    const std::string before = m_web.pressEnter(1);
    const std::string catalogue = m_dir.read("ModelInfo.ini");
    m_dir.write("ModelInfo.ini", catalogue + "Tab model,40,300,40,250,0.5,0,0.4,0,0.5,0.25,0,0.35\r\n");
    const std::string taken = m_web.takeChangedFile("ModelInfo.ini");
    EXPECT_NE(field(taken, "models").find("\"Tab model\""), std::string::npos) << taken;
    EXPECT_EQ(field(taken, "values"), field(before, "values"));
    EXPECT_EQ(field(taken, "listIndex"), field(before, "listIndex"));

    // The model in use gone: the first one, as after a replacement.
    const auto second = catalogue.find("\n", catalogue.find("\n") + 1) + 1;
    m_dir.write("ModelInfo.ini", catalogue.substr(0, second) + catalogue.substr(catalogue.find("\n", second) + 1));
    const std::string gone = m_web.takeChangedFile("ModelInfo.ini");
    m_reference.pickRow(0);
    EXPECT_EQ(field(gone, "values"), valuesOf(m_reference));
    EXPECT_EQ(field(gone, "listIndex"), field(m_web.pickModel(0), "listIndex"));
    // A catalogue that can't be used changes nothing.
    m_dir.write("ModelInfo.ini", "");
    EXPECT_EQ(field(m_web.takeChangedFile("ModelInfo.ini"), "models"), field(gone, "models"));

    m_dir.write("Room.ini", "ambientLux=250\r\n");
    EXPECT_NE(field(m_web.takeChangedFile("Room.ini"), "roomFields").find("\"250\""), std::string::npos);
    m_dir.write("Settings.ini", "precision=2\r\n");
    const std::string precise = m_web.takeChangedFile("Settings.ini");
    EXPECT_EQ(field(precise, "precision"), "2.0");
    EXPECT_NE(field(precise, "values").find(".00\""), std::string::npos) << precise;
    EXPECT_EQ(field(m_web.choosePrecision(0), "precision"), "0.0");
    EXPECT_EQ(m_dir.read("Settings.ini"), "precision=whole\r\n");
    m_dir.write("Language.ini", readFile(shippedFile("Language.de.ini")));
    const std::string german = m_web.takeChangedFile("Language.ini");
    EXPECT_NE(german.find("\"Bilddiagonale\""), std::string::npos);
    EXPECT_EQ(field(german, "values"), field(gone, "values"));
}

// The page clicks an option button by the name its texts give it: the word of its choice.
TEST(OptionNames, EachNameGivesItsChoicesButtonAndAnotherNone) {
    const struct {
        OptionGroup group;
        const char* name;
        OptionButton button;
    } cases[] = {
        {OptionGroup::Units, "cm", Unit::Centimeters},        {OptionGroup::Units, "in", Unit::Inches},
        {OptionGroup::Zoom, "tele", ZoomEnd::Tele},           {OptionGroup::Position, "bottom", ScreenPosition::Bottom},
        {OptionGroup::Aspect, "5:4", AspectOption::FiveFour},
    };
    for (const auto& c : cases) {
        const auto button = web::optionNamed(c.group, c.name);
        ASSERT_TRUE(button) << c.name;
        EXPECT_EQ(button->group, c.button.group) << c.name;
        EXPECT_EQ(button->index, c.button.index) << c.name;
    }
    EXPECT_FALSE(web::optionNamed(OptionGroup::Zoom, "cm"));
    EXPECT_FALSE(web::optionNamed(OptionGroup::Units, "centimeters"));
}

TEST_F(WebSessionTest, TheTextsNameTheControlsInTheStatesOrder) {
    const std::string texts = m_web.texts();
    EXPECT_NE(texts.find(R"("boxes": [{"name": "distance", "caption": "Projection Distance"}, {"name": "diagonal")"),
              std::string::npos);
    EXPECT_NE(texts.find(R"({"name": "units", "buttons": [{"name": "in", "caption": "inches"}, {"name": "ft")"),
              std::string::npos);
    EXPECT_NE(texts.find(R"({"name": "aspect", "buttons": [{"name": "4:3", "caption": "4 : 3"})"), std::string::npos);
    EXPECT_EQ(field(texts, "roomFields"),
              R"(["gain", "ambientLux", "nearestSeat", "farthestSeat", "screenBottom", "ceiling", "headHeight"])");
}

TEST(LinkCode, AnyBytesComeBackAndOtherTextIsRefused) {
    for (const std::string& bytes : {std::string(), std::string("a"), std::string("ab"), std::string("abc"),
                                     std::string("\"Mod\xe8le\"\r\n\0\xff", 12)}) {
        const std::string code = web::toLinkCode(bytes);
        EXPECT_EQ(code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
                  std::string::npos);
        EXPECT_EQ(web::fromLinkCode(code), bytes);
    }
    EXPECT_EQ(web::toLinkCode("\xfb\xff"), "-_8");
    for (const char* bad : {"A", "ab+c", "ab=c", "ab c", "-_9"}) EXPECT_EQ(web::fromLinkCode(bad), std::nullopt) << bad;
}

// A link holds the calculation: opened in another session it shows the same boxes, the model found
// by name and never added; a model the catalogue lacks is said and the rest kept.
TEST_F(WebSessionTest, ALinkOpensTheSameCalculationByTheModelsName) {
    m_web.pickModel(2);
    m_web.clickOption(Unit::Centimeters);
    m_web.clickOption(ScreenPosition::Bottom);
    m_web.chooseAspectEntry(2);
    m_web.focusBox(0);
    m_web.typeText(0, "420");
    const std::string shown = m_web.pressEnter(0);
    const std::string link = m_web.calculationLink();

    web::WebSession other;
    const std::string started = other.start(m_dir.path(), "");
    const std::string opened = other.openLink(link);
    // As a saved file, the calculation is its diagonal (to 15 digits): the figures follow from it.
    for (const char* name : {"values", "offsets", "checked", "listIndex", "aspect", "title"})
        EXPECT_EQ(field(opened, name), field(shown, name)) << name;
    EXPECT_EQ(field(opened, "messages"), "[]");
    EXPECT_EQ(field(opened, "models"), field(started, "models"));

    // The same calculation naming a model the catalogue lacks: the catalogue stays as it is.
    std::string text = *web::fromLinkCode(link);
    const std::string name = text.substr(1, text.find('"', 1) - 1);
    text.replace(1, name.size(), "Nowhere 1");
    web::WebSession third;
    const std::string before = third.start(m_dir.path(), "");
    const std::string missing = third.openLink(web::toLinkCode(text));
    EXPECT_NE(field(missing, "messages").find("no model \\\"Nowhere 1\\\""), std::string::npos) << missing;
    EXPECT_EQ(field(missing, "models"), field(before, "models"));
    EXPECT_EQ(field(missing, "listIndex"), field(before, "listIndex"));
    EXPECT_EQ(field(missing, "checked"), field(shown, "checked"));
    EXPECT_EQ(field(missing, "aspect"), field(shown, "aspect"));

    // A broken link changes nothing.
    const std::string values = field(missing, "values");
    for (const std::string& bad : {std::string("not a code!"), web::toLinkCode("\"Lumora LX-200\"\r\n40\r\n")}) {
        const std::string refused = third.openLink(bad);
        EXPECT_NE(field(refused, "messages").find("The link holds no calculation"), std::string::npos) << refused;
        EXPECT_EQ(field(refused, "values"), values);
    }
}

// The page's messages name no path of its file system: a file the user gave by its name, the data
// folder's files by what they are; the behaviour's key and values come with each.
TEST_F(WebSessionTest, MessagesNameFilesAsABrowserUserKnowsThem) {
    const std::string huge = m_dir.write("huge.cf", std::string(MaxCalculationFileBytes + 1, 'x'));
    const std::string tooLarge = field(m_web.open(huge), "messages");
    EXPECT_NE(tooLarge.find("huge.cf"), std::string::npos) << tooLarge;
    EXPECT_EQ(tooLarge.find(m_dir.path()), std::string::npos) << tooLarge;
    const std::string empty = m_dir.write("empty.ini", "Model,WMin\r\n");
    const std::string noModels = field(m_web.installCatalogue(empty), "messages");
    EXPECT_NE(noModels.find("empty.ini"), std::string::npos) << noModels;
    EXPECT_EQ(noModels.find(m_dir.path()), std::string::npos) << noModels;
    EXPECT_EQ(m_web.storageRefused("ModelInfo.ini", false, "refused"),
              "The browser's storage could not keep the model catalogue: refused");
    EXPECT_EQ(m_web.storageRefused("Room.ini", true, ""), "Err : 61\r\nDisk full: the room's settings");
    EXPECT_EQ(m_web.storageRefused("ModelInfo.ini", true, ""), "Err : 61\r\nDisk full: the model catalogue");
    EXPECT_EQ(m_web.storageRefused("Settings.ini", true, ""), "Err : 61\r\nDisk full: the settings");
    EXPECT_EQ(m_web.storageRefused("ModelSources.ini", true, ""), "Err : 61\r\nDisk full: the models' sources");
    TempDir emptyFolder;
    emptyFolder.addShippedData();
    emptyFolder.write("ModelInfo.ini", "Model,WMin\r\n");
    web::WebSession refused;
    const std::string refusedStart = field(refused.start(emptyFolder.path(), ""), "messages");
    EXPECT_NE(refusedStart.find("the model list is empty: the model catalogue holds no model"), std::string::npos)
        << refusedStart;

    // A model a calculation file added is no line of the catalogue.
    m_web.focusBox(1);
    m_web.typeText(1, "100");
    m_web.pressEnter(1);
    m_web.saveAs(m_dir.file("own.cf"));
    std::string own = m_dir.read("own.cf");
    own.replace(1, own.find('"', 1) - 1, "From a file");
    m_dir.write("own.cf", own);
    m_web.open(m_dir.file("own.cf"));
    const std::string notInFile = m_web.removeSelectedModel();
    EXPECT_NE(
        notInFile.find(R"("text": "\"From a file\" is not a line of the model catalogue (it came from a calculation )"
                       R"(file), so there is nothing to remove.", "detail": "", "critical": false, )"
                       R"("key": "msgModelNotInFile", "values": ["From a file"]})"),
        std::string::npos)
        << notInFile;
    m_web.pickModel(0);
    const std::string asked = field(m_web.removeSelectedModel(), "askConfirm");
    EXPECT_NE(asked.find("The previous catalogue is kept."), std::string::npos) << asked;
    EXPECT_EQ(asked.find("OLD.ini"), std::string::npos) << asked;

    // In German, the page's German words.
    m_web.answerRemoveModel(false);
    m_dir.write("Language.ini", readFile(shippedFile("Language.de.ini")));
    m_web.takeChangedFile("Language.ini");
    EXPECT_EQ(m_web.storageRefused("OLD.ini", true, ""), "Err : 61\r\nDisk full: der bisherige Katalog");
}

// A file the browser's storage refused: a full storage as the desktop's full disk. The room file,
// written at every key, is said once until it is kept again, whatever the reason; the catalogue at
// each refusal.
TEST_F(WebSessionTest, AFileTheStorageRefusedIsReportedAsTheDesktopsFailedWrite) {
    const std::string full = "Err : 61\r\nDisk full: ";
    EXPECT_EQ(m_web.storageRefused("Room.ini", true, "QuotaExceededError"), full + "the room's settings");
    EXPECT_EQ(m_web.storageRefused("Room.ini", true, "QuotaExceededError"), "");
    EXPECT_EQ(m_web.storageRefused("Room.ini", false, "AbortError"), "");
    m_web.storageKept("Room.ini");
    EXPECT_EQ(m_web.storageRefused("Room.ini", false, "AbortError"),
              "The browser's storage could not keep the room's settings: AbortError");
    for (int twice = 0; twice < 2; ++twice)
        EXPECT_EQ(m_web.storageRefused("ModelInfo.ini", true, ""), full + "the model catalogue");
}

// A stored catalogue the start refuses: its message, then the shipped one installed the usual way.
TEST(WebSessionStart, ARefusedCatalogueWaitsForTheShippedOne) {
    TempDir data, shipped;
    data.addShippedData();
    shipped.addShippedData();
    data.write("ModelInfo.ini", "");
    data.write("Room.ini", "ambientLux=250\r\n");
    web::WebSession web;
    const std::string refused = web.start(data.path(), shipped.path());
    EXPECT_NE(field(refused, "messages").find("Err : 380"), std::string::npos) << refused;
    EXPECT_NE(refused.find("\"catalogueRefused\": true"), std::string::npos);
    const std::string restored = web.restoreShippedCatalogue();
    EXPECT_NE(restored.find("\"catalogueRefused\": false"), std::string::npos) << restored;
    EXPECT_NE(restored.find("\"ended\": false"), std::string::npos) << restored;
    EXPECT_EQ(field(restored, "messages"), "[]");
    EXPECT_NE(field(restored, "models").find("\"Lumora LX-200\""), std::string::npos) << restored;
    EXPECT_EQ(data.read("ModelInfo.ini"), shipped.read("ModelInfo.ini"));
    EXPECT_TRUE(data.exists("OLD.ini"));
    EXPECT_EQ(data.read("OLD.ini"), "");
    EXPECT_NE(field(restored, "roomFields").find("\"250\""), std::string::npos);
}

}  // namespace
}  // namespace pdc::testing
