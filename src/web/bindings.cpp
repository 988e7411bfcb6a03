// The page's interface to the behaviour: one session class, every call returning JSON. Plain
// exported functions (a string as its bytes and their count, UTF-8); bindings.js, built into the
// module's loader, wraps them as the class and the choices' names the page uses. Far less glue
// than a generated binding, in the module and in its loader.
#include <emscripten.h>

#include <array>
#include <cstddef>
#include <string>

#include "web/option_names.h"
#include "web/web_session.h"

using pdc::web::WebSession;

namespace {

// The last answer, kept until the next call: the page reads it at once.
std::string answer;
// Puts the new answer in the place of the old one and returns a pointer into it, so the pointer
// from an earlier call must not be used once another answer is given. All sessions share this one
// string. Calls that don't come through here, such as those that fill the form, leave the last
// answer as it was.
const char* give(std::string text) {
    answer = std::move(text);
    return answer.c_str();
}
// Copies the bytes, so the caller may free or reuse its buffer once the call returns. The size
// counts bytes, not characters: "é" is 2 in UTF-8. No closing zero is needed.
std::string text(const char* bytes, std::size_t size) { return {bytes, size}; }

// The form of Add a model… and Edit model…, filled by the page before the call that takes it.
pdc::ModelEntryForm form;
// The place in this list is the number the caller passes to pdcFormText: 0 is the name, 2 the
// lumens, 8 the second offset. Moving an entry would put texts into the wrong fields without any
// error, so the caller's order must change with it.
constexpr std::array<std::string pdc::ModelEntryForm::*, 9> FormTexts{
    &pdc::ModelEntryForm::name,        &pdc::ModelEntryForm::panel,          &pdc::ModelEntryForm::lumens,
    &pdc::ModelEntryForm::wideThrow,   &pdc::ModelEntryForm::teleThrow,      &pdc::ModelEntryForm::minDiagonal,
    &pdc::ModelEntryForm::maxDiagonal, &pdc::ModelEntryForm::offsetPercent1, &pdc::ModelEntryForm::offsetPercent2};

// The choices the page names, each as a list of its names in the order of their numbers (JSON).
void appendNames(std::string& out, const char* kind, const auto& names) {
    // The first kind opens the object and later ones add a comma; the closing brace is left to the
    // caller. With kind "K" and the names A and B, an empty string becomes {"K":["A","B"]. Nothing
    // is escaped, so kinds and names must hold no quotes or backslashes.
    out += out.empty() ? "{\"" : ",\"";
    out += kind;
    out += "\":[";
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The comma belongs to the name that follows it, so the first has none and an empty list
        // still gives [].
        out += i ? ",\"" : "\"";
        out += names[i];
        out += '"';
    }
    out += ']';
}

}  // namespace

extern "C" {

// The size in bytes of the last answer, to be read after the call that gave it and before the
// next.
EMSCRIPTEN_KEEPALIVE std::size_t pdcAnswerSize() { return answer.size(); }

// Needs no session, so it can be called before pdcNew. Like other answers it replaces the last
// one.
EMSCRIPTEN_KEEPALIVE const char* pdcChoiceNames() {
    std::string out;
    appendNames(out, "Box", pdc::BoxNames);
    appendNames(out, "OptionGroup", pdc::OptionGroupNames);
    appendNames(out, "RoomField", pdc::RoomFieldNames);
    // These lists are written out by hand and must follow the order of their enums, because the
    // numbers come back and are cast. "Feet" stands at 1 in TableUnit, so a unit of 1 sent to
    // pdcFormBegin becomes static_cast<TableUnit>(1). A value added in the middle of an enum must
    // be added here at the same place.
    appendNames(out, "ModelSource", std::array{"ThrowTable", "ThrowRatio"});
    appendNames(out, "OffsetSource", std::array{"None", "Percent", "TableColumn"});
    appendNames(out, "TableUnit", std::array{"Inches", "Feet", "Meters", "Centimeters", "Millimeters"});
    appendNames(out, "OffsetConvention", std::array{"FromAxis", "AboveBottomEdge"});
    return give(out + '}');
}

// The form's choices (the convention -1 until the user chooses one) and no tables yet.
EMSCRIPTEN_KEEPALIVE void pdcFormBegin(int source, int distanceUnit, int sizeUnit, int offsets, int convention) {
    // Starts from a new form so that no text of an earlier entry remains, then empties the tables
    // so that it holds just those added by pdcFormTable. This call must come first: texts or
    // tables sent before it are lost.
    form = pdc::ModelEntryForm{};
    form.tables.clear();
    form.source = static_cast<pdc::ModelSource>(source);
    form.distanceUnit = static_cast<pdc::TableUnit>(distanceUnit);
    form.sizeUnit = static_cast<pdc::TableUnit>(sizeUnit);
    form.offsets = static_cast<pdc::OffsetSource>(offsets);
    // A negative number is not cast; the field stays as a new form has it.
    if (convention >= 0) form.convention = static_cast<pdc::OffsetConvention>(convention);
}
// A text field, in FormTexts' order.
EMSCRIPTEN_KEEPALIVE void pdcFormText(std::size_t field, const char* bytes, std::size_t size) {
    // A number past the list is ignored. The subscript binds before the member access, so this
    // picks the member first and then assigns to it in form.
    if (field < FormTexts.size()) form.*FormTexts[field] = text(bytes, size);
}
EMSCRIPTEN_KEEPALIVE void pdcFormTable(const char* aspect, std::size_t aspectSize, const char* rows,
                                       std::size_t rowsSize) {
    // Adds a table at the end and never replaces one: sending the same aspect twice gives two
    // tables, and changing one means beginning the form again.
    form.tables.push_back({text(aspect, aspectSize), text(rows, rowsSize)});
}

// Made on the heap so that it outlives the call. The pointer is the s that the other calls take,
// and they use it without a test for null.
EMSCRIPTEN_KEEPALIVE WebSession* pdcNew() { return new WebSession; }

// Both texts are copied before the session sees them, the data first and the shipped one second.
EMSCRIPTEN_KEEPALIVE const char* pdcStart(WebSession* s, const char* data, std::size_t dataSize, const char* shipped,
                                          std::size_t shippedSize) {
    return give(s->start(text(data, dataSize), text(shipped, shippedSize)));
}
EMSCRIPTEN_KEEPALIVE const char* pdcShippedFiles(WebSession* s) { return give(s->shippedFiles()); }
// Answers with a plain bool and not through give, so the last answer and its size stay as they
// were. The order here is shipped, data, languages, while pdcStart takes data before shipped.
EMSCRIPTEN_KEEPALIVE bool pdcSeedDataFolder(WebSession* s, const char* shipped, std::size_t shippedSize,
                                            const char* data, std::size_t dataSize, const char* languages,
                                            std::size_t languagesSize) {
    return s->seedDataFolder(text(shipped, shippedSize), text(data, dataSize), text(languages, languagesSize));
}
EMSCRIPTEN_KEEPALIVE const char* pdcState(WebSession* s) { return give(s->state()); }
EMSCRIPTEN_KEEPALIVE const char* pdcFocusBox(WebSession* s, int box) { return give(s->focusBox(box)); }
// The box is passed on as a plain number, and the session decides what it means.
EMSCRIPTEN_KEEPALIVE const char* pdcTypeText(WebSession* s, int box, const char* bytes, std::size_t size) {
    return give(s->typeText(box, text(bytes, size)));
}
EMSCRIPTEN_KEEPALIVE const char* pdcPressEnter(WebSession* s, int box) { return give(s->pressEnter(box)); }
EMSCRIPTEN_KEEPALIVE const char* pdcClickEnterButton(WebSession* s, int box) { return give(s->clickEnterButton(box)); }
EMSCRIPTEN_KEEPALIVE const char* pdcLeaveBox(WebSession* s, int box) { return give(s->leaveBox(box)); }
EMSCRIPTEN_KEEPALIVE const char* pdcPickModel(WebSession* s, int listIndex) { return give(s->pickModel(listIndex)); }
// An option button by its group and its name in the page's texts; a name the group lacks changes
// nothing.
EMSCRIPTEN_KEEPALIVE const char* pdcClickOption(WebSession* s, int group, const char* name, std::size_t size) {
    // The group's number is cast to the enum, so it must be one from the OptionGroup list of
    // pdcChoiceNames.
    const auto button = pdc::web::optionNamed(static_cast<pdc::OptionGroup>(group), text(name, size));
    // With no such button the present state is returned, so the caller still gets a full answer
    // and needs no separate case.
    return give(button ? s->clickOption(*button) : s->state());
}
EMSCRIPTEN_KEEPALIVE const char* pdcChooseAspectEntry(WebSession* s, int entry) {
    return give(s->chooseAspectEntry(entry));
}
// Width and height go on as typed text; no number is read from them here.
EMSCRIPTEN_KEEPALIVE const char* pdcAnswerOtherAspect(WebSession* s, const char* width, std::size_t widthSize,
                                                      const char* height, std::size_t heightSize) {
    return give(s->answerOtherAspect(text(width, widthSize), text(height, heightSize)));
}
EMSCRIPTEN_KEEPALIVE const char* pdcChoosePrecision(WebSession* s, int entry) {
    return give(s->choosePrecision(entry));
}
EMSCRIPTEN_KEEPALIVE const char* pdcModelListBox(WebSession* s, double labelWidth) {
    return give(s->modelListBox(labelWidth));
}
EMSCRIPTEN_KEEPALIVE const char* pdcOpen(WebSession* s, const char* path, std::size_t size) {
    return give(s->open(text(path, size)));
}
EMSCRIPTEN_KEEPALIVE const char* pdcSave(WebSession* s, const char* path, std::size_t size) {
    return give(s->save(text(path, size)));
}
EMSCRIPTEN_KEEPALIVE const char* pdcSaveAs(WebSession* s, const char* path, std::size_t size) {
    return give(s->saveAs(text(path, size)));
}
EMSCRIPTEN_KEEPALIVE const char* pdcInstallCatalogue(WebSession* s, const char* path, std::size_t size) {
    return give(s->installCatalogue(text(path, size)));
}
EMSCRIPTEN_KEEPALIVE const char* pdcCalculationLink(WebSession* s) { return give(s->calculationLink()); }
EMSCRIPTEN_KEEPALIVE const char* pdcOpenLink(WebSession* s, const char* code, std::size_t size) {
    return give(s->openLink(text(code, size)));
}
EMSCRIPTEN_KEEPALIVE const char* pdcRestoreShippedCatalogue(WebSession* s) {
    return give(s->restoreShippedCatalogue());
}
EMSCRIPTEN_KEEPALIVE const char* pdcTakeChangedFile(WebSession* s, const char* name, std::size_t size) {
    return give(s->takeChangedFile(text(name, size)));
}
EMSCRIPTEN_KEEPALIVE const char* pdcChooseLanguage(WebSession* s, const char* code, std::size_t size) {
    return give(s->chooseLanguage(text(code, size)));
}
EMSCRIPTEN_KEEPALIVE const char* pdcRemoveSelectedModel(WebSession* s) { return give(s->removeSelectedModel()); }
// Reads the shared form, so pdcFormBegin, the texts and the tables must come before it. Nothing
// here empties the form afterwards, so pdcAddModel or pdcEditModel can follow without filling it
// again.
EMSCRIPTEN_KEEPALIVE const char* pdcEvaluateModel(WebSession* s, const char* replaced, std::size_t size) {
    return give(s->evaluateModel(form, text(replaced, size)));
}
EMSCRIPTEN_KEEPALIVE const char* pdcAddModel(WebSession* s) { return give(s->addModel(form)); }
EMSCRIPTEN_KEEPALIVE const char* pdcModelToEdit(WebSession* s) { return give(s->modelToEdit()); }
// The name is passed apart from the form, which has a name of its own, so the two can differ.
EMSCRIPTEN_KEEPALIVE const char* pdcEditModel(WebSession* s, const char* name, std::size_t size) {
    return give(s->editModel(text(name, size), form));
}
EMSCRIPTEN_KEEPALIVE const char* pdcAnswerRemoveModel(WebSession* s, bool yes) {
    return give(s->answerRemoveModel(yes));
}
EMSCRIPTEN_KEEPALIVE const char* pdcSetGain(WebSession* s, const char* value, std::size_t size) {
    return give(s->setGain(text(value, size)));
}
// The number is cast to RoomField, so it must follow the order of RoomFieldNames. The value stays
// text.
EMSCRIPTEN_KEEPALIVE const char* pdcEditRoom(WebSession* s, int field, const char* value, std::size_t size) {
    return give(s->editRoom(static_cast<pdc::RoomField>(field), text(value, size)));
}
EMSCRIPTEN_KEEPALIVE const char* pdcChooseContent(WebSession* s, int index) { return give(s->chooseContent(index)); }
// Takes a sort key and a direction, where pdcCompareCsv takes the row order as a text instead. The
// range's ends are texts in both.
EMSCRIPTEN_KEEPALIVE const char* pdcCompareTable(WebSession* s, const char* from, std::size_t fromSize, const char* to,
                                                 std::size_t toSize, const char* sortKey, std::size_t sortKeySize,
                                                 bool descending) {
    return give(s->compareTable(text(from, fromSize), text(to, toSize), text(sortKey, sortKeySize), descending));
}
EMSCRIPTEN_KEEPALIVE const char* pdcCompareCsv(WebSession* s, const char* from, std::size_t fromSize, const char* to,
                                               std::size_t toSize, const char* rowOrder, std::size_t rowOrderSize) {
    return give(s->compareCsv(text(from, fromSize), text(to, toSize), text(rowOrder, rowOrderSize)));
}
// The diagonal is in inches, whatever unit the page shows.
EMSCRIPTEN_KEEPALIVE const char* pdcPickComparedModel(WebSession* s, int row, double diagonalInches) {
    return give(s->pickComparedModel(row, diagonalInches));
}
EMSCRIPTEN_KEEPALIVE const char* pdcFit(WebSession* s, const char* from, std::size_t fromSize, const char* to,
                                        std::size_t toSize) {
    return give(s->fit(text(from, fromSize), text(to, toSize)));
}
EMSCRIPTEN_KEEPALIVE const char* pdcPrintDetails(WebSession* s, const char* date, std::size_t size) {
    return give(s->printDetails(text(date, size)));
}
EMSCRIPTEN_KEEPALIVE const char* pdcReportContent(WebSession* s, int year, int month, int day) {
    return give(s->reportContent(year, month, day));
}
EMSCRIPTEN_KEEPALIVE const char* pdcReportDetails(WebSession* s) { return give(s->reportDetails()); }
// Four texts side by side, each with its own size right after it. Swapping two pairs would still
// compile, so keep the order project, customer, room, note.
EMSCRIPTEN_KEEPALIVE const char* pdcSetReportDetails(WebSession* s, const char* project, std::size_t projectSize,
                                                     const char* customer, std::size_t customerSize, const char* room,
                                                     std::size_t roomSize, const char* note, std::size_t noteSize) {
    return give(s->setReportDetails(text(project, projectSize), text(customer, customerSize), text(room, roomSize),
                                    text(note, noteSize)));
}
// The flag stands between the two texts, so the name's size comes before it and the reason's size
// last.
EMSCRIPTEN_KEEPALIVE const char* pdcStorageRefused(WebSession* s, const char* name, std::size_t nameSize, bool full,
                                                   const char* reason, std::size_t reasonSize) {
    return give(s->storageRefused(text(name, nameSize), full, text(reason, reasonSize)));
}
// Returns nothing and leaves the last answer in place, unlike pdcStorageRefused, which gives a new
// one.
EMSCRIPTEN_KEEPALIVE void pdcStorageKept(WebSession* s, const char* name, std::size_t size) {
    s->storageKept(text(name, size));
}
EMSCRIPTEN_KEEPALIVE const char* pdcTexts(WebSession* s) { return give(s->texts()); }
// The convention is cast without the test for a negative number that pdcFormBegin makes, so call
// this with a chosen one: 0 or 1 in the order of pdcChoiceNames.
EMSCRIPTEN_KEEPALIVE const char* pdcConventionPicture(WebSession* s, int convention) {
    return give(s->conventionPicture(static_cast<pdc::OffsetConvention>(convention)));
}

}  // extern "C"
