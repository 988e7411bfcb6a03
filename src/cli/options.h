#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "behaviour/session.h"
#include "calc/geometry.h"
#include "calc/model_fit.h"
#include "cli/arguments.h"
#include "cli/throw_table.h"
#include "report/fit_columns.h"

namespace pdc::cli {

// One option of a command: its flag, whether it takes a value, and how it is read into the
// command's request (a value it can't take is a UsageError). An option that only one of a group
// may give checks the request first, before its value is read.
template <typename Request>
struct OptionRule {
    std::string_view flag;
    bool takesValue = false;
    void (*read)(Request& request, const std::string& flag, const std::string& value) = nullptr;
    void (*admit)(const Request& request) = nullptr;
};

// Every word of the command line through the rules, in order: an unknown word, or an option
// without its value, is a UsageError.
template <typename Request>
void readOptions(Args& args, const std::vector<OptionRule<Request>>& rules, Request& request) {
    while (!args.done()) {
        const std::string flag = args.next();
        const auto rule = std::find_if(rules.begin(), rules.end(), [&](const auto& r) { return r.flag == flag; });
        if (rule == rules.end()) throw UsageError{"unknown argument \"" + flag + "\""};
        if (rule->admit) rule->admit(request);
        rule->read(request, flag, rule->takesValue ? args.value(flag) : std::string());
    }
}

// An action of the default command, replayed on the window as a user does it.
struct ActionRule {
    std::string_view flag;
    bool takesValue = false;
    // How the value is read: checked for every action before the first one runs.
    void (*check)(const std::string& value, const std::string& flag) = nullptr;
    // What it does; a UsageError when the window has no such model or row.
    void (*run)(Session& session, const std::string& value) = nullptr;
    // Its lines in --help; empty when another action's lines name it too.
    std::string_view help;
};
const std::vector<ActionRule>& actionRules();

struct PendingAction {
    const ActionRule* rule = nullptr;
    std::string value;
};

struct ActionsRequest {
    std::optional<std::string> folder;
    bool json = false;
    std::vector<PendingAction> actions;
};

struct TableCommand {
    std::optional<std::string> folder;
    TableRequest table;
    bool haveDiagonals = false;
};

struct FitRequest {
    std::optional<std::string> folder;
    std::optional<double> from, to, size;
    CalcMode mode = CalcMode::Diagonal;
    AspectTerms aspect;
    Unit unit = Unit::Inches;
    FitFormat format = FitFormat::Table;
    std::optional<double> gain, minFootLamberts;
    std::optional<double> ambientLux;  // keeps the models whose contrast in it meets the content's
    ViewingContent content = DefaultContent;
};

struct SizesRequest {
    std::optional<std::string> folder;
    std::optional<double> distance;   // in the unit
    std::vector<std::string> models;  // every model when none is named
    bool all = false;
    AspectTerms aspect;
    Unit unit = Unit::Inches;
    FitFormat format = FitFormat::Table;
};

struct ModelCommand {
    std::optional<std::string> folder;
    std::optional<std::string> name;
    AspectTerms panel;
    std::optional<double> lumens;
    // The throw tables' files, each paired with the screen ratio given after it.
    std::vector<std::string> tables;
    std::vector<AspectTerms> tableAspects;
    std::optional<TableUnit> distanceUnit;
    TableUnit sizeUnit = TableUnit::Inches;
    std::optional<OffsetConvention> offsetConvention;
    std::optional<double> wideThrow, teleThrow, minDiagonal, maxDiagonal;
    std::vector<double> offsetPercent;
    bool add = false, json = false;
};

// Each command's options read whole and checked, before anything runs.
ActionsRequest readActions(Args& args);
TableCommand readTable(Args& args);
FitRequest readFit(Args& args);
SizesRequest readSizes(Args& args);
ModelCommand readModel(Args& args);
// The usage error of offsets that came without their convention.
UsageError conventionNeeded(const std::string& what);

// The --help text: the actions' lines come from their rules.
std::string usageText();

}  // namespace pdc::cli
