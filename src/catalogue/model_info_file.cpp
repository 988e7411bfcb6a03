/*
 * Turns catalogue text into table rows: the file is read whole, split into lines, and each line
 * after the header is cut at its commas and checked. A line gives a row, nothing when its name is
 * blank, or a failure that ends the load. A row is built in a local record and handed over only
 * once its whole line has passed, so the table never gets half a row.
 */
#include "catalogue/model_info_file.h"

#include <cmath>
#include <vector>

#include "common/text.h"
#include "common/text_file.h"

namespace pdc {

namespace {
// The name and its twelve numbers; also the index of the first optional field.
constexpr std::size_t RequiredFields = 1 + ModelRecord::NumberCount;

// Readers of the optional fields after the twelve numbers, in column order; a row may stop
// before any of them. False for a number too large for a double, as for the required ones.
using OptionalField = bool (*)(std::string_view field, ModelRecord& row);
// A reader's place here is its field's distance from column 13, so the order must follow the
// file's columns.
constexpr OptionalField OptionalFields[] = {
    [](std::string_view f, ModelRecord& r) {  // column 13
        // This field can't fail the line: panelOf turns what it can't use into the default panel.
        r.panel = panelOf(f);
        return true;
    },
    [](std::string_view f, ModelRecord& r) {  // column 14
        const double lumens = parseLeadingNumber(f);
        r.lumens = knownLumens(lumens);
        // Zero or a negative number loads as unknown lumens; only an infinite one refuses the
        // line.
        return !std::isinf(lumens);
    },
};
}  // namespace

Failure parseModelLine(const std::string& line, std::optional<ModelRecord>& row) {
    row.reset();
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const auto comma = line.find(',', start);
        // The fields are views into the line and must not outlive it. Even an empty line gives one
        // empty field, so fields[0] always exists; "A,,3" gives "A", "" and "3".
        fields.emplace_back(
            std::string_view(line).substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    ModelRecord r;
    r.modelName = trimSpaces(fields[0]);
    // Tested before the field count, so an empty line or ",1,2" is skipped and not refused as too
    // short.
    if (r.modelName.empty()) return std::nullopt;
    if (fields.size() < RequiredFields) {
        return errors::subscriptOutOfRange("model \"" + r.modelName + "\" has " + std::to_string(fields.size()) +
                                           " fields, 13 are needed");
    }
    std::array<double, ModelRecord::NumberCount> v{};
    for (int i = 0; i < ModelRecord::NumberCount; ++i) {
        v[static_cast<std::size_t>(i)] = parseLeadingNumber(fields[static_cast<std::size_t>(i) + 1]);
        if (!std::isfinite(v[static_cast<std::size_t>(i)])) {
            return errors::overflow("model \"" + r.modelName + "\", column " + std::to_string(i + 1));
        }
    }
    r.setNumbers(v);
    // Stops at the end of a short row and ignores fields past the last reader: with 14 fields only
    // i = 13 runs, the panel.
    for (std::size_t i = RequiredFields; i < fields.size() && i - RequiredFields < std::size(OptionalFields); ++i) {
        if (!OptionalFields[i - RequiredFields](fields[i], r))
            return errors::overflow("model \"" + r.modelName + "\", column " + std::to_string(i));
    }
    row = std::move(r);
    return std::nullopt;
}

Failure loadModelInfo(const std::string& path, ModelTable& table) {
    std::string text;
    if (auto err = readWholeFile(path, text, MaxModelInfoFileBytes)) return err;
    try {
        return loadModelInfoText(text, table);
    } catch (const std::bad_alloc&) {
        // Splitting the text and adding rows both allocate, so running out of memory becomes an
        // ordinary Failure here.
        return errors::outOfMemory("no memory to read " + path);
    }
}

Failure loadModelInfoText(const std::string& text, ModelTable& table) {
    const auto lines = splitLines(text);
    // The first line is a header, whatever it holds.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::optional<ModelRecord> row;
        if (auto err = parseModelLine(lines[i], row)) return err;
        if (!row) continue;
        if (auto err = table.append(*row)) {
            return errors::subscriptOutOfRange("line " + std::to_string(i + 1) + ": more than 1000 models");
        }
    }
    return std::nullopt;
}

}  // namespace pdc
