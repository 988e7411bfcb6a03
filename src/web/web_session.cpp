#include "web/web_session.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <string_view>
#include <utility>

#include "behaviour/aspect_choices.h"
#include "behaviour/compare_range.h"
#include "behaviour/compare_table.h"
#include "behaviour/print_details.h"
#include "behaviour/room_entry.h"
#include "behaviour/room_texts.h"
#include "behaviour/value_tips.h"
#include "calc/room.h"
#include "common/aspect_terms.h"
#include "common/number_text.h"
#include "common/run_error.h"
#include "common/text.h"
#include "common/text_file.h"
#include "diagrams/drawing.h"
#include "diagrams/room_sketch.h"
#include "files/paths.h"
#include "files/room_file.h"
#include "language/language_style.h"
#include "report/fit_columns.h"
#include "report/json_writer.h"
#include "web/web_texts.h"

namespace pdc::web {

namespace {

// Where the page's CSV downloads are written before it offers them; in the page's own memory.
constexpr std::string_view CompareCsvFolder = "/tmp/";

// One JSON object, its fields in the order they are added.
class JsonObject {
public:
    JsonObject& raw(std::string_view name, const std::string& json) {
        m_text += (m_text.empty() ? "{" : ", ") + jsonString(name) + ": " + json;
        return *this;
    }
    JsonObject& text(std::string_view name, const std::string& value) { return raw(name, jsonString(value)); }
    JsonObject& number(std::string_view name, double value) { return raw(name, jsonNumber(value)); }
    JsonObject& flag(std::string_view name, bool value) { return raw(name, value ? "true" : "false"); }
    std::string done() const { return m_text.empty() ? "{}" : m_text + "}"; }

private:
    std::string m_text;
};

template <typename Range, typename Each>
std::string jsonArray(const Range& items, Each each) {
    std::string out = "[";
    for (const auto& item : items) out += (out.size() > 1 ? ", " : "") + each(item);
    return out + "]";
}

std::string stringJson(const std::string& s) { return jsonString(s); }
std::string box(const ControlBox& b) {
    return "[" + jsonNumber(b.left) + ", " + jsonNumber(b.top) + ", " + jsonNumber(b.width) + ", " +
           jsonNumber(b.height) + "]";
}
// The four boxes' tips, then the two offsets'.
std::string tipsJson(const ValueTips& tips) {
    std::vector<std::string> all(tips.boxes.begin(), tips.boxes.end());
    all.insert(all.end(), tips.offsets.begin(), tips.offsets.end());
    return jsonArray(all, stringJson);
}
std::string optionalNumber(const std::optional<double>& v) { return v ? jsonNumber(*v) : "null"; }

// A sketch's shapes as arrays of numbers: rects [x, y, w, h, ink, filled], lines [x1, y1, x2, y2,
// ink, width, dashed], the inks numbered as SketchInk.
std::string sketchJson(const Sketch& sketch) {
    auto n = [](double v) { return jsonNumber(v); };
    auto ink = [](SketchInk i) { return std::to_string(static_cast<int>(i)); };
    const std::string rects = jsonArray(sketch.rects, [&](const SketchRect& r) {
        return "[" + n(r.x) + ", " + n(r.y) + ", " + n(r.width) + ", " + n(r.height) + ", " + ink(r.ink) + ", " +
               (r.filled ? "true" : "false") + "]";
    });
    const std::string lines = jsonArray(sketch.lines, [&](const SketchLine& l) {
        return "[" + n(l.x1) + ", " + n(l.y1) + ", " + n(l.x2) + ", " + n(l.y2) + ", " + ink(l.ink) + ", " +
               n(l.width) + ", " + (l.dashed ? "true" : "false") + "]";
    });
    return JsonObject()
        .number("width", sketch.width)
        .number("height", sketch.height)
        .raw("rects", rects)
        .raw("lines", lines)
        .done();
}

std::string drawingJson(const Drawing& d);
std::string itemJson(const Primitive& item) {
    JsonObject o;
    o.text("shape", std::string(shapeName(item.shape)))
        .text("pen", std::string(penName(item.pen)))
        .text("fill", std::string(fillName(item.fill)))
        .raw("points", jsonArray(item.points, [](const DrawingPoint& p) {
                 return "[" + jsonNumber(p.x) + ", " + jsonNumber(p.y) + "]";
             }));
    if (item.shape == Primitive::Shape::RoundedRect) o.number("radius", item.radius);
    if (item.shape == Primitive::Shape::Picture) o.raw("picture", drawingJson(drawPicture(item.picture)));
    return o.done();
}
// A view's drawing, its pictures' drawings in place of their names.
std::string drawingJson(const Drawing& d) {
    return JsonObject()
        .number("width", d.width)
        .number("height", d.height)
        .flag("smooth", d.smooth)
        .flag("mirrored", d.mirrored)
        .raw("items", jsonArray(d.items, itemJson))
        .done();
}

std::string isometricJson(const IsometricLayout& l) {
    return JsonObject()
        .raw("drawing", drawingJson(drawIsometric(l)))
        .raw("txtValue", jsonArray(l.txtValue, box))
        .raw("cmdEnter", jsonArray(l.cmdEnter, box))
        .raw("lblValue", jsonArray(l.lblValue, box))
        .done();
}

std::string sideJson(const SideLayout& l) {
    return JsonObject()
        .raw("drawing", drawingJson(drawSide(l)))
        .flag("secondOffsetVisible", l.secondOffsetVisible)
        .raw("txtOffset0", box(l.txtOffset0))
        .raw("txtOffset1", box(l.txtOffset1))
        .raw("imgKara", box(l.imgKara))
        .raw("lblOffset", box(l.lblOffset))
        .done();
}

int contentIndex(ViewingContent content) {
    for (std::size_t i = 0; i < ContentRules.size(); ++i) {
        if (ContentRules[i].content == content) return static_cast<int>(i);
    }
    return 0;
}

// A box by its number from the page, the window's order: distance, diagonal, width, height.
std::optional<Box> boxOf(int number) {
    if (number < 0 || number >= static_cast<int>(AllBoxes.size())) return std::nullopt;
    return AllBoxes[static_cast<std::size_t>(number)];
}

}  // namespace

WebSession::WebSession() : m_logic(m_view, m_dialogs), m_range(m_logic.state().unitIndex) {}

std::string WebSession::start(const std::string& dataFolder, const std::string& shippedFolder) {
    m_logic.setShippedFolder(shippedFolder);
    // The room is kept as the desktop keeps it, in the data folder's room file.
    if (m_logic.startUp(dataFolder)) m_logic.useRoomFile(m_logic.appPath() + RoomFileName);
    return report(true);
}

std::string WebSession::state() { return report(true); }

std::string WebSession::focusBox(int number) {
    const auto box = boxOf(number);
    // The focus coming back to the box that holds it (after a menu or a dialog) is no new step.
    if (!box || m_focus == box) return report(false);
    if (m_focus) m_logic.lostFocus(*m_focus);
    m_focus = box;
    m_logic.gotFocus(*box);
    return report(false);
}

std::string WebSession::typeText(int number, const std::string& text) {
    const auto box = boxOf(number);
    if (!box) return report(false);
    // As the window's boxes: a decimal comma typed in a comma language reads as the period.
    m_view.setValueText(*box, numberStyleOf(m_logic.texts()).typed(text));
    m_logic.keyDown(*box, false);
    return report(false);
}

std::string WebSession::pressEnter(int number) {
    if (const auto box = boxOf(number)) m_logic.keyDown(*box, true);
    return report(false);
}

std::string WebSession::clickEnterButton(int number) {
    if (const auto box = boxOf(number)) m_logic.enterClicked(*box);
    return report(false);
}

std::string WebSession::leaveBox(int number) {
    const auto box = boxOf(number);
    if (!box || m_focus != box) return report(false);
    m_focus.reset();
    m_logic.lostFocus(*box);
    return report(false);
}

void WebSession::leaveFocusedBox() {
    if (const auto box = std::exchange(m_focus, std::nullopt)) m_logic.lostFocus(*box);
}

std::string WebSession::pickModel(int listIndex) {
    if (listIndex < 0 || listIndex >= static_cast<int>(m_view.modelList.size())) return report(false);
    // The list takes the focus from a value box, as the window's does.
    leaveFocusedBox();
    m_logic.modelPicked(listIndex);
    return report(false);
}

std::string WebSession::clickOption(int group, int index) {
    if (group < 0 || group >= OptionGroupCount) return report(false);
    const auto g = static_cast<OptionGroup>(group);
    if (index < 0 || index >= optionCount(g)) return report(false);
    // A disabled zoom button takes no click.
    if (g == OptionGroup::Zoom && !m_logic.zoomOptionsEnabled()) return report(false);
    leaveFocusedBox();
    m_logic.optionClicked(OptionButton(g, index));
    return report(false);
}

std::string WebSession::chooseAspectEntry(int entry) {
    if (entry == static_cast<int>(AspectChoices.size())) {
        m_logic.chooseOtherAspect();
    } else if (entry >= 0 && entry < static_cast<int>(AspectChoices.size())) {
        // As the window's menu: the focus and a typed text stay in their box.
        m_logic.chooseAspect(AspectChoices[static_cast<std::size_t>(entry)]);
    }
    return report(false);
}

std::string WebSession::answerOtherAspect(const std::string& width, const std::string& height) {
    m_dialogs.aspectAnswer = AspectEntry{width, height};
    m_logic.chooseOtherAspect();
    return report(false);
}

std::string WebSession::open(const std::string& path) {
    m_dialogs.fileAnswer = path;
    m_logic.openCalculation();
    return report(true);
}

std::string WebSession::save(const std::string& path) {
    m_dialogs.fileAnswer = path;
    m_logic.menuSave();
    m_dialogs.fileAnswer.reset();
    return report(false);
}

std::string WebSession::saveAs(const std::string& path) {
    m_dialogs.fileAnswer = path;
    m_logic.menuSaveAs();
    return report(false);
}

std::string WebSession::installCatalogue(const std::string& path) {
    m_dialogs.fileAnswer = path;
    m_logic.replaceModelInfo();
    return report(true);
}

std::string WebSession::restoreShippedCatalogue() {
    m_logic.restoreShippedCatalogue();
    return report(true);
}

std::string WebSession::evaluateModel(const ModelEntryForm& form) const {
    const ModelEntryReport r = evaluateModelEntry(form, m_logic.table(), m_logic.texts());
    return JsonObject()
        .flag("usable", r.usable())
        .text("refusal", r.usable() ? std::string() : r.refusal())
        .text("line", r.line)
        .text("summary", r.summary)
        .raw("headers", jsonArray(r.rows.headers, stringJson))
        .raw("rows", jsonArray(r.rows.rows,
                               [](const std::vector<ReportCell>& row) {
                                   return jsonArray(row, [](const ReportCell& c) { return jsonString(c.text); });
                               }))
        .done();
}

std::string WebSession::addModel(const ModelEntryForm& form) {
    m_logic.addModel(form);
    return report(true);
}

std::string WebSession::removeSelectedModel() {
    m_logic.removeSelectedModel();
    return report(true);
}

std::string WebSession::answerRemoveModel(bool yes) {
    m_dialogs.confirmAnswer = yes;
    m_logic.removeSelectedModel();
    m_dialogs.confirmAnswer.reset();
    return report(true);
}

std::string WebSession::chooseLanguage(const std::string& code) {
    m_logic.chooseLanguage(code);
    return report(true);
}

std::string WebSession::setGain(const std::string& text) { return editRoom(static_cast<int>(RoomField::Gain), text); }

std::string WebSession::editRoom(int field, const std::string& text) {
    if (field < 0 || field > static_cast<int>(RoomField::HeadHeight)) return report(false);
    const auto f = static_cast<RoomField>(field);
    const RoomEdit edit =
        editRoomField(m_logic.room(), f, text, m_logic.state().unitIndex, numberStyleOf(m_logic.texts()));
    m_roomRefusal = refusalText(edit.refusal, m_logic.texts());
    if (f == RoomField::Gain) m_gainTaken = edit.refusal == RoomRefusal::None;
    if (edit.refusal == RoomRefusal::None) m_logic.setRoom(edit.room);
    return report(false);
}

std::string WebSession::chooseContent(int index) {
    if (index >= 0 && index < static_cast<int>(ContentRules.size())) {
        RoomSettings room = m_logic.room();
        room.content = ContentRules[static_cast<std::size_t>(index)].content;
        m_logic.setRoom(room);
    }
    return report(false);
}

std::string WebSession::roomFields() const {
    const RoomSettings& room = m_logic.room();
    const Unit unit = m_logic.state().unitIndex;
    std::string out = "[";
    for (RoomField f : {RoomField::Gain, RoomField::AmbientLux, RoomField::NearestSeat, RoomField::FarthestSeat,
                        RoomField::ScreenBottom, RoomField::Ceiling, RoomField::HeadHeight}) {
        out += (out.size() > 1 ? ", " : "") + jsonString(roomFieldText(room, f, unit, numberStyleOf(m_logic.texts())));
    }
    return out + "]";
}

std::string WebSession::compareTable(const std::string& from, const std::string& to) {
    const CalcState& st = m_logic.state();
    const TextStore& t = m_logic.texts();
    const NumberStyle numbers = numberStyleOf(t);
    CompareRange::Texts boxes{from, to};
    if (st.unitIndex != m_range.unit()) boxes = m_range.convert(boxes, st.unitIndex, numbers);
    const RangeReading reading = m_range.read(boxes, t);
    m_shownRange = reading.range;
    const CompareTable table =
        buildCompareTable(m_logic.table(), comparedScreenOf(st), t, reading.range, m_logic.room());
    return JsonObject()
        .text("screen", comparedScreenText(st, t))
        .number("diagonal", table.screen.inches)
        .text("from", boxes[0])
        .text("to", boxes[1])
        .flag("badFrom", reading.badFrom)
        .flag("badTo", reading.badTo)
        .flag("ranged", reading.range.has_value())
        .text("fitCount", reading.range ? fitCountText(table, t) : reading.fault)
        .text("unit", unitWord(st.unitIndex))
        .text("reference", t.text(compare_texts::Reference) + ": " + formatGeneral(CinemaReferenceFootLamberts) + " fL")
        .number("current", m_logic.table().currentModel())
        .raw("headers", jsonArray(table.headers, stringJson))
        .raw("rows", jsonArray(table.rows,
                               [&](const CompareRow& r) {
                                   return JsonObject()
                                       .number("row", r.row)
                                       .flag("fits", r.fits)
                                       .raw("cells", jsonArray(r.cells,
                                                               [&](const CompareCell& c) {
                                                                   return JsonObject()
                                                                       .text("text",
                                                                             c.numeric ? numbers.shown(c.text) : c.text)
                                                                       .raw("key", c.numeric && std::isfinite(c.sortKey)
                                                                                       ? jsonNumber(c.sortKey)
                                                                                       : "null")
                                                                       .flag("numeric", c.numeric)
                                                                       .done();
                                                               }))
                                       .done();
                               }))
        .done();
}

std::string WebSession::compareCsv(const std::string& from, const std::string& to, const std::string& rowOrder) {
    const CompareTable table = buildCompareTable(m_logic.table(), comparedScreenOf(m_logic.state()), m_logic.texts(),
                                                 m_range.read({from, to}, m_logic.texts()).range, m_logic.room());
    // The order names catalogue rows; each is the table's index of that row.
    std::vector<int> order;
    for (std::size_t at = 0; at <= rowOrder.size();) {
        const std::size_t comma = std::min(rowOrder.find(',', at), rowOrder.size());
        const auto row = readWholeNumber(std::string_view(rowOrder).substr(at, comma - at));
        at = comma + 1;
        for (std::size_t i = 0; row && i < table.rows.size(); ++i) {
            if (table.rows[i].row == *row) order.push_back(static_cast<int>(i));
        }
    }
    // Written as Save CSV... writes it: the page's text conversion would drop the byte-order mark.
    const std::string path = std::string(CompareCsvFolder) + compareCsvFileName(m_logic.currentFile(), m_logic.texts());
    if (writeFileAtomically(path, compareCsvFile(compareTableCsv(table, order)))) return {};
    return path;
}

std::string WebSession::pickComparedModel(int row, double diagonalInches) {
    m_logic.selectComparedModel(row, diagonalInches, m_shownRange);
    return report(false);
}

std::string WebSession::fit(const std::string& from, const std::string& to) {
    const auto range = CompareRange(m_logic.state().unitIndex).read({from, to}, m_logic.texts()).range;
    if (!range) return {};
    const ModelTable& table = m_logic.table();
    const ComparedScreen screen = comparedScreenOf(m_logic.state());
    const auto models =
        withBrightness(table, fittingModels(table, screen, *range), screen, m_logic.screenGain(), std::nullopt);
    return fitReport(table, models, screen.unit, FitFormat::Json, m_logic.screenGain());
}

std::string WebSession::printDetails(const std::string& shortDate) {
    return jsonArray(pdc::printDetails(m_logic, shortDate), [](const DetailLine& line) {
        return JsonObject().text("label", line.label).text("value", line.value).done();
    });
}

std::string WebSession::diskFullMessage(const std::string& fileName) const {
    return errorReportText(errors::fromErrno(ENOSPC, m_logic.appPath() + fileName));
}

std::string WebSession::texts() const { return webTexts(m_logic.texts()); }

std::string WebSession::conventionPictures() const {
    return "[" + sketchJson(conventionPicture(true)) + ", " + sketchJson(conventionPicture(false)) + "]";
}

std::string WebSession::report(bool full) {
    const CalcState& st = m_logic.state();
    // The boxes show their numbers in the language's decimal style, as the window's do.
    const NumberStyle numbers = numberStyleOf(m_logic.texts());
    auto shown = [&](const std::string& text) { return jsonString(numbers.shown(text)); };
    const RoomFigures room = m_logic.roomFigures();
    JsonObject out;
    out.flag("ended", m_logic.ended() || m_dialogs.ended)
        .text("title", m_view.title)
        .text("messageTitle", m_dialogs.messageTitle)
        .raw("values", jsonArray(m_view.values, shown))
        .raw("offsets", jsonArray(m_view.offsets, shown))
        .number("selectAll", m_view.selectedAll ? static_cast<double>(boxIndex(*m_view.selectedAll)) : -1)
        .raw("enterVisible", jsonArray(m_view.enterVisible, [](bool v) { return std::string(v ? "true" : "false"); }))
        .number("listIndex", m_view.listIndex)
        .raw("checked", jsonArray(m_view.checked, [](int v) { return std::to_string(v); }))
        .flag("zoomEnabled", m_view.zoomEnabled)
        .text("aspect", aspectText(m_logic.aspectTerms(), " : "))
        .number("aspectEntry", static_cast<double>(aspectChoiceOf(m_logic.aspectTerms())))
        .raw("aspectBox", box(m_view.aspectBox))
        .text("aspectCaption", m_view.aspectCaption)
        .raw("isometric", isometricJson(m_view.isometric))
        .raw("side", sideJson(m_view.side))
        .raw("tips", tipsJson(valueTips(m_logic, numbers)))
        .text("brightness", brightnessValue(room, m_logic.texts()))
        .raw("room", JsonObject()
                         .number("gain", room.gain)
                         .raw("footLamberts", optionalNumber(room.footLamberts))
                         .raw("nits", optionalNumber(room.nits))
                         .number("seating30", room.seating30)
                         .number("seating40", room.seating40)
                         .done())
        .flag("gainTaken", m_gainTaken)
        .raw("roomFields", roomFields())
        .raw("roomSketch",
             [this] {
                 const auto sketch = m_logic.roomSketch();
                 return sketch ? sketchJson(*sketch) : std::string("null");
             }())
        .number("content", contentIndex(m_logic.room().content))
        .text("roomRefusal", m_roomRefusal)
        .text("roomSummary", numberStyleOf(m_logic.texts()).shown(roomSummary(m_logic.room(), m_logic.texts())))
        .text("unitWord", unitWord(st.unitIndex))
        .text("currentFile", m_logic.currentFile())
        .raw("state", JsonObject()
                          .number("ScreenWidth", st.screenWidth)
                          .number("ScreenHeight", st.screenHeight)
                          .number("ScreenDiagonal", st.screenDiagonal)
                          .number("ProjectionDistance", st.projectionDistance)
                          .number("Offset1", st.offset1)
                          .number("Offset2", st.offset2)
                          .number("MaxDistance", st.maxDistance)
                          .done())
        .raw("messages", jsonArray(m_dialogs.messages, [](const WebDialogs::Shown& m) {
                 return JsonObject()
                     .text("text", m.text)
                     .text("detail", m.detail)
                     .flag("critical", m.icon == MessageIcon::Critical)
                     .done();
             }));
    if (m_dialogs.aspectAsked) {
        out.raw("askAspect", JsonObject()
                                 .text("width", m_dialogs.aspectAsked->width)
                                 .text("height", m_dialogs.aspectAsked->height)
                                 .text("title", m_dialogs.aspectTexts.title)
                                 .text("widthCaption", m_dialogs.aspectTexts.width)
                                 .text("heightCaption", m_dialogs.aspectTexts.height)
                                 .done());
        m_dialogs.aspectAsked.reset();
    }
    if (m_dialogs.confirmAsked) {
        out.text("askConfirm", *m_dialogs.confirmAsked);
        m_dialogs.confirmAsked.reset();
    }
    // The model list and the texts change with a catalogue, a file or a language only.
    if (full) {
        out.raw("models", jsonArray(m_view.modelList, stringJson));
        out.raw("texts", webTexts(m_logic.texts()));
        out.raw("aspectChoices",
                jsonArray(AspectChoices, [](const AspectTerms& a) { return jsonString(aspectText(a, " : ")); }));
        out.raw("languages", jsonArray(m_logic.shippedLanguages(), [](const ShippedLanguage& l) {
                    return JsonObject().text("code", std::string(l.code)).text("name", std::string(l.name)).done();
                }));
    }
    m_dialogs.messages.clear();
    m_view.selectedAll.reset();
    return out.done();
}

}  // namespace pdc::web
