#include "cli/model_command.h"

#include <algorithm>
#include <iostream>

#include "behaviour/model_sources.h"
#include "catalogue/catalogue_files.h"
#include "catalogue/catalogue_text.h"
#include "catalogue/model_info_file.h"
#include "catalogue/model_line.h"
#include "cli/option_words.h"
#include "cli/options.h"
#include "common/number_style.h"
#include "common/text.h"
#include "common/text_file.h"
#include "files/paths.h"
#include "report/residual_columns.h"

namespace pdc::cli {

namespace {
// A throw table of 10 000 rows of four long numbers fits well within this.
constexpr std::size_t MaxTableFileBytes = 4 * MiB;

// A reason the input makes no model: exit status 1.
struct ModelRefused {
    std::string reason;
};

// The command as the window's fields would hold it: fitted through the same reader, and kept as
// the model's source, so that Edit model reopens it and it fits back to the same line.
ModelEntryForm formOf(const ModelCommand& c) {
    ModelEntryForm f;
    const auto text = [](const std::optional<double>& v) { return v ? formatPlain(*v) : std::string(); };
    f.name = *c.name;
    f.panel = exactAspectText(c.panel);
    f.lumens = text(c.lumens);
    f.sizeUnit = c.sizeUnit;
    f.minDiagonal = text(c.minDiagonal);
    f.maxDiagonal = text(c.maxDiagonal);
    f.convention = c.offsetConvention;
    if (!c.offsetPercent.empty()) {
        f.offsets = OffsetSource::Percent;
        f.offsetPercent1 = formatPlain(c.offsetPercent[0]);
        if (c.offsetPercent.size() > 1) f.offsetPercent2 = formatPlain(c.offsetPercent[1]);
    }
    if (c.wideThrow || c.teleThrow) {
        f.source = ModelSource::ThrowRatio;
        f.wideThrow = text(c.wideThrow);
        f.teleThrow = text(c.teleThrow);
        return f;
    }
    f.distanceUnit = *c.distanceUnit;
    f.tables.clear();
    for (std::size_t i = 0; i < c.tables.size(); ++i) {
        std::string rows;
        if (const Failure err = readWholeFile(absolute(c.tables[i]), rows, MaxTableFileBytes)) {
            throw ModelRefused{errorReportText(*err)};
        }
        const ThrowTableText parsed = parseThrowTable(rows, {NumberStyle{}, c.sizeUnit == TableUnit::Centimeters});
        if (!parsed.fault.empty()) throw ModelRefused{c.tables[i] + ": " + parsed.fault.english()};
        const bool offsets = std::any_of(parsed.lines.begin(), parsed.lines.end(),
                                         [](const ThrowTableLine& l) { return l.row && l.row->offset; });
        if (offsets && !c.offsetConvention) throw conventionNeeded("the offset column of " + c.tables[i]);
        // An offset column counts as given, as it always did; with percentages too, the fit refuses both.
        if (offsets && c.offsetPercent.empty()) f.offsets = OffsetSource::TableColumn;
        f.tables.push_back({exactAspectText(c.tableAspects[i]), std::move(rows)});
    }
    return f;
}

// The folder's catalogue as it is, read without the lock: only to check the name.
ModelTable catalogueOf(const CatalogueFolder& folder) {
    std::string text;
    if (const Failure err = readCatalogueText(folder, text)) throw ModelRefused{errorReportText(*err)};
    ModelTable catalogue;
    if (const Failure err = loadModelInfoText(text, catalogue)) throw ModelRefused{errorReportText(*err)};
    return catalogue;
}

// Appends the line to the catalogue as it is under the lock, through the trial copy and the swap
// the window's replacement uses; the name is checked against that catalogue. The model's source
// goes beside it as the window keeps it. False when the source could not be kept.
bool addToCatalogue(const CatalogueFolder& folder, const std::string& sourcesPath, const ModelEntryForm& form,
                    const std::string& line) {
    const std::string& name = form.name;
    CatalogueFiles files;
    const auto keepSource = [&](const ModelTable& installed) {
        return followModelSources(files, sourcesPath, installed,
                                  [&](ModelSources& s) { s.put(line, form, NumberStyle{}); });
    };
    const CatalogueChange change = changeCatalogue(
        files, folder,
        [&](std::string& refusal) -> Failure {
            std::string text;
            if (const Failure err = readCatalogueText(folder, text)) return err;
            ModelTable catalogue;
            if (const Failure err = loadModelInfoText(text, catalogue)) return err;
            refusal = newModelNameFault(name, catalogue).english();
            return refusal.empty() ? writeCatalogueTrial(files, folder, withModelLine(text, line)) : std::nullopt;
        },
        keepSource);
    if (!change.refusal.empty()) throw ModelRefused{change.refusal};
    if (change.failure) throw ModelRefused{errorReportText(*change.failure)};
    // A trial without models can't come from one added line; nothing counts as added that isn't.
    if (!change.installed) throw ModelRefused{"the catalogue with the model holds no model: " + folder.temp};
    // The model is in: only Edit model misses its source, which opens it from its line instead.
    if (change.followFailure) {
        std::cerr << "projcalc: the model was added, but its source could not be kept in "
                  << escapeControls(sourcesPath) << ": " << escapeControls(errorReportText(*change.followFailure))
                  << "\n";
    }
    return !change.followFailure;
}
}  // namespace

int runModelCommand(Args& args) {
    const ModelCommand command = readModel(args);
    try {
        // A name that can't be added is said first, as the window says it, before the fit's own faults.
        if (const Reason fault = newModelNameFault(*command.name, ModelTable{}); !fault.empty()) {
            throw ModelRefused{fault.english()};
        }
        const ModelEntryForm form = formOf(command);
        Reason fieldFault;
        const ModelFitRequest req = modelFitRequestOf(form, NumberStyle{}, fieldFault);
        if (!fieldFault.empty()) throw ModelRefused{fieldFault.english()};
        const ModelFit fit = fitModel(req);
        if (fit.conventionRefused()) {
            const char* word = OffsetColumnNames[static_cast<int>(otherConvention(*req.offsetConvention))];
            throw ModelRefused{fit.refusal().english() + " (--offset-column " + word + ")"};
        }
        if (!fit.usable()) throw ModelRefused{fit.refusal().english()};

        // The name is checked against the folder's catalogue when there is one.
        std::optional<CatalogueFolder> folder;
        std::string data;
        if (command.add || command.folder) {
            data = addBackslash(command.folder ? *command.folder : dataFolder(std::nullopt));
            folder.emplace(data, shippedFolder());
        }
        const ModelTable catalogue = folder ? catalogueOf(*folder) : ModelTable();
        if (const Reason fault = newModelNameFault(req.name, catalogue); !fault.empty()) {
            throw ModelRefused{fault.english()};
        }
        if (command.add) addToCatalogue(*folder, data + ModelSourcesFileName, form, fit.line);

        const auto* tables = std::get_if<ThrowTables>(&req.source);
        const ThrowTables none;
        std::cout << (command.json ? modelFitJson(fit, tables ? *tables : none)
                                   : modelFitText(fit, tables ? *tables : none));
        if (command.add && !command.json) std::cout << "added to " << escapeControls(folder->current) << "\n";
        return 0;
    } catch (const ModelRefused& refused) {
        std::cerr << "projcalc: " << escapeControls(refused.reason) << "\n";
        return 1;
    }
}

}  // namespace pdc::cli
