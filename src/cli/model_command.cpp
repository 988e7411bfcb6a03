#include "cli/model_command.h"

#include <algorithm>
#include <iostream>

#include "catalogue/catalogue_files.h"
#include "catalogue/catalogue_text.h"
#include "catalogue/model_info_file.h"
#include "catalogue/model_line.h"
#include "cli/option_words.h"
#include "cli/options.h"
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

ModelFitRequest requestOf(const ModelCommand& c) {
    ModelFitRequest req;
    req.name = *c.name;
    req.panel = c.panel;
    req.lumens = c.lumens;
    req.sizeUnit = c.sizeUnit;
    req.minDiagonal = c.minDiagonal;
    req.maxDiagonal = c.maxDiagonal;
    req.offsetConvention = c.offsetConvention;
    req.offsetPercent = c.offsetPercent;
    if (c.wideThrow) {
        req.source = ThrowRatioSource{*c.wideThrow, c.teleThrow};
        return req;
    }
    ThrowTables tables;
    for (std::size_t i = 0; i < c.tables.size(); ++i) {
        std::string text;
        if (const Failure err = readWholeFile(absolute(c.tables[i]), text, MaxTableFileBytes)) {
            throw ModelRefused{errorReportText(*err)};
        }
        ThrowTableText parsed = parseThrowTable(text);
        if (!parsed.fault.empty()) throw ModelRefused{c.tables[i] + ": " + parsed.fault.english()};
        const bool offsets = std::any_of(parsed.lines.begin(), parsed.lines.end(),
                                         [](const ThrowTableLine& l) { return l.row && l.row->offset; });
        if (offsets && !c.offsetConvention) throw conventionNeeded("the offset column of " + c.tables[i]);
        tables.push_back({std::move(parsed.lines), c.tableAspects[i], *c.distanceUnit});
    }
    req.source = std::move(tables);
    return req;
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
// the window's replacement uses; the name is checked against that catalogue.
void addToCatalogue(const CatalogueFolder& folder, const std::string& name, const std::string& line) {
    CatalogueFiles files;
    const CatalogueChange change = changeCatalogue(files, folder, [&](std::string& refusal) -> Failure {
        std::string text;
        if (const Failure err = readCatalogueText(folder, text)) return err;
        ModelTable catalogue;
        if (const Failure err = loadModelInfoText(text, catalogue)) return err;
        refusal = newModelNameFault(name, catalogue).english();
        return refusal.empty() ? writeCatalogueTrial(files, folder, withModelLine(text, line)) : std::nullopt;
    });
    if (!change.refusal.empty()) throw ModelRefused{change.refusal};
    if (change.failure) throw ModelRefused{errorReportText(*change.failure)};
    // A trial without models can't come from one added line; nothing counts as added that isn't.
    if (!change.installed) throw ModelRefused{"the catalogue with the model holds no model: " + folder.temp};
}
}  // namespace

int runModelCommand(Args& args) {
    const ModelCommand command = readModel(args);
    try {
        // A name that can't be added is said first, as the window says it, before the fit's own faults.
        if (const Reason fault = newModelNameFault(*command.name, ModelTable{}); !fault.empty()) {
            throw ModelRefused{fault.english()};
        }
        const ModelFitRequest req = requestOf(command);
        const ModelFit fit = fitModel(req);
        if (fit.conventionRefused()) {
            const char* word = OffsetColumnNames[static_cast<int>(otherConvention(*req.offsetConvention))];
            throw ModelRefused{fit.refusal().english() + " (--offset-column " + word + ")"};
        }
        if (!fit.usable()) throw ModelRefused{fit.refusal().english()};

        // The name is checked against the folder's catalogue when there is one.
        std::optional<CatalogueFolder> folder;
        if (command.add || command.folder) {
            const std::string data = command.folder ? *command.folder : dataFolder(std::nullopt);
            folder.emplace(addBackslash(data), shippedFolder());
        }
        const ModelTable catalogue = folder ? catalogueOf(*folder) : ModelTable();
        if (const Reason fault = newModelNameFault(req.name, catalogue); !fault.empty()) {
            throw ModelRefused{fault.english()};
        }
        if (command.add) addToCatalogue(*folder, req.name, fit.line);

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
