/*
 * Collects what a front end needs to draw the main window or the compare window into plain values.
 * viewStateOf() copies the controls, then adds tooltips, menu entries, figures and the room, with
 * roomViewOf() filling the room part. compareViewOf() does the same for a comparison table that
 * the caller has already built. Messages and questions are not filled in here; Session::state()
 * adds them to the result.
 */
#include "behaviour/view_state_of.h"

#include <cmath>

#include "behaviour/aspect_choices.h"
#include "behaviour/precision_choices.h"
#include "behaviour/report_content.h"
#include "behaviour/room_entry.h"
#include "behaviour/room_texts.h"
#include "behaviour/value_tips.h"
#include "common/number_text.h"
#include "common/text.h"
#include "common/units.h"
#include "language/language_style.h"

namespace pdc {

namespace {

// Gives the position of the content in ContentRules, so reordering that table changes the index
// front ends receive. A content without a rule yields 0, the same as the first entry.
int contentIndex(ViewingContent content) {
    for (std::size_t i = 0; i < ContentRules.size(); ++i) {
        if (ContentRules[i].content == content) return static_cast<int>(i);
    }
    return 0;
}

RoomView roomViewOf(const MainLogic& logic, const NumberStyle& numbers) {
    RoomView r;
    r.settings = logic.room();
    r.figures = logic.roomFigures();
    r.sizes = logic.sizesAtDistance();
    r.mount = logic.mountFigures();
    // The fit is worked out only when there are mount figures to dereference; otherwise mountFit
    // keeps its default.
    if (r.mount) r.mountFit = mountFitValue(*r.mount, logic.texts());
    r.brightness = brightnessValue(r.figures, logic.texts());
    r.results = roomResults(logic).lines;
    r.summary = numbers.shown(roomSummary(r.settings, logic.texts()));
    r.content = contentIndex(r.settings.content);
    r.sketch = logic.roomSketch();
    // The fields are added in this order and without a separate name here, so a change to the list
    // shifts the positions in r.fields.
    for (RoomField f : {RoomField::Gain, RoomField::AmbientLux, RoomField::NearestSeat, RoomField::FarthestSeat,
                        RoomField::ScreenBottom, RoomField::Ceiling, RoomField::HeadHeight}) {
        r.fields.push_back(roomFieldText(r.settings, f, logic.state().unitIndex, numbers));
    }
    return r;
}

}  // namespace

ViewState viewStateOf(const MainLogic& logic, const WindowControls& controls) {
    ViewState s;
    s.controls = controls;
    s.ended = logic.ended();
    s.catalogueRefused = logic.catalogueRefused();
    // Set before the tips and the room, which both take this style, so that their numbers match.
    s.numbers = numberStyleOf(logic.texts());
    const ValueTips tips = valueTips(logic, s.numbers);
    s.boxTips = tips.boxes;
    s.offsetTips = tips.offsets;
    s.figureLines = figureLines(logic);
    s.aspect = logic.aspectTerms();
    s.aspectEntry = static_cast<int>(aspectChoiceOf(logic.aspectTerms()));
    // Entries follow the order of AspectChoices, the terms joined by " : ".
    for (const AspectTerms& a : AspectChoices) s.aspectChoices.push_back(aspectText(a, " : "));
    for (const PrecisionChoice& c : PrecisionChoices) s.precisionChoices.push_back(logic.texts().text(c.caption));
    s.unitWord = shortUnitWord(logic.state().unitIndex, logic.texts());
    s.unitName = logic.texts().caption(captionOf(logic.state().unitIndex));
    s.currentFile = logic.currentFile();
    s.figures = logic.state();
    // Distance over width, exact; nothing for a screen of no width.
    const double ratio = s.figures.throwRatio();
    // A width of 0 makes the division infinite, or not a number when the distance is 0 too. Both
    // are skipped, so throwRatio keeps its default.
    if (std::isfinite(ratio)) s.throwRatio = ratio;
    s.room = roomViewOf(logic, s.numbers);
    for (const ShippedLanguage& l : logic.shippedLanguages())
        s.languages.push_back({std::string(l.code), std::string(l.name)});
    return s;
}

CompareView compareViewOf(const MainLogic& logic, const CompareTable& table, const CompareRange::Texts& boxes,
                          const RangeReading& reading) {
    const TextStore& t = logic.texts();
    CompareView c;
    c.screen = comparedScreenText(logic.state(), t);
    c.diagonalInches = table.screen.inches;
    // The range texts are passed on as they stand, even when a bound is marked bad, so the user's
    // typing is not replaced.
    c.range = boxes;
    c.badFrom = reading.badFrom;
    c.badTo = reading.badTo;
    c.ranged = reading.range.has_value();
    // One field serves two uses: the count of fitting models when the range could be read,
    // otherwise the reason it could not. c.ranged tells which of them it holds.
    c.fitCount = reading.range ? fitCountText(table, t) : reading.fault;
    c.unit = shortUnitWord(logic.state().unitIndex, t);
    c.reference = t.text(compare_texts::Reference) + ": " + formatGeneral(CinemaReferenceFootLamberts) + " fL";
    c.current = logic.table().currentModel();
    c.headers = table.headers;
    c.keys = table.keys;
    // Each row keeps its own row number beside the cells, so it can be identified without relying
    // on its place in the table.
    for (const CompareRow& r : table.rows) c.rows.push_back({r.row, r.fits, r.cells});
    return c;
}

}  // namespace pdc
