/*
 * Turns the view's state, the compare table, a sketch, labelled lines and a model's entry into
 * JSON strings. Small helpers write one value, box or drawing, and the larger writers nest their
 * results: text() is given plain strings, while raw() is given what is already JSON. viewStateJson
 * and reportJson are two selections from the same ViewState; they share figuresJson but differ in
 * keys and in how the boxes' numbers are styled. Diagrams are drawn from their layouts while the
 * JSON is written, so a drawing and the boxes beside it come from the same layout. Nothing is kept
 * between calls.
 */
#include "report/view_state_json.h"

#include <cmath>

#include "common/units.h"
#include "diagrams/drawing.h"
#include "report/json_writer.h"

namespace pdc {

namespace {

// A plain function of one argument, so that jsonArray can take it by name as the writer of its
// elements.
std::string stringJson(const std::string& s) { return jsonString(s); }
std::string flagJson(bool v) { return v ? "true" : "false"; }
// Tests whether there is a value, not what it is: a known 0 goes out as a number, and only an
// empty optional becomes null.
std::string optionalNumber(const std::optional<double>& v) { return v ? jsonNumber(*v) : "null"; }
// Three answers: null for not known, else true or false. A reader that treats null as false would
// lose the difference.
std::string optionalFlag(const std::optional<bool>& v) { return v ? flagJson(*v) : "null"; }

// Position carries the meaning here: left, top, width, height. The last two are sizes, not the
// right and bottom edges, so a box at 10, 20 that is 30 wide ends at 40.
std::string boxJson(const ControlBox& b) {
    return "[" + jsonNumber(b.left) + ", " + jsonNumber(b.top) + ", " + jsonNumber(b.width) + ", " +
           jsonNumber(b.height) + "]";
}

// Declared ahead because the two writers call each other: a drawing writes its items, and an item
// that is a picture writes a whole drawing.
std::string drawingJson(const Drawing& d);
std::string itemJson(const Primitive& item) {
    JsonObject o;
    // Shape, pen and fill go out as words, so the enums can be renumbered without changing the
    // JSON as long as the words stay.
    o.text("shape", shapeName(item.shape))
        .text("pen", penName(item.pen))
        .text("fill", fillName(item.fill))
        .raw("points", jsonArray(item.points, [](const DrawingPoint& p) {
                 // A point is a bare pair, x first, to keep long outlines short.
                 return "[" + jsonNumber(p.x) + ", " + jsonNumber(p.y) + "]";
             }));
    // The key is left out for other shapes, so a reader must look at the shape before it asks for
    // a radius.
    if (item.shape == Primitive::Shape::RoundedRect) o.number("radius", item.radius);
    // Draws the named picture and nests it whole, to whatever depth pictures hold pictures. A
    // picture must therefore never contain itself, directly or through another, or the recursion
    // would not end.
    if (item.shape == Primitive::Shape::Picture) o.raw("picture", drawingJson(drawPicture(item.picture)));
    return o.done();
}
// A view's drawing, its pictures' drawings in place of their names.
std::string drawingJson(const Drawing& d) {
    // An item's points are written as they stand; width, height and the mirrored flag travel with
    // them, and nothing is scaled or flipped here.
    return JsonObject()
        .number("width", d.width)
        .number("height", d.height)
        .flag("smooth", d.smooth)
        .flag("mirrored", d.mirrored)
        .raw("items", jsonArray(d.items, itemJson))
        .done();
}

std::string isometricJson(const IsometricLayout& l) {
    // Each of the three lists keeps the layout's order, so an element is known by its place in the
    // list alone.
    return JsonObject()
        .raw("drawing", drawingJson(drawIsometric(l)))
        .raw("txtValue", jsonArray(l.txtValue, boxJson))
        .raw("cmdEnter", jsonArray(l.cmdEnter, boxJson))
        .raw("lblValue", jsonArray(l.lblValue, boxJson))
        .done();
}

std::string sideJson(const SideLayout& l) {
    // Both offset boxes are written whether or not the second one is visible; secondOffsetVisible
    // is what tells a reader to leave txtOffset1 out.
    return JsonObject()
        .raw("drawing", drawingJson(drawSide(l)))
        .flag("secondOffsetVisible", l.secondOffsetVisible)
        .raw("txtOffset0", boxJson(l.txtOffset0))
        .raw("txtOffset1", boxJson(l.txtOffset1))
        .raw("imgKara", boxJson(l.imgKara))
        .raw("lblOffset", boxJson(l.lblOffset))
        .done();
}

std::string figuresJson(const CalcState& st) {
    // Used for the "state" key of both the view and the report, so a key renamed here changes in
    // both.
    return JsonObject()
        .number("ScreenWidth", st.screenWidth)
        .number("ScreenHeight", st.screenHeight)
        .number("ScreenDiagonal", st.screenDiagonal)
        .number("ProjectionDistance", st.projectionDistance)
        .number("Offset1", st.offset1)
        .number("Offset2", st.offset2)
        .number("MaxDistance", st.maxDistance)
        .done();
}

// The room's figures, exact; null where the light, the lumens or the seat is not known.
std::string reportRoomJson(const RoomView& r) {
    const RoomFigures& room = r.figures;
    // The rule as a whole may be missing, and each of its three answers may be missing too.
    const auto& rule = room.farthestRule;
    // Takes a pointer to one of the rule's members, so the test for a missing rule stands in one
    // place. With no rule all three answers are null; with a rule, an answer it lacks is still
    // null by way of optionalFlag.
    auto met = [&rule](bool FarthestRule::*m) { return rule ? optionalFlag((*rule).*m) : "null"; };
    // The gain and the two seating distances are plain numbers and so never null; the optional
    // figures go through optionalNumber. The content is written as its word, where viewStateJson
    // sends a number under the same name.
    return JsonObject()
        .number("gain", room.gain)
        .raw("footLamberts", optionalNumber(room.footLamberts))
        .raw("nits", optionalNumber(room.nits))
        .number("seating30", room.seating30)
        .number("seating40", room.seating40)
        .raw("ambientLux", optionalNumber(r.settings.ambientLux))
        .text("content", ruleOf(room.content).word)
        .raw("contrast", optionalNumber(room.contrast.contrast))
        .raw("lumensNeeded", optionalNumber(room.contrast.lumensNeeded))
        .raw("meets", optionalFlag(room.contrast.meets))
        .raw("seatAngles", JsonObject()
                               .raw("nearest", optionalNumber(room.nearestAngle))
                               .raw("farthest", optionalNumber(room.farthestAngle))
                               .done())
        .raw("farthestRule", JsonObject()
                                 .raw("general", met(&FarthestRule::general))
                                 .raw("detailed", met(&FarthestRule::detailed))
                                 .raw("inspection", met(&FarthestRule::inspection))
                                 .done())
        .done();
}

std::string heightRangeJson(const HeightRange& r) {
    return JsonObject().number("low", r.low).number("high", r.high).done();
}

// The mounting's figures, exact inches; null where the ceiling or a seat is not known or the seat
// is behind the projector.
std::string mountJson(const MountFigures& m, const std::string& fitText) {
    // The flag and the reason both come from m.fits(), so they can't disagree: when it fits,
    // fitText is dropped and the reason is null. The ceiling drop is null as a whole, not a range
    // of two nulls.
    return JsonObject()
        .raw("lensHeight", heightRangeJson(m.lensHeight))
        .raw("ceilingDrop", m.ceilingDrop ? heightRangeJson(*m.ceilingDrop) : "null")
        .raw("headClearance", JsonObject()
                                  .raw("nearest", optionalNumber(m.nearest.inches))
                                  .raw("farthest", optionalNumber(m.farthest.inches))
                                  .done())
        .flag("fits", m.fits())
        .raw("reason", m.fits() ? "null" : jsonString(fitText))
        .done();
}

}  // namespace

const char* optionWord(const WindowControls& controls, OptionGroup group) {
    // The index may be negative or lie past the group's words, so it is checked before it is used.
    const int index = controls.checkedIn(group);
    // Generic because the word tables may differ in type and length. The sign is tested first,
    // since a negative index cast to size_t would turn into a huge number. With three words, 2
    // gives the last one, while -1 and 3 both give "none".
    auto word = [index](const auto& words) {
        return index >= 0 && static_cast<std::size_t>(index) < words.size() ? words[static_cast<std::size_t>(index)]
                                                                            : "none";
    };
    if (group == OptionGroup::Units) return word(UnitWords);
    if (group == OptionGroup::Zoom) return word(ZoomWords);
    if (group == OptionGroup::Position) return word(PositionWords);
    // A group without a table above gets the same word as one with nothing checked, so "none"
    // doesn't tell the two apart.
    return "none";
}

std::string sketchJson(const Sketch& sketch) {
    auto n = [](double v) { return jsonNumber(v); };
    auto ink = [](SketchInk i) { return jsonString(inkName(i)); };
    // An ink goes out as its name in quotes, so a row mixes numbers, a string and a boolean and is
    // read by position.
    const std::string rects = jsonArray(sketch.rects, [&](const SketchRect& r) {
        return "[" + n(r.x) + ", " + n(r.y) + ", " + n(r.width) + ", " + n(r.height) + ", " + ink(r.ink) + ", " +
               flagJson(r.filled) + "]";
    });
    // Two end points, not a corner and a size as in the rectangles; the stroke's width follows the
    // ink.
    const std::string lines = jsonArray(sketch.lines, [&](const SketchLine& l) {
        return "[" + n(l.x1) + ", " + n(l.y1) + ", " + n(l.x2) + ", " + n(l.y2) + ", " + ink(l.ink) + ", " +
               n(l.width) + ", " + flagJson(l.dashed) + "]";
    });
    return JsonObject()
        .number("width", sketch.width)
        .number("height", sketch.height)
        .raw("rects", rects)
        .raw("lines", lines)
        .done();
}

std::string detailsJson(const std::vector<DetailLine>& lines) {
    return jsonArray(lines, [](const DetailLine& line) {
        return JsonObject().text("label", line.label).text("value", line.value).done();
    });
}

// The refusal is written even when the entry is usable, so a reader should go by the flag and not
// by whether the key is there.
std::string modelEntryJson(bool usable, const std::string& refusal, const std::string& line, const std::string& summary,
                           const Report& report) {
    return JsonObject()
        .flag("usable", usable)
        .text("refusal", refusal)
        .text("line", line)
        .text("summary", summary)
        .raw("headers", jsonArray(report.headers, stringJson))
        .raw("rows", jsonArray(report.rows,
                               [](const std::vector<ReportCell>& row) {
                                   // Only the cell's text is kept; whether it is numeric is left
                                   // out, unlike in compareJson.
                                   return jsonArray(row, [](const ReportCell& c) { return jsonString(c.text); });
                               }))
        .done();
}

// Most keys are there in each answer. askAspect, askConfirm and the lists are added at the end
// only when they apply, and a reader must test for them.
std::string viewStateJson(const ViewState& s, std::string_view pageTexts) {
    const WindowControls& view = s.controls;
    // The boxes show their numbers in the language's decimal style, as the window's do.
    auto shown = [&](const std::string& text) { return jsonString(s.numbers.shown(text)); };
    const RoomView& room = s.room;
    // One list for the page: the boxes' tips first, then the offsets'. An offset's tip is thus
    // found at the number of box tips plus the offset's index.
    std::vector<std::string> tips(s.boxTips.begin(), s.boxTips.end());
    tips.insert(tips.end(), s.offsetTips.begin(), s.offsetTips.end());
    JsonObject out;
    // selectAll is the box's index, or -1 when no box is selected whole, so its key is present
    // either way.
    out.flag("ended", s.ended)
        .flag("catalogueRefused", s.catalogueRefused)
        .text("title", view.title)
        .text("messageTitle", s.messageTitle)
        .raw("values", jsonArray(view.values, shown))
        .raw("offsets", jsonArray(view.offsets, shown))
        .number("selectAll", view.selectedAll ? static_cast<double>(boxIndex(*view.selectedAll)) : -1)
        .raw("enterVisible", jsonArray(view.enterVisible, flagJson))
        .number("listIndex", view.listIndex)
        .raw("checked", jsonArray(view.checked, [](int v) { return std::to_string(v); }))
        .flag("zoomEnabled", view.zoomEnabled)
        .text("aspect", aspectText(s.aspect, " : "))
        .number("aspectEntry", s.aspectEntry)
        .raw("aspectBox", boxJson(view.aspectBox))
        .number("precision", numberOf(s.figures.precision))
        .text("aspectCaption", view.aspectCaption)
        .raw("isometric", isometricJson(view.isometric))
        .raw("side", sideJson(view.side))
        .raw("tips", jsonArray(tips, stringJson))
        .raw("figures", jsonArray(s.figureLines,
                                  [](const DetailLine& l) {
                                      // Label and value stay apart here, while the room's results
                                      // further down are joined into one string each, as "label:
                                      // value".
                                      return JsonObject().text("label", l.label).text("value", l.value).done();
                                  }))
        .text("unitName", s.unitName)
        .text("brightness", room.brightness)
        .raw("room", JsonObject()
                         .number("gain", room.figures.gain)
                         .raw("footLamberts", optionalNumber(room.figures.footLamberts))
                         .raw("nits", optionalNumber(room.figures.nits))
                         .number("seating30", room.figures.seating30)
                         .number("seating40", room.figures.seating40)
                         .done())
        .flag("gainTaken", room.gainTaken)
        .raw("roomFields", jsonArray(room.fields, stringJson))
        .raw("roomSketch", room.sketch ? sketchJson(*room.sketch) : "null")
        .number("content", room.content)
        .text("roomRefusal", room.refusal)
        .raw("roomResults",
             jsonArray(room.results, [](const DetailLine& l) { return jsonString(l.label + ": " + l.value); }))
        .text("roomSummary", room.summary)
        .text("unitWord", s.unitWord)
        .text("currentFile", s.currentFile)
        .raw("state", figuresJson(s.figures))
        .raw("messages", jsonArray(s.messages, [](const ShownMessage& m) {
                 // Carries the key and the values beside the finished text; reportJson keeps the
                 // text alone.
                 return JsonObject()
                     .text("text", m.text)
                     .text("detail", m.detail)
                     .flag("critical", m.critical)
                     .text("key", m.key)
                     .raw("values", jsonArray(m.values, stringJson))
                     .done();
             }));
    if (s.askAspect) {
        out.raw("askAspect", JsonObject()
                                 .text("width", s.askAspect->width)
                                 .text("height", s.askAspect->height)
                                 .text("title", s.askAspect->title)
                                 .text("widthCaption", s.askAspect->widthCaption)
                                 .text("heightCaption", s.askAspect->heightCaption)
                                 .done());
    }
    if (s.askConfirm) out.text("askConfirm", *s.askConfirm);
    // The lists are sent only when they changed. Without these keys a reader goes on with those it
    // already has.
    if (s.listsChanged) {
        out.raw("models", jsonArray(view.modelList, stringJson));
        // Already JSON, so it goes in raw and must be a complete value; text() would turn it into
        // one quoted string.
        out.raw("texts", std::string(pageTexts));
        out.raw("aspectChoices", jsonArray(s.aspectChoices, stringJson));
        out.raw("precisionChoices", jsonArray(s.precisionChoices, stringJson));
        out.raw("languages", jsonArray(s.languages, [](const LanguageChoice& l) {
                    return JsonObject().text("code", l.code).text("name", l.name).done();
                }));
    }
    return out.done();
}

std::string reportJson(const ViewState& s) {
    const WindowControls& v = s.controls;
    JsonObject out;
    // The boxes' and offsets' texts are passed on as the controls hold them, without
    // numbers.shown, so the report doesn't follow the language's decimal style as the page does.
    out.text("model", v.selectedModel())
        .raw("row", std::to_string(v.listIndex))
        .text("zoom", optionWord(v, OptionGroup::Zoom))
        .flag("zoomEnabled", v.zoomEnabled)
        .text("aspect", aspectText(s.aspect, ":"))
        .text("unit", optionWord(v, OptionGroup::Units))
        .text("position", optionWord(v, OptionGroup::Position))
        .text("title", v.title)
        .text("distance", v.values[Box::Distance])
        .text("diagonal", v.values[Box::Diagonal])
        .text("width", v.values[Box::Width])
        .text("height", v.values[Box::Height])
        .text("offset1", v.offsets[0])
        .text("offset2", v.offsets[1])
        .flag("offset2Visible", v.side.secondOffsetVisible)
        .raw("throwRatio", optionalNumber(s.throwRatio))
        .raw("messages", jsonArray(s.messages, [](const ShownMessage& m) { return jsonString(m.text); }))
        .raw("state", figuresJson(s.figures))
        .raw("room", reportRoomJson(s.room))
        .raw("atDistance", JsonObject()
                               .raw("smallest", optionalNumber(s.room.sizes.smallest))
                               .raw("largest", optionalNumber(s.room.sizes.largest))
                               .done());
    // With no mounting the key is missing altogether, not null.
    if (s.room.mount) out.raw("mount", mountJson(*s.room.mount, s.room.mountFit));
    // The line break ends the report's single line.
    return out.done() + "\n";
}

// Only numeric cells take the decimal style. The range's ends go out as the view holds them, and
// the diagonal as a JSON number.
std::string compareJson(const CompareView& c, const NumberStyle& numbers) {
    return JsonObject()
        .text("screen", c.screen)
        .number("diagonal", c.diagonalInches)
        .text("from", c.range[0])
        .text("to", c.range[1])
        .flag("badFrom", c.badFrom)
        .flag("badTo", c.badTo)
        .flag("ranged", c.ranged)
        .text("fitCount", c.fitCount)
        .text("unit", c.unit)
        .text("reference", c.reference)
        .number("current", c.current)
        .raw("headers", jsonArray(c.headers, stringJson))
        .raw("keys", jsonArray(c.keys, stringJson))
        .raw("rows", jsonArray(c.rows,
                               [&](const CompareView::Row& r) {
                                   // Each row carries its own row number beside its cells, so it
                                   // can still be identified when the table's order is not that of
                                   // the numbers.
                                   return JsonObject()
                                       .number("row", r.row)
                                       .flag("fits", r.fits)
                                       .raw("cells", jsonArray(r.cells,
                                                               [&](const ReportCell& cell) {
                                                                   // A cell of words is left untouched, so a dot in a
                                                                   // name is not taken for a decimal sign. The flag is
                                                                   // passed on so that the reader can tell the two
                                                                   // kinds apart.
                                                                   return JsonObject()
                                                                       .text("text", cell.numeric
                                                                                         ? numbers.shown(cell.text)
                                                                                         : cell.text)
                                                                       .flag("numeric", cell.numeric)
                                                                       .done();
                                                               }))
                                       .done();
                               }))
        .done();
}

}  // namespace pdc
