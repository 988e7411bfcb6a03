/*
 * Keeps the form fields that catalogue models were entered with, as text blocks, and turns them
 * back into forms for editing. fromText and text convert between the file and the list m_kept,
 * which put, remove, keepOnly and sourceOf work on. A kept form counts only while its line, parsed
 * again, equals the catalogue's record. followModelSources runs the whole path: read, change, drop
 * what no longer matches, write if the text differs. keptFormIn rewrites a kept form's numbers for
 * another number style, and formOfLine computes a form from the record alone.
 */
#include "behaviour/model_sources.h"

#include <algorithm>
#include <array>

#include "calc/geometry.h"
#include "catalogue/model_info_file.h"
#include "catalogue/model_line.h"
#include "common/text.h"
#include "common/text_file.h"
#include "language/language_style.h"

namespace pdc {

namespace {
// A word's position is the OffsetSource value: take casts the index to it and text indexes by it,
// so the order must follow that enumeration.
constexpr std::array<const char*, 3> OffsetWords{"none", "percent", "column"};
// Must stay above 1, since formOfLine divides by LineRows - 1.
constexpr int LineRows = 5;

// Line breaks, tabs and the backslash escaped, so that a value stays on its line.
std::string escaped(const std::string& value) {
    std::string out;
    for (const char c : value) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Undoes escaped in one pass from the left, so that a doubled backslash followed by n gives a
// backslash and an n, not a line break.
std::string unescaped(const std::string& value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A backslash at the very end has no partner and is kept.
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const char c = value[++i];
        // Any other character after a backslash stands for itself, which is also how the doubled
        // backslash becomes one.
        out += c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c;
    }
    return out;
}

// The search minds upper and lower case. Callers cast the result to an enumeration, so the
// fallback must be a valid index too.
template <std::size_t N>
int wordIndex(const std::array<const char*, N>& words, const std::string& word, int fallback) {
    for (std::size_t i = 0; i < N; ++i) {
        if (word == words[i]) return static_cast<int>(i);
    }
    return fallback;
}

// A line that parseModelLine reports a failure for gives nothing, so to the callers an unreadable
// kept line matches no model.
std::optional<ModelRecord> recordOf(const std::string& line) {
    std::optional<ModelRecord> row;
    if (parseModelLine(line, row)) return std::nullopt;
    return row;
}

// Names are compared without their outer spaces, while the form keeps and writes the name as
// typed.
std::string trimmedName(const ModelEntryForm& form) { return trimSpaces(form.name); }

// The thousands' separator as the file writes it: a space as French typesets it, which no
// editor takes off a line's end.
std::string groupWord(const NumberStyle& numbers) {
    const char group = numbers.groupSeparator();
    return group == ' ' ? "\u202f" : std::string(1, group);
}

// Applies one "key=value" of a block to its form; a table starts with its ratio.
void take(KeptSource& kept, const std::string& key, const std::string& value) {
    // A key that matches none of these changes nothing, so a block with further keys still reads.
    ModelEntryForm& f = kept.form;
    if (key == "name") f.name = value;
    if (key == "line") kept.line = value;
    if (key == "panel") f.panel = value;
    if (key == "lumens") f.lumens = value;
    if (key == "source") f.source = value == "ratio" ? ModelSource::ThrowRatio : ModelSource::ThrowTable;
    // An unknown word is taken as index 2 of TableUnitWords.
    if (key == "distanceUnit") f.distanceUnit = static_cast<TableUnit>(wordIndex(TableUnitWords, value, 2));
    if (key == "sizeUnit") f.sizeUnit = value == "cm" ? TableUnit::Centimeters : TableUnit::Inches;
    if (key == "wideThrow") f.wideThrow = value;
    if (key == "teleThrow") f.teleThrow = value;
    if (key == "minDiagonal") f.minDiagonal = value;
    if (key == "maxDiagonal") f.maxDiagonal = value;
    if (key == "offsets") f.offsets = static_cast<OffsetSource>(wordIndex(OffsetWords, value, 0));
    if (key == "offsetPercent1") f.offsetPercent1 = value;
    if (key == "offsetPercent2") f.offsetPercent2 = value;
    // text writes an unset convention as an empty value; that is neither word, so the form's
    // convention is then left alone.
    if (key == "convention" && (value == "above" || value == "below")) {
        f.convention = value == "above" ? OffsetConvention::AboveBottomEdge : OffsetConvention::FromAxis;
    }
    // Either order: each key keeps what the other one said.
    if (key == "decimalSeparator") {
        // With no group read yet an empty one is passed on; a groupSeparator line that follows
        // fills it in and keeps this decimal separator.
        kept.numbers = numberStyleOf(value, kept.numbers ? groupWord(*kept.numbers) : "");
    }
    if (key == "groupSeparator") {
        // If the decimal separator has not come yet, a period is assumed until its line replaces
        // it.
        kept.numbers = numberStyleOf(kept.numbers && kept.numbers->decimalComma ? "," : ".", value);
    }
    // Each "table" opens a new table and "rows" fills the last one opened, so "table" has to come
    // first; rows without a table are dropped.
    if (key == "table") f.tables.push_back({value, {}});
    if (key == "rows" && !f.tables.empty()) f.tables.back().rows = value;
}
}  // namespace

// A block is stored by close, which runs at each "[model]" and once more after the loop, or the
// last block would be lost. Lines before the first header and lines without "=" are passed over.
ModelSources ModelSources::fromText(const std::string& text) {
    ModelSources out;
    std::optional<KeptSource> block;
    const auto close = [&] {
        if (block && !trimmedName(block->form).empty() && !block->line.empty()) {
            // The form gets one empty table if the block named none, so that a stored form has at
            // least one.
            if (block->form.tables.empty()) block->form.tables.emplace_back();
            out.m_kept.push_back(std::move(*block));
        }
        block.reset();
    };
    for (const std::string& line : splitLines(text)) {
        if (line == "[model]") {
            close();
            block = KeptSource{};
            // Tables a new form may start with are cleared, because take appends: the block's own
            // tables would otherwise come after them.
            block->form.tables.clear();
            continue;
        }
        // Only the first "=" splits the line, so a value may hold more of them; escaped leaves
        // them as they are.
        const std::size_t eq = line.find('=');
        if (block && eq != std::string::npos) take(*block, line.substr(0, eq), unescaped(line.substr(eq + 1)));
    }
    close();
    return out;
}

// Writes the keys in an order take can read, with each "table" ahead of its "rows". A key renamed
// here must be renamed in take as well.
std::string ModelSources::text() const {
    std::string out;
    const auto put = [&](const char* key, const std::string& value) {
        out += std::string(key) + "=" + escaped(value) + "\r\n";
    };
    for (const KeptSource& k : m_kept) {
        const ModelEntryForm& f = k.form;
        out += "[model]\r\n";
        put("name", f.name);
        put("line", k.line);
        // A source without a known number style writes neither key, so it reads back as one
        // without, and keptFormIn goes on trying the styles.
        if (k.numbers) {
            put("decimalSeparator", k.numbers->decimalComma ? "," : ".");
            put("groupSeparator", groupWord(*k.numbers));
        }
        put("panel", f.panel);
        put("lumens", f.lumens);
        put("source", f.source == ModelSource::ThrowRatio ? "ratio" : "table");
        put("distanceUnit", TableUnitWords[static_cast<std::size_t>(f.distanceUnit)]);
        put("sizeUnit", TableUnitWords[static_cast<std::size_t>(f.sizeUnit)]);
        put("wideThrow", f.wideThrow);
        put("teleThrow", f.teleThrow);
        put("minDiagonal", f.minDiagonal);
        put("maxDiagonal", f.maxDiagonal);
        put("offsets", OffsetWords[static_cast<std::size_t>(f.offsets)]);
        put("offsetPercent1", f.offsetPercent1);
        put("offsetPercent2", f.offsetPercent2);
        put("convention", !f.convention ? "" : *f.convention == OffsetConvention::AboveBottomEdge ? "above" : "below");
        for (const ModelEntryTable& t : f.tables) {
            put("table", t.aspect);
            put("rows", t.rows);
        }
    }
    return out;
}

// The name is compared first, which spares parsing the line of every other model. Then the parsed
// records are compared, not the texts of the lines.
std::optional<KeptSource> ModelSources::sourceOf(const ModelRecord& model) const {
    for (const KeptSource& k : m_kept) {
        if (trimmedName(k.form) != model.modelName) continue;
        const auto kept = recordOf(k.line);
        if (kept && *kept == model) return k;
    }
    return std::nullopt;
}

// Removing first means that a source put for a name replaces those kept under it before; the new
// one goes to the end of the list.
void ModelSources::put(const std::string& line, const ModelEntryForm& form, const NumberStyle& numbers) {
    remove(trimmedName(form));
    m_kept.push_back({line, form, numbers});
}

void ModelSources::remove(const std::string& name) {
    // Both sides are trimmed, so names that differ only in outer spaces count as the same model,
    // and all of them go.
    std::erase_if(m_kept, [&](const KeptSource& k) { return trimmedName(k.form) == trimSpaces(name); });
}

void ModelSources::keepOnly(const ModelTable& catalogue) {
    std::erase_if(m_kept, [&](const KeptSource& k) {
        const int row = catalogue.findByName(trimmedName(k.form));
        const auto kept = recordOf(k.line);
        // The order matters: a negative row means the name is not listed and must end the test
        // before the row is fetched, and an unreadable line must end it before kept is
        // dereferenced.
        return row < 0 || !kept || !(*kept == catalogue.row(row));
    });
}

// Returns nothing both after a successful write and when no write is needed; otherwise the failure
// of the read or the write. A failed read returns before anything is written, so the file stays as
// it was.
Failure followModelSources(CatalogueFiles& files, const std::string& path, const ModelTable& installed,
                           const SourcesChange& change) {
    std::string before;
    const bool there = files.exists(path);
    if (there) {
        if (const Failure err = readWholeFile(path, before, MaxModelSourcesFileBytes)) return err;
    }
    ModelSources sources = ModelSources::fromText(before);
    // The change may be empty; then only the pruning below is done.
    if (change) change(sources);
    // Runs after the change, so a source just put is dropped again unless the installed table
    // lists its name with an equal record.
    sources.keepOnly(installed);
    const std::string after = sources.text();
    // Whole texts are compared, so a file with unknown keys or another key order is written anew
    // in this code's form even if no source changed.
    if (after == before || (!there && sources.empty())) return std::nullopt;
    return writeFileAtomically(path, after);
}

namespace {
// An ambiguous reading, or one that exactNumber does not take, gives the text back as typed rather
// than a guess at its value.
std::string numberIn(const std::string& text, NumberKind kind, const NumberStyle& typed, const NumberStyle& shown) {
    const TypedNumber read = typed.typedNumber(text, kind);
    return !read.ambiguous && exactNumber(read.text) ? shown.shown(read.text) : text;
}

// Splits at the first colon. Both halves must read together as an aspect, or the whole text stays,
// so that one half is never rewritten alone.
std::string aspectIn(const std::string& text, const NumberStyle& typed, const NumberStyle& shown) {
    const auto colon = text.find(':');
    if (colon == std::string::npos) return text;
    const std::string w = typed.typed(text.substr(0, colon)), h = typed.typed(text.substr(colon + 1));
    return readTypedAspect(w, h).terms ? shown.shown(w) + ":" + shown.shown(h) : text;
}
}  // namespace

// The form is taken by value, so the caller's own, such as the one in a KeptSource, is not
// changed.
ModelEntryForm formIn(ModelEntryForm f, const NumberStyle& typed, const NumberStyle& shown) {
    // When both styles read alike there is nothing to convert, and the fields keep the exact
    // spelling they were typed in.
    if (typed.readsAs(shown)) return f;
    f.panel = aspectIn(f.panel, typed, shown);
    f.lumens = numberIn(f.lumens, NumberKind::Integral, typed, shown);
    for (std::string* field :
         {&f.wideThrow, &f.teleThrow, &f.minDiagonal, &f.maxDiagonal, &f.offsetPercent1, &f.offsetPercent2}) {
        *field = numberIn(*field, NumberKind::Decimal, typed, shown);
    }
    for (ModelEntryTable& table : f.tables) {
        table.aspect = aspectIn(table.aspect, typed, shown);
        table.rows = throwTableTextIn(table.rows, typed, shown);
    }
    return f;
}

ModelEntryForm keptFormIn(const KeptSource& kept, const ModelRecord& model, const NumberStyle& shown) {
    if (kept.numbers) return formIn(kept.form, *kept.numbers, shown);
    // The first style that gives the model's line wins, so the order decides when several do: a
    // form without any separators that gives the line in each of them is taken in the shown style.
    for (const NumberStyle& typed : {shown, NumberStyle{}, NumberStyle{true, "."}, NumberStyle{true, " "}}) {
        if (formGivesLine(kept.form, typed, model)) return formIn(kept.form, typed, shown);
    }
    return kept.form;
}

ModelEntryForm formOfLine(const ModelRecord& m) {
    ModelEntryForm f;
    f.name = m.modelName;
    f.panel = exactAspectText(m.panel);
    if (m.lumens) f.lumens = catalogueNumber(*m.lumens);
    f.distanceUnit = TableUnit::Inches;
    f.sizeUnit = TableUnit::Inches;
    const bool wide = m.supportsWide(), tele = m.supportsTele();
    // With both zoom ends the range covers both: wide 40 to 300 and tele 50 to 350 give 40 to 350.
    // With one end it is that end's own range.
    const double lo =
        wide ? (tele ? std::min(m.wideMinDiagonal, m.teleMinDiagonal) : m.wideMinDiagonal) : m.teleMinDiagonal;
    const double hi =
        wide ? (tele ? std::max(m.wideMaxDiagonal, m.teleMaxDiagonal) : m.wideMaxDiagonal) : m.teleMaxDiagonal;
    f.minDiagonal = formatPlain(lo);
    f.maxDiagonal = formatPlain(hi);
    // Every digit kept: the least squares of points on a line is that line.
    std::string rows;
    for (int i = 0; i < LineRows; ++i) {
        // The sizes are evenly spaced and include both limits: 40 to 200 gives 40, 80, 120, 160
        // and 200. The division is in floating point because hi - lo is a double.
        const double size = lo + (hi - lo) * i / (LineRows - 1);
        // Columns are size, wide and tele, parted by tabs. The "-" holds the wide column's place
        // for a tele-only lens, so that its distances stay in the third column.
        rows += formatPlain(size) + "\t" +
                (wide ? formatPlain(distanceFromSize(m, size, ZoomEnd::Wide, m.panel)) : std::string("-"));
        if (tele) rows += "\t" + formatPlain(distanceFromSize(m, size, ZoomEnd::Tele, m.panel));
        rows += "\n";
    }
    // The table carries the same panel aspect that the distances above were computed with; the two
    // have to agree for the rows to give the line back.
    f.tables = {{exactAspectText(m.panel), rows}};
    // The form has one pair of offset fields, filled from the wide end if there is one and else
    // from the tele end.
    const double first = wide ? m.wideOffsetFactor1 : m.teleOffsetFactor1;
    const double second = wide ? m.wideOffsetFactor2 : m.teleOffsetFactor2;
    // Offsets at either end: the other end's own stay while these fields are left as they are.
    const bool anyOffset = first != 0 || second != 0 || m.wideOffsetFactor1 != 0 || m.teleOffsetFactor1 != 0 ||
                           m.wideOffsetFactor2 != 0 || m.teleOffsetFactor2 != 0;
    if (anyOffset) {
        f.offsets = OffsetSource::Percent;
        f.convention = OffsetConvention::FromAxis;
        // The record holds factors and the form percentages: 0.5 becomes 50. The second field is
        // filled only when its factor is not 0.
        f.offsetPercent1 = formatPlain(first * 100);
        if (second != 0) f.offsetPercent2 = formatPlain(second * 100);
    }
    return f;
}

}  // namespace pdc
