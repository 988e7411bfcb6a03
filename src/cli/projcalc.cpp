/*
 * Runs the command line: main looks at the first word to pick a command, and that command's runner
 * does the rest. The runners here read their options in full before starting a Session on the data
 * folder, so a bad option stops the run before any data is loaded. Results go to standard output.
 * The exit code is 0 for a result, 1 for a failed start or an empty answer, and 2 for a usage
 * error, which the runners throw and main catches.
 */
#include <algorithm>
#include <exception>
#include <iostream>
#include <optional>
#include <string>

#include "behaviour/session.h"
#include "calc/model_comparison.h"
#include "calc/room.h"
#include "cli/arguments.h"
#include "cli/model_command.h"
#include "cli/options.h"
#include "cli/report.h"
#include "cli/throw_table.h"
#include "common/text.h"
#include "common/units.h"
#include "report/fit_columns.h"
#include "report/sizes_columns.h"

namespace {

using pdc::Session;
using pdc::cli::Args;
using pdc::cli::dataFolder;
using pdc::cli::UsageError;

// Prints the session's messages to standard output, not the error stream, and gives back exit code
// 1 so that a runner can return it directly. It serves a failed start and also a session that an
// action ended.
int startFailure(const Session& s) {
    for (const auto& m : s.messages()) {
        std::cout << "message: " << pdc::escapeControls(m.text) << "\n";
        if (!m.detail.empty()) std::cout << "detail: " << pdc::escapeControls(m.detail) << "\n";
    }
    return 1;
}

int runActions(Args& args) {
    const pdc::cli::ActionsRequest request = pdc::cli::readActions(args);
    Session s;
    s.setShippedFolder(pdc::cli::shippedFolder());
    if (!s.start(dataFolder(request.folder))) return startFailure(s);
    for (const pdc::cli::PendingAction& action : request.actions) {
        action.rule->run(s, action.value);
        // An action may end the session. The actions after it are then dropped, and the messages
        // are printed in place of the report.
        if (s.ended()) return startFailure(s);
    }
    std::cout << (request.json ? pdc::cli::jsonReport(s) : pdc::escapeControls(pdc::cli::textReport(s)));
    // The report is printed even when messages are left; only the exit code tells the two cases
    // apart.
    return s.messages().empty() ? 0 : 1;
}

int runTable(Args& args) {
    const pdc::cli::TableCommand command = pdc::cli::readTable(args);
    Session s;
    if (!s.start(dataFolder(command.folder))) return startFailure(s);
    std::string error;
    // A refusal comes before the first row is written, so the usage error never follows half a
    // table.
    if (!pdc::cli::writeThrowTable(s, command.table, std::cout, error)) throw UsageError{error};
    return 0;
}

int runFit(Args& args) {
    const pdc::cli::FitRequest r = pdc::cli::readFit(args);
    Session s;
    if (!s.start(dataFolder(r.folder))) return startFailure(s);
    // The size, like from and to below, is read without a test: readFit must have filled all
    // three.
    const pdc::ComparedScreen screen{r.mode, pdc::toInches(*r.size, r.unit), r.aspect, r.unit};
    const pdc::ModelTable& table = s.logic().table();
    // The brightness figures only when asked for, by a gain or a minimum.
    const std::optional<double> brightnessGain =
        r.gain || r.minFootLamberts ? std::optional(r.gain.value_or(pdc::DefaultScreenGain)) : std::nullopt;
    // The models pass through filters in turn: those that fit the distances, then the brightness
    // step, then contrast if an ambient light was given. The default gain stands in for the
    // calculation even when no brightness was asked for, while the report gets the empty optional.
    auto models = pdc::withBrightness(table, pdc::fittingModels(table, screen, {*r.from, *r.to}), screen,
                                      brightnessGain.value_or(pdc::DefaultScreenGain), r.minFootLamberts);
    // Stays empty without an ambient light, which also tells the report that no contrast was asked
    // for.
    std::optional<pdc::RoomSettings> litRoom;
    if (r.ambientLux) {
        litRoom = pdc::RoomSettings{};
        litRoom->ambientLux = r.ambientLux;
        litRoom->content = r.content;
        models = pdc::meetingContrast(table, std::move(models), screen, *litRoom);
    }
    std::cout << pdc::fitReport(table, models, r.unit, r.format, brightnessGain, litRoom);
    return models.empty() ? 1 : 0;
}

int runSizes(Args& args) {
    const pdc::cli::SizesRequest r = pdc::cli::readSizes(args);
    Session s;
    if (!s.start(dataFolder(r.folder))) return startFailure(s);
    const double distance = pdc::toInches(*r.distance, r.unit);
    std::vector<pdc::SizedModel> models;
    std::string error;
    if (!pdc::sizedModels(s.logic().table(), r.models, distance, r.aspect, models, error)) throw UsageError{error};
    std::cout << pdc::sizesReport(s.logic().table(), models, distance, r.aspect, r.unit, r.format);
    // A model can be listed with no size at this distance, so the exit code looks inside each one.
    // An empty list also gives 1.
    const bool any = std::any_of(models.begin(), models.end(), [](const pdc::SizedModel& m) { return m.sizes.any(); });
    return any ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Args args(argc, argv);
    try {
        if (args.peek("--help") || args.peek("-h")) {
            std::cout << pdc::cli::usageText();
            return 0;
        }
        if (args.done()) throw UsageError{"no action given"};
        // The command word is taken off with next() so that the option reader does not meet it as
        // an unknown argument.
        if (args.peek("fit")) {
            args.next();
            return runFit(args);
        }
        if (args.peek("model")) {
            args.next();
            return pdc::cli::runModelCommand(args);
        }
        if (args.peek("sizes")) {
            args.next();
            return runSizes(args);
        }
        if (args.peek("table")) {
            args.next();
            return runTable(args);
        }
        // No command word matched, so nothing has been taken off: the first word is already an
        // action or option of the default command.
        return runActions(args);
    } catch (const UsageError& e) {
        std::cerr << "projcalc: " << pdc::escapeControls(e.reason) << "\n";
        return 2;
    } catch (const std::exception& e) {
        // Whatever a routine could not foresee still ends with a reason, never an abort.
        std::cerr << "projcalc: " << pdc::escapeControls(e.what()) << "\n";
        return 1;
    }
}
