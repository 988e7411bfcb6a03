/*
 * Turns a web page's calls into gestures and commands for one session and returns the outcome as
 * text, largely JSON. Calls that act on the session end in report(), which collects the view's
 * state, puts the messages into the page's words and then clears what it has handed over. The
 * compare table, the printed details and similar queries return their own result and leave waiting
 * messages for the next report. start() comes before the other work on a calculation, since it
 * opens the data folder. Some state is kept here between calls: the compare range, the last room
 * refusal and the user's file paths.
 */
#include "web/web_session.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <string_view>
#include <utility>

#include "behaviour/aspect_choices.h"
#include "behaviour/compare_range.h"
#include "behaviour/compare_table.h"
#include "behaviour/design_sizes.h"
#include "behaviour/link_texts.h"
#include "behaviour/precision_choices.h"
#include "behaviour/print_details.h"
#include "behaviour/report_content.h"
#include "behaviour/room_entry.h"
#include "behaviour/room_texts.h"
#include "behaviour/view_state_of.h"
#include "calc/room.h"
#include "common/aspect_terms.h"
#include "common/number_text.h"
#include "common/run_error.h"
#include "common/text.h"
#include "common/text_file.h"
#include "diagrams/room_sketch.h"
#include "files/data_folder.h"
#include "files/paths.h"
#include "files/room_file.h"
#include "files/settings_file.h"
#include "language/language_style.h"
#include "report/fit_columns.h"
#include "report/json_writer.h"
#include "report/page_json.h"
#include "report/view_state_json.h"
#include "web/link_code.h"
#include "web/web_texts.h"

namespace pdc::web {

namespace {

// Where the page's CSV downloads are written before it offers them; in the page's own memory.
constexpr std::string_view CompareCsvFolder = "/tmp/";

// A box by its number from the page, the window's order: distance, diagonal, width, height.
std::optional<Box> boxOf(int number) {
    // The range is tested before the cast, because a negative number would become a huge index.
    // Callers given no box do nothing and still report.
    if (number < 0 || number >= static_cast<int>(AllBoxes.size())) return std::nullopt;
    return AllBoxes[static_cast<std::size_t>(number)];
}

}  // namespace

// m_session is declared before m_range, so it is already built when its unit is read here; that
// order of the members has to stay.
WebSession::WebSession() : m_range(m_session.logic().state().unitIndex) {}

std::string WebSession::shippedFiles() const { return textListJson(shippedFileNames()); }

bool WebSession::seedDataFolder(const std::string& shippedFolder, const std::string& dataFolder,
                                const std::string& browserLanguages) const {
    // Without pdc:: the name would find this member function instead of the free one. The same
    // holds for printDetails, reportContent and conventionPicture below.
    return pdc::seedDataFolder(shippedFolder, dataFolder, firstShippedLanguage(browserLanguages));
}

std::string WebSession::start(const std::string& dataFolder, const std::string& shippedFolder) {
    MainLogic& logic = m_session.logic();
    logic.setShippedFolder(shippedFolder);
    // The room and the precision are kept as the desktop keeps them, in the data folder's files.
    if (m_session.start(dataFolder)) useKeptFiles();
    return report(true);
}

std::string WebSession::takeChangedFile(const std::string& fileName) {
    MainLogic& logic = m_session.logic();
    // At most one of these names matches, and an unknown name just returns the state. The room and
    // settings files are not taken up after the program has ended.
    if (fileName == "ModelInfo.ini") logic.followCatalogueFile();
    if (fileName == "Language.ini") logic.reloadLanguage();
    if (fileName == RoomFileName && !logic.ended()) logic.useRoomFile(logic.appPath() + RoomFileName);
    if (fileName == SettingsFileName && !logic.ended()) logic.useSettingsFile(logic.appPath() + SettingsFileName);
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
    // A page can report the loss of focus late. If box 2 already holds the focus, leaveBox(1) must
    // not take it away, so the number has to match the focused box.
    if (const auto box = boxOf(number); box && m_session.gestures().focusedBox() == box)
        m_session.gestures().leaveBox();
    return report(false);
}

std::string WebSession::pickModel(int listIndex) {
    m_session.pickRow(listIndex);
    return report(false);
}

std::string WebSession::clickOption(OptionButton button) {
    m_session.clickOption(button);
    return report(false);
}

std::string WebSession::chooseAspectEntry(int entry) {
    // The number just past the last choice stands for the dialog entry and must not be used as an
    // index. Negative or larger numbers change nothing.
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

void WebSession::useKeptFiles() {
    MainLogic& logic = m_session.logic();
    logic.useRoomFile(logic.appPath() + RoomFileName);
    logic.useSettingsFile(logic.appPath() + SettingsFileName);
}

std::string WebSession::modelListBox(double labelWidth) const {
    const ControlBox b = design::modelListBox(labelWidth);
    return "[" + jsonNumber(b.left) + ", " + jsonNumber(b.top) + ", " + jsonNumber(b.width) + ", " +
           jsonNumber(b.height) + "]";
}

std::string WebSession::choosePrecision(int entry) {
    // An entry outside the list is ignored, and the page still gets the current state.
    if (entry >= 0 && entry < static_cast<int>(PrecisionChoices.size()))
        m_session.send(command::ChoosePrecision{PrecisionChoices[static_cast<std::size_t>(entry)].precision});
    return report(false);
}

std::string WebSession::open(const std::string& path) {
    // The path is registered before the file is opened, because report() rewords the messages of
    // this same call and needs to know it by then.
    m_words.addUserFile(path);
    m_session.open(path);
    return report(true);
}

std::string WebSession::save(const std::string& path) {
    m_words.addUserFile(path);
    m_session.save(path);
    return report(false);
}

std::string WebSession::saveAs(const std::string& path) {
    m_words.addUserFile(path);
    m_session.saveAs(path);
    return report(false);
}

std::string WebSession::installCatalogue(const std::string& path) {
    m_words.addUserFile(path);
    m_session.installCatalogue(path);
    return report(true);
}

std::string WebSession::calculationLink() const { return toLinkCode(logic().calculationText()); }

std::string WebSession::openLink(const std::string& code) {
    // An undecodable code shows a message and leaves the calculation alone. An empty code does
    // decode, to an empty text, and goes on to openLink().
    if (const auto text = fromLinkCode(code)) {
        m_session.logic().openLink(*text);
    } else {
        m_session.dialogs().showMessage(logic().texts().text(link_texts::Unreadable), MessageIcon::None);
    }
    return report(true);
}

std::string WebSession::restoreShippedCatalogue() {
    MainLogic& logic = m_session.logic();
    // There are two cases. In a running program this is an ordinary command. After a refused
    // catalogue the program has to be started first; if that works, the ended mark is taken back
    // and the files start() skipped are read. If it fails, the mark stays as it was.
    if (!logic.catalogueRefused()) {
        m_session.send(command::RestoreCatalogue{});
    } else if (logic.startWithShippedCatalogue()) {
        m_session.dialogs().ended = false;
        useKeptFiles();
    }
    return report(true);
}

std::string WebSession::evaluateModel(const ModelEntryForm& form, const std::string& replaced) const {
    // The form is only evaluated against the table, and nothing is added. The refusal is sent just
    // for an unusable form; the line, summary and rows go out either way.
    const ModelEntryReport r = evaluateModelEntry(form, logic().table(), logic().texts(), replaced);
    return modelEntryJson(r.usable(), r.usable() ? std::string() : r.refusal(), r.line, r.summary, r.rows);
}

std::string WebSession::addModel(const ModelEntryForm& form) {
    m_session.send(command::AddModel{form});
    return report(true);
}

std::string WebSession::modelToEdit() {
    const auto edited = m_session.logic().modelToEdit();
    // This is JSON's null, not an empty string, so the page can parse the answer in both cases.
    if (!edited) return "null";
    return modelToEditJson(edited->name, edited->sourceKept, edited->form);
}

std::string WebSession::editModel(const std::string& name, const ModelEntryForm& form) {
    m_session.send(command::EditModel{name, form});
    return report(true);
}

std::string WebSession::removeSelectedModel() {
    // No answer is passed here, so the question can come back in the report; answerRemoveModel()
    // then repeats the call with the user's yes or no.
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

std::string WebSession::setGain(const std::string& text) { return editRoom(RoomField::Gain, text); }

std::string WebSession::editRoom(RoomField field, const std::string& text) {
    // The edit is worked out from the current room without changing it. setRoom() runs only if
    // nothing was refused, so a bad text leaves the old value in force.
    const RoomEdit edit =
        editRoomField(logic().room(), field, text, logic().state().unitIndex, numberStyleOf(logic().texts()));
    m_roomRefusal = refusalText(edit, logic().texts());
    // Only an edit of the gain touches this flag, so a refused gain stays marked while other room
    // values are edited.
    if (field == RoomField::Gain) m_gainTaken = edit.refusal == RoomRefusal::None;
    if (edit.refusal == RoomRefusal::None) m_session.setRoom(edit.room);
    return report(false);
}

std::string WebSession::chooseContent(int index) {
    if (index >= 0 && index < static_cast<int>(ContentRules.size())) {
        // A changed copy of the whole room is set, which keeps its other values.
        RoomSettings room = logic().room();
        room.content = ContentRules[static_cast<std::size_t>(index)].content;
        m_session.setRoom(room);
    }
    return report(false);
}

std::string WebSession::compareTable(const std::string& from, const std::string& to, const std::string& sortKey,
                                     bool descending) {
    const CalcState& st = logic().state();
    const TextStore& t = logic().texts();
    const NumberStyle numbers = numberStyleOf(t);
    CompareRange::Texts boxes{from, to};
    // The texts still count in the unit m_range holds, so they are converted before being read:
    // after a change from feet to inches, a 10 stands for 120 inches and must not be read as 10.
    if (st.unitIndex != m_range.unit()) boxes = m_range.convert(boxes, st.unitIndex, numbers);
    const RangeReading reading = m_range.read(boxes, t);
    // Kept for pickComparedModel(). A reading without a range overwrites the earlier one too.
    m_shownRange = reading.range;
    CompareTable table = buildCompareTable(logic().table(), comparedScreenOf(st), t, reading.range, logic().room());
    // The rows as the page shows them: sorted as the window sorts its table.
    std::vector<CompareRow> shown;
    // The numbers from sortedRows() index the unsorted rows, so the sorted ones are gathered in a
    // second vector. Each row is moved out, which requires each index to appear once.
    for (int i : sortedRows(table, sortKey, descending))
        shown.push_back(std::move(table.rows[static_cast<std::size_t>(i)]));
    table.rows = std::move(shown);
    return compareJson(compareViewOf(logic(), table, boxes, reading), numbers);
}

std::string WebSession::compareCsv(const std::string& from, const std::string& to, const std::string& rowOrder) {
    // The range is read again from the texts, in the unit m_range holds and without conversion, so
    // the page should pass the texts compareTable() returned.
    const CompareTable table = buildCompareTable(logic().table(), comparedScreenOf(logic().state()), logic().texts(),
                                                 m_range.read({from, to}, logic().texts()).range, logic().room());
    // The order names catalogue rows; each is the table's index of that row.
    std::vector<int> order;
    // Without a further comma the field runs to the end, and at then passes the size and ends the
    // loop. For "7,2" the fields start at 0 and 2, and at finishes as 4.
    for (std::size_t at = 0; at <= rowOrder.size();) {
        const std::size_t comma = std::min(rowOrder.find(',', at), rowOrder.size());
        const auto row = readWholeNumber(std::string_view(rowOrder).substr(at, comma - at));
        at = comma + 1;
        // A field that is no number, or a row not in the table, is skipped. The table's index can
        // differ from the catalogue row, hence the search.
        for (std::size_t i = 0; row && i < table.rows.size(); ++i) {
            if (table.rows[i].row == *row) order.push_back(static_cast<int>(i));
        }
    }
    // Written as Save CSV... writes it: the page's text conversion would drop the byte-order mark.
    const std::string path = std::string(CompareCsvFolder) + compareCsvFileName(logic().currentFile(), logic().texts());
    // A returned error means the file was not written, and the empty path tells the page so.
    if (writeFileAtomically(path, compareCsvFile(compareTableCsv(table, order)))) return {};
    return path;
}

std::string WebSession::pickComparedModel(int row, double diagonalInches) {
    m_session.send(command::PickComparedModel{row, diagonalInches, m_shownRange});
    return report(false);
}

std::string WebSession::fit(const std::string& from, const std::string& to) {
    // A range of its own in the current unit is used, so m_range and the compare table's boxes are
    // not disturbed.
    const auto range = CompareRange(logic().state().unitIndex).read({from, to}, logic().texts()).range;
    if (!range) return {};
    const ModelTable& table = logic().table();
    const ComparedScreen screen = comparedScreenOf(logic().state());
    const auto models =
        withBrightness(table, fittingModels(table, screen, *range), screen, logic().screenGain(), std::nullopt);
    return fitReport(table, models, screen.unit, FitFormat::Json, logic().screenGain());
}

std::string WebSession::printDetails(const std::string& shortDate) {
    return detailsJson(pdc::printDetails(logic(), shortDate));
}

std::string WebSession::reportContent(int year, int month, int day) const {
    const ReportContent content = pdc::reportContent(logic(), {year, month, day});
    return reportContentJson(content);
}

std::string WebSession::reportDetails() const {
    const ReportDetails& d = logic().reportDetails();
    return reportDetailsJson(d.project, d.customer, d.room, d.note);
}

std::string WebSession::setReportDetails(const std::string& project, const std::string& customer,
                                         const std::string& room, const std::string& note) {
    m_session.logic().setReportDetails({project, customer, room, note});
    return report(false);
}

std::string WebSession::storageRefused(const std::string& fileName, bool full, const std::string& reason) {
    // says(true) notes a failure and tells whether to report it. A repeated refusal of the room
    // file returns an empty text until storageKept() notes a success; other files are reported
    // each time.
    if (fileName == RoomFileName && !m_roomStorage.says(true)) return {};
    const std::string path = logic().appPath() + fileName;
    if (!full) return m_words.notKept(path, reason, logic());
    // No write failed with this error here: it is built from ENOSPC to get the usual text for a
    // full disk, whose path is then worded for the page.
    return m_words.paths(errorReportText(errors::fromErrno(ENOSPC, path)), logic());
}

void WebSession::storageKept(const std::string& fileName) {
    if (fileName == RoomFileName) m_roomStorage.says(false);
}

std::string WebSession::texts() const { return webTexts(logic().texts()); }

std::string WebSession::conventionPicture(OffsetConvention convention) const {
    // Any convention other than AboveBottomEdge gets the second picture.
    return sketchJson(pdc::conventionPicture(convention == OffsetConvention::AboveBottomEdge));
}

// Each message is delivered once: a second call straight after this one finds the lists empty.
// full adds the language's texts and marks the lists as changed.
std::string WebSession::report(bool full) {
    ViewState state = m_session.state();
    state.room.refusal = m_roomRefusal;
    state.room.gainTaken = m_gainTaken;
    state.listsChanged = full;
    // The messages and the question in the page's words.
    RecordingDialogs& dialogs = m_session.dialogs();
    // The state's messages and the dialogs' run in parallel, and the key that message() needs is
    // in the dialogs' entry of the same index. That is why the dialogs are cleared only after the
    // JSON is built.
    for (std::size_t i = 0; i < state.messages.size() && i < dialogs.messages.size(); ++i) {
        ShownMessage& m = state.messages[i];
        m.text = m_words.message(m.text, dialogs.messages[i].key, logic());
        m.detail = m_words.paths(m.detail, logic());
    }
    if (state.askConfirm) state.askConfirm = m_words.message(*state.askConfirm, dialogs.questionKey, logic());
    // The page places the preview as the window does: in whole pixels within its frame.
    state.controls.aspectBox = design::pixelBox(state.controls.aspectBox);
    const std::string json = viewStateJson(state, full ? webTexts(logic().texts()) : std::string());
    // What the page has been given is shown; the next call reports what it adds.
    dialogs.messages.clear();
    dialogs.aspectAsked.clear();
    dialogs.questions.clear();
    dialogs.unanswered = RecordingDialogs::Unanswered::None;
    m_session.view().selectedAll.reset();
    return json;
}

}  // namespace pdc::web
