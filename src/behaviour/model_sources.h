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
// model's (a catalogue edited by hand, another catalogue installed) is not its source.
struct KeptSource {
    std::string line;
    ModelEntryForm form;
};

class ModelSources {
public:
    // Blocks "[model]" of "key=value" lines; a block without a name or a line is left out.
    static ModelSources fromText(const std::string& text);
    std::string text() const;

    // The source of the model as the catalogue now has it, or nothing.
    std::optional<ModelEntryForm> sourceOf(const ModelRecord& model) const;
    void put(const std::string& line, const ModelEntryForm& form);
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

// The fields for a model without a kept source: a throw table computed from its line, five
// screens from its smallest to its largest, which fits back to the same line.
ModelEntryForm formOfLine(const ModelRecord& model);

}  // namespace pdc
