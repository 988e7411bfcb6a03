/*
 * Carries out a catalogue replacement as a chain of single file steps, where a returned Failure
 * stops the chain. A trial first clears both work names, then fills the temp name by a copy or
 * from given text. The commit moves that file over the catalogue while a second name holds the old
 * one, which ends up as the backup. It relies on a trial having run before, as it neither looks
 * for the temp file nor clears the previous name.
 */
#include "catalogue/catalogue_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "catalogue/model_info_file.h"
#include "common/text_file.h"

namespace pdc {

// lstat looks at a symbolic link itself, so one whose target is gone still counts. A folder reads
// as absent, and so does a path that can't be examined.
bool CatalogueFiles::exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

Failure CatalogueFiles::remove(const std::string& path) {
    if (::unlink(path.c_str()) != 0) return errors::fileFailure(errno, path);
    return std::nullopt;
}

Failure CatalogueFiles::link(const std::string& from, const std::string& to) {
    if (::link(from.c_str(), to.c_str()) == 0) return std::nullopt;
    // No hard links here, two file systems, or too many links on the file: a copy keeps the old
    // contents just as well.
    if (errno == EPERM || errno == EOPNOTSUPP || errno == EXDEV || errno == EMLINK) return copy(from, to);
    return errors::fileFailure(errno, to);
}

Failure CatalogueFiles::rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return errors::fileFailure(errno, from);
    return std::nullopt;
}

Failure CatalogueFiles::copy(const std::string& from, const std::string& to) {
    return copyWholeFile(from, to, MaxModelInfoFileBytes);
}

Failure CatalogueFiles::write(const std::string& path, const std::string& text) {
    return writeFileAtomically(path, text);
}

namespace {
// A leftover previous file would make the commit's link fail, since link() doesn't replace an
// existing target.
Failure clearWorkFiles(CatalogueFiles& files, const CatalogueFolder& folder) {
    for (const std::string* stale : {&folder.temp, &folder.previous}) {
        if (!files.exists(*stale)) continue;
        if (Failure err = files.remove(*stale)) return err;
    }
    return std::nullopt;
}
}  // namespace

Failure prepareCatalogueTrial(CatalogueFiles& files, const CatalogueFolder& folder, const std::string& chosen) {
    if (Failure err = clearWorkFiles(files, folder)) return err;
    return files.copy(chosen, folder.temp);
}

Failure writeCatalogueTrial(CatalogueFiles& files, const CatalogueFolder& folder, const std::string& text) {
    if (Failure err = clearWorkFiles(files, folder)) return err;
    return files.write(folder.temp, text);
}

Failure commitCatalogueTrial(CatalogueFiles& files, const CatalogueFolder& folder) {
    // With no catalogue yet there is nothing to keep, so an existing backup stays untouched.
    if (!files.exists(folder.current)) return files.rename(folder.temp, folder.current);
    if (Failure err = files.link(folder.current, folder.previous)) return err;
    if (Failure err = files.rename(folder.temp, folder.current)) {
        files.remove(folder.previous);  // a leftover is cleared by the next replacement
        return err;
    }
    if (Failure err = files.rename(folder.previous, folder.backup)) {
        // Without its backup the replacement is not done: the previous catalogue goes back.
        if (files.rename(folder.previous, folder.current)) files.remove(folder.previous);
        return err;
    }
    return std::nullopt;
}

}  // namespace pdc
