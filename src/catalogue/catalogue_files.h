#pragma once

#include <string>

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
    // A second name for the same file; a copy where the file system has no links.
    virtual Failure link(const std::string& from, const std::string& to);
    // Replaces the target at once, never leaving an instant without it.
    virtual Failure rename(const std::string& from, const std::string& to);
    virtual Failure copy(const std::string& from, const std::string& to);
    virtual Failure write(const std::string& path, const std::string& text);
};

// The program's work files in its data folder.
struct CatalogueFolder {
    explicit CatalogueFolder(const std::string& appPath)
        : current(appPath + "ModelInfo.ini"),
          temp(appPath + "~tmp.ini"),
          backup(appPath + "OLD.ini"),
          previous(appPath + "~old.ini") {}

    std::string current;   // the catalogue in use
    std::string temp;      // the chosen file's copy while it is tried
    std::string backup;    // the catalogue replaced last
    std::string previous;  // the catalogue in use under a second name while it is replaced
};

// Clears the work files an earlier replacement left and copies the chosen file to the trial name.
Failure prepareCatalogueTrial(CatalogueFiles& files, const CatalogueFolder& folder, const std::string& chosen);

// The same with the trial copy's text given: a catalogue changed by the program itself.
Failure writeCatalogueTrial(CatalogueFiles& files, const CatalogueFolder& folder, const std::string& text);

// Puts the tried copy in place as the catalogue, the previous one becoming the backup. The
// catalogue file exists at every instant and the previous backup is replaced only once the new
// catalogue is in place. A failing step is undone as far as it can be: after any failure the
// catalogue file is the previous one, or the new one when undoing failed as well.
Failure commitCatalogueTrial(CatalogueFiles& files, const CatalogueFolder& folder);

}  // namespace pdc
