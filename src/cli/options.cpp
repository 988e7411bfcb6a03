/*
 * Reads the command lines of projcalc's forms into request structures, and holds the table of
 * actions replayed in a session. Each form has a list of option rules that readOptions applies to
 * the words; the read functions then check what one option alone can't show, such as missing or
 * conflicting options. Actions are different: readActions only collects them with their values and
 * checks each value that can be judged without a session, and their run functions act on the
 * Session later. The same action table supplies the parser's rules and the help text.
 */
#include "cli/options.h"

#include "cli/option_words.h"
#include "files/settings_file.h"

namespace pdc::cli {

namespace {
// The forms and their options are written out by hand here, so a new option in one of the lists
// below needs its place in this text too. The last line introduces the actions, whose help
// usageText puts directly after it.
constexpr std::string_view UsageHead =
    "usage: projcalc [--folder DIR] ACTION... [--json]\n"
    "       projcalc table [--folder DIR] [--model NAME]... --diagonals FROM:TO:STEP [--aspect W:H]\n"
    "                      [--unit in|ft|cm] [--gain G] [--csv]\n"
    "       projcalc fit [--folder DIR] --from D1 --to D2 (--diagonal S | --width W | --height H)\n"
    "                    [--aspect W:H] [--unit in|ft|cm] [--gain G] [--min-fl X]\n"
    "                    [--ambient-lux L [--content C]] [--csv | --json]\n"
    "       projcalc sizes [--folder DIR] --distance D [--model NAME... | --all] [--aspect W:H]\n"
    "                      [--unit in|ft|cm] [--csv | --json]\n"
    "       projcalc model --name NAME [--panel W:H] [--lumens N]\n"
    "                      (--table FILE --table-aspect W:H [--table FILE --table-aspect W:H]...\n"
    "                       --distance-unit in|ft|m|cm|mm\n"
    "                       [--size-unit in|cm] [--offset-column above|below]\n"
    "                       | [--wide-throw R] [--tele-throw R] --min-diagonal A --max-diagonal B)\n"
    "                      [--offset-percent P[:Q]] [--folder DIR --add] [--json]\n"
    "actions, replayed in order as a user does them in the window:\n";

constexpr std::string_view UsageTail =
    "table: FROM, TO and STEP are diagonals in the display unit (--unit)\n"
    "--folder DIR reads ModelInfo.ini and Language.ini of DIR; by default those of the program's\n"
    "  folder, or of ~/.local/share/projection-distance-calculator when the program is installed\n"
    "exit status: 0 no message shown, 1 a message was shown, 2 usage error\n"
    "fit lists the models that can make the screen at a distance from D1 to D2 (numbers in the\n"
    "  unit, used as given): exit status 0 with models, 1 when none fits, 2 usage error;\n"
    "  --min-fl X keeps the models at least X foot-lamberts bright on the screen;\n"
    "  --ambient-lux L keeps those whose contrast in L lux meets the content's minimum\n"
    "table and fit: --gain G (or --min-fl) adds the brightness on the screen at that gain\n"
    "sizes lists the smallest (TELE) and largest (WIDE) screen each model makes at distance D (in\n"
    "  the unit): exit status 0 when a model can make one, 1 when none can, 2 usage error\n"
    "model fits a catalogue line to a throw table (CSV or blank-separated columns: size, WIDE\n"
    "  distance or -, TELE distance or -, offset; a header line is skipped; at most 10000 rows) or\n"
    "  to throw ratios of the panel's whole image (WIDE alone: a fixed lens; TELE alone: a TELE-only\n"
    "  lens), and prints it with each row's difference;\n"
    "  each --table goes with the next --table-aspect, one table per screen ratio, fitted together;\n"
    "  --add appends it to the folder's catalogue (the previous one kept as OLD.ini) and keeps its\n"
    "  source in ModelSources.ini beside it, for the window's Edit model.\n"
    "  Offsets need their convention: --offset-column above means the lens centre's height above\n"
    "  the image's bottom edge (positive when the axis crosses the image), below the catalogue's\n"
    "  sign: from the axis to the nearer edge, positive when the image lies wholly beyond it;\n"
    "  --offset-percent takes percentages of the panel image's height in the same convention.\n"
    "  Tables of two ratios check it: Add refuses a convention their offsets don't fit.\n"
    "  exit status: 0 a model, 1 the input makes none (with the reason), 2 usage error\n";

void typeInto(Session& s, Box box, const std::string& v) { s.typeInto(box, v); }

// Gives pathOf the shape of an action's check: the path is dropped, and only the error for an
// empty value matters.
void checkPath(const std::string& v, const std::string& flag) { pathOf(v, flag); }

// Serves twice for one action, first as the check before the run and then to get the value while
// running.
Precision precisionOf(const std::string& v, const std::string& flag) {
    const auto precision = precisionOfWord(v);
    if (!precision) throw UsageError{flag + " takes whole, 1 or 2, not \"" + v + "\""};
    return *precision;
}

// One reader for every request type with a folder member, so that each form refuses an empty
// --folder in the same words.
template <typename Request>
void readFolder(Request& r, const std::string& flag, const std::string& v) {
    r.folder = pathOf(v, flag);
}

// The room with one action's value taken; seats in the display unit at that moment.
void setRoom(Session& s, const std::string& flag, const std::string& v) {
    // Starting from the session's present room keeps what earlier actions set: --ceiling after
    // --seats leaves the seats alone.
    RoomSettings room = s.logic().room();
    if (flag == "--ambient-lux") room.ambientLux = ambientLuxOf(v);
    if (flag == "--content") room.content = contentOf(v);
    if (flag == "--seats") {
        const Seats seats = seatsOf(v);
        const Unit unit = s.logic().state().unitIndex;
        // A seat that was left out stays unset and isn't converted. With centimetres as the unit,
        // "254:508" becomes 100 and 200 inches.
        auto inches = [unit](std::optional<double> d) { return d ? std::optional(toInches(*d, unit)) : d; };
        room.nearestSeat = inches(seats.nearest);
        room.farthestSeat = inches(seats.farthest);
    }
    // The lengths are converted with the unit in force when the action runs, so an --unit later on
    // the command line doesn't read them anew.
    const Unit unit = s.logic().state().unitIndex;
    if (flag == "--screen-bottom") room.screenBottom = toInches(positiveNumber(flag, v, false), unit);
    if (flag == "--ceiling") room.ceiling = toInches(positiveNumber(flag, v, false), unit);
    if (flag == "--head-height") room.headHeight = toInches(positiveNumber(flag, v, false), unit);
    // The check before the run covers the typed value by itself. Whether the room as a whole takes
    // it shows only here, when the actions before it have already run.
    if (!s.setRoom(room)) throw UsageError{flag + " gives a value the room can't take: \"" + v + "\""};
}

// One entry per action: its flag, whether a value follows, the check made before anything runs,
// the run function and its help. A null check means that no value follows or that only the session
// can judge it, as with a model name. An empty help text means that a neighbouring entry's help
// covers the action. The help is printed in the order of the entries.
const std::vector<ActionRule> Actions{
    {"--model", true, nullptr,
     [](Session& s, const std::string& v) {
         // The names are known only once the session has its list, so this usage error can come
         // after earlier actions have run.
         if (!s.pickModel(v)) throw UsageError{"no model named \"" + v + "\" in the list"};
     },
     "  --model NAME | --row N        pick a model from the list\n"},
    {"--row",
     true,
     [](const std::string& v, const std::string&) { rowNumber(v); },
     [](Session& s, const std::string& v) {
         // The check has already proved that the text is a row number; here the question is
         // whether the list has that row.
         if (!s.pickRow(rowNumber(v))) throw UsageError{"no list entry " + v};
     },
     {}},
    {"--wide", false, nullptr, [](Session& s, const std::string&) { s.clickOption(ZoomEnd::Wide); },
     "  --wide | --tele               click a zoom end\n"},
    {"--tele", false, nullptr, [](Session& s, const std::string&) { s.clickOption(ZoomEnd::Tele); }, {}},
    {"--aspect", true, [](const std::string& v, const std::string&) { aspectOf(v); },
     [](Session& s, const std::string& v) { s.chooseAspect(aspectOf(v)); },
     "  --aspect W:H                  an aspect ratio: 4:3 and 5:4 click their option buttons,\n"
     "                                any other (16:9, 2.35:1) is chosen from the Option menu\n"},
    {"--unit", true, [](const std::string& v, const std::string& flag) { unitOf(v, flag); },
     [](Session& s, const std::string& v) { s.clickOption(unitOf(v, "--unit")); },
     "  --unit in|ft|cm  --position top|bottom\n"},
    {"--position",
     true,
     [](const std::string& v, const std::string& flag) { positionOf(v, flag); },
     [](Session& s, const std::string& v) { s.clickOption(positionOf(v, "--position")); },
     {}},
    {"--precision", true, [](const std::string& v, const std::string& flag) { precisionOf(v, flag); },
     [](Session& s, const std::string& v) { s.send(command::ChoosePrecision{precisionOf(v, "--precision")}); },
     "  --precision whole|1|2         Option > Precision: values typed and shown in whole units (the\n"
     "                                default), or with one or two decimals; give it before the\n"
     "                                values it is for\n"},
    {"--distance", true, nullptr, [](Session& s, const std::string& v) { typeInto(s, Box::Distance, v); },
     "  --distance T | --diagonal T | --width T | --height T   type T into that box, press Enter;\n"
     "                                T is in the display unit (--unit); a refused value leaves the\n"
     "                                previous figures, with its message and exit status 1\n"},
    {"--diagonal", true, nullptr, [](Session& s, const std::string& v) { typeInto(s, Box::Diagonal, v); }, {}},
    {"--width", true, nullptr, [](Session& s, const std::string& v) { typeInto(s, Box::Width, v); }, {}},
    {"--height", true, nullptr, [](Session& s, const std::string& v) { typeInto(s, Box::Height, v); }, {}},
    {"--open", true, checkPath, [](Session& s, const std::string& v) { s.open(absolute(v)); },
     "  --open FILE | --save FILE     open, or save as, a calculation file\n"},
    {"--save", true, checkPath, [](Session& s, const std::string& v) { s.saveAs(absolute(v)); }, {}},
    {"--install-catalogue", true, checkPath, [](Session& s, const std::string& v) { s.installCatalogue(absolute(v)); },
     "  --install-catalogue FILE      install another model catalogue\n"},
    {"--gain", true, [](const std::string& v, const std::string&) { gainOf(v); },
     [](Session& s, const std::string& v) { s.setGain(gainOf(v)); },
     "  --gain G                      the screen's gain (above 0, at most 100, 1 by default) for the\n"
     "                                brightness on the screen\n"},
    {"--ambient-lux", true, [](const std::string& v, const std::string&) { ambientLuxOf(v); },
     [](Session& s, const std::string& v) { setRoom(s, "--ambient-lux", v); },
     "  --ambient-lux L               the room's light on the screen in lux, for the contrast\n"},
    {"--content", true, [](const std::string& v, const std::string&) { contentOf(v); },
     [](Session& s, const std::string& v) { setRoom(s, "--content", v); },
     "  --content passive|basic|analytical|video   what is shown (basic by default): the least\n"
     "                                contrast it needs, 7, 15, 50 or 80 : 1\n"},
    {"--seats", true, [](const std::string& v, const std::string&) { seatsOf(v); },
     [](Session& s, const std::string& v) { setRoom(s, "--seats", v); },
     "  --seats NEAR:FAR              the nearest and farthest seats' distances in the display unit\n"
     "                                (either may be left out), for the viewing angles\n"},
    {"--screen-bottom", true, [](const std::string& v, const std::string& f) { positiveNumber(f, v, false); },
     [](Session& s, const std::string& v) { setRoom(s, "--screen-bottom", v); },
     "  --screen-bottom H  --ceiling H  --head-height H   the screen's bottom edge, the ceiling and a\n"
     "                                seated head above the floor in the display unit (above 0, at\n"
     "                                most 100 m; the head 1.3 m by default), for the mounting\n"},
    {"--ceiling",
     true,
     [](const std::string& v, const std::string& f) { positiveNumber(f, v, false); },
     [](Session& s, const std::string& v) { setRoom(s, "--ceiling", v); },
     {}},
    {"--head-height",
     true,
     [](const std::string& v, const std::string& f) { positiveNumber(f, v, false); },
     [](Session& s, const std::string& v) { setRoom(s, "--head-height", v); },
     {}},
};

// The search result is used without a test for the end, so the flag must be one of the table's
// own. actionOptions keeps to this by registering the lookup for those flags alone. The reference
// stays valid because the table is never changed.
const ActionRule& actionOf(const std::string& flag) {
    return *std::find_if(Actions.begin(), Actions.end(), [&](const ActionRule& a) { return a.flag == flag; });
}

// Derives the parser's rules from Actions, so a new action needs an entry in that table and no
// second one here.
std::vector<OptionRule<ActionsRequest>> actionOptions() {
    // These two describe the whole request and are not queued, so their place among the actions
    // makes no difference.
    std::vector<OptionRule<ActionsRequest>> rules{
        {"--folder", true, readFolder<ActionsRequest>},
        {"--json", false, [](ActionsRequest& r, const std::string&, const std::string&) { r.json = true; }}};
    for (const ActionRule& action : Actions) {
        // The lambda captures nothing, so it has to find its action again by the flag it is
        // handed.
        rules.push_back(
            {action.flag, action.takesValue, [](ActionsRequest& r, const std::string& flag, const std::string& v) {
                 // The action is only noted, with a pointer to its rule. Giving a flag twice
                 // queues it twice, and the order of the command line is kept.
                 r.actions.push_back({&actionOf(flag), v});
             }});
    }
    return rules;
}

// Splits "60:100:10" at its colons, found at 2 and 6, into from 60, to 100 and step 10. Nothing is
// stored until all three parts have passed.
void readDiagonals(TableCommand& c, const std::string& flag, const std::string& v) {
    // Without a first colon the second search starts at npos and finds nothing, so a c2 that was
    // found proves that both colons are there.
    const auto c1 = v.find(':'), c2 = v.find(':', c1 == std::string::npos ? c1 : c1 + 1);
    const auto from = c1 == std::string::npos ? std::nullopt : number(v.substr(0, c1));
    const auto to = c2 == std::string::npos ? std::nullopt : number(v.substr(c1 + 1, c2 - c1 - 1));
    // The step takes everything after the second colon, so a fourth part as in "1:2:3:4" leaves
    // "3:4", which is no number.
    const auto step = c2 == std::string::npos ? std::nullopt : number(v.substr(c2 + 1));
    // One is added because FROM itself is a row: 60 to 100 by 10 is four steps and five rows. The
    // comparison is negated so that a count that is NaN is refused as well.
    if (!from || !to || !step || !(*step > 0) || *to < *from ||
        !(diagonalSteps(*from, *to, *step) + 1 <= MaxTableRows)) {
        // The limit is spelled out in this message but tested through MaxTableRows, so the two
        // have to change together.
        throw UsageError{flag + " takes FROM:TO:STEP with FROM <= TO, a positive STEP, at most 10000 rows"};
    }
    c.table.from = *from;
    c.table.to = *to;
    c.table.step = *step;
    // Lets readTable tell that the option was given without reading a meaning into the three
    // numbers.
    c.haveDiagonals = true;
}

// Each --model adds a name to the list, while the other options set a single field.
const std::vector<OptionRule<TableCommand>> TableOptions{
    {"--folder", true, readFolder<TableCommand>},
    {"--model", true, [](TableCommand& c, const std::string&, const std::string& v) { c.table.models.push_back(v); }},
    {"--aspect", true, [](TableCommand& c, const std::string&, const std::string& v) { c.table.aspect = aspectOf(v); }},
    {"--unit", true, [](TableCommand& c, const std::string& f, const std::string& v) { c.table.unit = unitOf(v, f); }},
    {"--csv", false, [](TableCommand& c, const std::string&, const std::string&) { c.table.csv = true; }},
    {"--gain", true, [](TableCommand& c, const std::string&, const std::string& v) { c.table.gain = gainOf(v); }},
    {"--diagonals", true, readDiagonals},
};

void readSize(FitRequest& r, const std::string& flag, const std::string& v) {
    r.size = positiveNumber(flag, v, false);
    // Any flag but the first two counts as the height, so a rule for some other option can't share
    // this reader.
    r.mode = flag == "--diagonal" ? CalcMode::Diagonal : flag == "--width" ? CalcMode::Width : CalcMode::Height;
}
// Looks at the request before the new size is stored; run afterwards, it would refuse the very
// first one. It also refuses the same option given twice, since a size is then already there.
void oneSize(const FitRequest& r) {
    if (r.size) throw UsageError{"give one of --diagonal, --width and --height"};
}

// The distances may be 0 but the size may not, as the last argument of positiveNumber shows. --csv
// and --json write the same field, so the one read last decides the format.
const std::vector<OptionRule<FitRequest>> FitOptions{
    {"--folder", true, readFolder<FitRequest>},
    {"--from", true,
     [](FitRequest& r, const std::string& f, const std::string& v) { r.from = positiveNumber(f, v, true); }},
    {"--to", true,
     [](FitRequest& r, const std::string& f, const std::string& v) { r.to = positiveNumber(f, v, true); }},
    {"--diagonal", true, readSize, oneSize},
    {"--width", true, readSize, oneSize},
    {"--height", true, readSize, oneSize},
    {"--aspect", true, [](FitRequest& r, const std::string&, const std::string& v) { r.aspect = aspectOf(v); }},
    {"--unit", true, [](FitRequest& r, const std::string& f, const std::string& v) { r.unit = unitOf(v, f); }},
    {"--csv", false, [](FitRequest& r, const std::string&, const std::string&) { r.format = FitFormat::Csv; }},
    {"--json", false, [](FitRequest& r, const std::string&, const std::string&) { r.format = FitFormat::Json; }},
    {"--gain", true, [](FitRequest& r, const std::string&, const std::string& v) { r.gain = gainOf(v); }},
    {"--min-fl", true,
     [](FitRequest& r, const std::string& f, const std::string& v) { r.minFootLamberts = positiveNumber(f, v, true); }},
    {"--ambient-lux", true,
     [](FitRequest& r, const std::string& f, const std::string& v) {
         r.ambientLux = ambientLuxOf(v);
         // Zero is a valid light for the room action but not for fit. The test uses the value
         // ambientLuxOf returned, not the typed text, so a tiny light that comes back as 0 is
         // refused too.
         if (*r.ambientLux == 0) throw UsageError{"fit " + f + " takes a light of at least 0.001 lux"};
     }},
    {"--content", true, [](FitRequest& r, const std::string&, const std::string& v) { r.content = contentOf(v); }},
};

// Refuses as soon as either kind of choice is present. Used directly for --all, it therefore also
// refuses a second --all.
void onlyNamedOrAll(const SizesRequest& r) {
    if (r.all || !r.models.empty()) throw UsageError{"give --model or --all, not both"};
}

const std::vector<OptionRule<SizesRequest>> SizesOptions{
    {"--folder", true, readFolder<SizesRequest>},
    {"--distance", true,
     [](SizesRequest& r, const std::string& f, const std::string& v) { r.distance = positiveNumber(f, v, false); }},
    {"--model", true, [](SizesRequest& r, const std::string&, const std::string& v) { r.models.push_back(v); },
     [](const SizesRequest& r) {
         // --model may be repeated, so names already in the list are no conflict here; only an
         // earlier --all is.
         if (r.all) onlyNamedOrAll(r);
     }},
    {"--all", false, [](SizesRequest& r, const std::string&, const std::string&) { r.all = true; }, onlyNamedOrAll},
    {"--aspect", true, [](SizesRequest& r, const std::string&, const std::string& v) { r.aspect = aspectOf(v); }},
    {"--unit", true, [](SizesRequest& r, const std::string& f, const std::string& v) { r.unit = unitOf(v, f); }},
    {"--csv", false, [](SizesRequest& r, const std::string&, const std::string&) { r.format = FitFormat::Csv; }},
    {"--json", false, [](SizesRequest& r, const std::string&, const std::string&) { r.format = FitFormat::Json; }},
};
// Unlike positiveNumber, this lets zero and negative numbers through, which offset percentages
// need. Whether a value makes sense for the model is left to the fit.
double numberArg(const std::string& flag, const std::string& v) {
    const auto n = number(v);
    if (!n) throw UsageError{flag + " takes a number, not \"" + v + "\""};
    return *n;
}

// The member to fill is a template argument, so each use is a function of its own with the
// signature a rule needs, and the numeric options share one body.
template <auto Field>
void modelNumber(ModelCommand& c, const std::string& flag, const std::string& v) {
    c.*Field = numberArg(flag, v);
}

void readPercents(ModelCommand& c, const std::string& flag, const std::string& v) {
    const auto colon = v.find(':');
    // Assigning the list drops percentages from an earlier use. "40:55" gives two values and "40"
    // gives one, since a missing colon makes substr take the whole text; "40:" is refused because
    // an empty text is no number.
    c.offsetPercent = {numberArg(flag, v.substr(0, colon))};
    if (colon != std::string::npos) c.offsetPercent.push_back(numberArg(flag, v.substr(colon + 1)));
}

// Tables and their aspects go into two separate lists and are matched by position: the first
// --table-aspect belongs to the first --table, and so on. readModel compares only the lengths, so
// the order on the command line decides which ratio a table gets.
const std::vector<OptionRule<ModelCommand>> ModelOptions{
    {"--folder", true, readFolder<ModelCommand>},
    {"--name", true, [](ModelCommand& c, const std::string&, const std::string& v) { c.name = v; }},
    {"--panel", true, [](ModelCommand& c, const std::string&, const std::string& v) { c.panel = aspectOf(v); }},
    {"--table", true,
     [](ModelCommand& c, const std::string& f, const std::string& v) { c.tables.push_back(pathOf(v, f)); }},
    {"--table-aspect", true,
     [](ModelCommand& c, const std::string&, const std::string& v) { c.tableAspects.push_back(aspectOf(v)); }},
    {"--distance-unit", true,
     [](ModelCommand& c, const std::string& f, const std::string& v) {
         // The cast needs TableUnitWords to follow the order of TableUnit's values.
         c.distanceUnit = static_cast<TableUnit>(indexOf(v, TableUnitWords, f));
     }},
    {"--size-unit", true,
     [](ModelCommand& c, const std::string& f, const std::string& v) {
         // The position is mapped by hand because SizeUnitNames holds just two of the units, so a
         // word's place in it need not be its TableUnit value.
         c.sizeUnit = indexOf(v, SizeUnitNames, f) == 0 ? TableUnit::Inches : TableUnit::Centimeters;
     }},
    {"--offset-column", true,
     [](ModelCommand& c, const std::string& f, const std::string& v) {
         c.offsetConvention = static_cast<OffsetConvention>(indexOf(v, OffsetColumnNames, f));
     }},
    {"--lumens", true, modelNumber<&ModelCommand::lumens>},
    {"--wide-throw", true, modelNumber<&ModelCommand::wideThrow>},
    {"--tele-throw", true, modelNumber<&ModelCommand::teleThrow>},
    {"--min-diagonal", true, modelNumber<&ModelCommand::minDiagonal>},
    {"--max-diagonal", true, modelNumber<&ModelCommand::maxDiagonal>},
    {"--offset-percent", true, readPercents},
    {"--add", false, [](ModelCommand& c, const std::string&, const std::string&) { c.add = true; }},
    {"--json", false, [](ModelCommand& c, const std::string&, const std::string&) { c.json = true; }},
};
}  // namespace

// Hands out the table itself, not a copy, so pointers to its entries, as the pending actions hold
// them, stay good.
const std::vector<ActionRule>& actionRules() { return Actions; }

ActionsRequest readActions(Args& args) {
    // Built on the first call and kept for later ones.
    static const std::vector<OptionRule<ActionsRequest>> rules = actionOptions();
    ActionsRequest request;
    readOptions(args, rules, request);
    // Every value checked before anything runs.
    for (const PendingAction& a : request.actions) {
        // The same readers run again when the action does, so a value that passes here won't fail
        // there for its form, only for what the session makes of it.
        if (a.rule->check) a.rule->check(a.value, std::string(a.rule->flag));
    }
    return request;
}

// Only the diagonals are required; what the other options leave unset keeps the defaults of
// TableCommand.
TableCommand readTable(Args& args) {
    TableCommand command;
    readOptions(args, TableOptions, command);
    if (!command.haveDiagonals) throw UsageError{"table needs --diagonals FROM:TO:STEP"};
    return command;
}

FitRequest readFit(Args& args) {
    FitRequest request;
    readOptions(args, FitOptions, request);
    // Has to come before the comparison below, which reads both values.
    if (!request.from || !request.to) throw UsageError{"fit needs --from D1 and --to D2"};
    // Equal distances are allowed and ask for models that fit at that one distance.
    if (*request.to < *request.from) throw UsageError{"--from must not be greater than --to"};
    if (!request.size) throw UsageError{"fit needs --diagonal, --width or --height"};
    return request;
}

// Giving neither --model nor --all is accepted here; only the distance is required.
SizesRequest readSizes(Args& args) {
    SizesRequest request;
    readOptions(args, SizesOptions, request);
    if (!request.distance) throw UsageError{"sizes needs --distance D"};
    return request;
}

// Checks how the options go together, in an order where each test can rely on those before it.
// formOf reads the name, the distance unit and the table aspects without testing them again, so
// these checks are what makes that possible.
ModelCommand readModel(Args& args) {
    ModelCommand c;
    readOptions(args, ModelOptions, c);
    if (!c.name) throw UsageError{"model needs --name NAME"};
    const bool table = !c.tables.empty(), ratio = c.wideThrow || c.teleThrow;
    // The two are equal when both sources are given or neither is, so one test covers both
    // mistakes.
    if (table == ratio) throw UsageError{"model needs either --table FILE or --wide-throw R (or --tele-throw R)"};
    // Two tables with one aspect stop here; formOf later indexes the aspects by table number and
    // would run past the end of the shorter list.
    if (table && (c.tableAspects.size() != c.tables.size() || !c.distanceUnit)) {
        throw UsageError{"each --table needs its --table-aspect W:H, and the tables --distance-unit U"};
    }
    // Options that would have no effect with throw ratios are refused instead of being ignored.
    if (!table && (!c.tableAspects.empty() || c.distanceUnit))
        throw UsageError{"--table-aspect and --distance-unit go with --table"};
    // Percentages show their need for a convention at once. An offset column is known only when
    // the table file has been read, so formOf raises the same error for that case.
    if (!c.offsetPercent.empty() && !c.offsetConvention) throw conventionNeeded("--offset-percent");
    // A throw ratio says nothing about screen sizes, so the range must be given; with tables both
    // diagonals may be left out.
    if (ratio && !(c.minDiagonal && c.maxDiagonal)) {
        throw UsageError{"throw ratios need --min-diagonal A and --max-diagonal B"};
    }
    return c;
}

// Returns the error and leaves the throw to the caller, so that this check and the one on table
// files share one wording.
UsageError conventionNeeded(const std::string& what) {
    return UsageError{what +
                      " needs --offset-column above (the lens centre's height above the image's bottom edge) "
                      "or --offset-column below (from the lens axis to the image's nearer edge)"};
}

std::string usageText() {
    std::string text(UsageHead);
    // Entries without help add nothing, so the text runs on from one described action to the next.
    for (const ActionRule& action : Actions) text += action.help;
    return text.append(UsageTail);
}

}  // namespace pdc::cli
