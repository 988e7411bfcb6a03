/*
 * Gathers what a report says about the current calculation into one ReportContent of finished
 * texts. reportContent reads the state, the model, the details and the room settings from
 * MainLogic, and fills the title, heading, file name and then the sections in page order.
 * roomResults makes one of those sections and can also be called by itself, with the mounting
 * lines added. Lengths are worked out from inches by exactInAllUnits instead of repeating the
 * boxes' texts. endDistance gives a zoom end's distance or the reason there is none.
 */
#include "behaviour/report_content.h"

#include <algorithm>
#include <cmath>

#include "behaviour/room_texts.h"
#include "calc/panel_fit.h"
#include "calc/result_display.h"
#include "catalogue/model_line.h"
#include "common/text.h"
#include "common/units.h"
#include "common/version.h"
#include "files/paths.h"
#include "language/language_style.h"

namespace pdc {

namespace {
namespace rt = report_texts;

// The hyphen with its line break must go first; the other way round, "Projektions-" and "abstand"
// would be joined with the hyphen and a space left between them.
std::string oneLine(const std::string& caption) { return replaceText(replaceText(caption, "-\r\n", ""), "\r\n", " "); }

// A catalogue line in pieces that each end after a comma: it may break there only.
std::vector<std::string> piecesAfterCommas(const std::string& line) {
    std::vector<std::string> pieces;
    std::size_t at = 0;
    // An empty line gives no pieces, and a comma at the very end leaves no empty piece after it.
    while (at < line.size()) {
        const std::size_t comma = line.find(',', at);
        // The comma stays with the piece before it, so the pieces put together are the line again:
        // "a,b,c" gives "a,", "b," and "c".
        const std::size_t end = comma == std::string::npos ? line.size() : comma + 1;
        pieces.push_back(line.substr(at, end - at));
        at = end;
    }
    return pieces;
}

// An empty name is left out along with its separator: project "A" and room "B" give "A - B". With
// all three empty the result is empty, which reportContent tests for.
std::string joinedNames(const ReportDetails& d, const std::string& separator) {
    std::string out;
    for (const std::string* name : {&d.project, &d.customer, &d.room}) {
        if (name->empty()) continue;
        if (!out.empty()) out += separator;
        out += *name;
    }
    return out;
}

// The distance of one zoom end for the diagonal, or why the end can't make it.
std::string endDistance(const MainLogic& logic, ZoomEnd end, const NumberStyle& numbers,
                        std::optional<double>& inches) {
    const TextStore& texts = logic.texts();
    const ModelRecord& row = logic.table().current();
    const CalcState& st = logic.state();
    const Unit unit = st.unitIndex;
    const int decimals = exactDecimals(st.precision);
    // The checks build on each other: the end must exist before its line is read, and the diagonal
    // must fit before a distance is computed. The inches are set only when all checks pass, which
    // is how the caller knows that there is a distance.
    const bool exists = end == ZoomEnd::Wide ? row.supportsWide() : row.supportsTele();
    if (!exists) return texts.text(rt::NoSuchEnd);
    const ZoomLine line = lineOf(row, end);
    // The limits themselves are allowed: a diagonal equal to the smallest or largest still gets a
    // distance.
    if (st.screenDiagonal < line.minDiagonal || st.screenDiagonal > line.maxDiagonal) {
        const std::string word = " " + texts.caption(captionOf(unit));
        // The smallest diagonal goes in for %1 first, then the largest for %2, each with its unit,
        // so a translation may place them in either order.
        return replaceText(replaceText(texts.text(rt::OutOfRange), "%1",
                                       numbers.shown(halvesUp(line.minDiagonal * unitFactor(unit), decimals)) + word),
                           "%2", numbers.shown(halvesUp(line.maxDiagonal * unitFactor(unit), decimals)) + word);
    }
    const double d = distanceFromSize(row, st.screenDiagonal, end, st.aspect);
    // An infinite or undefined result is reported like a missing end, so that no such figure
    // reaches the page.
    if (!std::isfinite(d)) return texts.text(rt::NoSuchEnd);
    inches = d;
    return exactInAllUnits(d, unit, texts, numbers, decimals);
}

// Asks whether a length was given, not whether it is above zero: a given 0 is printed as a length.
std::string lengthOrNotGiven(const std::optional<double>& inches, Unit unit, const TextStore& texts,
                             const NumberStyle& numbers, int decimals) {
    return inches ? exactInAllUnits(*inches, unit, texts, numbers, decimals) : texts.text(rt::NotGiven);
}
}  // namespace

std::string exactInAllUnits(double inches, Unit unit, const TextStore& texts, const NumberStyle& numbers,
                            int decimals) {
    // The first figure is rounded here as well, halves up, so it can differ by a step from a box
    // that rounds by zoom end: 100.4 in whole units is 100 here, while a WIDE box shows 101.
    return lengthInAllUnits(halvesUp(inches * unitFactor(unit), decimals), inches, unit, texts, numbers, decimals);
}

// Slashes, backslashes, colons and control characters become "-": "Hall 1/2" gives "Hall 1-2".
// Text of nothing but dots gives an empty name.
std::string fileNameFromText(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        // Compared as unsigned, because where char is signed the bytes of accented letters are
        // negative and would count as control characters.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f || c == '/' || c == '\\' || c == ':') c = '-';
    }
    // Blanks go before the leading dots, so that dots behind a blank are reached: " ..plan" gives
    // "plan".
    out = trimBlanks(out);
    while (!out.empty() && out.front() == '.') out.erase(out.begin());
    return out;
}

ReportSection roomResults(const MainLogic& logic, WithMounting mounting) {
    const TextStore& texts = logic.texts();
    const Unit unit = logic.state().unitIndex;
    const NumberStyle numbers = numberStyleOf(texts);
    auto text = [&texts](const OptionalText& t) { return texts.text(t); };

    ReportSection results{text(rt::RoomResults), {}, {}};
    const RoomFigures figures = logic.roomFigures();
    // The illuminance is optional, and its line is left out when there is none.
    if (figures.illuminance)
        results.lines.push_back(
            {text(rt::Illuminance), numbers.shown(halvesUp(*figures.illuminance, 1)) + " " + text(room_texts::Lux)});
    for (const RoomLine& l : brightnessLines(figures, texts))
        results.lines.push_back({l.label, numbers.shown(l.value)});
    for (const auto& [label, inches] :
         {std::pair{Seats30Text, figures.seating30}, std::pair{Seats40Text, figures.seating40}}) {
        results.lines.push_back(
            {text(label), exactInAllUnits(inches, unit, texts, numbers, exactDecimals(logic.state().precision))});
    }
    for (const RoomLine& l : seatAngleLines(figures, texts)) results.lines.push_back({l.label, numbers.shown(l.value)});
    results.lines.push_back(
        {text(room_texts::Sizes),
         numbers.shown(sizesValue(logic.sizesAtDistance(), unit, texts, exactDecimals(logic.state().precision)))});
    // The mounting lines need both the caller's wish and figures to show.
    if (const auto mount = logic.mountFigures(); mount && mounting == WithMounting::Yes) {
        for (const RoomLine& l : mountLines(*mount, unit, texts))
            results.lines.push_back({l.label, numbers.shown(l.value)});
    }
    return results;
}

ReportContent reportContent(const MainLogic& logic, CalendarDate today) {
    const TextStore& texts = logic.texts();
    const CalcState& st = logic.state();
    const ModelRecord& row = logic.table().current();
    const Unit unit = st.unitIndex;
    const NumberStyle numbers = numberStyleOf(texts);
    const int decimals = exactDecimals(st.precision);
    const ReportDetails& details = logic.reportDetails();
    // Captions may hold line breaks meant for the window, so they are put on one line here; the
    // other texts are used as they are.
    auto caption = [&texts](Caption slot) { return oneLine(texts.caption(slot)); };
    auto text = [&texts](const OptionalText& t) { return texts.text(t); };

    ReportContent report;
    const std::string calculation =
        logic.currentFile().empty() ? std::string() : stripExtension(fileNameOf(logic.currentFile()));
    // The first that is not empty is the title: the project, then the calculation file's name
    // without its extension, then the general word for a report.
    report.title = !details.project.empty() ? details.project : !calculation.empty() ? calculation : text(rt::Report);
    if (!details.customer.empty()) report.heading.push_back({text(rt::Customer), details.customer});
    if (!details.room.empty()) report.heading.push_back({text(rt::Room), details.room});
    if (!details.note.empty()) report.heading.push_back({text(rt::Note), details.note});
    report.heading.push_back({text(DateText), dateText(texts, today)});
    const std::string names = joinedNames(details, " - ");
    // The names are joined and the date added before unsuitable characters are replaced, so a
    // slash in a project name can't split the path. Without names, the calculation's name or the
    // general word takes their place.
    report.fileName = fileNameFromText(
        (names.empty() ? (calculation.empty() ? text(rt::Report) : calculation) : names) + " " + isoDateText(today));

    ReportSection projector{text(rt::Projector), {}, {}};
    projector.lines.push_back({caption(Caption::Model), row.modelName});
    // A record without lumens says so in words, so that a missing value isn't taken for 0.
    projector.lines.push_back(
        {text(rt::Lumens), row.lumens ? numbers.shown(formatPlain(*row.lumens)) + " lm" : text(rt::Unknown)});
    projector.lines.push_back({text(rt::ZoomInUse), caption(captionOf(st.zoomMode))});
    projector.lines.push_back({caption(Caption::Position), caption(captionOf(st.screenPosition))});
    report.sections.push_back(std::move(projector));

    ReportSection screen{text(rt::Screen), {}, {}};
    screen.lines.push_back(
        {caption(Caption::Diagonal), exactInAllUnits(st.screenDiagonal, unit, texts, numbers, decimals)});
    screen.lines.push_back({caption(Caption::Aspect), aspectText(st.aspect, " : ")});
    screen.lines.push_back({caption(Caption::Width), exactInAllUnits(st.screenWidth, unit, texts, numbers, decimals)});
    screen.lines.push_back(
        {caption(Caption::Height), exactInAllUnits(st.screenHeight, unit, texts, numbers, decimals)});
    report.sections.push_back(std::move(screen));

    ReportSection distances{text(rt::Distances), {}, {}};
    // endDistance fills these only for an end that can make the diagonal, so the two calls below
    // must come before they are tested.
    std::optional<double> wide, tele;
    distances.lines.push_back({caption(Caption::Wide), endDistance(logic, ZoomEnd::Wide, numbers, wide)});
    distances.lines.push_back({caption(Caption::Tele), endDistance(logic, ZoomEnd::Tele, numbers, tele)});
    if (wide && tele) {
        const double f = unitFactor(unit);
        // Either end may be the farther one, so the smaller distance is put first: wide 100 and
        // tele 80 read as 80 to 100.
        distances.lines.push_back(
            {text(rt::Between), numbers.shown(halvesUp(std::min(*wide, *tele) * f, decimals)) + " " + text(rt::To) +
                                    " " + numbers.shown(halvesUp(std::max(*wide, *tele) * f, decimals)) + " " +
                                    texts.caption(captionOf(unit))});
    }
    report.sections.push_back(std::move(distances));

    ReportSection mounting{text(rt::Mounting), {}, {}};
    // Only the offsets in inches are used from these results; their texts are rounded for the
    // boxes.
    const ResultTexts shown = formatResults(st, row);
    std::string offsets = exactInAllUnits(shown.offsetInches[0], unit, texts, numbers, decimals);
    if (hasSecondOffset(row, st.zoomMode))
        offsets += " ~ " + exactInAllUnits(shown.offsetInches[1], unit, texts, numbers, decimals);
    mounting.lines.push_back({caption(Caption::Offset), offsets});
    if (const auto mount = logic.mountFigures()) {
        for (const RoomLine& l : mountLines(*mount, unit, texts))
            mounting.lines.push_back({l.label, numbers.shown(l.value)});
    }
    report.sections.push_back(std::move(mounting));
    // Taken here on purpose: four sections are in the list, so the diagrams follow the mounting. A
    // section added above this line moves them along, one added below does not.
    report.diagramsAfter = report.sections.size();

    const RoomSettings& room = logic.room();
    ReportSection inputs{text(rt::RoomInputs), {}, {}};
    inputs.lines.push_back({text(room_texts::Gain), numbers.shown(formatPlain(room.gain))});
    // The light is dereferenced only when isLit holds, so isLit has to be false for a light that
    // was not given.
    inputs.lines.push_back(
        {text(room_texts::Light), isLit(room.ambientLux)
                                      ? numbers.shown(formatPlain(*room.ambientLux)) + " " + text(room_texts::Lux)
                                      : text(rt::Dark)});
    inputs.lines.push_back({text(room_texts::Content), contentName(room.content, texts)});
    inputs.lines.push_back(
        {text(room_texts::Nearest), lengthOrNotGiven(room.nearestSeat, unit, texts, numbers, decimals)});
    inputs.lines.push_back(
        {text(room_texts::Farthest), lengthOrNotGiven(room.farthestSeat, unit, texts, numbers, decimals)});
    inputs.lines.push_back(
        {text(room_texts::ScreenBottom), lengthOrNotGiven(room.screenBottom, unit, texts, numbers, decimals)});
    inputs.lines.push_back({text(room_texts::Ceiling), lengthOrNotGiven(room.ceiling, unit, texts, numbers, decimals)});
    // A head height that was not given is shown as the default one, unlike the lengths above,
    // which then say that they are not given.
    inputs.lines.push_back({text(room_texts::HeadHeight), exactInAllUnits(room.headHeight.value_or(DefaultHeadHeight),
                                                                          unit, texts, numbers, decimals)});
    report.sections.push_back(std::move(inputs));

    // Without the mounting lines, because the mounting section above already lists them.
    report.sections.push_back(roomResults(logic, WithMounting::No));

    ReportSection about{text(rt::About), {}, {}};
    about.lines.push_back(
        {text(rt::Program), std::string(version::ProgramTitle) + ", " + text(rt::VersionWord) + " " +
                                version::versionNumber(version::Major, version::Minor, version::Revision)});
    // The record is written out as a catalogue line and cut after its commas, so that a line too
    // long for the page breaks only between fields.
    about.wideLines.push_back({text(rt::CatalogueLine), piecesAfterCommas(modelLine(row))});
    report.sections.push_back(std::move(about));
    return report;
}

}  // namespace pdc
