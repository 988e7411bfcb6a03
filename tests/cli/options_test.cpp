/*
 * Checks how the command line is turned into request structures, without running any calculation.
 * A test wraps its words in Args and hands them to readActions, readTable, readFit or readSizes,
 * then looks at the filled request. For refused input, refusal() catches the UsageError and
 * returns its reason, so a whole message can be compared in one line. The help text is checked
 * against the same table of actions that the reader uses.
 */
#include <gtest/gtest.h>

#include "cli/options.h"

namespace pdc::cli {
namespace {

Args words(std::vector<std::string> w) { return Args(std::move(w)); }

// The reason of the usage error the reading stops at, or "" when it reads through.
template <typename Read>
std::string refusal(Read read, std::vector<std::string> w) {
    // Args needs a name of its own because the readers take it by reference. An exception other
    // than UsageError isn't caught here and fails the test.
    Args args = words(std::move(w));
    try {
        read(args);
    } catch (const UsageError& e) {
        return e.reason;
    }
    return "";
}

TEST(ProjcalcOptions, ActionsKeepTheirOrderAndEveryValueIsCheckedBeforeAnyRuns) {
    // --folder and --json apply to the whole run and may stand anywhere, so they are left out of
    // the actions. The four that remain keep the order in which they were typed, which matters
    // because they are carried out one after another.
    Args args = words({"--folder", "d", "--tele", "--unit", "cm", "--diagonal", "120", "--json", "--wide"});
    const ActionsRequest r = readActions(args);
    EXPECT_EQ(r.folder, "d");
    EXPECT_TRUE(r.json);
    ASSERT_EQ(r.actions.size(), 4u);
    const char* flags[] = {"--tele", "--unit", "--diagonal", "--wide"};
    // A flag that takes no value is stored with an empty one.
    const char* values[] = {"", "cm", "120", ""};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(r.actions[i].rule->flag, flags[i]);
        EXPECT_EQ(r.actions[i].value, values[i]);
    }
    // An unknown word is found before a bad value, a bad value before anything runs.
    EXPECT_EQ(refusal(readActions, {"--aspect", "bad", "--bogus"}), "unknown argument \"--bogus\"");
    EXPECT_EQ(refusal(readActions, {"--diagonal", "1", "--unit", "yards"}),
              "--unit takes one of its listed values, not \"yards\"");
    EXPECT_EQ(refusal(readActions, {"--diagonal"}), "--diagonal needs a value");
    // The word after --row is taken as its value even though it starts with a dash, so the message
    // speaks of a bad row number and not of an unknown argument.
    EXPECT_EQ(refusal(readActions, {"--row", "-1"}), "--row takes a row number, not \"-1\"");
}

TEST(ProjcalcOptions, TableAndFitReadTheirValuesAndRefuseWhatTheyCannotUse) {
    Args table = words({"--diagonals", "50:100:25", "--unit", "ft", "--model", "A", "--csv"});
    const TableCommand t = readTable(table);
    EXPECT_EQ(t.table.from, 50);
    EXPECT_EQ(t.table.to, 100);
    EXPECT_EQ(t.table.step, 25);
    EXPECT_EQ(t.table.unit, Unit::Feet);
    EXPECT_EQ(t.table.models, std::vector<std::string>{"A"});
    EXPECT_TRUE(t.table.csv);
    EXPECT_EQ(refusal(readTable, {"--csv"}), "table needs --diagonals FROM:TO:STEP");
    // Running from 100 down to 50 with a positive step would never arrive, so the range is
    // refused.
    EXPECT_NE(refusal(readTable, {"--diagonals", "100:50:10"}), "");

    Args fit = words({"--from", "1", "--to", "5", "--width", "80", "--aspect", "16:9", "--json", "--min-fl", "3"});
    const FitRequest f = readFit(fit);
    EXPECT_EQ(f.mode, CalcMode::Width);
    EXPECT_EQ(f.size, 80);
    EXPECT_EQ(f.aspect, (AspectTerms{16, 9}));
    EXPECT_EQ(f.format, FitFormat::Json);
    EXPECT_EQ(f.minFootLamberts, 3);
    // A gain that wasn't given stays empty instead of becoming 1, even when a minimum brightness
    // is asked for.
    EXPECT_FALSE(f.gain);
    // A second size is refused before its value is looked for.
    EXPECT_EQ(refusal(readFit, {"--diagonal", "5", "--height"}), "give one of --diagonal, --width and --height");
    EXPECT_EQ(refusal(readFit, {"--from", "5", "--to", "1", "--diagonal", "1"}),
              "--from must not be greater than --to");
    EXPECT_EQ(refusal(readFit, {"--from", "1", "--to", "5"}), "fit needs --diagonal, --width or --height");
}

TEST(ProjcalcOptions, TheRoomsOptionsAndSizesAreReadAndCheckedBeforeAnyRuns) {
    Args fit = words({"--from", "1", "--to", "5", "--diagonal", "80", "--ambient-lux", "300", "--content", "video"});
    const FitRequest f = readFit(fit);
    EXPECT_EQ(f.ambientLux, 300);
    EXPECT_EQ(f.content, ViewingContent::Video);
    // Less than starlight is a dark room, for which there is no contrast to meet.
    for (const char* dark : {"0", "1e-310", "0.00099"}) {
        EXPECT_EQ(refusal(readFit, {"--ambient-lux", dark}), "fit --ambient-lux takes a light of at least 0.001 lux");
    }
    EXPECT_NE(refusal(readActions, {"--diagonal", "1", "--seats", "200:100"}), "");
    EXPECT_NE(refusal(readActions, {"--content", "cinema"}), "");

    Args sizes = words({"--distance", "508", "--unit", "cm", "--model", "A", "--model", "B", "--json"});
    const SizesRequest s = readSizes(sizes);
    EXPECT_EQ(s.distance, 508);
    EXPECT_EQ(s.unit, Unit::Centimeters);
    EXPECT_EQ(s.models, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(s.format, FitFormat::Json);
    EXPECT_EQ(refusal(readSizes, {"--unit", "cm"}), "sizes needs --distance D");
    // Both orders are tried because the conflict shows only at the second option, whichever that
    // is.
    EXPECT_EQ(refusal(readSizes, {"--all", "--model", "A"}), "give --model or --all, not both");
    EXPECT_EQ(refusal(readSizes, {"--model", "A", "--all"}), "give --model or --all, not both");
}

TEST(ProjcalcOptions, HelpNamesEveryActionInTheTablesOrder) {
    const std::string help = usageText();
    // rfind with position 0 can match only at the very start, so this is a test of how the text
    // begins.
    EXPECT_EQ(help.rfind("usage: projcalc [--folder DIR] ACTION... [--json]\n", 0), 0u);
    std::size_t last = 0;
    for (const ActionRule& action : actionRules()) {
        // The search starts at the list of actions, so a flag named earlier in the help doesn't
        // count. The space after the flag keeps --diagonal from matching inside --diagonals.
        const auto at = help.find(std::string(action.flag) + " ", help.find("actions, replayed"));
        ASSERT_NE(at, std::string::npos) << action.flag;
        EXPECT_GE(at, last) << action.flag;
        last = at;
    }
    EXPECT_EQ(help.back(), '\n');
}

}  // namespace
}  // namespace pdc::cli
