/*
 * Follows the room settings from typed text to stored values, to Room.ini and to the tooltips.
 * editRoomField turns a text into a RoomEdit holding a room and a refusal, roomFieldText writes a
 * stored value back as text, and refusalText words the reason; the RoomEntry tests call these
 * directly, without a session. RoomFileTest goes through the logic's setRoom and setScreenGain,
 * which check the values and keep them in the file given to useRoomFile. TipsTest compares the
 * tooltips with the expected wording and with the list from figureLines. Lengths are held in
 * inches whatever unit they are typed in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "behaviour/room_entry.h"
#include "behaviour/room_texts.h"
#include "behaviour/value_tips.h"
#include "files/room_file.h"
#include "language/language_style.h"
#include "support/logic_fixture.h"

namespace pdc {
namespace {

using testing::StartedLogicTest;

// Distances are in inches, and std::nullopt means the seat is not given. Nothing is checked here,
// so a wrong order such as 200 and 100 can be built to test its refusal.
RoomSettings seated(std::optional<double> nearest, std::optional<double> farthest) {
    RoomSettings room;
    room.nearestSeat = nearest;
    room.farthestSeat = farthest;
    return room;
}

// The room starts with seats at 100 and 200 so that the order rule has something to clash with: 50
// as the farthest falls short of the nearest, and 250 as the nearest passes the farthest. A
// refused edit must hand back the room exactly as it was given.
TEST(RoomEntry, BadValuesAreRefusedWithTheirReasonAndChangeNothing) {
    const RoomSettings room = seated(100, 200);
    struct Case {
        RoomField field;
        const char* text;
        RoomRefusal refusal;
    };
    const Case cases[] = {
        {RoomField::AmbientLux, "-5", RoomRefusal::LuxOutOfRange},
        {RoomField::AmbientLux, "bright", RoomRefusal::NotANumber},
        {RoomField::NearestSeat, "-1", RoomRefusal::SeatNotPositive},
        {RoomField::NearestSeat, "0", RoomRefusal::SeatNotPositive},
        {RoomField::FarthestSeat, "50", RoomRefusal::FarthestNearerThanNearest},
        {RoomField::NearestSeat, "250", RoomRefusal::FarthestNearerThanNearest},
        {RoomField::FarthestSeat, "4 m", RoomRefusal::NotANumber},
        {RoomField::Gain, "", RoomRefusal::NotANumber},
        {RoomField::Gain, "0", RoomRefusal::GainOutOfRange},
        {RoomField::Gain, "1,3", RoomRefusal::NotANumber},
        {RoomField::ScreenBottom, "0", RoomRefusal::HeightOutOfRange},
        {RoomField::Ceiling, "3937.1", RoomRefusal::HeightOutOfRange},  // just over 100 m
        {RoomField::HeadHeight, "-50", RoomRefusal::HeightOutOfRange},
        {RoomField::Ceiling, "3 m", RoomRefusal::NotANumber},
    };
    const TextStore texts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const RoomEdit edit = editRoomField(room, c.field, c.text, Unit::Inches);
        EXPECT_EQ(edit.refusal, c.refusal);
        EXPECT_EQ(edit.room, room);
        EXPECT_FALSE(refusalText(edit.refusal, texts).empty());
    }
    EXPECT_EQ(refusalText(RoomRefusal::FarthestNearerThanNearest, texts),
              "The farthest seat can't be nearer than the nearest.");
}

TEST(RoomEntry, SeatsAreTypedInTheDisplayUnitAndAnEmptyBoxGivesNothing) {
    // 254 cm / 2.54 = 100 inches, and the spaces around the number are ignored.
    const RoomEdit cm = editRoomField(RoomSettings{}, RoomField::FarthestSeat, " 254 ", Unit::Centimeters);
    ASSERT_EQ(cm.refusal, RoomRefusal::None);
    EXPECT_DOUBLE_EQ(*cm.room.farthestSeat, 100);
    // 100 / 12 is written out at length rather than at a display precision, so that opening and
    // re-entering a box does not shift the stored distance noticeably.
    EXPECT_EQ(roomFieldText(cm.room, RoomField::FarthestSeat, Unit::Feet), "8.33333333333333");
    EXPECT_EQ(roomFieldText(cm.room, RoomField::FarthestSeat, Unit::Centimeters), "254");
    EXPECT_EQ(roomFieldText(cm.room, RoomField::NearestSeat, Unit::Inches), "");

    // An empty text clears this seat alone and leaves the other at 200. The gain differs: it has
    // no "not given" state here, and an empty text is refused as not a number.
    const RoomEdit cleared = editRoomField(seated(100, 200), RoomField::NearestSeat, "", Unit::Inches);
    EXPECT_EQ(cleared.refusal, RoomRefusal::None);
    EXPECT_EQ(cleared.room, seated(std::nullopt, 200));
    RoomSettings lit;
    lit.ambientLux = 300;
    // Spaces alone count as empty. The light was the only value set, so clearing it gives a
    // default room again.
    EXPECT_EQ(editRoomField(lit, RoomField::AmbientLux, "  ", Unit::Inches).room, RoomSettings{});
    // Lux is no length: 300 stays 300 although the display unit is feet.
    EXPECT_EQ(editRoomField(RoomSettings{}, RoomField::AmbientLux, "300", Unit::Feet).room, lit);

    // Heights likewise: 100 m is the most, typed in the display unit.
    const RoomEdit ceiling = editRoomField(RoomSettings{}, RoomField::Ceiling, "10000", Unit::Centimeters);
    ASSERT_EQ(ceiling.refusal, RoomRefusal::None);
    // 10000 cm is exactly 100 m, so the upper limit itself is allowed and the conversion to inches
    // must not push it over.
    EXPECT_DOUBLE_EQ(*ceiling.room.ceiling, MaxMountHeight);
    EXPECT_EQ(roomFieldText(ceiling.room, RoomField::Ceiling, Unit::Centimeters), "10000");
    EXPECT_EQ(editRoomField(ceiling.room, RoomField::Ceiling, "", Unit::Inches).room, RoomSettings{});
}

// The light is a count of lux: the language's thousands' separator groups, a lone one that the
// other way of writing reads as a decimal point is refused with both readings.
TEST(RoomEntry, TheLightReadsTheLanguagesThousandsSeparators) {
    // The first member chooses the decimal comma. German leaves the second at its default and
    // still groups with a period, as the 1.000 case shows.
    const NumberStyle english{}, german{true, {}}, french{true, " "};
    struct Case {
        const char* text;
        NumberStyle numbers;
        std::optional<double> lux;
        const char* refusal;
    };
    // For the light, the language's own grouping mark wins: "1,000" in English is 1000. Its
    // decimal mark before exactly three digits is refused, since the other way of writing would
    // group there; "2,5" has one digit after the comma and leaves no doubt.
    const Case cases[] = {
        {"1,000", english, 1000, ""},
        {"1.000", german, 1000, ""},
        {"1\u202f000", french, 1000, ""},
        {"12,500.5", english, 12500.5, ""},
        {"2,5", german, 2.5, ""},
        {"1.000", english, std::nullopt, "\"1.000\" is ambiguous: it may be 1000 or 1."},
        {"1,500", german, std::nullopt, "\"1,500\" is ambiguous: it may be 1500 or 1,5."},
    };
    const TextStore texts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const RoomEdit edit = editRoomField(RoomSettings{}, RoomField::AmbientLux, c.text, Unit::Inches, c.numbers);
        EXPECT_EQ(edit.room.ambientLux, c.lux);
        // Given the whole edit, refusalText can quote the typed text and both readings, written
        // with the language's decimal mark. For an accepted edit it returns an empty text.
        EXPECT_EQ(refusalText(edit, texts), c.refusal);
    }
}

// Seats and heights are lengths, read as the model form reads a measure: grouped thousands, the
// language's decimal comma, and a lone separator before three digits that may be a decimal point
// refused with both readings; the gain reads no grouping.
TEST(RoomEntry, SeatsAndHeightsReadTheLanguagesThousandsSeparators) {
    const NumberStyle english{}, german{true, {}}, french{true, " "};
    struct Case {
        RoomField field;
        const char* text;
        NumberStyle numbers;
        std::optional<double> centimeters;
        const char* refusal;
    };
    // A lone separator before three digits is settled the opposite way from the light: the decimal
    // mark wins, so English "1.500" is 1.5, and the grouping mark is refused. Two different
    // separators leave no doubt, as in "1.200,5". English "1,2" fits neither grouping nor decimals
    // and is not a number, while German "10.001,5" reads as 10001.5 cm and only then fails the 100
    // m limit.
    const Case cases[] = {
        {RoomField::FarthestSeat, "1,200.5", english, 1200.5, ""},
        {RoomField::FarthestSeat, "1.200,5", german, 1200.5, ""},
        {RoomField::FarthestSeat, "1 200,5", french, 1200.5, ""},
        {RoomField::NearestSeat, "2,413", german, 2.413, ""},
        {RoomField::NearestSeat, "1.500", english, 1.5, ""},
        {RoomField::Ceiling, "1,500", english, std::nullopt, "\"1,500\" is ambiguous: it may be 1500 or 1.5."},
        {RoomField::ScreenBottom, "1.500", german, std::nullopt, "\"1.500\" is ambiguous: it may be 1500 or 1,5."},
        {RoomField::HeadHeight, "1,2", english, std::nullopt, "Type a number, with a period for decimals."},
        {RoomField::Ceiling, "10.001,5", german, std::nullopt, "A height must be above 0 and at most 100 m."},
    };
    const TextStore texts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const RoomEdit edit = editRoomField(RoomSettings{}, c.field, c.text, Unit::Centimeters, c.numbers);
        EXPECT_EQ(refusalText(edit, texts), c.refusal);
        // Picks the value the case edited. The last branch takes every remaining field as the head
        // height, so a case for another field needs its own branch.
        const std::optional<double> inches = c.field == RoomField::FarthestSeat   ? edit.room.farthestSeat
                                             : c.field == RoomField::NearestSeat  ? edit.room.nearestSeat
                                             : c.field == RoomField::Ceiling      ? edit.room.ceiling
                                             : c.field == RoomField::ScreenBottom ? edit.room.screenBottom
                                                                                  : edit.room.headHeight;
        // Stops the test before the dereferences below if just one side has a value.
        ASSERT_EQ(inches.has_value(), c.centimeters.has_value());
        if (inches) {
            // The value went to inches and back, so it may differ from the typed one in its last
            // bits.
            EXPECT_NEAR(*inches * CentimetersPerInch, *c.centimeters, 1e-9);
        }
    }
    // With grouping this would read as 1300; the gain takes the comma as an error instead.
    EXPECT_EQ(editRoomField(RoomSettings{}, RoomField::Gain, "1,300", Unit::Inches).refusal, RoomRefusal::NotANumber);
}

// Less than starlight is a dark room, as 0 lux is; a tiny figure is written out, never with an exponent.
TEST(RoomEntry, LightBelowAThousandthOfALuxIsNoneAndNoFigureHasAnExponent) {
    const TextStore texts;
    for (const char* dark : {"1e-310", "0.0009"}) {
        const RoomEdit edit = editRoomField(RoomSettings{}, RoomField::AmbientLux, dark, Unit::Inches);
        ASSERT_EQ(edit.refusal, RoomRefusal::None);
        // The light is stored as a given 0, not as "not given", which is what an empty box would
        // leave.
        EXPECT_EQ(edit.room.ambientLux, 0.0) << dark;
        EXPECT_EQ(roomFieldText(edit.room, RoomField::AmbientLux, Unit::Inches), "0");
        // Passes the raw tiny light, not the 0 the entry stored, because a light that never went
        // through editRoomField must give no needed lumens either.
        EXPECT_FALSE(contrastFigures(3600, 2.7, std::strtod(dark, nullptr), DefaultContent).lumensNeeded) << dark;
    }
    // The limit itself still counts as light, so a contrast is worked out for it.
    EXPECT_TRUE(contrastFigures(3600, 2.7, MinAmbientLux, DefaultContent).contrast);

    // The fields are set directly, since typing 1e-310 would already have turned it into 0.
    RoomSettings tiny = seated(1e-5, std::nullopt);
    tiny.gain = 1e-20;
    tiny.ambientLux = 1e-310;  // a file of an earlier version may hold it
    EXPECT_EQ(roomFieldText(tiny, RoomField::Gain, Unit::Inches), "0.00000000000000000001");
    EXPECT_EQ(roomFieldText(tiny, RoomField::NearestSeat, Unit::Inches), "0.00001");
    // The summary treats the tiny light as none given, while the tiny gain is written in full.
    EXPECT_EQ(roomSummary(tiny, texts),
              "Screen gain 0.00000000000000000001, no ambient light given, basic decision making");
}

class RoomFileTest : public StartedLogicTest {
protected:
    // The same path that the tests write and read by hand as "user/Room.ini", so a session begun
    // with start() can find what the one before it left.
    std::string roomFile() const { return m_dir.file("user/Room.ini"); }
};

// Reading, repeating a value and being refused must all leave the file alone; only an accepted
// change writes it.
TEST_F(RoomFileTest, TheRoomIsKeptAndWrittenOnlyWhenAValueChanges) {
    m_logic->useRoomFile(roomFile());
    EXPECT_EQ(m_logic->room(), RoomSettings{});
    EXPECT_FALSE(std::filesystem::exists(roomFile())) << "reading writes nothing";

    RoomSettings room;
    room.ambientLux = 300;
    room.content = ViewingContent::Analytical;
    ASSERT_TRUE(m_logic->setRoom(room));
    EXPECT_EQ(readRoomFile(roomFile()), room);

    // The same values again, or refused ones, leave the file as it is.
    m_dir.write("user/Room.ini", "written by hand\r\n");
    // True means the room was accepted, not that anything was written. The hand-written line
    // serves as a marker: any write in the next four calls would replace it.
    EXPECT_TRUE(m_logic->setRoom(room));
    RoomSettings bad = room;
    bad.ambientLux = -1;
    EXPECT_FALSE(m_logic->setRoom(bad));
    bad = seated(200, 100);
    EXPECT_FALSE(m_logic->setRoom(bad));
    EXPECT_FALSE(m_logic->setScreenGain(0));
    EXPECT_EQ(m_logic->room(), room);
    EXPECT_EQ(m_dir.read("user/Room.ini"), "written by hand\r\n");

    // A new session reads it back.
    ASSERT_TRUE(m_logic->setScreenGain(1.3));
    ASSERT_TRUE(start());
    EXPECT_EQ(m_logic->room(), RoomSettings{}) << "a session without a room file starts with the defaults";
    m_logic->useRoomFile(roomFile());
    room.gain = 1.3;
    EXPECT_EQ(m_logic->room(), room);
    EXPECT_TRUE(m_dialogs.messages.empty());
}

TEST_F(RoomFileTest, ABrokenFileStartsWithTheDefaultsAndIsLeftUntilAValueChanges) {
    // One good line among three bad ones: a gain that is no number, control bytes and a negative
    // seat. Lines are judged one by one, so the light of 250 is kept and the rest stay at their
    // defaults.
    const std::string broken = "gain=oops\r\nambientLux=250\r\n\x01\x02\r\nfarthestSeat=-3\r\n";
    std::filesystem::create_directories(m_dir.file("user"));
    m_dir.write("user/Room.ini", broken);
    m_logic->useRoomFile(roomFile());
    RoomSettings expected;
    expected.ambientLux = 250;
    EXPECT_EQ(m_logic->room(), expected);
    // Changing the unit or the model is no change of the room, so it must not trigger a write.
    m_logic->optionClicked(Unit::Centimeters);
    m_logic->modelPicked(1);
    EXPECT_EQ(m_dir.read("user/Room.ini"), broken);
    ASSERT_TRUE(m_logic->setScreenGain(0.8));
    // The first accepted change replaces the file entirely. The unreadable lines are gone, a seat
    // that is not given gets no line, and the content is written even at its default.
    EXPECT_EQ(m_dir.read("user/Room.ini"), "gain=0.8\r\nambientLux=250\r\ncontent=basic\r\n");
}

TEST_F(RoomFileTest, AFileThatCantBeWrittenIsSaidOnceAndTheValuesStillHold) {
    // A folder can't be opened for writing as a file, so each attempt to save fails.
    std::filesystem::create_directories(roomFile());  // a folder in the file's place
    m_logic->useRoomFile(roomFile());
    ASSERT_TRUE(m_logic->setScreenGain(1.1));
    // This save fails too, but only the first failure is reported, hence the single message; the
    // gain of 1.2 still holds in the session.
    ASSERT_TRUE(m_logic->setScreenGain(1.2));
    EXPECT_EQ(m_logic->screenGain(), 1.2);
    ASSERT_EQ(m_dialogs.messages.size(), 1u);
    EXPECT_EQ(m_dialogs.messages[0].icon, MessageIcon::Critical);
    EXPECT_NE(m_dialogs.messages[0].text.find("Err : "), std::string::npos);
}

// A fixed lens makes one size at a distance, not a smallest and a largest; the tooltips write the
// units as the language does, with its decimal comma.
class TipsTest : public StartedLogicTest {};

// With both ends, the lens stands where WIDE makes 100 inches, and at that distance TELE makes the
// smaller 80.
TEST_F(TipsTest, AFixedLensSaysItsOneSizeAndTheUnitsAreTheLanguages) {
    struct Case {
        int row;
        const char* sizes;
    };
    for (const Case& c :
         {Case{testing::WideOnlyRow, "Screens at this distance: 100.0 inches"},
          Case{testing::TeleOnlyRow, "Screens at this distance: 100.0 inches"},
          Case{testing::BothRow, "Screens at this distance: smallest 80.0 inches, largest 100.0 inches"}}) {
        m_logic->modelPicked(c.row);
        type(Box::Diagonal, "100");
        const std::string tip = valueTips(*m_logic, numberStyleOf(m_logic->texts())).boxes[Box::Distance];
        // The sizes are the tip's last line. Without any line break rfind gives npos, npos + 1
        // wraps to 0, and the whole tip is compared.
        EXPECT_EQ(tip.substr(tip.rfind('\n') + 1), c.sizes) << c.row;
    }
    m_dir.write("Language.ini", testing::readFile(testing::shippedFile("Language.de.ini")));
    // The language file takes effect in a new session, so the diagonal has to be typed again.
    ASSERT_TRUE(start());
    type(Box::Diagonal, "100");
    const std::string width = valueTips(*m_logic, numberStyleOf(m_logic->texts())).boxes[Box::Width];
    // rfind from position 0 tests for a prefix. A 100-inch diagonal at 4 : 3 is 80 inches wide:
    // 6.7 feet, or 6 feet 8 inches, or 203.2 cm.
    EXPECT_EQ(width.rfind("80,0 Zoll\n6,7 Fu\u00DF (6 Fu\u00DF 8,0 Zoll)\n203,2 cm\n", 0), 0u) << width;
}

// The panel that lists the tips' figures for those no hover reaches: the distance tip's throw
// ratio, and each figure a tip gives under a label ("label: figure..."), by the same label and
// with the same first number, in German as in English.
TEST_F(TipsTest, TheFiguresListWhatTheTipsSay) {
    // Takes the first run of digits, periods and commas, so "80,0" and "80.0" both stay whole. A
    // text without digits gives an empty string, and a sign is not included.
    auto firstNumber = [](const std::string& text) {
        const std::size_t at = text.find_first_of("0123456789");
        return at == std::string::npos ? std::string()
                                       : text.substr(at, text.find_first_not_of("0123456789.,", at) - at);
    };
    for (const char* language : {"Language.ini", "Language.de.ini"}) {
        SCOPED_TRACE(language);
        m_dir.write("Language.ini", testing::readFile(std::string(PDC_DATA_DIR) + "/" + language));
        ASSERT_TRUE(start());
        m_logic->modelPicked(testing::BothRow);
        type(Box::Diagonal, "100");
        const std::vector<DetailLine> figures = figureLines(*m_logic);
        const ValueTips tips = valueTips(*m_logic, numberStyleOf(m_logic->texts()));
        ASSERT_FALSE(figures.empty());
        EXPECT_EQ(figures[0].label, m_logic->texts().text(ThrowRatioTip));
        // The throw ratio stands in the tip without a colon after its label, so the loop below
        // would pass over it.
        EXPECT_NE(tips.boxes[Box::Distance].find(figures[0].label + " " + figures[0].value), std::string::npos);
        int labelled = 0;
        for (const std::string& tip : tips.boxes) {
            for (std::size_t at = 0, end = 0; at < tip.size(); at = end + 1) {
                // The last line has no line break: find gives npos and min cuts it to the tip's
                // size, after which at passes the end and the loop stops.
                end = std::min(tip.find('\n', at), tip.size());
                const std::string line = tip.substr(at, end - at);
                const std::size_t colon = line.find(": ");
                // Skips lines without a label. A space before the colon marks a ratio such as "4 :
                // 3", not a label.
                if (colon == std::string::npos || colon == 0 || line[colon - 1] == ' ') continue;
                ++labelled;
                const std::string label = line.substr(0, colon);
                const auto listed =
                    std::find_if(figures.begin(), figures.end(), [&](const DetailLine& f) { return f.label == label; });
                // Must stop the test here, because listed is dereferenced next.
                ASSERT_NE(listed, figures.end()) << line;
                // Searches from the colon on, so that digits inside the label are not taken for
                // the figure.
                EXPECT_EQ(firstNumber(listed->value), firstNumber(line.substr(colon)))
                    << line << " / " << listed->value;
            }
        }
        // Without a minimum, tips that had lost their labels would pass with nothing compared.
        EXPECT_GE(labelled, 4);
    }
}

}  // namespace
}  // namespace pdc
