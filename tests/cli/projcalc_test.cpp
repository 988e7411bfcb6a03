/*
 * Runs the built projcalc program through a shell and checks its exit status and printed text, for
 * single calculations as well as the table, fit, sizes and model commands. Each test has its own
 * temporary folder holding a small catalogue, to which it may add rows with known lumens, panels
 * or awkward names. run() slips that folder into the command line, runExactly() starts the program
 * and collects its output, and jsonValue() picks single numbers out of JSON. The statuses follow
 * one scheme: 0 for success, 1 when the input was understood but gives no result or an error, 2
 * for a wrong command line.
 */
#include <gtest/gtest.h>

#include <sstream>

#include <sys/wait.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <regex>

#include "support/temp_dir.h"
#include "support/test_catalogue.h"

namespace pdc::testing {
namespace {

// The exit status, or -1 when the program didn't end normally, for example through a signal. No
// test expects -1, so a crash can't pass for a refusal.
struct Result {
    int status;
    std::string out;
};

// Wraps a word in single quotes for the shell, where nothing inside is expanded. A single quote
// can't stand inside such a word, so the word is closed, an escaped quote added and the word
// opened again: it's becomes 'it'\''s'.
std::string quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

class ProjcalcTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir.addShippedData();
        m_dir.write("ModelInfo.ini", TestCatalogue);
    }
    Result run(const std::vector<std::string>& args, bool withStderr = false) {
        // A command name must stay the first word, so --folder goes behind it: fit --from 1
        // becomes fit --folder DIR --from 1. Plain actions have no command name, and there the
        // folder comes first. The emptiness test has to stand before args[0], since a run without
        // arguments is allowed.
        const bool command =
            !args.empty() && (args[0] == "table" || args[0] == "fit" || args[0] == "sizes" || args[0] == "model");
        std::vector<std::string> words(args.begin(), args.begin() + (command ? 1 : 0));
        words.insert(words.end(), {"--folder", m_dir.path()});
        words.insert(words.end(), args.begin() + (command ? 1 : 0), args.end());
        return runExactly(words, withStderr);
    }
    // Without the fixture's --folder.
    Result runExactly(const std::vector<std::string>& args, bool withStderr = false) {
        std::string cmd = quote(PROJCALC);
        for (const std::string& arg : args) cmd += " " + quote(arg);
        // By default the error stream is dropped, so that comparisons of the whole output see
        // standard output only. Tests of error messages ask for both streams in one text.
        cmd += withStderr ? " 2>&1" : " 2>/dev/null";
        FILE* p = ::popen(cmd.c_str(), "r");
        std::string out;
        char buf[4096];
        while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
        // The output is read to its end before pclose, which waits for the program. Closing
        // earlier would cut off a program that still has something to print.
        const int status = ::pclose(p);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
    }
    TempDir m_dir;
};

// One command line with its expected status. The pieces are searched for one by one, so a case
// names only the fields it is about.
struct Case {
    std::vector<std::string> args;
    int status;
    std::vector<std::string> expected;  // pieces of the JSON object
};

TEST_F(ProjcalcTest, ActionSequencesGiveTheWindowsFigures) {
    // The first case is the start state: 300 inches at 4 : 3 is 240 x 180, the distance is twice
    // the diagonal and the offset half the height. A refused value gives status 1 and leaves the
    // box as it was, so 12.3 still shows 300. ProjectionDistance is in inches whatever the unit:
    // 10 ft is 120, 488.19 is 1240 cm, and 135.83 is the typed 345 cm although the box shows 340.
    // For 16 : 9 the offset is 32.7 + 8.2, half the 4 : 3 image's height plus half the height left
    // over.
    const std::vector<Case> cases = {
        {{},
         0,
         {R"("model": "Both")", R"("distance": "600", "diagonal": "300", "width": "240", "height": "180")",
          R"("offset1": "90.0", "offset2": "0.0", "offset2Visible": false)", R"("messages": [])",
          R"("ScreenDiagonal": 300.0)"}},
        {{"--diagonal", "12.3"},
         1,
         {R"("diagonal": "300")", R"("messages": ["The screen size is below this model's minimum of 40 inches."])"}},
        {{"--diagonal", "100.2"}, 0, {R"("diagonal": "101")", R"("ScreenDiagonal": 101.0)"}},
        {{"--unit", "ft", "--distance", "10"}, 0, {R"("distance": "10")", R"("ProjectionDistance": 120.0,)"}},
        {{"--unit", "cm", "--distance", "1234"}, 0, {R"("distance": "1240")"}},
        // Clicking an option takes the focus from the box: its entry runs again with 1240.
        {{"--unit", "cm", "--distance", "1234", "--position", "top"},
         0,
         {R"("position": "top")", R"("ProjectionDistance": 488.18897637795277)"}},
        {{"--tele"},
         1,
         {R"("zoom": "tele")", R"("diagonal": "250")", R"("offset2Visible": true)",
          R"("messages": ["The screen size is above this model's maximum of 250 inches."])"}},
        {{"--diagonal", "100", "--aspect", "5:4"}, 0, {R"("aspect": "5:4")", R"("height": "63", "offset1")"}},
        // On the 4 : 3 panel a 16 : 9 picture takes the panel's width.
        {{"--diagonal", "100", "--aspect", "16:9"},
         0,
         {R"("aspect": "16:9")", R"("distance": "218", "diagonal": "100", "width": "88", "height": "49")",
          R"("offset1": "40.9")"}},
        {{"--aspect", " 2.35 : 1"}, 0, {R"("aspect": "2.35:1")"}},
        {{"--model", "TeleOnly", "--wide"}, 0, {R"("zoom": "tele", "zoomEnabled": false)", R"("distance": "750")"}},
        // A disabled zoom button takes no click: the box keeps the focus and its typed 345 cm.
        {{"--model", "TeleOnly", "--unit", "cm", "--distance", "345", "--wide"},
         0,
         {R"("distance": "340")", R"("ProjectionDistance": 135.82677165354332,)"}},
        {{"--row", "1"}, 0, {R"("model": "WideOnly", "row": 1)", R"("zoomEnabled": false)"}},
        // Whole units unless asked: 8.2 ft is calculated as 9 ft; with one decimal as typed.
        {{"--unit", "ft", "--diagonal", "8.2"}, 0, {R"("diagonal": "9")", R"("ScreenDiagonal": 108.0)"}},
        {{"--precision", "1", "--unit", "ft", "--diagonal", "8.2"},
         0,
         {R"("distance": "16.4", "diagonal": "8.2", "width": "6.6", "height": "5.0")", R"("offset1": "2.5")"}},
        {{"--precision", "2", "--unit", "cm", "--tele", "--diagonal", "199"}, 1, {R"("diagonal": "199.00")"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        // --json goes last, behind the actions, and the words after it in the real command are
        // none, so the output describes the state after the final action.
        args.push_back("--json");
        const Result r = run(args);
        SCOPED_TRACE(r.out);
        EXPECT_EQ(r.status, c.status);
        for (const std::string& piece : c.expected) EXPECT_NE(r.out.find(piece), std::string::npos) << piece;
    }
}

TEST_F(ProjcalcTest, UsageErrorsExitTwoWithAReason) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--bogus"},
             {"--unit", "yards"},
             {"--precision", "3"},
             {"--precision"},
             {"--model", "Nope"},
             {"--diagonal"},
             {"--row", "x"},
             {"--row", "9"},
             {"--aspect", "16x9"},
             {"--aspect", "16:0"},
             {"--aspect", "9:1"},
             {"table", "--diagonals", "100:100:10", "--aspect", "wide"},
             {"--gain", "0"},
             {"--gain", "1.2.3"},
             {"--gain", "inf"},
             {"--gain", "100.01"},
             {"--gain", "1e307"},
             {"fit", "--from", "0", "--to", "9", "--diagonal", "9", "--gain", "1e308"},
             {"table", "--diagonals", "1:2:1", "--gain", "1e300"},
             {"table"},
             {"table", "--diagonals", "100:50:10"},
             {"table", "--diagonals", "50:100:0"},
             {"--row", "99999999999"},
             {"--row", "-1"},
             {"--row", "1.5"},
             {"table", "--diagonals", "1-2:5:1"},
             {"table", "--diagonals", "1:5:1x"},
             {"table", "--diagonals", "1:5:1e"},
             {"table", "--diagonals", "inf:5:1"},
             {"table", "--diagonals", "1:1e400:1"},
             {"table", "--diagonals", "0:10000:1"},
             // Counted over all models: 3000 diagonals of five.
             {"table", "--diagonals", "1:3000:1"}}) {
        // Both streams are read, because the reason goes to the error stream. The checks below
        // allow exactly one line that starts with the program's name, so neither a partial result
        // nor a help text may come with it. The size limit counts rows over all models: 3000
        // diagonals of five models are 15000 rows and are refused, while the drift test further
        // down gets 10000 rows from a single model.
        const Result r = run(args, true);
        EXPECT_EQ(r.status, 2) << args[0];
        EXPECT_EQ(r.out.rfind("projcalc: ", 0), 0u) << r.out;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
    }
}

// An empty path is refused where it is given: never an abort, never the root folder's files.
TEST_F(ProjcalcTest, EveryPathOptionRefusesAnEmptyPath) {
    const std::string folder = m_dir.path();
    // With an empty folder a joined path would become /ModelInfo.ini. Whether that file exists is
    // noted first and compared at the end, so the test also works on a machine that happens to
    // have one.
    const bool rootCatalogue = std::filesystem::exists("/ModelInfo.ini");
    const std::vector<std::string> ratio{"--wide-throw", "1.5", "--min-diagonal", "40", "--max-diagonal", "300"};
    struct EmptyPathCase {
        std::vector<std::string> args;
        std::string option;
    };
    std::vector<EmptyPathCase> cases{
        {{"--folder", ""}, "--folder"},
        {{"--folder", folder, "--save", ""}, "--save"},
        {{"--folder", folder, "--open", ""}, "--open"},
        {{"--folder", folder, "--install-catalogue", ""}, "--install-catalogue"},
        {{"table", "--folder", "", "--diagonals", "100:100:1"}, "--folder"},
        {{"fit", "--folder", "", "--from", "1", "--to", "500", "--diagonal", "100"}, "--folder"},
        {{"sizes", "--folder", "", "--distance", "100"}, "--folder"},
        {{"model", "--name", "T", "--table", "", "--table-aspect", "4:3", "--distance-unit", "m"}, "--table"},
    };
    // Two more cases use model with an empty folder, once without and once with --add. Around the
    // given words go the command and name in front and a complete set of throw ratios behind, so
    // that the empty path is the only thing wrong.
    for (std::vector<std::string> add :
         {std::vector<std::string>{"--folder", ""}, std::vector<std::string>{"--folder", "", "--add"}}) {
        add.insert(add.begin(), {"model", "--name", "T"});
        add.insert(add.end(), ratio.begin(), ratio.end());
        cases.push_back({add, "--folder"});
    }
    for (const EmptyPathCase& c : cases) {
        // runExactly is needed here: run would add a good --folder of its own and leave two of
        // them in the command line.
        const Result r = runExactly(c.args, true);
        EXPECT_EQ(r.status, 2) << c.args[0] << " " << c.option;
        EXPECT_EQ(r.out, "projcalc: " + c.option + " takes a path, not \"\"\n");
    }
    EXPECT_EQ(std::filesystem::exists("/ModelInfo.ini"), rootCatalogue);
    // Several cases name the fixture's folder as well, so its catalogue must also come through
    // unchanged.
    EXPECT_EQ(m_dir.read("ModelInfo.ini"), TestCatalogue);
}

// Less than starlight is none, as 0 lux is; no figure of the text output has an exponent.
TEST_F(ProjcalcTest, TinyLightIsNoneAndNoFigureHasAnExponent) {
    m_dir.write("ModelInfo.ini", TestCatalogue + "Hd,40,300,40,300,0.5,0,0.4,0,0.5,0.5,0,0,16:9,3000\r\n");
    // Both values are below 0.001 lux. A calculation takes them as no ambient light and goes on,
    // with 0.0 in the JSON, whereas fit needs a real light level to filter by and refuses them
    // with status 2.
    for (const char* dark : {"1e-310", "0.0009"}) {
        const Result text = run({"--model", "Hd", "--diagonal", "100", "--ambient-lux", dark});
        EXPECT_NE(text.out.find("\ncontrast: no ambient light given\n"), std::string::npos) << text.out;
        EXPECT_NE(run({"--model", "Hd", "--ambient-lux", dark, "--json"}).out.find(R"("ambientLux": 0.0,)"),
                  std::string::npos);
        EXPECT_EQ(run({"fit", "--from", "1", "--to", "900", "--diagonal", "100", "--ambient-lux", dark}).status, 2);
    }
    // Looks for a digit, an E with an optional sign, and another digit, as in 1E-20. The capital E
    // matters, because the ordinary words of the output contain small ones.
    const std::regex exponent("[0-9]E[-+]?[0-9]");
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--model", "Hd", "--gain", "1e-20", "--aspect", "0.00001:0.00001", "--seats", "0.00001:1e20"},
             {"table", "--model", "Hd", "--diagonals", "100:100:1", "--gain", "1e-20"},
             {"fit", "--from", "1", "--to", "900", "--diagonal", "100", "--gain", "1e-20", "--ambient-lux", "0.001"}}) {
        const Result r = run(args);
        EXPECT_FALSE(std::regex_search(r.out, exponent)) << r.out;
        // The gain of 1e-20 has to appear with all its zeros. This also guards the check above,
        // which would pass on empty output.
        EXPECT_NE(r.out.find("0.00000000000000000001"), std::string::npos) << r.out;
    }
}

// A new model's name is checked before its figures, as the window does; a control character in a
// name or a table is shown escaped, never sent raw to the terminal, and a new name can't hold one.
TEST_F(ProjcalcTest, NamesAreCheckedFirstAndControlCharactersShownEscaped) {
    const std::vector<std::string> ratio{"--wide-throw", "1.5", "--min-diagonal", "40", "--max-diagonal", "300"};
    // The escape and the tab are refused with one message, the comma with another. All three names
    // come with good throw ratios and --add, so only the name can stop the command, and it does so
    // with status 1 since the command line itself is well formed.
    for (const auto& [name, reason] : {std::pair{"A,B", "a model name can't hold a comma or a line break"},
                                       std::pair{"Red\x1b[31m", "a model name can't hold a control character"},
                                       std::pair{"Tab\tbed", "a model name can't hold a control character"}}) {
        std::vector<std::string> args{"model", "--name", name};
        args.insert(args.end(), ratio.begin(), ratio.end());
        args.push_back("--add");
        const Result r = run(args, true);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "projcalc: " + std::string(reason) + "\n");
    }
    // Even where the fit itself would fail.
    EXPECT_EQ(
        run({"model", "--name", "A,B", "--wide-throw", "1.5", "--min-diagonal", "1e-320", "--max-diagonal", "300"},
            true)
            .out,
        "projcalc: a model name can't hold a comma or a line break\n");
    EXPECT_EQ(m_dir.read("ModelInfo.ini"), TestCatalogue);

    // The last cell holds a real escape byte after its 1, so it can't be read as a number and gets
    // quoted in the message. That message must show the byte as the four characters \x1b.
    const std::string table = m_dir.write("esc.csv", "size,wide\n80,96\n100,1\x1b[2J\n");
    const Result fault =
        run({"model", "--name", "T", "--table", table, "--table-aspect", "4:3", "--distance-unit", "in"}, true);
    EXPECT_EQ(fault.out.find('\x1b'), std::string::npos) << fault.out;
    EXPECT_NE(fault.out.find("\\x1b[2J"), std::string::npos) << fault.out;

    // A catalogue written by hand may hold such a name: every text output escapes it, JSON as JSON does.
    m_dir.write("ModelInfo.ini", TestCatalogue + "Es\x1b[1mc" + '\0' + ",40,300,40,250,0.5,0,0.4,0,0.5,0.25,0,0\r\n");
    // The name in the catalogue holds an escape byte and a zero byte. The zero is joined on as a
    // single character, because a string literal would end at it. The five models of the test
    // catalogue are rows 0 to 4, so the added one is --row 5.
    const std::string shown = "Es\\x1b[1mc\\x00";
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"sizes", "--distance", "200"},
                                               {"fit", "--from", "1", "--to", "900", "--diagonal", "100"},
                                               {"table", "--diagonals", "100:100:1"},
                                               {"--row", "5"}}) {
        const Result r = run(args);
        EXPECT_EQ(r.out.find('\x1b'), std::string::npos) << args[0];
        EXPECT_NE(r.out.find(shown), std::string::npos) << r.out;
    }
    EXPECT_NE(run({"sizes", "--distance", "200", "--json"}).out.find("Es\\u001b[1mc\\u0000"), std::string::npos);
}

// The number after "key": in a JSON text, NaN when it is missing or null.
double jsonValue(const std::string& json, const std::string& key) {
    // The text looked for is the key with two quotes, a colon and a space, four characters more
    // than the key, and the number starts right behind it. strtod stops at the comma or brace that
    // follows. Only the first match counts, so in a list of models this is the first model's
    // value.
    const auto at = json.find("\"" + key + "\": ");
    return at == std::string::npos ? std::nan("") : std::strtod(json.c_str() + at + key.size() + 4, nullptr);
}

// The throw ratio of the calculation, exact in JSON, as the window's tooltip gives it in the text.
TEST_F(ProjcalcTest, ACalculationGivesItsThrowRatio) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--diagonal", "100"},
                                                 std::vector<std::string>{"--diagonal", "100", "--aspect", "16:9"},
                                                 std::vector<std::string>{"--tele", "--diagonal", "100"}}) {
        std::vector<std::string> json = args;
        json.push_back("--json");
        const Result r = run(json);
        SCOPED_TRACE(r.out);
        // The comparison is exact, so the JSON must carry enough digits for the quotient of two
        // printed numbers to equal the printed ratio. At 100 inches of 4 : 3 the WIDE end gives
        // 200 / 80 = 2.5 and the TELE end 250 / 80 = 3.125, which the text shows as 3.12.
        EXPECT_EQ(jsonValue(r.out, "throwRatio"),
                  jsonValue(r.out, "ProjectionDistance") / jsonValue(r.out, "ScreenWidth"));
    }
    EXPECT_NE(run({"--diagonal", "100"}).out.find("\noffset: 30.0\nthrow ratio: 2.50 : 1\n"), std::string::npos);
    EXPECT_NE(run({"--tele", "--diagonal", "100"}).out.find("\nthrow ratio: 3.12 : 1\n"), std::string::npos);
}

TEST_F(ProjcalcTest, RoomFiguresForTheScreenAndTheGain) {
    m_dir.write("ModelInfo.ini", TestCatalogue + "Bright,40,300,40,250,0.5,0,0.4,0,0.5,0.25,0,0.35,,2000\r\n");
    // 80 x 60 inches at 2000 lumens: 60 fL at gain 1; the seats do not need the lumens.
    const Result bright = run({"--model", "Bright", "--diagonal", "100", "--gain", "2", "--json"});
    EXPECT_EQ(bright.status, 0);
    EXPECT_NE(bright.out.find(R"("room": {"gain": 2.0, "footLamberts": )"), std::string::npos) << bright.out;
    // 80 x 60 inches are 33.33 square feet, so 2000 lumens give 60 foot-lamberts, doubled by the
    // gain of 2. The nits are the same figure in the metric unit.
    EXPECT_NEAR(jsonValue(bright.out, "footLamberts"), 120, 1e-12);
    EXPECT_NEAR(jsonValue(bright.out, "nits"), 120 * 3.4262591, 1e-12);
    // The distance at which the 80-inch width fills 30 degrees: half the width, 40, over the
    // tangent of half the angle, about 149.3 inches. The 40-degree seat follows in the same way
    // with 20 degrees.
    EXPECT_EQ(jsonValue(bright.out, "seating30"), 40 / std::tan(15 * std::numbers::pi / 180));
    EXPECT_EQ(jsonValue(bright.out, "seating40"), 40 / std::tan(20 * std::numbers::pi / 180));
    const Result unknown = run({"--diagonal", "100", "--json"});
    // Without lumens the brightness is null, but the seating figures, which need only the screen's
    // width, are still given. The gain is reported as 1.0 when none was asked for.
    EXPECT_NE(unknown.out.find(R"("room": {"gain": 1.0, "footLamberts": null, "nits": null, "seating30": 149.)"),
              std::string::npos)
        << unknown.out;
    EXPECT_NE(
        run({"--diagonal", "100"}).out.find("\nbrightness: unknown: the catalogue gives no lumens for this model\n"),
        std::string::npos);
    // 96 x 72 inches, gain 1.5; lengths in the display unit.
    const Result text = run({"--model", "Bright", "--unit", "ft", "--diagonal", "10", "--gain", "1.5"});
    // The screen is 8 x 6 feet, so 2000 / 48 x 1.5 is 62.5 foot-lamberts. The seats are 48 inches
    // over the tangent of 15 and of 20 degrees, 179.1 and 131.9 inches, printed in feet.
    EXPECT_NE(text.out.find("brightness: 62.5 fL (214 nits) at gain 1.5\nseating: 14.9 ft (30 degrees), 11.0 ft "
                            "(40 degrees)\n"),
              std::string::npos)
        << text.out;
    // Only a size the model can make, with known lumens, gets a figure.
    const Result table =
        run({"table", "--model", "Bright", "--model", "Both", "--diagonals", "100:400:300", "--gain", "1.5", "--csv"});
    EXPECT_EQ(table.status, 0);
    // At 100 inches the image is 60 high: the WIDE offset is 0.5 x 60 = 30, and the TELE offset
    // runs from 0.25 x 60 = 15 to 0.35 x 60 = 21. The brightness is 60 x 1.5 = 90. Bright has
    // lumens but can't make 400 inches, so its brightness is out of range too, while Both has none
    // and says unknown only where the size itself is possible.
    EXPECT_EQ(table.out,
              "model,diagonal in,width in,height in,distance WIDE in,distance TELE in,offset WIDE in,offset TELE in,"
              "throw ratio WIDE,throw ratio TELE,fL at gain 1.5\n"
              "Bright,100,80,60,200,250,30.0,15.0 ~ 21.0,2.50,3.12,90.0\n"
              "Bright,400,out of range,out of range,out of range,out of range,out of range,out of range,out of range,"
              "out of range,out of range\n"
              "Both,100,80,60,200,250,30.0,15.0 ~ 21.0,2.50,3.12,unknown\n"
              "Both,400,out of range,out of range,out of range,out of range,out of range,out of range,out of range,"
              "out of range,out of range\n");
}

// A 16 : 9 panel at 3000 lumens, able to make 100 and 120 inches of 16 : 9.
const std::string HdRow = "Hd,40,300,40,300,0.5,0,0.4,0,0.5,0.5,0,0,16:9,3000\r\n";

TEST_F(ProjcalcTest, ContrastSeatsAndSizesAtTheDistance) {
    m_dir.write("ModelInfo.ini", TestCatalogue + HdRow);
    // The height of a 100-inch 16 : 9 screen, about 49.03 inches; the width is 16 / 9 of it. The
    // area below is in square metres because lux are lumens per square metre.
    const double h100 = 100 * std::sin(std::atan(9.0 / 16));
    const double area = 16.0 / 9 * h100 * h100 * 0.0254 * 0.0254;
    const Result lit =
        run({"--model", "Hd", "--aspect", "16:9", "--diagonal", "100", "--ambient-lux", "300", "--json"});
    EXPECT_EQ(lit.status, 0);
    // Contrast is 1 plus the projector's light over the room's: the area is 2.757 square metres,
    // so 3000 lumens give 1088 lux and 1 + 1088 / 300 is 4.63. Turned round, a contrast of 15
    // needs (15 - 1) x 300 x 2.757, about 11578 lumens. Both results are compared exactly, so the
    // order of the operations here matters.
    EXPECT_EQ(jsonValue(lit.out, "contrast"), 1 + 3000 / area / 300);
    EXPECT_EQ(jsonValue(lit.out, "lumensNeeded"), (15 - 1) * 300 * area);
    // Without --seats the seat angles and the rules for the farthest seat are null and not false,
    // so a reader of the JSON can tell "not asked" from "not met".
    for (const char* piece : {R"("ambientLux": 300.0, "content": "basic", "contrast": 4.627)", R"("meets": false)",
                              R"("seatAngles": {"nearest": null, "farthest": null})",
                              R"("farthestRule": {"general": null, "detailed": null, "inspection": null})"}) {
        EXPECT_NE(lit.out.find(piece), std::string::npos) << piece << "\n" << lit.out;
    }
    const Result text = run({"--model", "Hd", "--aspect", "16:9", "--diagonal", "100", "--ambient-lux", "300"});
    EXPECT_NE(text.out.find("\ncontrast: 4.63 : 1, below basic decision making (15 : 1); 11578 lm needed\n"),
              std::string::npos)
        << text.out;
    // Enough light for passive viewing at 30 lux; none given: null.
    EXPECT_NE(run({"--model", "Hd", "--aspect", "16:9", "--diagonal", "100", "--ambient-lux", "30", "--content",
                   "passive", "--json"})
                  .out.find(R"("content": "passive", "contrast": 37.2)"),
              std::string::npos);
    // Without ambient light the contrast has no value, and whether it meets the minimum is null as
    // well.
    EXPECT_NE(run({"--model", "Hd", "--json"}).out.find(R"("contrast": null, "lumensNeeded": null, "meets": null)"),
              std::string::npos);

    // A 120-inch screen, 58.8 inches high: general viewing up to 470.7 inches; seats in the unit.
    const Result seats =
        run({"--model", "Hd", "--aspect", "16:9", "--diagonal", "120", "--seats", "108:470", "--json"});
    // The width of the 120-inch screen, about 104.6 inches. The nearest seat at 108 sees it under
    // twice the arc tangent of 52.3 / 108, which is 51.7 degrees.
    const double w120 = 120 * std::cos(std::atan(9.0 / 16));
    EXPECT_NEAR(jsonValue(seats.out, "nearest"), 2 * std::atan(w120 / 2 / 108) * 180 / std::numbers::pi, 1e-12);
    // The general limit is eight times the height, 470.7 inches, so a seat at 470 just passes and
    // the one at 471 below just fails.
    EXPECT_NE(seats.out.find(R"("farthestRule": {"general": true, "detailed": false, "inspection": false})"),
              std::string::npos)
        << seats.out;
    const Result far = run({"--model", "Hd", "--aspect", "16:9", "--diagonal", "120", "--unit", "cm", "--seats",
                            ":1196.4", "--json"});  // 471 inches
    // The colon comes first, so only the farthest seat is given and the nearest stays null. The
    // distance is read in the display unit: 1196.4 cm is 471 inches.
    EXPECT_NE(far.out.find(R"("seatAngles": {"nearest": null, "farthest": 12.67)"), std::string::npos) << far.out;
    EXPECT_NE(far.out.find(R"("farthestRule": {"general": false,)"), std::string::npos);
    EXPECT_NE(run({"--model", "Hd", "--aspect", "16:9", "--diagonal", "120", "--seats", "108:470"})
                  .out.find("\nseat angles: nearest 51.7°, farthest 12.7°\nfarthest seat: general viewing yes, "
                            "detailed reading no, inspection no\n"),
              std::string::npos);

    // At 200 inches Both makes 100 inches at WIDE and 80 at TELE; WideOnly has no TELE end.
    EXPECT_NE(run({"--diagonal", "100", "--json"}).out.find(R"("atDistance": {"smallest": 80.0, "largest": 100.0}})"),
              std::string::npos);
    // A missing end gives null for its size instead of 0, and the other end is still reported.
    EXPECT_NE(run({"--model", "WideOnly", "--diagonal", "100", "--json"})
                  .out.find(R"("atDistance": {"smallest": null, "largest": 100.0}})"),
              std::string::npos);
    EXPECT_NE(run({"--diagonal", "100"}).out.find("\nsizes at distance: smallest 80.0 inches, largest 100.0 inches\n"),
              std::string::npos);
}

TEST_F(ProjcalcTest, BadRoomValuesAreUsageErrors) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--ambient-lux", "-1"},
             {"--ambient-lux", "dim"},
             {"--content", "cinema"},
             {"--seats", "200:100"},
             {"--seats", "0:100"},
             {"--seats", "-5:"},
             {"--seats", "a:b"},
             {"--seats", "100"},
             {"--seats", ":"},
             {"fit", "--from", "1", "--to", "500", "--diagonal", "100", "--ambient-lux", "0"},
             {"fit", "--from", "1", "--to", "500", "--diagonal", "100", "--ambient-lux", "50", "--content", "x"}}) {
        // The malformed --seats values include a lone number and a lone colon: the colon is
        // required, and so is at least one distance. 200:100 is refused because the nearest seat
        // would be behind the farthest.
        const Result r = run(args, true);
        EXPECT_EQ(r.status, 2) << args[0] << " " << args[1];
        EXPECT_EQ(r.out.rfind("projcalc: ", 0), 0u) << r.out;
    }
}

TEST_F(ProjcalcTest, FitWithAmbientLightKeepsTheModelsThatMeetTheContentsMinimum) {
    m_dir.write("ModelInfo.ini", TestCatalogue + "Dim,40,300,40,250,0.5,0,0.4,0,0.5,0.25,0,0.35,,1000\r\n" +
                                     "Bright,40,300,40,250,0.5,0,0.4,0,0.5,0.25,0,0.35,,4000\r\n");
    // 80 x 60 inches, 3.0967 square metres, in 50 lux: 7.46 : 1 and 26.83 : 1.
    const Result basic =
        run({"fit", "--from", "190", "--to", "210", "--diagonal", "100", "--ambient-lux", "50", "--csv"});
    EXPECT_EQ(basic.status, 0);
    // Dim reaches 1 + 1000 / 3.0967 / 50 = 7.46 and Bright 26.83, and the default content asks for
    // 15 : 1, so only Bright is listed. The models of the test catalogue have no lumens and drop
    // out, since their contrast can't be known.
    EXPECT_EQ(basic.out,
              "model,from in,to in,throw ratio from,throw ratio to,contrast at 50 lux\n"
              "Bright,200.0,250.0,2.50,3.12,26.83 : 1\n");
    const Result passive = run({"fit", "--from", "190", "--to", "210", "--diagonal", "100", "--ambient-lux", "50",
                                "--content", "passive", "--gain", "2", "--json"});
    // Passive viewing asks for less, so Dim comes first in the list. The gain of 2 doubles its
    // brightness from 30 to 60 foot-lamberts but leaves the contrast at 7.458, the same as at gain
    // 1. The digits are compared as text, so a different order of multiplication could change
    // them.
    EXPECT_NE(passive.out.find(R"("footLamberts": 59.99999999999999, "contrast": 7.458)"), std::string::npos)
        << passive.out;
    EXPECT_NE(passive.out.find(R"(], "gain": 2.0, "ambientLux": 50.0, "content": "passive"})"), std::string::npos);
    // Video asks for more than Bright's 26.83 : 1, so nothing is left and the status is 1.
    EXPECT_EQ(
        run({"fit", "--from", "190", "--to", "210", "--diagonal", "100", "--ambient-lux", "50", "--content", "video"})
            .status,
        1);
}

TEST_F(ProjcalcTest, SizesAtADistanceForEveryModel) {
    const Result all = run({"sizes", "--distance", "200", "--csv"});
    EXPECT_EQ(all.status, 0);
    // At 200 inches the WIDE end of Both makes 200 x 0.5 = 100 and its TELE end 200 x 0.4 = 80. A
    // model without one of the ends leaves that field empty, and NoEnds is still listed with both
    // empty, so the table has one line per model.
    EXPECT_EQ(all.out,
              "model,smallest in,largest in\n"
              "Both,80.0,100.0\n"
              "WideOnly,,100.0\n"
              "TeleOnly,80.0,\n"
              "ZeroSlope,80.0,\n"
              "NoEnds,,\n");
    const Result cm = run({"sizes", "--distance", "508", "--unit", "cm", "--model", "Both", "--json"});
    // 508 cm are the same 200 inches, so the sizes are 80 x 2.54 = 203.2 and 100 x 2.54 = 254. The
    // JSON repeats the distance and the unit it was asked with.
    EXPECT_EQ(cm.out,
              "{\"unit\": \"cm\", \"distance\": 508.0, \"aspect\": \"4:3\", \"models\": [{\"model\": \"Both\", "
              "\"smallest\": 203.2, \"largest\": 254.0}]}\n");
    EXPECT_EQ(run({"sizes", "--distance", "20"}).status, 1) << "too near for every model";
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"sizes"},
                                               {"sizes", "--distance", "0"},
                                               {"sizes", "--distance", "far"},
                                               {"sizes", "--distance", "200", "--model", "Nope"},
                                               {"sizes", "--distance", "200", "--model", "Both", "--all"},
                                               {"sizes", "--distance", "200", "--wide"}}) {
        // These are mistakes in the command line and give 2, unlike the distance of 20 above,
        // which is a proper question with no answer and gives 1.
        EXPECT_EQ(run(args).status, 2) << args.back();
    }
}

// A spreadsheet must not run a model's name.
TEST_F(ProjcalcTest, CsvFieldsThatLookLikeFormulasAreQuoted) {
    // Both names start with a character that makes a spreadsheet treat the cell as a formula. The
    // first also holds double quotes, so the two kinds of escaping have to work together.
    m_dir.write("ModelInfo.ini", TestCatalogue +
                                     "=HYPERLINK(\"http://x\"),40,300,40,250,0.5,0,0.4,0,0.5,0.25,0,0.35\r\n" +
                                     "@cmd,40,300,40,250,0.5,0,0.4,0,0.5,0.25,0,0.35\r\n");
    const Result fit = run({"fit", "--from", "190", "--to", "210", "--diagonal", "100", "--csv"});
    // An apostrophe in front turns the cell into text. The quotes inside are doubled and the whole
    // field is quoted, as CSV requires; @cmd holds no quotes and needs only the apostrophe.
    EXPECT_NE(fit.out.find("\n\"'=HYPERLINK(\"\"http://x\"\")\",200.0,"), std::string::npos) << fit.out;
    EXPECT_NE(fit.out.find("\n'@cmd,200.0,"), std::string::npos) << fit.out;
    const Result table = run({"table", "--model", "@cmd", "--diagonals", "100:100:1", "--csv"});
    // The header is cut off first, and rfind with position 0 then checks that the first data row
    // begins with the escaped name.
    EXPECT_EQ(table.out.substr(table.out.find('\n') + 1).rfind("'@cmd,100,", 0), 0u) << table.out;
}

// Within the limits the figures are whole; past them nothing runs.
TEST_F(ProjcalcTest, TheGainAndTheLumensStayWithinWhatTheFiguresHold) {
    m_dir.write("ModelInfo.ini", TestCatalogue + "Bright,40,300,40,250,0.5,0,0.4,0,0.5,0.25,0,0.35,,2000\r\n");
    const Result top = run({"--model", "Bright", "--diagonal", "100", "--gain", "100", "--json"});
    // 100 is the highest gain accepted, 100.01 being among the usage errors above. The result is
    // 60 foot-lamberts at gain 1 times 100.
    EXPECT_NEAR(jsonValue(top.out, "footLamberts"), 6000, 1e-9) << top.out;
    m_dir.write("ModelInfo.ini", TestCatalogue + "Huge,40,300,40,250,0.5,0,0.4,0,0.5,0.25,0,0.35,,1e309\r\n");
    const Result huge = run({"--json"});
    // The lumens of 1e309 don't fit a double, so the catalogue fails to load and the run ends with
    // error 6, although no action selects that model.
    EXPECT_EQ(huge.status, 1);
    EXPECT_EQ(huge.out.rfind("message: Err : 6\r\n", 0), 0u) << huge.out;
}

TEST_F(ProjcalcTest, StartUpFailuresPrintTheirMessage) {
    // Without a catalogue there is nothing to calculate, so the message comes first in the output,
    // even when JSON was asked for. It's found on standard output, since run drops the error
    // stream here.
    std::remove(m_dir.file("ModelInfo.ini").c_str());
    const Result r = run({"--json"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out.rfind("message: Err : 53\r\nFile not found", 0), 0u) << r.out;
}

// No blank cells: an end that can't make the screen says so, and each end has its throw ratio.
TEST_F(ProjcalcTest, ThrowTableSaysOutOfRangeAndGivesTheThrowRatios) {
    const Result r = run({"table", "--model", "Both", "--model", "WideOnly", "--diagonals", "240:260:20", "--csv"});
    EXPECT_EQ(r.status, 0);
    // The two sizes lie on either side of the TELE end's maximum of 250 inches. At 240 Both works
    // at both ends, 480 and 600 inches away; at 260 only WIDE is left, and the distance, offset
    // and ratio of TELE all say out of range. WideOnly has no TELE end and prints the same words.
    EXPECT_EQ(r.out,
              "model,diagonal in,width in,height in,distance WIDE in,distance TELE in,offset WIDE in,offset TELE in,"
              "throw ratio WIDE,throw ratio TELE\n"
              "Both,240,192,144,480,600,72.0,36.0 ~ 50.4,2.50,3.12\n"
              "Both,260,208,156,520,out of range,78.0,out of range,2.50,out of range\n"
              "WideOnly,240,192,144,480,out of range,72.0,out of range,2.50,out of range\n"
              "WideOnly,260,208,156,520,out of range,78.0,out of range,2.50,out of range\n");
    const Result text = run({"table", "--model", "WideOnly", "--diagonals", "240:240:20"});
    // The text table is compared with all its spaces, so this also fixes the column widths and the
    // alignment to the right.
    EXPECT_EQ(text.out.substr(text.out.find('\n') + 1),
              "WideOnly          240       192        144               480      out of range            72.0    "
              "out of range              2.50      out of range\n");
}

// Each diagonal from its index: no drift, and the last one is TO.
TEST_F(ProjcalcTest, ThrowTableDiagonalsDoNotDrift) {
    // From 0 to 999.9 in steps of 0.1 makes 10000 rows. Adding 0.1 over and over would gather
    // rounding errors, because 0.1 has no exact binary form, and could show odd digits or miss the
    // last row.
    const Result r = run({"table", "--model", "Both", "--diagonals", "0:999.9:0.1", "--csv"});
    EXPECT_EQ(r.status, 0);
    std::vector<std::string> diagonals;
    std::istringstream lines(r.out);
    std::string line;
    // Each row starts with "Both,", five characters, so the diagonal is the text from there to the
    // next comma.
    std::getline(lines, line);  // the header
    while (std::getline(lines, line)) diagonals.push_back(line.substr(5, line.find(',', 5) - 5));
    ASSERT_EQ(diagonals.size(), 10000u);
    for (std::size_t i = 0; i < diagonals.size(); i += 1) {
        // The expected text is built from whole numbers only and so can't drift itself: row 123 is
        // "12.3", and row 120 is "12" without a decimal.
        const std::string expected = std::to_string(i / 10) + (i % 10 ? "." + std::to_string(i % 10) : "");
        ASSERT_EQ(diagonals[i], expected);
    }
}

TEST_F(ProjcalcTest, HelpSaysTheUnitAndWhatARefusedValueDoes) {
    std::string help;
    // The command is put together by hand so that --help stands alone, without the --folder that
    // run would add.
    FILE* p = ::popen((quote(PROJCALC) + " --help").c_str(), "r");
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) help.append(buf, n);
    EXPECT_EQ(::pclose(p), 0);
    EXPECT_NE(help.find("in the display unit"), std::string::npos) << help;
    EXPECT_NE(help.find("a refused value leaves the"), std::string::npos) << help;
    // The second diagonal is above the model's maximum. It's refused, the earlier 100 stays in the
    // box, and the status is 1 although the first action succeeded.
    const Result refused = run({"--diagonal", "100", "--diagonal", "5000"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.out.find("diagonal: 100\n"), std::string::npos) << refused.out;
}

TEST_F(ProjcalcTest, ThrowTableTakesAnyRatio) {
    const Result r = run({"table", "--model", "Both", "--diagonals", "100:100:10", "--aspect", "16:9", "--csv"});
    EXPECT_EQ(r.status, 0);
    // The 100-inch picture is 87.2 inches wide, and a 4 : 3 image of that width is 65.4 high. The
    // WIDE offset is 32.7 plus half the height left over, 8.2, and the TELE offsets 16.3 and 22.9
    // grow by the same 8.2. The TELE ratio is 3.125, halfway between two printed values, so its
    // last digit depends on the final bits of the division.
    EXPECT_EQ(r.out.substr(r.out.find('\n') + 1), "Both,100,88,49,218,272,40.9,24.5 ~ 31.0,2.50,3.13\n");
}

TEST_F(ProjcalcTest, FitListsTheModelsWhoseDistancesMeetTheRange) {
    // 100 inches: Both 200 to 250, WideOnly (fixed lens) 200, TeleOnly 250, ZeroSlope 250 at TELE only.
    struct FitCase {
        std::vector<std::string> args;
        int status;
        std::string out;
    };
    // A model is listed when its own span of distances touches the range asked for, and it is
    // printed with its whole span: Both spans 200 to 250 and so meets 190 to 210. The ends count,
    // as 250 to 250 shows. The size may be given as a width, 80 inches being a 100-inch diagonal.
    // In feet, 21.67 is 260 inches, which WIDE throws from 520 inches or 43.33 ft. An empty result
    // still prints its header or JSON, but with status 1.
    const std::vector<FitCase> cases = {
        {{"fit", "--from", "190", "--to", "210", "--diagonal", "100", "--csv"},
         0,
         "model,from in,to in,throw ratio from,throw ratio to\n"
         "Both,200.0,250.0,2.50,3.12\n"
         "WideOnly,200.0,200.0,2.50,2.50\n"},
        {{"fit", "--from", "250", "--to", "250", "--width", "80"},
         0,
         "model      from in  to in  throw ratio from  throw ratio to\n"
         "Both         200.0  250.0              2.50            3.12\n"
         "TeleOnly     250.0  250.0              3.12            3.12\n"
         "ZeroSlope    250.0  250.0              3.12            3.12\n"},
        // TELE of Both ends at 250 inches: 260 (21 ft 8 in) is made at WIDE only.
        {{"fit", "--from", "13", "--to", "44", "--diagonal", "21.666666666666668", "--unit", "ft", "--json"},
         0,
         R"({"unit": "ft", "models": [{"model": "Both", "from": 43.33333333333334, "to": 43.33333333333334, )"
         R"("throwRatioFrom": 2.5, "throwRatioTo": 2.5}, {"model": "WideOnly", "from": 43.33333333333334, )"
         R"("to": 43.33333333333334, "throwRatioFrom": 2.5, "throwRatioTo": 2.5}]})"
         "\n"},
        {{"fit", "--from", "0", "--to", "199", "--diagonal", "100", "--json"},
         1,
         "{\"unit\": \"in\", \"models\": []}\n"},
    };
    for (const FitCase& c : cases) {
        const Result r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args[6];
        EXPECT_EQ(r.out, c.out);
    }
    // Any ratio: 16 : 9 at 100 inches has its own height and distances.
    const Result wide = run({"fit", "--from", "0", "--to", "1000", "--diagonal", "100", "--aspect", "16:9", "--csv"});
    EXPECT_EQ(wide.status, 0);
    EXPECT_NE(wide.out.find("Both,"), std::string::npos);
    // 200.0 is the 4 : 3 distance. At 16 : 9 it's about 218 inches, so finding 200.0 here would
    // mean that the ratio was ignored.
    EXPECT_EQ(wide.out.find("Both,200.0"), std::string::npos) << wide.out;
}

TEST_F(ProjcalcTest, FitWithAGainOrAMinimumBrightness) {
    m_dir.write("ModelInfo.ini", TestCatalogue + "Dim,40,300,40,250,0.5,0,0.4,0,0.5,0.25,0,0.35,,1000\r\n" +
                                     "Bright,40,300,40,250,0.5,0,0.4,0,0.5,0.25,0,0.35,,4000\r\n");
    // 100 inches, 80 x 60: Dim 30 fL and Bright 120 fL at gain 1; the others' lumens are unknown.
    const Result all = run({"fit", "--from", "190", "--to", "210", "--diagonal", "100", "--gain", "1.5", "--csv"});
    EXPECT_EQ(all.status, 0);
    // A gain alone only adds a column and filters nothing: models without lumens stay in the list
    // with an empty last field. Dim has 1000 lumens on 33.33 square feet, 30 foot-lamberts, times
    // 1.5 is 45.
    EXPECT_EQ(all.out,
              "model,from in,to in,throw ratio from,throw ratio to,fL at gain 1.5\n"
              "Both,200.0,250.0,2.50,3.12,\n"
              "WideOnly,200.0,200.0,2.50,2.50,\n"
              "Dim,200.0,250.0,2.50,3.12,45.0\n"
              "Bright,200.0,250.0,2.50,3.12,180.0\n");
    // Unknown lumens never pass a minimum, and the minimum is inclusive.
    const Result bright = run({"fit", "--from", "190", "--to", "210", "--diagonal", "100", "--min-fl", "30", "--json"});
    EXPECT_EQ(bright.status, 0);
    // Dim has just the 30 foot-lamberts asked for and must be kept, while Both has no lumens and
    // must go.
    EXPECT_NE(bright.out.find(R"("model": "Dim", )"), std::string::npos) << bright.out;
    EXPECT_NE(bright.out.find(R"("model": "Bright", )"), std::string::npos) << bright.out;
    EXPECT_NEAR(jsonValue(bright.out, "footLamberts"), 30, 1e-9);  // Dim's, the first
    EXPECT_EQ(bright.out.find("Both"), std::string::npos) << bright.out;
    // A minimum brightness needs a gain to be measured at, so the gain of 1 is reported although
    // it wasn't given.
    EXPECT_NE(bright.out.find(R"(], "gain": 1.0})"), std::string::npos) << bright.out;
    const Result none =
        run({"fit", "--from", "190", "--to", "210", "--diagonal", "100", "--gain", "0.5", "--min-fl", "61"});
    // At half gain Bright drops from 120 to 60 foot-lamberts, just under the minimum of 61. The
    // header is still printed, so the output keeps its form.
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "model  from in  to in  throw ratio from  throw ratio to  fL at gain 0.5\n");
}

TEST_F(ProjcalcTest, FitUsageErrorsExitTwo) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"fit", "--from", "1", "--diagonal", "100"},
             {"fit", "--from", "5", "--to", "1", "--diagonal", "100"},
             {"fit", "--from", "1", "--to", "5"},
             {"fit", "--from", "1", "--to", "5", "--diagonal", "100", "--width", "80"},
             {"fit", "--from", "1", "--to", "5", "--diagonal", "0"},
             {"fit", "--from", "x", "--to", "5", "--diagonal", "100"},
             {"fit", "--from", "1", "--to", "5", "--diagonal", "100", "--aspect", "16:0"},
             {"fit", "--from", "1", "--to", "5", "--diagonal", "100", "--aspect", "wide"},
             {"fit", "--from", "1", "--to", "5", "--diagonal", "100", "--gain", "0"},
             {"fit", "--from", "1", "--to", "5", "--diagonal", "100", "--min-fl", "-3"},
             {"fit", "--from", "1", "--to", "5", "--diagonal", "100", "--min-fl", "bright"}}) {
        // Each line differs from a valid fit in one way: a missing end or size, a range the wrong
        // way round, two sizes, or a value that isn't a usable number or ratio.
        const Result r = run(args, true);
        EXPECT_EQ(r.status, 2) << args[1] << " " << args[3];
        EXPECT_EQ(r.out.rfind("projcalc: ", 0), 0u) << r.out;
    }
}

TEST_F(ProjcalcTest, ASavedFileOpensWithTheSameBoxes) {
    const Result saved =
        run({"--model", "TeleOnly", "--unit", "cm", "--diagonal", "400", "--save", m_dir.file("t.cf"), "--json"});
    ASSERT_EQ(saved.status, 0);
    const Result opened = run({"--open", m_dir.file("t.cf"), "--json"});
    ASSERT_EQ(opened.status, 0);
    // Cuts out the text from the distance up to offset2Visible, which holds the four boxes and the
    // offsets. The whole outputs can't be compared, because the title now names the opened file.
    auto boxes = [](const std::string& json) {
        return json.substr(json.find("\"distance\""), json.find("\"offset2Visible\"") - json.find("\"distance\""));
    };
    EXPECT_EQ(boxes(opened.out), boxes(saved.out));
    EXPECT_NE(opened.out.find(R"("title": "Projection Distance Calculator [t]")"), std::string::npos);
}

// A manual's table for a 16 : 10 screen on a 4 : 3 panel, made from a known line and rounded to
// whole centimeters: size (in), WIDE cm, TELE cm.
std::string knownLineTable() {
    // The tables describe diagonal = slope x distance + intercept in inches, with 4 : 3 diagonals.
    // The TELE line goes through zero.
    const double slope = 0.8125, intercept = 1.7, teleSlope = 0.5317;
    std::string text = "Diagonal,Wide (cm),Tele (cm)\n";
    for (const int size : {60, 90, 120, 180, 250}) {
        // Wider than the panel, the screen takes the 4 : 3 image's full width: 5/4 of it is its diagonal.
        const double d43 = size * std::cos(std::atan(10.0 / 16)) * 5 / 4;
        // Solves the line for the distance and rounds it to a whole centimeter. For 60 inches the
        // 16 : 10 screen is 50.88 wide, the 4 : 3 diagonal of that width is 63.6, and (63.6 - 1.7)
        // / 0.8125 x 2.54 is 193.5, printed as 194.
        const auto cm = [&](double a, double b) { return std::to_string(std::lround((d43 - b) / a * 2.54)); };
        text += std::to_string(size) + "," + cm(slope, intercept) + "," + cm(teleSlope, 0) + "\n";
    }
    return text;
}

TEST_F(ProjcalcTest, ModelFromAKnownTableIsAddedAndEveryRowComesBack) {
    const std::string table = m_dir.write("table.csv", knownLineTable());
    const Result r = run({"model", "--table", table, "--table-aspect", "16:10", "--distance-unit", "cm", "--name",
                          "Known", "--add", "--json"});
    ASSERT_EQ(r.status, 0) << r.out;
    // The smallest and the largest size of the table become the model's limits. Only the start of
    // the slope is compared: the distances were rounded to whole centimeters, so the fit comes
    // near 0.8125 but needn't hit it.
    EXPECT_EQ(r.out.rfind("{\"line\": \"Known,60,250,60,250,0.81", 0), 0u) << r.out;
    // The first row is the 60-inch WIDE one, whose published distance is the 194 worked out above.
    EXPECT_NE(r.out.find("\"rows\": [{\"size\": 60.0, \"end\": \"wide\", \"published\": 194.0, \"computed\": "),
              std::string::npos)
        << r.out;
    for (const char* key : {"\"difference\": ", "\"percent\": ", "], \"maxPercent\": "}) {
        EXPECT_NE(r.out.find(key), std::string::npos) << key;
    }
    EXPECT_EQ(m_dir.read("OLD.ini"), TestCatalogue);
    EXPECT_NE(m_dir.read("ModelInfo.ini").find("\r\nKnown,60,250,"), std::string::npos);

    // Typed into the window as the manual's screens, each row is within a centimeter.
    std::istringstream rows(knownLineTable());
    std::string line;
    std::getline(rows, line);
    while (std::getline(rows, line)) {
        std::istringstream cells(line);
        std::string size, wide, tele;
        std::getline(cells, size, ',');
        std::getline(cells, wide, ',');
        std::getline(cells, tele, ',');
        for (const auto& [end, published] : {std::pair{"--wide", wide}, std::pair{"--tele", tele}}) {
            const Result shown = run({"--model", "Known", end, "--aspect", "16:10", "--diagonal", size, "--json"});
            // The calculation gives inches and the manual centimeters. One centimeter leaves room
            // for the rounding of the table and for the fit's own small error.
            EXPECT_NEAR(jsonValue(shown.out, "ProjectionDistance") * 2.54, std::stod(published), 1.0) << size << end;
        }
    }
}

TEST_F(ProjcalcTest, ModelFromThrowRatiosAndOffsetsInTheManualsConvention) {
    ASSERT_EQ(run({"model", "--name", "Ratio", "--wide-throw", "2", "--tele-throw", "3", "--min-diagonal", "40",
                   "--max-diagonal", "300", "--offset-percent", "10", "--offset-column", "above", "--add"})
                  .status,
              0);
    // Distance = ratio x the panel image's width, 80 inches for a 100-inch 4 : 3 screen; the axis
    // 10 % inside the image shows as a negative offset.
    const Result shown = run({"--model", "Ratio", "--diagonal", "100", "--json"});
    // The WIDE ratio of 2 on a width of 80 gives 160, and the TELE ratio of 3 gives 240 below. The
    // tolerance is needed because the catalogue keeps a slope with few digits: 1 / (3 x 0.8) is
    // stored as 0.416667, which gives 239.9998.
    EXPECT_NEAR(jsonValue(shown.out, "ProjectionDistance"), 160, 1e-3);
    // 10 percent of the 60-inch height is 6. "Above" measures up from the image's bottom edge, so
    // the axis lies inside the image, which the program counts as negative.
    EXPECT_NEAR(jsonValue(shown.out, "Offset1"), -6, 1e-9);
    EXPECT_NE(run({"--model", "Ratio", "--diagonal", "100"}).out.find("\noffset: -6.0\n"), std::string::npos);
    EXPECT_NEAR(jsonValue(run({"--model", "Ratio", "--tele", "--diagonal", "100", "--json"}).out, "ProjectionDistance"),
                240, 1e-3);
}

// Where to drill for a fixed-offset and a lens shift model in a room 132 inches high, the
// screen's bottom edge 36 inches up, a seated head at 47.24 inches, seats at 60 and 200 inches.
TEST_F(ProjcalcTest, MountingInBothPositionsForAFixedAndALensShiftModel) {
    // Lumora has one fixed offset, half the image's height. Brightfield's TELE offset has two
    // factors, 0.1 and 0.45, so its lens may sit anywhere between two heights.
    m_dir.write("ModelInfo.ini", TestCatalogue + "Lumora LX-200,30,300,30,250,0.8333,0.5,0.6944,0.3,0.5,0.5,0,0\r\n" +
                                     "Brightfield BF-7,40,300,40,300,0.8929,0.2,0.625,-0.4,0.55,0.1,0,0.45\r\n");
    const std::vector<std::string> room{"--screen-bottom", "36",    "--ceiling", "132",
                                        "--head-height",   "47.24", "--seats",   "60:200"};
    // The same run is made twice, once as text and once as JSON, so each case carries both
    // expected pieces.
    struct MountCase {
        std::vector<std::string> model;
        const char* position;
        std::string text, json;
    };
    // The 100-inch screen is 60 high and reaches from 36 to 96. Lumora's offset of 30 puts the
    // lens at 96 + 30 = 126 for top and at 36 - 30 = 6 for bottom. It stands 119.4 inches away,
    // and the lower edge of its beam at the seat 60 inches from the screen is 36 + 90 x 60 / 119.4
    // = 81.2, which is 33.98 above the head. The seat at 200 is behind it. Brightfield's offsets
    // of 6 and 27 give 102 to 123, and its clearance is taken from the lower height.
    const MountCase cases[] = {
        {{"--model", "Lumora LX-200"},
         "top",
         "lens height: 126.00 inches\nceiling drop: 6.00 inches\nhead clearance: nearest seat 33.98 inches; farthest "
         "seat none, behind the projector\nmounting fits: yes\n",
         R"("mount": {"lensHeight": {"low": 126.0, "high": 126.0}, "ceilingDrop": {"low": 6.0, "high": 6.0}, )"
         R"("headClearance": {"nearest": 33.98)"},
        {{"--model", "Lumora LX-200"},
         "bottom",
         "lens height: 6.00 inches\nceiling drop: 126.00 inches\nhead clearance: nearest seat -26.31 inches, heads "
         "cast shadows; farthest seat none, behind the projector\nmounting fits: yes\n",
         R"("mount": {"lensHeight": {"low": 6.0, "high": 6.0}, "ceilingDrop": {"low": 126.0, "high": 126.0}, )"
         R"("headClearance": {"nearest": -26.31)"},
        {{"--model", "Brightfield BF-7", "--tele"},
         "top",
         "lens height: 102.00 \u2013 123.00 inches\nceiling drop: 9.00 \u2013 30.00 inches\nhead clearance: nearest "
         "seat 13.41 inches; farthest seat none, behind the projector\nmounting fits: yes\n",
         R"("mount": {"lensHeight": {"low": 102.0, "high": 123.0}, "ceilingDrop": {"low": 9.0, "high": 30.0}, )"
         R"("headClearance": {"nearest": 13.41)"},
        {{"--model", "Brightfield BF-7", "--tele"},
         "bottom",
         "lens height: 9.00 \u2013 30.00 inches\nceiling drop: 102.00 \u2013 123.00 inches\nhead clearance: nearest "
         "seat -21.32 inches, heads cast shadows; farthest seat none, behind the projector\nmounting fits: yes\n",
         R"("mount": {"lensHeight": {"low": 9.0, "high": 30.0}, "ceilingDrop": {"low": 102.0, "high": 123.0}, )"
         R"("headClearance": {"nearest": -21.32)"},
    };
    for (const MountCase& c : cases) {
        SCOPED_TRACE(c.model[1] + " " + c.position);
        std::vector<std::string> args = c.model;
        for (const std::string& a :
             {std::string("--diagonal"), std::string("100"), std::string("--position"), std::string(c.position)}) {
            args.push_back(a);
        }
        // The room's measurements follow the model, the size and the position, and they are the
        // same in all four cases.
        args.insert(args.end(), room.begin(), room.end());
        const Result text = run(args);
        ASSERT_EQ(text.status, 0) << text.out;
        EXPECT_NE(text.out.find(c.text), std::string::npos) << text.out;
        args.push_back("--json");
        const Result json = run(args);
        EXPECT_NE(json.out.find(c.json), std::string::npos) << json.out;
        // The farthest seat has no clearance in any of the cases, because 200 inches is beyond
        // both projectors. A negative clearance at the nearest seat still counts as fitting: heads
        // in the beam are reported, but only the ceiling and the floor decide.
        EXPECT_NE(json.out.find(R"(, "farthest": null}, "fits": true, "reason": null}})"), std::string::npos)
            << json.out;
    }
    // In centimeters, with the lens above the ceiling; a height beyond 100 m is a usage error.
    const Result cm = run({"--model", "Lumora LX-200", "--diagonal", "100", "--position", "top", "--unit", "cm",
                           "--screen-bottom", "91.44", "--ceiling", "300"});
    // 91.44 cm is the same 36 inches, so the lens is again at 126 inches, 320.04 cm, now above a
    // ceiling of 300. The drop is printed as a negative number with the reason, not hidden.
    EXPECT_NE(cm.out.find("lens height: 320.04 centimeters\nceiling drop: -20.04 centimeters\nmounting fits: no: the "
                          "lens would be above the ceiling\n"),
              std::string::npos)
        << cm.out;
    EXPECT_NE(run({"--model", "Lumora LX-200", "--diagonal", "100", "--position", "top", "--unit", "cm",
                   "--screen-bottom", "91.44", "--ceiling", "300", "--json"})
                  .out.find(R"("fits": false, "reason": "no: the lens would be above the ceiling"})"),
              std::string::npos);
    // The limit is checked after the unit is applied: 10001 cm is just over 100 m.
    EXPECT_EQ(run({"--unit", "cm", "--ceiling", "10001"}).status, 2);
    EXPECT_EQ(run({"--ceiling", "0"}).status, 2);
    // Without the screen's height there are no mounting lines.
    EXPECT_EQ(run({"--ceiling", "132"}).out.find("lens height"), std::string::npos);
}

// A 4 : 3 projector's manual with a 4 : 3 and a 16 : 9 table, the lens centre's height above
// the image's bottom edge in its last column.
const std::string ManualFourThree =
    "Diagonal (in),WIDE (m),TELE (m),Lens centre above the image (m)\n"
    "60,1.89,2.54,0.183\n80,2.52,3.39,0.244\n100,3.16,4.23,0.305\n"
    "120,3.79,5.08,0.366\n150,4.75,6.35,0.457\n";
// On the 4 : 3 panel the 60-inch picture is 52.3 inches wide, and a 4 : 3 image of that width is
// 39.2 high. The lens centre is 20 percent of that, 7.8 inches, above the image's edge, but the
// picture starts 4.9 higher, which leaves 2.9 inches or 0.075 m. That's why these heights are so
// much smaller than in the first table.
const std::string ManualHd =
    "Diagonal (in),WIDE (m),TELE (m),Lens centre above the image (m)\n"
    "60,2.06,2.77,0.075\n80,2.75,3.69,0.100\n100,3.44,4.61,0.125\n"
    "120,4.14,5.53,0.149\n150,5.17,6.92,0.187\n";

TEST_F(ProjcalcTest, TwoTablesAreFittedTogetherAndRefuseTheWrongConvention) {
    const std::string fourThree = m_dir.write("lx610-43.csv", ManualFourThree), hd = m_dir.write("lx610.csv", ManualHd);
    const std::vector<std::string> tables{"model", "--name",  "LX", "--table",        fourThree, "--table-aspect",
                                          "4:3",   "--table", hd,   "--table-aspect", "16:9",    "--distance-unit",
                                          "m"};
    // Adds options to a copy of the shared words, so the calls don't affect one another.
    auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> args = tables;
        args.insert(args.end(), more.begin(), more.end());
        return args;
    };
    const Result text = run(with({"--offset-column", "above"}));
    ASSERT_EQ(text.status, 0) << text.out;
    EXPECT_NE(text.out.find("\nconvention: The tables' offsets fit \"lens centre above the image's bottom edge\" and "
                            "not the other convention.\nline  table  size   end  manual  computed  difference      %  "
                            "manual offset  computed offset  offset difference\n2       4:3    60  WIDE   1.890"),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("\n5      16:9   120  WIDE   4.140     4.135      -0.005  -0.13          0.149            "
                            "0.150             +0.001\n"),
              std::string::npos)
        << text.out;
    const Result json = run(with({"--offset-column", "above", "--json"}));
    ASSERT_EQ(json.status, 0) << json.out;
    // With two tables each row carries its ratio, since the sizes alone would be ambiguous; the
    // single table at the end of this test has rows without it.
    EXPECT_NE(json.out.find("\"convention\": {\"chosen\": \"above\", \"fits\": true, \"otherFits\": false}, "
                            "\"rows\": [{\"aspect\": \"4:3\", \"size\": 60.0, \"end\": \"wide\""),
              std::string::npos)
        << json.out;
    EXPECT_NE(json.out.find("\"offset\": {\"published\": 0.183, \"computed\": 0.18"), std::string::npos);

    const Result wrong = run(with({"--offset-column", "below", "--folder", m_dir.path(), "--add"}), true);
    // The command line is complete, so the wrong convention is status 1 and not a usage error. The
    // message names the option that would fit, and in spite of --add nothing is written.
    EXPECT_EQ(wrong.status, 1);
    EXPECT_NE(wrong.out.find("they fit \"lens centre above the image's bottom edge\" (--offset-column above)"),
              std::string::npos)
        << wrong.out;
    EXPECT_EQ(m_dir.read("ModelInfo.ini"), TestCatalogue);

    // An offset column, or percentages, without their convention; a table without its ratio.
    const Result none = run(tables, true);
    // Leaving the convention out altogether is a usage error, because the numbers in the column
    // can't be understood without it.
    EXPECT_EQ(none.status, 2);
    EXPECT_NE(none.out.find("needs --offset-column above (the lens centre's height above the image's bottom edge) or "
                            "--offset-column below"),
              std::string::npos)
        << none.out;
    EXPECT_EQ(run({"model", "--name", "N", "--wide-throw", "2", "--min-diagonal", "40", "--max-diagonal", "80",
                   "--offset-percent", "10"},
                  true)
                  .status,
              2);
    EXPECT_EQ(run({"model", "--name", "N", "--table", hd, "--table-aspect", "16:9", "--table", fourThree,
                   "--distance-unit", "m", "--offset-column", "above"},
                  true)
                  .status,
              2);
    // Without offsets a single table's JSON gives each row a null offset and no convention.
    const Result plain = run({"model", "--name", "N", "--table", m_dir.write("plain.csv", "60,2.06\n80,2.75\n"),
                              "--table-aspect", "16:9", "--distance-unit", "m", "--json"});
    // A table without a header and without offsets is accepted; its columns are size and WIDE
    // distance.
    EXPECT_NE(plain.out.find("\"convention\": null, \"rows\": [{\"size\": 60.0,"), std::string::npos) << plain.out;
    EXPECT_NE(plain.out.find("\"offset\": null}"), std::string::npos) << plain.out;
}

TEST_F(ProjcalcTest, ModelInputThatMakesNoModelExitsOneAndLeavesTheCatalogue) {
    // The header and 10001 rows, separated by spaces. The rows themselves are in order, with
    // positive and growing sizes and distances.
    std::string huge = "size wide\n";
    for (int i = 0; i <= 10000; ++i) huge += std::to_string(40 + i) + " " + std::to_string(50 + i) + "\n";
    struct BadTableCase {
        const char* what;
        std::string table;
        std::string name;
    };
    // A line needs two different sizes, so one row or two equal ones can't be fitted. The last
    // field is the model's name: two of the tables are good, and there the name is at fault, one
    // already being in the catalogue and the other holding a comma. In "1oo" the zeros are
    // letters.
    const BadTableCase cases[] = {
        {"one row", "100,120\n", "New"},
        {"equal sizes", "100,120\n100,130\n", "New"},
        {"a negative distance", "80,-96\n100,120\n", "New"},
        {"a zero distance", "80,0\n100,120\n", "New"},
        {"TELE shorter than WIDE", "80,96,90\n100,120,150\n", "New"},
        {"a duplicate name", "80,96\n100,120\n", "Both"},
        {"a comma in the name", "80,96\n100,120\n", "A,B"},
        {"not numbers", "size,wide\n80,96\n100,1oo\n", "New"},
        {"a huge table", huge, "New"},
    };
    for (const BadTableCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string table = m_dir.write("bad.csv", c.table);
        const Result r = run(
            {"model", "--name", c.name, "--table", table, "--table-aspect", "4:3", "--distance-unit", "in", "--add"},
            true);
        // The options are right and the contents are not, hence status 1 with a reason.
        EXPECT_EQ(r.status, 1) << r.out;
        EXPECT_EQ(r.out.rfind("projcalc: ", 0), 0u) << r.out;
        EXPECT_EQ(m_dir.read("ModelInfo.ini"), TestCatalogue);
        // No backup and no work file either: the model is refused before any writing begins.
        EXPECT_FALSE(m_dir.exists("OLD.ini"));
        EXPECT_FALSE(m_dir.exists("~tmp.ini"));
    }
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"model", "--table", "t.csv", "--table-aspect", "4:3", "--distance-unit", "m"},
             {"model", "--name", "N", "--wide-throw", "2", "--table", "t.csv"},
             {"model", "--name", "N", "--table", "t.csv", "--distance-unit", "m"},
             {"model", "--name", "N", "--table", "t.csv", "--table-aspect", "4:3", "--distance-unit", "yd"},
             {"model", "--name", "N", "--wide-throw", "2", "--min-diagonal", "40"},
             {"model", "--name", "N", "--wide-throw", "x", "--min-diagonal", "40", "--max-diagonal", "80"},
             {"model", "--name", "N", "--wide-throw", "2", "--min-diagonal", "40", "--max-diagonal", "80",
              "--offset-column", "left"},
             {"model", "--name", "N", "--wide-throw", "2", "--min-diagonal", "40", "--max-diagonal", "80",
              "--size-unit", "m"},
             {"model", "--name", "N", "--name", "M"},
             {"model", "--bogus"}}) {
        // These fail by their options alone: a missing name, ratio, unit or limit, two ways of
        // giving the throw at once, a repeated name, or a value outside its list. The status must
        // be 2, although t.csv isn't created by this test.
        const Result r = run(args, true);
        EXPECT_EQ(r.status, 2) << args[1] << r.out;
        EXPECT_EQ(r.out.rfind("projcalc: ", 0), 0u) << r.out;
    }
}

TEST_F(ProjcalcTest, AddStartsACatalogueThatHasNoModelsOrNoFileYet) {
    // A model with only a WIDE ratio. Its slope is 1 / (1.5 x 0.8) = 0.833333, the 0.8 being the
    // width of a 4 : 3 image over its diagonal.
    const std::vector<std::string> ratio{"model",          "--name", "First",          "--wide-throw", "1.5",
                                         "--min-diagonal", "40",     "--max-diagonal", "200",          "--add"};
    m_dir.write("ModelInfo.ini", "My header\r\n");
    ASSERT_EQ(run(ratio).status, 0);
    // The user's own header is kept as it is. The TELE limits and slope are written as zeros,
    // since no TELE ratio was given.
    EXPECT_EQ(m_dir.read("ModelInfo.ini"), "My header\r\nFirst,40,200,0,0,0.833333,0,0,0,0,0,0,0\r\n");
    std::remove(m_dir.file("ModelInfo.ini").c_str());
    // A missing catalogue stops a calculation with error 53, but here it's created, and with the
    // standard header, because there is no older one to keep.
    ASSERT_EQ(run(ratio).status, 0);
    EXPECT_EQ(m_dir.read("ModelInfo.ini").rfind("ModelName,WideMinDiagonal,", 0), 0u);
    EXPECT_NE(m_dir.read("ModelInfo.ini").find("\r\nFirst,40,200,"), std::string::npos);
}

}  // namespace
}  // namespace pdc::testing
