/*
 * Checks the table that compares all models of the catalogue at one screen, mostly by holding its
 * cells against what the main window shows for the same input. A table is a snapshot: it is built
 * from the loaded models, the screen in the logic's state, the language texts, an optional
 * distance range and the room settings, so it has to be built again after a change. From it come
 * the CSV text and the sorted row order. The remaining tests go the other way, from a compared row
 * back into the window, and count how often the window reports new results.
 */
#include "behaviour/compare_table.h"
#include "behaviour/print_details.h"
#include "support/logic_fixture.h"

namespace pdc::testing {
namespace {

class CompareModelsTest : public StartedLogicTest {
protected:
    void SetUp() override {
        StartedLogicTest::SetUp();
        // Set after the base class has started the logic, so the results of that start aren't
        // counted and a single change in a test reads as 1.
        m_logic->setResultsListener([this] { ++m_refreshes; });
    }
    // Reads the state at the moment of the call and uses the default room settings. Tests that
    // need a gain or ambient light call buildCompareTable themselves.
    CompareTable table(std::optional<DistanceRange> range = std::nullopt) const {
        return buildCompareTable(m_logic->table(), comparedScreenOf(m_logic->state()), m_logic->texts(), range);
    }
    // Keeps only the shown text of each cell and drops the sort keys and the CSV fields, so a
    // whole row can be compared in one check.
    static std::vector<std::string> texts(const CompareRow& r) {
        std::vector<std::string> out;
        for (const CompareCell& c : r.cells) out.push_back(c.text);
        return out;
    }
    int m_refreshes = 0;
};

using Cells = std::vector<std::string>;

TEST_F(CompareModelsTest, EveryModelHasItsRowWithTheMainWindowsFigures) {
    type(Box::Diagonal, "100");
    const CompareTable t = table();
    ASSERT_EQ(t.rows.size(), 5u);
    EXPECT_EQ(t.headers, (Cells{"Model", "WIDE distance in", "WIDE offset in", "WIDE throw ratio", "TELE distance in",
                                "TELE offset in", "TELE throw ratio", "distances in", "fits the range", "brightness fL",
                                "contrast"}));
    // The WIDE figures are taken from the window itself, the others are written out. At 100 inches
    // and 4 : 3 the screen is 80 x 60, so the throw ratios are 200 / 80 = 2.50 and 250 / 80 =
    // 3.125, shown as 3.12. Two offsets joined by " ~ " share one cell.
    EXPECT_EQ(texts(t.rows[BothRow]), (Cells{"Both", m_view.values[Box::Distance], m_view.offsets[0], "2.50", "250",
                                             "15.0 ~ 21.0", "3.12", "200.0 - 250.0", "", "unknown", ""}));
    const std::string out = "out of range";
    // A zoom end the model doesn't have makes three cells out of range, while the span shrinks to
    // the single distance of the other end. Brightness is unknown rather than out of range,
    // because the model can make the screen.
    EXPECT_EQ(texts(t.rows[WideOnlyRow]),
              (Cells{"WideOnly", "200", "30.0", "2.50", out, out, out, "200.0", "", "unknown", ""}));
    EXPECT_EQ(texts(t.rows[ZeroSlopeRow])[columnOf(compare_keys::WideDistance)], out);
    EXPECT_EQ(texts(t.rows[ZeroSlopeRow])[columnOf(compare_keys::TeleDistance)], "250");
    // With neither end usable, brightness reads out of range and no longer unknown: whether the
    // model can make the screen is decided before its lumens matter.
    EXPECT_EQ(texts(t.rows[NoEndsRow]), (Cells{"NoEnds", out, out, out, out, out, out, out, "", out, out}));
    EXPECT_EQ(t.rows[NoEndsRow].cells[columnOf(compare_keys::WideDistance)].sortKey, OutOfRangeSortKey);
}

// At each precision the distance and offset cells show what the boxes show at that end, and the
// spans and the CSV's figures have one decimal, or two at two decimals.
TEST_F(CompareModelsTest, TheTableFollowsThePrecisionAsTheBoxesDo) {
    struct Case {
        Precision precision;
        const char* wideDistance;
        std::size_t decimals;
        const char* screen;
    };
    m_logic->optionClicked(Unit::Feet);
    for (const Case& c : {Case{Precision::Whole, "18", 1, "Screen: 9.0 ft diagonal, 4 : 3"},
                          Case{Precision::OneDecimal, "16.6", 1, "Screen: 8.3 ft diagonal, 4 : 3"},
                          Case{Precision::TwoDecimals, "16.50", 2, "Screen: 8.25 ft diagonal, 4 : 3"}}) {
        SCOPED_TRACE(numberOf(c.precision));
        // The precision must be chosen before the diagonal is typed, since the entry is taken at
        // the precision in force. The same 8.25 becomes 9, 8.3 or 8.25 feet, and the WIDE distance
        // is twice that: 18, 16.6 or 16.50.
        m_logic->send(command::ChoosePrecision{c.precision});
        type(Box::Diagonal, "8.25");
        const CompareTable t = table();
        const auto& cells = t.rows[BothRow].cells;
        EXPECT_EQ(cells[columnOf(compare_keys::WideDistance)].text, c.wideDistance);
        EXPECT_EQ(cells[columnOf(compare_keys::WideDistance)].text, m_view.values[Box::Distance]);
        EXPECT_EQ(cells[columnOf(compare_keys::WideOffset)].text, m_view.offsets[0]);
        // The window shows one zoom end at a time, so it is switched to TELE for this comparison
        // and back to WIDE for the next round. The cells read above belong to a table built
        // earlier and don't change with it.
        m_logic->optionClicked(ZoomEnd::Tele);
        EXPECT_EQ(table().rows[BothRow].cells[columnOf(compare_keys::TeleDistance)].text, m_view.values[Box::Distance]);
        m_logic->optionClicked(ZoomEnd::Wide);
        // Counts the digits after the point: "16.50" has 5 characters with the point at index 2,
        // so 5 - 2 - 1 = 2.
        for (const std::string& field : cells[columnOf(compare_keys::Span)].fields)
            EXPECT_EQ(field.size() - field.find('.') - 1, c.decimals) << field;
        EXPECT_EQ(t.context[0][1].size() - t.context[0][1].find('.') - 1, c.decimals) << t.context[0][1];
        EXPECT_EQ(comparedScreenText(m_logic->state(), m_logic->texts()), c.screen);
    }
}

TEST_F(CompareModelsTest, TheRangeMarksTheModelsWhoseSpanMeetsIt) {
    type(Box::Diagonal, "100");
    // Spans: Both 200-250, WideOnly 200, TeleOnly 250, ZeroSlope 250, NoEnds none.
    struct Case {
        DistanceRange range;
        std::vector<bool> fits;
    };
    // Both ends of the range count as inside: 250-400 takes a span that ends at exactly 250, and
    // 100-200 one that starts at 200. 201-249 lies within the span of Both and touches neither
    // end, and still fits. 0-199 misses by one inch.
    for (const Case& c :
         {Case{{250, 400}, {true, false, true, true, false}}, Case{{201, 249}, {true, false, false, false, false}},
          Case{{100, 200}, {true, true, false, false, false}}, Case{{0, 199}, {false, false, false, false, false}}}) {
        const CompareTable t = table(c.range);
        for (std::size_t i = 0; i < t.rows.size(); ++i) {
            EXPECT_EQ(t.rows[i].fits, c.fits[i]) << c.range.from << "-" << c.range.to << " row " << i;
            EXPECT_EQ(t.rows[i].cells[columnOf(compare_keys::Fits)].text, c.fits[i] ? "yes" : "");
        }
    }
}

// The CSV says what its figures are for: the screen, the room and the range first, a name and a
// value a line; then each figure once, from the exact value, in a field of its own; a figure that
// is not there stays empty, and "fits the range" says nothing without a range.
TEST_F(CompareModelsTest, CsvNamesItsInputsAndKeepsEachNumberInAFieldOfItsOwn) {
    type(Box::Diagonal, "100");
    // The rows come out in the order of the list passed in, not of the table: WideOnly is written
    // before Both although it follows it in the catalogue. This is how a sorted view reaches the
    // CSV.
    const std::string csv = compareTableCsv(table(), {WideOnlyRow, BothRow, NoEndsRow});
    EXPECT_EQ(csv,
              "Screen diagonal in,100.0\r\n"
              "Aspect Ratio,4 : 3\r\n"
              "Units,in\r\n"
              "Screen gain,1\r\n"
              "Ambient light on the screen,no ambient light given\r\n"
              "Content,basic decision making\r\n"
              "minimum contrast : 1,15\r\n"
              "Distance range,no range\r\n"
              "\r\n"
              "Model,WIDE distance in,WIDE offset in,WIDE second offset in,WIDE throw ratio,TELE distance in,"
              "TELE offset in,TELE second offset in,TELE throw ratio,distances from in,distances to in,"
              "fits the range,brightness fL,contrast : 1,contrast meets the content's minimum\r\n"
              "WideOnly,200.0,30.0,,2.50,,,,,200.0,200.0,,,,\r\n"
              "Both,200.0,30.0,,2.50,250.0,15.0,21.0,3.12,200.0,250.0,,,,\r\n"
              "NoEnds,,,,,,,,,,,,,,\r\n");

    // In centimeters, a range and a lit room; the table's whole "510" is 508.0 exactly.
    m_dir.write("ModelInfo.ini", TestCatalogue + "Lit,40,300,40,250,0.5,0,0.4,0,0.5,0.25,0,0.35,,4000\r\n" +
                                     "Dim,40,300,40,250,0.5,0,0.4,0,0.5,0.25,0,0.35,,1000\r\n");
    // The logic has to start again to read the rewritten catalogue. The two added models follow
    // the five known ones, as rows 5 and 6.
    ASSERT_TRUE(start());
    type(Box::Diagonal, "100");
    m_logic->optionClicked(Unit::Centimeters);
    // The gain multiplies the brightness: 4000 lumens give 120 fL on this screen at gain 1 and 180
    // at 1.5, and 1000 lumens give 30 and 45.
    RoomSettings room;
    room.gain = 1.5;
    room.ambientLux = 50;
    const CompareTable cm = buildCompareTable(m_logic->table(), comparedScreenOf(m_logic->state()), m_logic->texts(),
                                              DistanceRange{500, 600}, room);
    EXPECT_EQ(cm.rows[BothRow].cells[columnOf(compare_keys::WideDistance)].text, "510");
    // The last column compares the contrast with the minimum of 15 named at the top of the CSV:
    // 26.83 meets it, 7.46 doesn't. Both has no lumens, so its three light fields stay empty
    // although its distances are there.
    EXPECT_EQ(compareTableCsv(cm, {BothRow, 5, 6}),
              "Screen diagonal cm,254.0\r\n"
              "Aspect Ratio,4 : 3\r\n"
              "Units,cm\r\n"
              "Screen gain,1.5\r\n"
              "Ambient light on the screen lux,50\r\n"
              "Content,basic decision making\r\n"
              "minimum contrast : 1,15\r\n"
              "Distance range from cm,500\r\n"
              "Distance range to cm,600\r\n"
              "\r\n"
              "Model,WIDE distance cm,WIDE offset cm,WIDE second offset cm,WIDE throw ratio,TELE distance cm,"
              "TELE offset cm,TELE second offset cm,TELE throw ratio,distances from cm,distances to cm,"
              "fits the range,brightness fL,contrast : 1,contrast meets the content's minimum\r\n"
              "Both,508.0,76.2,,2.50,635.0,38.1,53.3,3.12,508.0,635.0,yes,,,\r\n"
              "Lit,508.0,76.2,,2.50,635.0,38.1,53.3,3.12,508.0,635.0,yes,180.0,26.83,yes\r\n"
              "Dim,508.0,76.2,,2.50,635.0,38.1,53.3,3.12,508.0,635.0,yes,45.0,7.46,no\r\n");
    // A file keeps the mark that spreadsheets read UTF-8 by; the clipboard's text has none.
    EXPECT_EQ(compareCsvFile("a\r\n"),
              "\xEF\xBB\xBF"
              "a\r\n");
}

// The table and its screen line write the units as the language does; a CSV is data and keeps
// the units' symbols in every language.
TEST_F(CompareModelsTest, TheTableWritesUnitsInTheLanguageAndTheCsvKeepsTheirSymbols) {
    // The language file has to be in the data folder before the start, which is when the texts are
    // loaded.
    m_dir.write("Language.ini", readFile(std::string(PDC_DATA_DIR) + "/Language.de.ini"));
    ASSERT_TRUE(start());
    type(Box::Diagonal, "100");
    struct Case {
        Unit unit;
        const char* shown;
        const char* screen;
        const char* symbol;
    };
    // The same 100 inches in each unit, written with the decimal comma of the language: 100 / 12 =
    // 8.33 gives 8,3 feet, and 100 * 2.54 gives 254,0 cm.
    for (const Case& c : {Case{Unit::Inches, "Zoll", "Bild: 100,0 Zoll Diagonale, 4 : 3", "in"},
                          Case{Unit::Feet, "Fu\u00DF", "Bild: 8,3 Fu\u00DF Diagonale, 4 : 3", "ft"},
                          Case{Unit::Centimeters, "cm", "Bild: 254,0 cm Diagonale, 4 : 3", "cm"}}) {
        SCOPED_TRACE(c.symbol);
        m_logic->optionClicked(c.unit);
        const CompareTable t = table(DistanceRange{100, 200});
        const std::string shown = std::string(" ") + c.shown, symbol = std::string(" ") + c.symbol;
        EXPECT_EQ(t.headers[columnOf(compare_keys::WideDistance)], "Weitwinkel Abstand" + shown);
        EXPECT_EQ(t.headers[columnOf(compare_keys::Span)], "Abst\u00E4nde" + shown);
        EXPECT_EQ(comparedScreenText(m_logic->state(), m_logic->texts()), c.screen);
        // The CSV is made from the very table whose headers were just checked, so one table
        // carries both spellings of a unit.
        const std::string csv = compareTableCsv(t, {BothRow});
        EXPECT_NE(csv.find("Bild Diagonale" + symbol + ","), std::string::npos) << csv;
        EXPECT_NE(csv.find("Abstandsbereich von" + symbol + ",100"), std::string::npos) << csv;
        EXPECT_NE(csv.find(",Weitwinkel Abstand" + symbol + ",Weitwinkel Versatz" + symbol + ","), std::string::npos)
            << csv;
        EXPECT_NE(csv.find(",Abst\u00E4nde von" + symbol + ",Abst\u00E4nde bis" + symbol + ","), std::string::npos)
            << csv;
        // Centimeters are left out because their shown form and their symbol are the same text,
        // which the CSV rightly contains.
        if (c.unit != Unit::Centimeters) {
            EXPECT_EQ(csv.find(c.shown), std::string::npos) << csv;
        }
    }
}

TEST_F(CompareModelsTest, BrightnessColumnAtTheGainSortsByLuminance) {
    // The three models end up as rows 5, 6 and 7. Small stops at 90 inches at both ends, so 100
    // inches is beyond it even though its lumens are known.
    m_dir.write("ModelInfo.ini", TestCatalogue + "Dim,40,300,40,250,0.5,0,0.4,0,0.5,0.25,0,0.35,,1000\r\n" +
                                     "Bright,40,300,40,250,0.5,0,0.4,0,0.5,0.25,0,0.35,,4000\r\n" +
                                     "Small,40,90,40,90,0.5,0,0.4,0,0.5,0.25,0,0.35,,9000\r\n");
    ASSERT_TRUE(start());
    type(Box::Diagonal, "100");  // 80 x 60 inches: 1000 lumens give 30 fL at gain 1
    const std::size_t column = columnOf(compare_keys::Brightness);
    CompareTable t = table();
    ASSERT_EQ(t.headers[column], "brightness fL");
    // 80 x 60 inches are 33.33 square feet, so 1000 lumens give 30 fL and 4000 give 120.
    EXPECT_EQ(t.rows[5].cells[column].text, "30.0");
    EXPECT_EQ(t.rows[6].cells[column].text, "120.0");
    EXPECT_EQ(t.rows[7].cells[column].text, "out of range");  // the model cannot make this screen
    EXPECT_EQ(t.rows[BothRow].cells[column].text, "unknown");
    // Known values sort by size and unknown ones after them, so a model without lumens never
    // appears as the darkest.
    EXPECT_LT(t.rows[5].cells[column].sortKey, t.rows[6].cells[column].sortKey);
    EXPECT_LT(t.rows[6].cells[column].sortKey, t.rows[BothRow].cells[column].sortKey);
    RoomSettings room;
    room.gain = 1.5;
    t = buildCompareTable(m_logic->table(), comparedScreenOf(m_logic->state()), m_logic->texts(), std::nullopt, room);
    EXPECT_EQ(t.rows[5].cells[column].text, "45.0");
    EXPECT_EQ(t.rows[6].cells[column].sortKey, 180.0);

    // 3.0967 square metres in 50 lux: 1000 lumens give 7.46 : 1, 4000 give 26.83 : 1, which
    // meets basic decision making.
    const std::size_t contrast = columnOf(compare_keys::Contrast);
    EXPECT_EQ(t.rows[5].cells[contrast].text, "") << "no ambient light given";
    room.ambientLux = 50;
    t = buildCompareTable(m_logic->table(), comparedScreenOf(m_logic->state()), m_logic->texts(), std::nullopt, room);
    EXPECT_EQ(t.headers[contrast], "contrast");
    // 1000 lumens on 3.0967 square metres are 322.9 lux. With the 50 lux of the room added to
    // white, and alone on black, that is 372.9 / 50 = 7.46.
    EXPECT_EQ(t.rows[5].cells[contrast].text, "7.46 : 1");
    // The check mark is added only where the content's minimum of 15 is met, so the row above, at
    // 7.46, has none.
    EXPECT_EQ(t.rows[6].cells[contrast].text, "26.83 : 1 \u2713");
    EXPECT_EQ(t.rows[7].cells[contrast].text, "out of range");
    EXPECT_EQ(t.rows[BothRow].cells[contrast].text, "unknown");
    EXPECT_LT(t.rows[5].cells[contrast].sortKey, t.rows[6].cells[contrast].sortKey);
    room.gain = 3;  // cancels out
    // The gain raises the picture and the room light on the screen alike, so tripling it leaves
    // the ratio at 7.46 while the brightness would change.
    EXPECT_EQ(
        buildCompareTable(m_logic->table(), comparedScreenOf(m_logic->state()), m_logic->texts(), std::nullopt, room)
            .rows[5]
            .cells[contrast]
            .text,
        "7.46 : 1");
}

// The page's rows come in the order the window's sorted table shows: by the column's key, a model
// out of range last, ties in the catalogue's order; a key of no column keeps that order.
TEST_F(CompareModelsTest, RowsSortOnTheColumnOfAKey) {
    const CompareTable t = table();
    const std::size_t tele = columnOf(compare_keys::TeleDistance);
    EXPECT_LT(t.rows[TeleOnlyRow].cells[tele].sortKey, t.rows[BothRow].cells[tele].sortKey);  // both "250"
    // Turns row numbers back into model names, so that a wrong order can be read from the failure
    // message.
    const auto names = [&](const std::vector<int>& order) {
        Cells out;
        for (int i : order)
            out.push_back(t.rows[static_cast<std::size_t>(i)].cells[columnOf(compare_keys::Model)].text);
        return out;
    };
    // WideOnly and NoEnds have no TELE distance and so the same key; they come last and keep the
    // order they have in the catalogue.
    EXPECT_EQ(names(sortedRows(t, std::string(compare_keys::TeleDistance), false)),
              (Cells{"TeleOnly", "ZeroSlope", "Both", "WideOnly", "NoEnds"}));
    // The last argument turns the order round: the names run from Z to A.
    EXPECT_EQ(names(sortedRows(t, std::string(compare_keys::Model), true)),
              (Cells{"ZeroSlope", "WideOnly", "TeleOnly", "NoEnds", "Both"}));
    EXPECT_EQ(sortedRows(t, "", false), (std::vector<int>{0, 1, 2, 3, 4}));
}

// The second offset shows where the zoom end's factor is not 0, in the side view, the print and
// the compare alike. The compare's states come from no model selection, so a stored count of 0
// would give every end two offsets there.
TEST_F(CompareModelsTest, ASecondOffsetShowsWhereTheWindowAndThePrintShowIt) {
    // The last two numbers of a row are the factors of the second offset at WIDE and at TELE.
    // TeleTwo has 0 and 0.35, WideTwo 0.2 and 0, so each model shows a second offset at one end
    // only.
    m_dir.write("ModelInfo.ini",
                "Model\r\nTeleTwo,40,300,40,300,0.5,0,0.4,0,0.5,0.25,0,0.35\r\n"
                "WideTwo,40,300,40,300,0.5,0,0.4,0,0.5,0.25,0.2,0\r\n");
    ASSERT_TRUE(start());
    for (int row : {0, 1}) {
        m_logic->modelPicked(row);
        for (ZoomEnd zoom : {ZoomEnd::Wide, ZoomEnd::Tele}) {
            m_logic->optionClicked(zoom);
            type(Box::Diagonal, "100");
            // True for the first model at TELE and for the second at WIDE, false for the two other
            // combinations.
            const bool two = (row == 0) == (zoom == ZoomEnd::Tele);
            EXPECT_EQ(m_view.side.secondOffsetVisible, two) << row << " " << numberOf(zoom);
            // Positions in the row as the headers give them: 2 is the WIDE offset and 5 the TELE
            // offset.
            const std::size_t offsetColumn = zoom == ZoomEnd::Wide ? 2 : 5;
            EXPECT_EQ(texts(table().rows[static_cast<std::size_t>(row)])[offsetColumn], m_view.shownOffset());
            std::string printed;
            for (const DetailLine& l : printDetails(*m_logic, "1/1/2027")) {
                if (l.label == "Offset") printed = l.value;
            }
            // The separator " ~ " stands between two offsets, so its presence in the printed line
            // tells whether a second one was printed.
            EXPECT_EQ(printed.find(" ~ ") != std::string::npos, two) << printed;
        }
    }
}

TEST_F(CompareModelsTest, SavingCsvWritesTheFileWholeOrReportsWhyNot) {
    // The answers are used up in this order, one for each save: a cancelled dialog, a path that
    // can be written, and a path in a folder that doesn't exist.
    m_dialogs.fileAnswers = {"", m_dir.file("models.csv"), m_dir.file("no such folder/models.csv")};
    // An empty result means that nothing was saved. It is the same for a cancel and for a failure;
    // only the failure also shows a message.
    EXPECT_EQ(saveCompareCsv(m_dialogs, "a,b\r\n"), "");
    const SaveSuggestion suggestion{"Save CSV...", m_dir.path(), "room one models.csv"};
    EXPECT_EQ(saveCompareCsv(m_dialogs, "a,b\r\n", suggestion), m_dir.file("models.csv"));
    EXPECT_EQ(m_dialogs.suggestionsAsked.back().fileName, "room one models.csv");
    EXPECT_EQ(m_dialogs.suggestionsAsked.back().folder, m_dir.path());
    // The text passed in had no byte order mark. It is added on the way to the file, so callers
    // must not add one themselves.
    EXPECT_EQ(m_dir.read("models.csv"),
              "\xEF\xBB\xBF"
              "a,b\r\n");
    EXPECT_TRUE(m_dialogs.messages.empty());
    EXPECT_EQ(saveCompareCsv(m_dialogs, "a,b\r\n"), "");
    ASSERT_EQ(m_dialogs.messages.size(), 1u);
    EXPECT_EQ(m_dialogs.messages[0].icon, MessageIcon::Critical);
    EXPECT_EQ(m_dialogs.messages[0].text.rfind("Err : ", 0), 0u);

    // The suggested name is the calculation's, without its extension.
    EXPECT_EQ(compareCsvFileName("", m_logic->texts()), "Untitled models.csv");
    EXPECT_EQ(compareCsvFileName("/a/room one.cf", m_logic->texts()), "room one models.csv");
}

TEST_F(CompareModelsTest, PickingAComparedModelKeepsTheComparedScreenAtTheEndInRange) {
    // 260 inches: Both is in range at WIDE only (TELE up to 250), TeleOnly at TELE.
    type(Box::Diagonal, "260");
    // Taken from the state and not from the text in the box, so that the exact value is handed
    // over and compared without rounding.
    const double diagonal = m_logic->state().screenDiagonal;
    struct Case {
        int row;
        ZoomEnd zoom;
    };
    // The order matters, because each pick starts from the end the one before left. After TeleOnly
    // the zoom is at TELE, where Both stops at 250, so picking Both at 260 has to move it back to
    // WIDE.
    for (const Case c :
         {Case{TeleOnlyRow, ZoomEnd::Tele}, Case{BothRow, ZoomEnd::Wide}, Case{WideOnlyRow, ZoomEnd::Wide}}) {
        m_dialogs.messages.clear();
        m_refreshes = 0;
        m_logic->selectComparedModel(c.row, diagonal);
        EXPECT_TRUE(m_dialogs.messages.empty()) << c.row;
        EXPECT_EQ(m_logic->modelListIndex(), c.row);
        EXPECT_EQ(m_logic->state().zoomMode, c.zoom);
        EXPECT_EQ(m_logic->state().screenDiagonal, diagonal);
        EXPECT_EQ(m_view.values[Box::Diagonal], "260");
        // A pick may change the model and the zoom end together, yet listeners hear of it once and
        // never see a state halfway between.
        EXPECT_EQ(m_refreshes, 1);
    }
    // Leaving the diagonal box afterwards enters nothing new.
    m_logic->lostFocus(Box::Diagonal);
    EXPECT_EQ(m_logic->state().screenDiagonal, diagonal);
}

TEST_F(CompareModelsTest, TheTeleEndIsTakenWithoutAMessageWhenOnlyItFits) {
    m_dir.write(
        "ModelInfo.ini",
        "Model\r\nSmallWide,40,90,40,300,0.5,0,0.4,0,0.5,0.5,0,0\r\nBig,40,300,40,300,0.5,0,0.4,0,0.5,0.5,0,0\r\n");
    ASSERT_TRUE(start());
    // The other model is selected first, at WIDE, so the pick below has to change both the model
    // and the end. SmallWide reaches 90 inches at WIDE and 300 at TELE, so 100 fits only at TELE.
    m_logic->modelPicked(1);
    type(Box::Diagonal, "100");
    m_logic->selectComparedModel(0, 100);
    EXPECT_TRUE(m_dialogs.messages.empty());
    EXPECT_EQ(m_logic->state().zoomMode, ZoomEnd::Tele);
    // 100 inches divided by the TELE factor 0.4 is 250. At WIDE it would be 100 / 0.5 = 200, so
    // this figure also shows which end was used.
    EXPECT_EQ(m_logic->state().projectionDistance, 250);
    EXPECT_EQ(m_view.checked[static_cast<std::size_t>(OptionGroup::Zoom)], 1);
}

TEST_F(CompareModelsTest, AnyRatioAndAWidePanelGiveTheMainWindowsFigures) {
    m_dir.write("ModelInfo.ini",
                "Model\r\nPanel43,40,300,40,300,0.5,0,0.4,0,0.1,0.1,0,0\r\n"
                "Panel169,40,300,40,300,0.5,0,0.4,0,0.1,0.1,0,0.2,16:9\r\n");
    ASSERT_TRUE(start());
    // Two screens wider than 4 : 3, at 1.78 and 2.39, and one narrower, at 1.25. The models have
    // the same distance figures and differ in the panel, so a difference in distance comes from
    // the panel alone.
    for (const AspectTerms terms : {AspectTerms{16, 9}, AspectTerms{2.39, 1}, AspectTerms{5, 4}}) {
        m_logic->chooseAspect(terms);
        type(Box::Diagonal, "100");
        // Built before either row is picked, so the figures of both models are worked out without
        // selecting them. The loop below then picks each one and checks that the window arrives at
        // the same.
        const CompareTable t = table();
        const std::size_t distance = columnOf(compare_keys::WideDistance);
        const std::size_t offset = columnOf(compare_keys::WideOffset);
        // A screen wider than 4 : 3 fills the wide panel differently; 5 : 4 is the same on both.
        EXPECT_EQ(t.rows[0].cells[distance].sortKey != t.rows[1].cells[distance].sortKey, terms.ratio() > 4.0 / 3)
            << terms.width;
        for (int row : {0, 1}) {
            m_logic->selectComparedModel(row, m_logic->state().screenDiagonal);
            EXPECT_EQ(t.rows[static_cast<std::size_t>(row)].cells[distance].text, m_view.values[Box::Distance])
                << terms.width;
            // A cell can hold two offsets joined by " ~ ", so it is cut to the length of the
            // window's first offset and only that one is compared.
            EXPECT_EQ(t.rows[static_cast<std::size_t>(row)].cells[offset].text.substr(0, m_view.offsets[0].size()),
                      m_view.offsets[0]);
            // The sort key is the exact distance behind the rounded text, which is why it can be
            // compared with the state directly.
            EXPECT_DOUBLE_EQ(t.rows[static_cast<std::size_t>(row)].cells[distance].sortKey,
                             m_logic->state().projectionDistance);
        }
    }
}

TEST_F(CompareModelsTest, ItFollowsEveryChangeOfTheMainWindow) {
    m_logic->optionClicked(Unit::Centimeters);
    EXPECT_EQ(m_refreshes, 1);
    EXPECT_EQ(table().headers[columnOf(compare_keys::WideDistance)], "WIDE distance cm");
    m_logic->optionClicked(AspectOption::FiveFour);
    EXPECT_EQ(table().screen.aspect.width, 5);
    type(Box::Diagonal, "254");
    // The typed 254 is in centimeters, the unit chosen above, while the table keeps its screen in
    // inches: 254 / 2.54 = 100.
    EXPECT_DOUBLE_EQ(table().screen.inches, 100);
    // Only a lower bound: three changes were made, and one of them may report its results more
    // than once.
    EXPECT_GE(m_refreshes, 3);
}

TEST_F(CompareModelsTest, RestoringTheShippedCatalogueReplacesTheOneInUse) {
    TempDir program;
    // The folder is still empty here, so the first restore fails and must leave the current
    // catalogue in use. The folder is looked into at each restore, so the file written later is
    // found without setting the folder again.
    m_logic->setShippedFolder(program.path());
    m_logic->restoreShippedCatalogue();
    ASSERT_EQ(m_dialogs.messages.size(), 1u);
    EXPECT_EQ(m_dialogs.messages[0].text.rfind("Err : 53\r\n", 0), 0u);
    EXPECT_EQ(m_view.modelList.size(), 5u);

    program.write("ModelInfo.ini", "Model\r\nShipped,40,200,40,200,0.5,0,0.4,0,0.1,0.1,0,0\r\n");
    m_logic->restoreShippedCatalogue();
    EXPECT_EQ(m_view.modelList, std::vector<std::string>{"Shipped"});
    // The restore keeps the catalogue it replaces as the backup, just as a replacement by a chosen
    // file does.
    EXPECT_EQ(m_dir.read("OLD.ini"), TestCatalogue);
    EXPECT_EQ(m_dir.read("ModelInfo.ini"), program.read("ModelInfo.ini"));
    // Counts over the whole test: the failed restore reported no new results, the successful one
    // reported them once.
    EXPECT_EQ(m_refreshes, 1);
}

}  // namespace
}  // namespace pdc::testing
