/*
 * Switches the default printer in the user's print options file for a while and puts the file back
 * afterwards. The text functions split the options into lines and change only the keyword of the
 * lines concerned. DefaultPrinterSwitch remembers the file's first state, stores it in a recovery
 * record, and only then writes the options; restore undoes this in the opposite order, removing
 * the record last. After a crash, recoverPrintOptions reads the record and goes through the same
 * giveBack as restore.
 */
#include "files/print_options.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "common/text_file.h"

namespace pdc {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// One line of the file, its ending kept, with where its keyword and destination are.
struct OptionLine {
    std::string text;
    std::size_t keywordStart = 0;
    std::size_t keywordEnd = 0;
    std::string keyword;
    std::string destination;
};

// Each line's text keeps its exact bytes, ending included, so joining the texts again gives the
// input. "Default lp1 sides=x" has its keyword at 0 to 7 and the destination lp1; the options
// after it stay only in the text. A last line without a line end is kept too.
std::vector<OptionLine> splitOptionLines(const std::string& options) {
    std::vector<OptionLine> lines;
    std::size_t start = 0;
    while (start < options.size()) {
        std::size_t end = options.find('\n', start);
        end = end == std::string::npos ? options.size() : end + 1;
        OptionLine line;
        line.text = options.substr(start, end - start);
        std::size_t i = 0;
        while (i < line.text.size() && isBlank(line.text[i])) ++i;
        line.keywordStart = i;
        while (i < line.text.size() && !isBlank(line.text[i]) && line.text[i] != '\r' && line.text[i] != '\n') ++i;
        line.keywordEnd = i;
        line.keyword = line.text.substr(line.keywordStart, i - line.keywordStart);
        while (i < line.text.size() && isBlank(line.text[i])) ++i;
        const std::size_t nameStart = i;
        while (i < line.text.size() && !isBlank(line.text[i]) && line.text[i] != '\r' && line.text[i] != '\n') ++i;
        line.destination = line.text.substr(nameStart, i - nameStart);
        lines.push_back(std::move(line));
        start = end;
    }
    return lines;
}

bool isDefaultLine(const OptionLine& l) { return equalsNoCase(l.keyword, "Default"); }
bool isDestLine(const OptionLine& l) { return equalsNoCase(l.keyword, "Dest"); }

// Changes the text only: keyword and keywordEnd still describe the old word, so a line can be
// rewritten just once after splitting.
void setKeyword(OptionLine& l, const char* keyword) {
    l.text.replace(l.keywordStart, l.keywordEnd - l.keywordStart, keyword);
}

// An options file, or a record holding two of them, is a few kilobytes.
constexpr std::size_t MaxOptionsFileBytes = 4 * MiB;

// The file's bytes, nothing when there is no file; a FIFO or a device is refused, never waited on.
std::optional<std::string> readIfPresent(const std::string& path, Failure& err) {
    // No file and a failed read both return nothing; only err tells them apart, so callers must
    // test it before treating the result as an absent file.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 && errno == ENOENT) return std::nullopt;
    std::string bytes;
    if (Failure read = readFileBytes(path, bytes, MaxOptionsFileBytes)) {
        err = read;
        return std::nullopt;
    }
    return bytes;
}

// A record that can't be read is moved aside, so that it is reported once and the next start is clean.
Failure setAside(const std::string& recoveryPath, RunError why) {
    const std::string aside = recoveryPath + ".broken";
    // The rename replaces an earlier .broken file. The caller gets an error even when it succeeds,
    // since the record still could not be used.
    if (::rename(recoveryPath.c_str(), aside.c_str()) != 0) return errors::fromErrno(errno, recoveryPath);
    why.description += "; it is kept as " + aside;
    return why;
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// What a switch must undo: the options file, its bytes before (none: no file) and as written.
struct SwitchRecord {
    std::string path;
    std::optional<std::string> before;
    std::string written;
};

// "name length\n" then the bytes and a line end, for each part; a missing part has no length.
constexpr const char* RecoveryHeading = "projection-distance-calculator print options\n";

// The length lets the bytes hold line ends of their own. A path /a/b is stored as "path 4", then
// the bytes; an empty file gives "before 0", while a missing one gives just "before".
void putPart(std::string& out, const char* name, const std::optional<std::string>& bytes) {
    out += std::string(name) + (bytes ? " " + std::to_string(bytes->size()) : std::string()) + "\n";
    if (bytes) out += *bytes + "\n";
}

std::string recordText(const SwitchRecord& r) {
    std::string out = RecoveryHeading;
    putPart(out, "path", r.path);
    putPart(out, "before", r.before);
    putPart(out, "written", r.written);
    return out;
}

bool takePart(std::string_view& in, std::string_view name, std::optional<std::string>& bytes) {
    const auto end = in.find('\n');
    if (end == std::string_view::npos) return false;
    const std::string_view line = in.substr(0, end);
    in.remove_prefix(end + 1);
    if (line == name) {
        bytes.reset();
        return true;
    }
    if (line.substr(0, name.size() + 1) != std::string(name) + " ") return false;
    std::size_t length = 0;
    for (const char c : line.substr(name.size() + 1)) {
        // Testing the length before each further digit stops it from growing until it wraps: with
        // 50 bytes left, 999 is refused at its third digit, as 99 is already too large. The last
        // digit's result is checked after the loop.
        if (c < '0' || c > '9' || length > in.size()) return false;
        length = length * 10 + static_cast<std::size_t>(c - '0');
    }
    if (length + 1 > in.size() || in[length] != '\n') return false;
    bytes = std::string(in.substr(0, length));
    in.remove_prefix(length + 1);
    return true;
}

std::optional<SwitchRecord> parseRecord(std::string_view in) {
    if (in.substr(0, std::string_view(RecoveryHeading).size()) != RecoveryHeading) return std::nullopt;
    in.remove_prefix(std::string_view(RecoveryHeading).size());
    std::optional<std::string> path, before, written;
    // The parts are taken in the order recordText writes them. Only before may be missing, meaning
    // there was no file, and nothing may follow the last part.
    if (!takePart(in, "path", path) || !takePart(in, "before", before) || !takePart(in, "written", written) || !path ||
        !written || !in.empty())
        return std::nullopt;
    return SwitchRecord{*path, before, *written};
}

// The options as they were: their bytes where nobody else changed them since, else only their
// default, so that a change made meanwhile is kept.
Failure giveBack(const SwitchRecord& r) {
    Failure err;
    const std::optional<std::string> current = readIfPresent(r.path, err);
    if (err) return err;
    // Already as before, which includes no file then and none now. This is also what a crash
    // between writing the first record and writing the options leaves.
    if (current == r.before) return std::nullopt;
    if (current && *current != r.written) {
        return writeFileAtomically(r.path,
                                   withDefaultDestination(*current, defaultDestinationIn(r.before.value_or(""))));
    }
    if (r.before) return writeFileAtomically(r.path, *r.before);
    // Reached with no earlier file, so what is there now, if anything, is exactly what the switch
    // wrote and can be deleted.
    if (current && ::unlink(r.path.c_str()) != 0) return errors::fromErrno(errno, r.path);
    return std::nullopt;
}
}  // namespace

std::string userPrintOptionsPath() {
    if (::getuid() == 0) {
        const char* root = std::getenv("CUPS_SERVERROOT");
        return std::string(root && *root ? root : "/etc/cups") + "/lpoptions";
    }
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.cups/lpoptions";
}

std::string defaultDestinationIn(const std::string& options) {
    std::string found;
    // As the print system reads it, a later Default line wins.
    for (const OptionLine& l : splitOptionLines(options)) {
        if (isDefaultLine(l)) found = l.destination;
    }
    return found;
}

std::string withDefaultDestination(const std::string& options, const std::string& name) {
    std::vector<OptionLine> lines = splitOptionLines(options);
    bool haveDefault = false;
    for (OptionLine& l : lines) {
        // The first Default line that already names the printer stays; the others become Dest. For
        // name b, "Default a" and "Dest b" become "Dest a" here and "Default b" in the next loop,
        // so both keep their options.
        if (isDefaultLine(l) && (l.destination != name || haveDefault)) {
            setKeyword(l, "Dest");
        } else if (isDefaultLine(l)) {
            haveDefault = true;
        }
    }
    if (!name.empty() && !haveDefault) {
        for (OptionLine& l : lines) {
            if (isDestLine(l) && l.destination == name) {
                setKeyword(l, "Default");
                haveDefault = true;
                break;
            }
        }
    }
    std::string out;
    for (const OptionLine& l : lines) out += l.text;
    if (!name.empty() && !haveDefault) {
        // Without this, a last line lacking its line end would run into the new Default line.
        if (!out.empty() && out.back() != '\n') out += '\n';
        out += "Default " + name + "\n";
    }
    return out;
}

Failure DefaultPrinterSwitch::switchTo(const std::string& name) {
    Failure err;
    std::optional<std::string> current = readIfPresent(m_path, err);
    if (err) return err;
    // Only the first switch records the earlier state. Switching to a second printer before
    // restore must not take the already switched file for the user's own.
    if (!m_switched) {
        m_before = current;
        const std::string folder = folderOf(m_path);
        struct stat st {};
        if (::stat(folder.c_str(), &st) != 0) {
            // Makes just this one folder, open to its owner alone; its parent must exist.
            if (::mkdir(folder.c_str(), 0700) != 0) return errors::fromErrno(errno, folder);
            m_createdFolder = true;
        }
    }
    const std::string next = withDefaultDestination(current.value_or(std::string()), name);
    // Kept before the options change, so that a crash from here on is undone at the next start.
    if (!m_recoveryPath.empty()) {
        // The record needs the exact bytes about to be written, because giveBack compares them
        // with the file to tell whether somebody else changed it.
        if (Failure w = writeFileAtomically(m_recoveryPath, recordText({m_path, m_before, next}))) return w;
    }
    if (Failure w = writeFileAtomically(m_path, next)) {
        // After a failed first switch there is nothing to undo. If an earlier switch is still in
        // force, the record stays until restore.
        if (!m_switched && !m_recoveryPath.empty()) ::unlink(m_recoveryPath.c_str());
        return w;
    }
    m_switched = true;
    m_written = next;
    return std::nullopt;
}

Failure DefaultPrinterSwitch::restore() {
    if (!m_switched) return std::nullopt;
    // On failure m_switched and the record both stay, so restore can be tried again.
    if (Failure err = giveBack({m_path, m_before, m_written})) return err;
    // rmdir removes only an empty folder, so one that has gained other files stays; its result is
    // deliberately not checked.
    if (!m_before && m_createdFolder) ::rmdir(folderOf(m_path).c_str());
    if (!m_recoveryPath.empty()) ::unlink(m_recoveryPath.c_str());
    m_switched = false;
    return std::nullopt;
}

Failure recoverPrintOptions(const std::string& recoveryPath, const std::string& optionsPath) {
    Failure err;
    const std::optional<std::string> text = readIfPresent(recoveryPath, err);
    if (err) return setAside(recoveryPath, *err);
    if (!text) return std::nullopt;
    const std::optional<SwitchRecord> record = parseRecord(*text);
    if (!record)
        return setAside(recoveryPath, errors::invalidPropertyValue("not a record of print options: " + recoveryPath));
    if (record->path != optionsPath) return std::nullopt;
    // The record is removed only after this succeeds, so a failure here leaves it for the next
    // start.
    if (Failure w = giveBack(*record)) return w;
    if (::unlink(recoveryPath.c_str()) != 0) return errors::fromErrno(errno, recoveryPath);
    return std::nullopt;
}

}  // namespace pdc
