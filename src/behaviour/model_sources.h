#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "behaviour/model_entry.h"
#include "catalogue/catalogue_files.h"
#include "catalogue/model_table.h"

namespace pdc {

// Beside the catalogue: the fields each added model was made from, so that Edit model reopens
// them as they were typed. The file is optional; a catalogue without it works as before.
inline constexpr const char* ModelSourcesFileName = "ModelSources.ini";
inline constexpr std::size_t MaxModelSourcesFileBytes = 16 * 1024 * 1024;

// A model's fields with the catalogue line they gave: a source whose line is no longer the
// model's (a catalogue edited by hand, another catalogue installed) is not its source. The way
// its numbers were typed goes with it, so that it means the same in every language.
struct KeptSource {
    std::string line;
    ModelEntryForm form;
    std::optional<NumberStyle> numbers;  // none in a file kept before it was written
};

class ModelSources {
public:
    // Blocks "[model]" of "key=value" lines; a block without a name or a line is left out.
    static ModelSources fromText(const std::string& text);
    std::string text() const;

    // The source of the model as the catalogue now has it, or nothing.
    std::optional<KeptSource> sourceOf(const ModelRecord& model) const;
    void put(const std::string& line, const ModelEntryForm& form, const NumberStyle& numbers);
    void remove(const std::string& name);
    // Only the models the catalogue still lists with the line they were kept with stay.
    void keepOnly(const ModelTable& catalogue);
    bool empty() const { return m_kept.empty(); }

private:
    std::vector<KeptSource> m_kept;
};

// The sources file at the path follows a catalogue just put in place, still under the catalogue's
// lock: the change applied, then only the models the catalogue still lists with their kept lines
// stay. Without a file and with no source to keep, none is made.
using SourcesChange = std::function<void(ModelSources&)>;
Failure followModelSources(CatalogueFiles& files, const std::string& path, const ModelTable& installed,
                           const SourcesChange& change);

// The fields with their numbers written in the other way, to mean the same there: each field and
// each table cell that reads in the one way; all else stays as typed.
ModelEntryForm formIn(ModelEntryForm form, const NumberStyle& typed, const NumberStyle& shown);

// A kept source's fields as the language writes numbers. A source kept without its way of
// writing (by an earlier version) is taken in the first way whose reading gives back the model's
// line: the language's own, the period's, then the decimal comma's with "." or a space for
// thousands; when none does, as it was typed.
ModelEntryForm keptFormIn(const KeptSource& kept, const ModelRecord& model, const NumberStyle& shown);

// The fields for a model without a kept source: a throw table computed from its line, five
// screens from its smallest to its largest, which fits back to the same line.
ModelEntryForm formOfLine(const ModelRecord& model);

}  // namespace pdc
