#pragma once

#include <optional>
#include <string>

#include "behaviour/compare_range.h"
#include "behaviour/headless_view.h"
#include "behaviour/main_logic.h"
#include "behaviour/model_entry.h"
#include "behaviour/repeated_write.h"
#include "behaviour/room_entry.h"
#include "behaviour/session.h"
#include "web/browser_words.h"

namespace pdc::web {

// The window's behaviour as the page drives it, through the headless driver projcalc runs. The
// page's controls report the same events as the window's widgets (focus in and out, a key, Enter,
// a click); a question asked with no answer given comes back to the page, which asks the user and
// calls again with the answer. Every call returns the view's
// state as one JSON object for the page to show: the boxes, the options, both diagrams' layouts,
// the exact figures, the messages shown since the last call and a question left for the page.
// Files are those of the module's file system: the page writes a picked file there first, and
// reads a saved one from there to offer it as a download.
class WebSession {
public:
    WebSession();

    // The files the page puts into the shipped folder, by name (JSON): the catalogue and every
    // shipped language's file.
    std::string shippedFiles() const;
    // The data folder seeded as the desktop seeds it: the shipped files it lacks (what the browser's
    // storage kept is there already), Language.ini in the first of the browser's languages
    // (comma-separated tags) that is shipped, else in English.
    bool seedDataFolder(const std::string& shippedFolder, const std::string& dataFolder,
                        const std::string& browserLanguages) const;
    std::string start(const std::string& dataFolder, const std::string& shippedFolder);
    std::string state();

    std::string focusBox(int box);
    // The box's text as typed so far; the key that typed it went to the box (no Enter).
    std::string typeText(int box, const std::string& text);
    std::string pressEnter(int box);
    std::string clickEnterButton(int box);
    // The focus leaves the box for another control of the page.
    std::string leaveBox(int box);

    std::string pickModel(int listIndex);
    // A click on an option button; a disabled one takes none.
    std::string clickOption(OptionButton button);
    // An entry of the Aspect ratio menu, in its order; the one past the last is "Other…".
    std::string chooseAspectEntry(int entry);
    // The answer to the "Other…" question; the question comes back when the terms are refused.
    std::string answerOtherAspect(const std::string& width, const std::string& height);

    // The model list's place beside its label, whose caption the page measured in the layout's
    // pixels: [left, top, width, height].
    std::string modelListBox(double labelWidth) const;

    // An entry of Option > Precision, in PrecisionChoices' order.
    std::string choosePrecision(int entry);

    std::string open(const std::string& path);
    // Save writes to the file opened or saved last, or else to path; Save as always to path.
    std::string save(const std::string& path);
    std::string saveAs(const std::string& path);
    std::string installCatalogue(const std::string& path);
    // The calculation as a link's fragment holds it, and such a fragment opened: its model by name
    // only, never added to the catalogue.
    std::string calculationLink() const;
    std::string openLink(const std::string& code);
    // After a start-up that refused the stored catalogue ("catalogueRefused"), the one thing the
    // page offers: the shipped catalogue installed, and the page runs.
    std::string restoreShippedCatalogue();
    // A data folder file another tab changed, taken (ModelInfo.ini, Language.ini, Room.ini or
    // Settings.ini):
    // the view follows, the calculation stays.
    std::string takeChangedFile(const std::string& fileName);
    std::string chooseLanguage(const std::string& code);
    // Option > Remove model...: the behaviour's question comes back to the page ("askConfirm"),
    // which calls again with its answer.
    std::string removeSelectedModel();
    // Option > Add a model...: the fields' fit as the window shows it while the user types
    // ("usable", "refusal", "line", "summary", the rows' report), and the model added.
    std::string evaluateModel(const ModelEntryForm& form, const std::string& replaced) const;
    std::string addModel(const ModelEntryForm& form);
    // Option > Edit model...: the selected model's name, whether its source was kept, and its
    // fields ("form", the form's fields, enums as numbers, convention -1 for none); null without
    // a model. Its Replace: the named model's line replaced.
    std::string modelToEdit();
    std::string editModel(const std::string& name, const ModelEntryForm& form);
    std::string answerRemoveModel(bool yes);
    // False in "gainTaken" for anything but a positive number; the gain then stays.
    std::string setGain(const std::string& text);
    // A room value typed; a refused one leaves the room and says why in "roomRefusal". The content
    // by its place in ContentRules.
    std::string editRoom(RoomField field, const std::string& text);
    std::string chooseContent(int index);

    // The compare table for the current screen, and a distance range when both ends are numbers.
    // The range is a length: after a unit change the boxes' texts come back converted ("from",
    // "to"), and a bad end is marked with the reason in the count's place. The rows come sorted on
    // the column of sortKey (none: the catalogue's order).
    std::string compareTable(const std::string& from, const std::string& to, const std::string& sortKey,
                             bool descending);
    // The table's rows in the given order (catalogue rows, comma-separated) as CSV.
    // Writes the compare table, in the rows' shown order, as Save CSV... does; the file's path for
    // the page to offer, "" when it could not be written.
    std::string compareCsv(const std::string& from, const std::string& to, const std::string& rowOrder);
    // The pick keeps to the distance range the table was last shown with.
    std::string pickComparedModel(int row, double diagonalInches);
    // The models that make the current screen within the distance range (display unit), with
    // the brightness at the session's gain, as projcalc fit --json writes them; "" for a range
    // that is not two numbers, the second not below the first.
    std::string fit(const std::string& from, const std::string& to);

    // The browser's storage refused the data folder's file of that name (full: over its quota, else
    // for the browser's reason): a full storage reported as the desktop's full disk, another refusal
    // in the page's words with the reason; the room file's once, until it is kept again, as the
    // desktop says a failed write of it. "" for nothing to say.
    std::string storageRefused(const std::string& fileName, bool full, const std::string& reason);
    // The file kept: its next refusal is said again.
    void storageKept(const std::string& fileName);
    // The details block of the printed page.
    std::string printDetails(const std::string& shortDate);
    // File > Print report...: the report as the window's ("title", "heading", "sections" of
    // "heading" and "lines", "diagramsAfter", "fileName"); the page adds the pictures.
    std::string reportContent(int year, int month, int day) const;
    // File > Report details...: the details kept with the calculation, and taken from the page's
    // dialog (each made one line); the next save writes them.
    std::string reportDetails() const;
    std::string setReportDetails(const std::string& project, const std::string& customer, const std::string& room,
                                 const std::string& note);
    // The texts of the language in use that the page shows.
    std::string texts() const;
    // The picture of how a manual measures an offset in that convention.
    std::string conventionPicture(OffsetConvention convention) const;

private:
    std::string report(bool full);
    // The data folder's room and settings files, read now and written at each change.
    void useKeptFiles();
    const MainLogic& logic() const { return m_session.logic(); }

    Session m_session;
    CompareRange m_range;
    std::optional<DistanceRange> m_shownRange;
    RepeatedWrite m_roomStorage;  // the room file kept in the browser's storage
    bool m_gainTaken = true;
    std::string m_roomRefusal;
    BrowserWords m_words;
};

}  // namespace pdc::web
