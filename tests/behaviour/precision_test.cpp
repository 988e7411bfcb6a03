/*
 * Drives the calculator logic through clicks, typed boxes and ChoosePrecision commands, and checks
 * what the chosen precision does to entered values, shown texts, box widths, files and tooltips.
 * The state in m_logic holds exact inches, while m_view holds the texts and layout last shown, so
 * most tests compare the two after each step. The precision acts twice: on a value as it enters
 * the state, and on the state as it is shown. It outlives a session only through useSettingsFile,
 * which has to be called again after each start().
 */
#include "support/logic_fixture.h"

#include <algorithm>

#include "behaviour/design_sizes.h"
#include "behaviour/precision_choices.h"
#include "behaviour/value_tips.h"
#include "common/text.h"
#include "common/text_file.h"
#include "common/units.h"
#include "files/settings_file.h"
#include "language/language_style.h"

namespace pdc::testing {
namespace {

class PrecisionTest : public StartedLogicTest {
protected:
    // Builds the tooltips anew from the logic's present state, so call it after the clicks it
    // should reflect.
    std::string tip(Box box) const { return valueTips(*m_logic, NumberStyle{}).boxes[box]; }
};

TEST_F(PrecisionTest, ADecimalTypedIsKeptAndLeavingTheBoxEntersNothingNew) {
    m_logic->optionClicked(Unit::Feet);
    m_logic->send(command::ChoosePrecision{Precision::OneDecimal});
    type(Box::Diagonal, "8.2");
    EXPECT_DOUBLE_EQ(m_logic->state().screenDiagonal, toInches(8.2, Unit::Feet));
    EXPECT_EQ(m_view.values[Box::Diagonal], "8.2");
    // A copy of the whole state, so that leaving the box is shown to alter no field, not just the
    // diagonal.
    const CalcState entered = m_logic->state();
    m_logic->lostFocus(Box::Diagonal);
    EXPECT_EQ(m_logic->state(), entered);
    // Back to whole units: the same state shown as the specified boxes, the next value rounded up.
    m_logic->send(command::ChoosePrecision{Precision::Whole});
    EXPECT_EQ(m_view.values[Box::Diagonal], "9");
    // The same text now enters as 9 feet, 108 inches, instead of 98.4. Switching the precision
    // changed only the display; the precision in force at entry decides what is stored.
    type(Box::Diagonal, "8.2");
    EXPECT_DOUBLE_EQ(m_logic->state().screenDiagonal, toInches(9, Unit::Feet));
}

TEST_F(PrecisionTest, AValueBeingTypedKeepsItsTextWhenThePrecisionChanges) {
    m_logic->gotFocus(Box::Width);
    // Written straight into the view after gotFocus, the text stands for typing that has not been
    // entered yet. The precision change may reformat the other boxes but not this one.
    m_view.values[Box::Width] = "123.45";
    m_logic->send(command::ChoosePrecision{Precision::TwoDecimals});
    EXPECT_EQ(m_view.values[Box::Width], "123.45");
    EXPECT_EQ(m_view.values[Box::Diagonal], "300.00");
    // The boxes widen by the point and two digits, so that no digit is cut; the offsets by one digit.
    const auto designed = design::isometricControls().txtValue[boxIndex(Box::Diagonal)].width;
    EXPECT_EQ(m_view.isometric.txtValue[boxIndex(Box::Diagonal)].width, designed + 3 * design::DecimalCharacterWidth);
    // Offsets show one decimal even at whole precision, so two decimals cost them a single
    // character.
    EXPECT_EQ(m_view.side.txtOffset0.width, design::sideControls().txtOffset0.width + design::DecimalCharacterWidth);
    m_logic->keyDown(Box::Width, true);
    EXPECT_DOUBLE_EQ(m_logic->state().screenWidth, 123.45);
}

TEST_F(PrecisionTest, KeptInTheSettingsFileAndNotInTheCalculationFile) {
    const std::string settings = m_dir.file("user/Settings.ini");
    m_logic->useSettingsFile(settings);
    EXPECT_EQ(m_logic->precision(), Precision::Whole);
    // Saved before the precision changes, as the baseline for the byte comparison with two.cf
    // below.
    ASSERT_EQ(m_logic->saveCalculation(m_dir.file("whole.cf")), std::nullopt);
    m_logic->send(command::ChoosePrecision{Precision::TwoDecimals});
    EXPECT_EQ(readFile(settings), "precision=2\r\n");
    ASSERT_EQ(m_logic->saveCalculation(m_dir.file("two.cf")), std::nullopt);
    EXPECT_EQ(readFile(m_dir.file("two.cf")), readFile(m_dir.file("whole.cf")));

    ASSERT_TRUE(start());
    EXPECT_EQ(m_logic->precision(), Precision::Whole);  // nothing kept without the file
    m_logic->useSettingsFile(settings);
    EXPECT_EQ(m_logic->precision(), Precision::TwoDecimals);
    EXPECT_EQ(m_view.values[Box::Diagonal], "300.00");
    // 7 is no known precision. The session had two decimals in force, so the expected Whole shows
    // that a bad file resets the setting instead of leaving the old one.
    m_dir.write("user/Settings.ini", "precision=7\r\nnoise\r\n");
    m_logic->useSettingsFile(settings);
    EXPECT_EQ(m_logic->precision(), Precision::Whole);
    EXPECT_EQ(readFile(settings), "precision=7\r\nnoise\r\n");  // reading never rewrites it
}

TEST_F(PrecisionTest, TheTooltipSaysHowTheBoxIsRounded) {
    m_logic->optionClicked(Unit::Centimeters);
    EXPECT_NE(tip(Box::Distance).find("\nShown rounded up to steps of 10 cm. WIDE rounds up and TELE down"),
              std::string::npos)
        << tip(Box::Distance);
    EXPECT_NE(tip(Box::Width).find("\nShown rounded up to steps of 1 cm."), std::string::npos);
    // TELE reverses the direction of the distance's rounding, and one decimal refines the step
    // from 10 cm to 0.1 cm.
    m_logic->optionClicked(ZoomEnd::Tele);
    m_logic->send(command::ChoosePrecision{Precision::OneDecimal});
    EXPECT_NE(tip(Box::Distance).find("\nShown rounded down to steps of 0.1 cm."), std::string::npos)
        << tip(Box::Distance);
}

// The rounding explanation runs to 300 characters: in every shipped language it comes on lines of
// at most 72, the same words.
TEST_F(PrecisionTest, TheRoundingExplanationIsOnLinesOfAReadableWidth) {
    const auto characters = [](const std::string& s) {
        std::size_t n = 0;
        // Counts every byte except UTF-8 continuation bytes (10xxxxxx), so a two-byte "ü" is one
        // character and accented languages are measured fairly against the limit.
        for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        return n;
    };
    for (const char* code : {"en", "de", "fr", "es"}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(restartIn(code));
        const std::string how = m_logic->texts().text(RoundedUpTip);
        const std::string why = m_logic->texts().text(RoundingWhyTip);
        const std::string tip = valueTips(*m_logic, numberStyleOf(m_logic->texts())).boxes[Box::Distance];
        const std::vector<std::string> lines = splitLines(tip);
        // The tip has the step filled in where the text has %1, so only the words before the
        // placeholder can be matched.
        auto line = std::find_if(lines.begin(), lines.end(),
                                 [&](const std::string& l) { return l.starts_with(how.substr(0, how.find("%1"))); });
        std::string joined;
        std::size_t count = 0;
        // Joins the wrapped lines with single spaces until the explanation is complete. If no line
        // matched, joined stays empty and the check after the loop fails.
        for (; line != lines.end() && !joined.ends_with(why); ++line, ++count) {
            EXPECT_LE(characters(*line), 72u) << *line;
            joined += (joined.empty() ? "" : " ") + *line;
        }
        EXPECT_TRUE(joined.ends_with(" " + why)) << tip;
        // Shows that wrapping took place at all.
        EXPECT_GE(count, 3u) << tip;
    }
}

}  // namespace
}  // namespace pdc::testing
