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
#include "behaviour/link_texts.h"
#include "behaviour/print_details.h"
#include "behaviour/report_content.h"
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
#include "web/link_code.h"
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

WebSession::WebSession() : m_range(m_session.logic().state().unitIndex) {}

std::string WebSession::start(const std::string& dataFolder, const std::string& shippedFolder) {
    MainLogic& logic = m_session.logic();
    logic.setShippedFolder(shippedFolder);
    // The room is kept as the desktop keeps it, in the data folder's room file.
    if (m_session.start(dataFolder)) logic.useRoomFile(logic.appPath() + RoomFileName);
    return report(true);
}

std::string WebSession::takeChangedFile(const std::string& fileName) {
    MainLogic& logic = m_session.logic();
    if (fileName == "ModelInfo.ini") logic.followCatalogueFile();
    if (fileName == "Language.ini") logic.reloadLanguage();
    if (fileName == RoomFileName && !logic.ended()) logic.useRoomFile(logic.appPath() + RoomFileName);
    return report(true);
}

std::string WebSession::state() { return report(true); }

std::string WebSession::focusBox(int number) {
    // The focus coming back to the box that holds it (after a menu or a dialog) is no new step.
    if (const auto box = boxOf(number)) m_session.gestures().focus(*box);
    return report(false);
}

std::string WebSession::typeText(int number, const std::string& text) {
    // As the window's boxes: a decimal comma typed in a comma language reads as the period.
    if (const auto box = boxOf(number)) m_session.gestures().type(*box, numberStyleOf(logic().texts()).typed(text));
    return report(false);
}

std::string WebSession::pressEnter(int number) {
    if (const auto box = boxOf(number)) m_session.gestures().pressEnter(*box);
    return report(false);
}

std::string WebSession::clickEnterButton(int number) {
    if (const auto box = boxOf(number)) m_session.gestures().clickEnterButton(*box);
    return report(false);
}

std::string WebSession::leaveBox(int number) {
    if (const auto box = boxOf(number); box && m_session.gestures().focusedBox() == box)
        m_session.gestures().leaveBox();
    return report(false);
}

std::string WebSession::pickModel(int listIndex) {
    m_session.pickRow(listIndex);
    return report(false);
}

std::string WebSession::clickOption(int group, int index) {
    if (group < 0 || group >= OptionGroupCount) return report(false);
    const auto g = static_cast<OptionGroup>(group);
    if (index >= 0 && index < optionCount(g)) m_session.clickOption(OptionButton(g, index));
    return report(false);
}

std::string WebSession::chooseAspectEntry(int entry) {
    if (entry == static_cast<int>(AspectChoices.size())) {
        m_session.send(command::OtherAspect{});
    } else if (entry >= 0 && entry < static_cast<int>(AspectChoices.size())) {
        // As the window's menu: the focus and a typed text stay in their box.
        m_session.menuAspect(AspectChoices[static_cast<std::size_t>(entry)]);
    }
    return report(false);
}

std::string WebSession::answerOtherAspect(const std::string& width, const std::string& height) {
    m_session.answerOtherAspect(AspectEntry{width, height});
    return report(false);
}

std::string WebSession::open(const std::string& path) {
    m_session.open(path);
    return report(true);
}

std::string WebSession::save(const std::string& path) {
    m_session.save(path);
    return report(false);
}

std::string WebSession::saveAs(const std::string& path) {
    m_session.saveAs(path);
    return report(false);
}

std::string WebSession::installCatalogue(const std::string& path) {
    m_session.installCatalogue(path);
    return report(true);
}

std::string WebSession::calculationLink() const { return toLinkCode(logic().calculationText()); }

std::string WebSession::openLink(const std::string& code) {
    if (const auto text = fromLinkCode(code)) {
        m_session.logic().openLink(*text);
    } else {
        m_session.dialogs().showMessage(logic().texts().text(link_texts::Unreadable), MessageIcon::None);
    }
    return report(true);
}

std::string WebSession::restoreShippedCatalogue() {
    MainLogic& logic = m_session.logic();
    if (!logic.catalogueRefused()) {
        m_session.send(command::RestoreCatalogue{});
    } else if (logic.startWithShippedCatalogue()) {
        m_session.dialogs().ended = false;
        logic.useRoomFile(logic.appPath() + RoomFileName);
    }
    return report(true);
}

std::string WebSession::evaluateModel(const ModelEntryForm& form) const {
    const ModelEntryReport r = evaluateModelEntry(form, logic().table(), logic().texts());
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
    m_session.send(command::AddModel{form});
    return report(true);
}

std::string WebSession::removeSelectedModel() {
    m_session.removeSelectedModel(std::nullopt);
    return report(true);
}

std::string WebSession::answerRemoveModel(bool yes) {
    m_session.removeSelectedModel(yes);
    return report(true);
}

std::string WebSession::chooseLanguage(const std::string& code) {
    m_session.send(command::ChooseLanguage{code});
    return report(true);
}

std::string WebSession::setGain(const std::string& text) { return editRoom(static_cast<int>(RoomField::Gain), text); }

std::string WebSession::editRoom(int field, const std::string& text) {
    if (field < 0 || field > static_cast<int>(RoomField::HeadHeight)) return report(false);
    const auto f = static_cast<RoomField>(field);
    const RoomEdit edit =
        editRoomField(logic().room(), f, text, logic().state().unitIndex, numberStyleOf(logic().texts()));
    m_roomRefusal = refusalText(edit.refusal, logic().texts());
    if (f == RoomField::Gain) m_gainTaken = edit.refusal == RoomRefusal::None;
    if (edit.refusal == RoomRefusal::None) m_session.setRoom(edit.room);
    return report(false);
}

std::string WebSession::chooseContent(int index) {
    if (index >= 0 && index < static_cast<int>(ContentRules.size())) {
        RoomSettings room = logic().room();
        room.content = ContentRules[static_cast<std::size_t>(index)].content;
        m_session.setRoom(room);
    }
    return report(false);
}

std::string WebSession::roomFields() const {
    const RoomSettings& room = logic().room();
    const Unit unit = logic().state().unitIndex;
    std::string out = "[";
    for (RoomField f : {RoomField::Gain, RoomField::AmbientLux, RoomField::NearestSeat, RoomField::FarthestSeat,
                        RoomField::ScreenBottom, RoomField::Ceiling, RoomField::HeadHeight}) {
        out += (out.size() > 1 ? ", " : "") + jsonString(roomFieldText(room, f, unit, numberStyleOf(logic().texts())));
    }
    return out + "]";
}

std::string WebSession::compareTable(const std::string& from, const std::string& to) {
    const CalcState& st = logic().state();
    const TextStore& t = logic().texts();
    const NumberStyle numbers = numberStyleOf(t);
    CompareRange::Texts boxes{from, to};
    if (st.unitIndex != m_range.unit()) boxes = m_range.convert(boxes, st.unitIndex, numbers);
    const RangeReading reading = m_range.read(boxes, t);
    m_shownRange = reading.range;
    const CompareTable table =
        buildCompareTable(logic().table(), comparedScreenOf(st), t, reading.range, logic().room());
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
        .number("current", logic().table().currentModel())
        .raw("headers", jsonArray(table.headers, stringJson))
        .raw("keys", jsonArray(table.keys, stringJson))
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
    const CompareTable table = buildCompareTable(logic().table(), comparedScreenOf(logic().state()), logic().texts(),
                                                 m_range.read({from, to}, logic().texts()).range, logic().room());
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
    const std::string path = std::string(CompareCsvFolder) + compareCsvFileName(logic().currentFile(), logic().texts());
    if (writeFileAtomically(path, compareCsvFile(compareTableCsv(table, order)))) return {};
    return path;
}

std::string WebSession::pickComparedModel(int row, double diagonalInches) {
    m_session.send(command::PickComparedModel{row, diagonalInches, m_shownRange});
    return report(false);
}

std::string WebSession::fit(const std::string& from, const std::string& to) {
    const auto range = CompareRange(logic().state().unitIndex).read({from, to}, logic().texts()).range;
    if (!range) return {};
    const ModelTable& table = logic().table();
    const ComparedScreen screen = comparedScreenOf(logic().state());
    const auto models =
        withBrightness(table, fittingModels(table, screen, *range), screen, logic().screenGain(), std::nullopt);
    return fitReport(table, models, screen.unit, FitFormat::Json, logic().screenGain());
}

std::string WebSession::printDetails(const std::string& shortDate) {
    return jsonArray(pdc::printDetails(logic(), shortDate), [](const DetailLine& line) {
        return JsonObject().text("label", line.label).text("value", line.value).done();
    });
}

std::string WebSession::diskFullMessage(const std::string& fileName) const {
    return errorReportText(errors::fromErrno(ENOSPC, logic().appPath() + fileName));
}

std::string WebSession::texts() const { return webTexts(logic().texts()); }

std::string WebSession::conventionPictures() const {
    return "[" + sketchJson(conventionPicture(true)) + ", " + sketchJson(conventionPicture(false)) + "]";
}

std::string WebSession::report(bool full) {
    const CalcState& st = logic().state();
    // The boxes show their numbers in the language's decimal style, as the window's do.
    const NumberStyle numbers = numberStyleOf(logic().texts());
    auto shown = [&](const std::string& text) { return jsonString(numbers.shown(text)); };
    const RoomFigures room = logic().roomFigures();
    const HeadlessView& view = m_session.view();
    RecordingDialogs& dialogs = m_session.dialogs();
    JsonObject out;
    out.flag("ended", logic().ended() || dialogs.ended)
        .flag("catalogueRefused", logic().catalogueRefused())
        .text("title", view.title)
        .text("messageTitle", dialogs.messageTitle)
        .raw("values", jsonArray(view.values, shown))
        .raw("offsets", jsonArray(view.offsets, shown))
        .number("selectAll", view.selectedAll ? static_cast<double>(boxIndex(*view.selectedAll)) : -1)
        .raw("enterVisible", jsonArray(view.enterVisible, [](bool v) { return std::string(v ? "true" : "false"); }))
        .number("listIndex", view.listIndex)
        .raw("checked", jsonArray(view.checked, [](int v) { return std::to_string(v); }))
        .flag("zoomEnabled", view.zoomEnabled)
        .text("aspect", aspectText(logic().aspectTerms(), " : "))
        .number("aspectEntry", static_cast<double>(aspectChoiceOf(logic().aspectTerms())))
        .raw("aspectBox", box(view.aspectBox))
        .text("aspectCaption", view.aspectCaption)
        .raw("isometric", isometricJson(view.isometric))
        .raw("side", sideJson(view.side))
        .raw("tips", tipsJson(valueTips(logic(), numbers)))
        .text("brightness", brightnessValue(room, logic().texts()))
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
                 const auto sketch = logic().roomSketch();
                 return sketch ? sketchJson(*sketch) : std::string("null");
             }())
        .number("content", contentIndex(logic().room().content))
        .text("roomRefusal", m_roomRefusal)
        .raw("roomResults", jsonArray(roomResults(logic()).lines,
                                      [](const DetailLine& l) { return jsonString(l.label + ": " + l.value); }))
        .text("roomSummary", numberStyleOf(logic().texts()).shown(roomSummary(logic().room(), logic().texts())))
        .text("unitWord", unitWord(st.unitIndex))
        .text("currentFile", logic().currentFile())
        .raw("state", JsonObject()
                          .number("ScreenWidth", st.screenWidth)
                          .number("ScreenHeight", st.screenHeight)
                          .number("ScreenDiagonal", st.screenDiagonal)
                          .number("ProjectionDistance", st.projectionDistance)
                          .number("Offset1", st.offset1)
                          .number("Offset2", st.offset2)
                          .number("MaxDistance", st.maxDistance)
                          .done())
        .raw("messages", jsonArray(dialogs.messages, [](const RecordingDialogs::Shown& m) {
                 return JsonObject()
                     .text("text", m.text)
                     .text("detail", m.detail)
                     .flag("critical", m.icon == MessageIcon::Critical)
                     .done();
             }));
    using Unanswered = RecordingDialogs::Unanswered;
    if (dialogs.unanswered == Unanswered::Aspect) {
        out.raw("askAspect", JsonObject()
                                 .text("width", dialogs.aspectAsked.back().width)
                                 .text("height", dialogs.aspectAsked.back().height)
                                 .text("title", dialogs.aspectTexts.title)
                                 .text("widthCaption", dialogs.aspectTexts.width)
                                 .text("heightCaption", dialogs.aspectTexts.height)
                                 .done());
    }
    if (dialogs.unanswered == Unanswered::Confirmation) out.text("askConfirm", dialogs.questions.back());
    // The model list and the texts change with a catalogue, a file or a language only.
    if (full) {
        out.raw("models", jsonArray(view.modelList, stringJson));
        out.raw("texts", webTexts(logic().texts()));
        out.raw("aspectChoices",
                jsonArray(AspectChoices, [](const AspectTerms& a) { return jsonString(aspectText(a, " : ")); }));
        out.raw("languages", jsonArray(logic().shippedLanguages(), [](const ShippedLanguage& l) {
                    return JsonObject().text("code", std::string(l.code)).text("name", std::string(l.name)).done();
                }));
    }
    // What the page has been given is shown; the next call reports what it adds.
    dialogs.messages.clear();
    dialogs.aspectAsked.clear();
    dialogs.questions.clear();
    dialogs.unanswered = Unanswered::None;
    m_session.view().selectedAll.reset();
    return out.done();
}

}  // namespace pdc::web
