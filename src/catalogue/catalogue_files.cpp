/*
 * Replaces the catalogue file through a trial copy, under a lock. A change writes the trial to the
 * temp name, loads it from there and commits it only when it holds a model. The commit copies the
 * current file aside, copies the trial over it and then renames the copy set aside to the backup
 * name. Work files left by an interrupted run are cleared before the next trial is written, so
 * preparing comes before committing.
 */
#include "catalogue/catalogue_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "catalogue/model_info_file.h"
#include "common/file_lock.h"
#include "common/text_file.h"

namespace pdc {

bool CatalogueFiles::exists(const std::string& path) {
    struct stat st {};
    // lstat looks at the link itself, so a link whose target is gone still counts as there and
    // gets cleared; a directory does not count.
    return ::lstat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

Failure CatalogueFiles::remove(const std::string& path) {
    if (::unlink(path.c_str()) != 0) return errors::fileFailure(errno, path);
    return std::nullopt;
}

Failure CatalogueFiles::rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return errors::fileFailure(errno, from);
    return std::nullopt;
}

Failure CatalogueFiles::copy(const std::string& from, const std::string& to, const std::string& keptOutFolder) {
    return copyWholeFile(from, to, MaxModelInfoFileBytes, keptOutFolder);
}

Failure CatalogueFiles::write(const std::string& path, const std::string& text) {
    return writeFileAtomically(path, text);
}

namespace {
Failure clearWorkFiles(CatalogueFiles& files, const CatalogueFolder& folder) {
    // Both names must be free before a trial: a copy follows a link at its target, so a stale link
    // here would send the bytes elsewhere.
    for (const std::string* stale : {&folder.temp, &folder.previous}) {
        if (!files.exists(*stale)) continue;
        if (Failure err = files.remove(*stale)) return err;
    }
    return std::nullopt;
}
}  // namespace

Failure prepareCatalogueTrial(CatalogueFiles& files, const CatalogueFolder& folder, const std::string& chosen) {
    if (Failure err = clearWorkFiles(files, folder)) return err;
    return files.copy(chosen, folder.temp, folder.keptOut);
}

Failure writeCatalogueTrial(CatalogueFiles& files, const CatalogueFolder& folder, const std::string& text) {
    if (Failure err = clearWorkFiles(files, folder)) return err;
    return files.write(folder.temp, text);
}

Failure commitCatalogueTrial(CatalogueFiles& files, const CatalogueFolder& folder) {
    struct stat st {};
    // stat follows links, so a link to a missing file counts as no previous catalogue and the
    // commit then makes no backup.
    const bool previousThere = ::stat(folder.current.c_str(), &st) == 0;
    if (previousThere) {
        if (Failure err = files.copy(folder.current, folder.previous, {})) return err;
    }
    if (Failure err = files.copy(folder.temp, folder.current, folder.keptOut)) {
        if (previousThere) files.remove(folder.previous);  // a leftover is cleared by the next replacement
        return err;
    }
    // The trial is the catalogue now; a name left behind is cleared by the next replacement.
    ::unlink(folder.temp.c_str());
    if (!previousThere) return std::nullopt;
    // The rename uses up the work copy, so after success neither work name is left by this step.
    if (Failure err = files.rename(folder.previous, folder.backup)) {
        // Without its backup the replacement is not done: the previous catalogue goes back.
        files.copy(folder.previous, folder.current, folder.keptOut);
        files.remove(folder.previous);
        return err;
    }
    return std::nullopt;
}

FileStamp fileStampOf(const std::string& path) {
    struct stat st {};
    // A file that can't be examined gives the all-zero stamp, so two such results compare equal.
    if (::stat(path.c_str(), &st) != 0) return {};
    return {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino),
            static_cast<unsigned long long>(st.st_size), static_cast<long long>(st.st_mtim.tv_sec),
            static_cast<long long>(st.st_mtim.tv_nsec)};
}

Failure readCatalogueText(const CatalogueFolder& folder, std::string& text) {
    text.clear();
    struct stat st {};
    // Only a missing file reads as empty text; on another stat error the read is still tried and
    // its outcome returned.
    if (::stat(folder.current.c_str(), &st) != 0 && errno == ENOENT) return std::nullopt;
    return readWholeFile(folder.current, text, MaxModelInfoFileBytes);
}

// The flags are set in step order, so they tell the caller how far a change got: trialWritten
// without trialLoaded means that loading failed.
CatalogueChange changeCatalogue(CatalogueFiles& files, const CatalogueFolder& folder, const TrialWriter& writeTrial,
                                const InstalledFollower& follow) {
    CatalogueChange change;
    // The lock sits beside the file the change writes: a catalogue shared through links has one.
    std::string written;
    if ((change.failure = writableFile(folder.current, written, folder.keptOut))) return change;
    FileLock lock;
    if ((change.failure = lock.acquire(written))) return change;
    // A refusal returns with no failure set, so callers must look at both.
    if ((change.failure = writeTrial(change.refusal)) || !change.refusal.empty()) return change;
    change.trialWritten = true;
    // Loading the temp file rather than its source tests the very copy that the commit installs.
    if ((change.failure = loadModelInfo(folder.temp, change.table))) return change;
    change.trialLoaded = true;
    if (change.table.modelCount() == 0) {
        change.noModels = true;
        return change;
    }
    if ((change.failure = commitCatalogueTrial(files, folder))) return change;
    change.installed = true;
    // Taken while the lock is still held, so that the stamp belongs to this change and not to a
    // later one by another lock holder.
    change.stamp = fileStampOf(folder.current);
    if (follow) change.followFailure = follow(change.table);
    return change;
}

}  // namespace pdc
