#pragma once

#include <functional>
#include <string>

#include "catalogue/model_table.h"
#include "common/run_error.h"

namespace pdc {

// The file operations of a catalogue replacement, one call per step, so that a test can make any
// of them fail. Names are taken exactly as given: a file whose name differs only in case is
// another file.
class CatalogueFiles {
public:
    virtual ~CatalogueFiles() = default;
    virtual bool exists(const std::string& path);
    virtual Failure remove(const std::string& path);
    // Replaces the target at once, never leaving an instant without it.
    virtual Failure rename(const std::string& from, const std::string& to);
    // Through a link at the target to the file it points to, unless that lies in the kept-out
    // folder; the target's mode kept.
    virtual Failure copy(const std::string& from, const std::string& to, const std::string& keptOutFolder);
    virtual Failure write(const std::string& path, const std::string& text);
};

// The program's work files in its data folder.
struct CatalogueFolder {
    explicit CatalogueFolder(const std::string& appPath, std::string shippedFolder = {})
        : current(appPath + "ModelInfo.ini"),
          temp(appPath + "~tmp.ini"),
          backup(appPath + "OLD.ini"),
          previous(appPath + "~old.ini"),
          keptOut(std::move(shippedFolder)) {}

    std::string current;   // the catalogue in use
    std::string temp;      // the chosen file's copy while it is tried
    std::string backup;    // the catalogue replaced last
    std::string previous;  // the catalogue in use under a second name while it is replaced
    std::string keptOut;   // the shipped files: a link to them is replaced, never written through
};

// The catalogue file's identity on disk (its link followed): every replacement gives a new one.
struct FileStamp {
    unsigned long long device = 0, inode = 0, size = 0;
    long long modifiedSeconds = 0, modifiedNanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};
FileStamp fileStampOf(const std::string& path);

// What one change of the catalogue came to.
struct CatalogueChange {
    Failure failure;  // to be reported: the lock, a file, loading the trial or putting it in place
    bool trialWritten = false;
    bool trialLoaded = false;
    bool noModels = false;  // the trial holds no model: it stays behind, the catalogue unchanged
    bool installed = false;
    std::string refusal;    // the change refused itself under the lock: nothing was written
    ModelTable table;       // the catalogue installed
    FileStamp stamp;        // and its file as written
    Failure followFailure;  // the files kept with it could not follow: the catalogue is installed
};

// Writes the trial copy under the lock, or sets the refusal (a text for the user) and writes
// nothing.
using TrialWriter = std::function<Failure(std::string& refusal)>;

// One change of the catalogue, whoever makes it: under the catalogue's lock (beside the file a
// change writes, waiting a bounded time) the trial is written, loaded and, when it holds models,
// put in place. Only the lock's holder touches the work files, so no writer removes another's.
// Once the new catalogue is in place, still under the lock, the files kept with it follow it.
using InstalledFollower = std::function<Failure(const ModelTable& installed)>;
CatalogueChange changeCatalogue(CatalogueFiles& files, const CatalogueFolder& folder, const TrialWriter& writeTrial,
                                const InstalledFollower& follow = {});

// The catalogue file's text, "" when there is none yet; read under the lock to apply a change.
Failure readCatalogueText(const CatalogueFolder& folder, std::string& text);

// Clears the work files an earlier replacement left and copies the chosen file to the trial name.
Failure prepareCatalogueTrial(CatalogueFiles& files, const CatalogueFolder& folder, const std::string& chosen);

// The same with the trial copy's text given: a catalogue changed by the program itself.
Failure writeCatalogueTrial(CatalogueFiles& files, const CatalogueFolder& folder, const std::string& text);

// Puts the tried copy in place as the catalogue, a copy of the previous one's bytes becoming the
// backup. A catalogue that is a link stays one: the new text goes to the file it points to (but
// never into the shipped files), with that file's mode; one that can't be written is refused. The
// catalogue file exists at every instant and the previous backup is replaced only once the new
// catalogue is in place. A failing step is undone as far as it can be: after any failure the
// catalogue file is the previous one, or the new one when undoing failed as well.
Failure commitCatalogueTrial(CatalogueFiles& files, const CatalogueFolder& folder);

}  // namespace pdc
