#include <array>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "behaviour/session.h"
#include "calc/model_comparison.h"
#include "calc/room.h"
#include "cli/arguments.h"
#include "cli/option_words.h"
#include "cli/report.h"
#include "cli/throw_table.h"
#include "common/aspect_terms.h"
#include "common/text.h"
#include "common/units.h"
#include "report/fit_columns.h"

namespace {

using pdc::Session;
using pdc::cli::absolute;
using pdc::cli::Args;
using pdc::cli::aspectOf;
using pdc::cli::dataFolder;
using pdc::cli::gainOf;
using pdc::cli::number;
using pdc::cli::positionOf;
using pdc::cli::positiveNumber;
using pdc::cli::rowNumber;
using pdc::cli::unitOf;
using pdc::cli::UsageError;

constexpr const char* Usage =
    "usage: projcalc [--folder DIR] ACTION... [--json]\n"
    "       projcalc table [--folder DIR] [--model NAME]... --diagonals FROM:TO:STEP [--aspect W:H]\n"
    "                      [--unit in|ft|cm] [--gain G] [--csv]\n"
    "       projcalc fit [--folder DIR] --from D1 --to D2 (--diagonal S | --width W | --height H)\n"
    "                    [--aspect W:H] [--unit in|ft|cm] [--gain G] [--min-fl X] [--csv | --json]\n"
    "actions, replayed in order as a user does them in the window:\n"
    "  --model NAME | --row N        pick a model from the list\n"
    "  --wide | --tele               click a zoom end\n"
    "  --aspect W:H                  an aspect ratio: 4:3 and 5:4 click their option buttons,\n"
    "                                any other (16:9, 2.35:1) is chosen from the Option menu\n"
    "  --unit in|ft|cm  --position top|bottom\n"
    "  --distance T | --diagonal T | --width T | --height T   type T into that box, press Enter;\n"
    "                                T is in the display unit (--unit); a refused value leaves the\n"
    "                                previous figures, with its message and exit status 1\n"
    "  --open FILE | --save FILE     open, or save as, a calculation file\n"
    "  --install-catalogue FILE      install another model catalogue\n"
    "  --gain G                      the screen's gain (a positive number, 1 by default) for the\n"
    "                                brightness on the screen\n"
    "table: FROM, TO and STEP are diagonals in the display unit (--unit)\n"
    "--folder DIR reads ModelInfo.ini and Language.ini of DIR; by default those of the program's\n"
    "  folder, or of ~/.local/share/projection-distance-calculator when the program is installed\n"
    "exit status: 0 no message shown, 1 a message was shown, 2 usage error\n"
    "fit lists the models that can make the screen at a distance from D1 to D2 (numbers in the\n"
    "  unit, used as given): exit status 0 with models, 1 when none fits, 2 usage error;\n"
    "  --min-fl X keeps the models at least X foot-lamberts bright on the screen\n"
    "table and fit: --gain G (or --min-fl) adds the brightness on the screen at that gain\n";

int startFailure(const Session& s) {
    for (const auto& m : s.messages()) std::cout << "message: " << m.text << "\n";
    return 1;
}

int runActions(Args& args) {
    std::optional<std::string> folder;
    bool json = false;
    std::vector<std::pair<std::string, std::string>> actions;
    while (!args.done()) {
        const std::string a = args.next();
        if (a == "--folder")
            folder = args.value(a);
        else if (a == "--json")
            json = true;
        else if (a == "--wide" || a == "--tele")
            actions.emplace_back(a, "");
        else if (a == "--model" || a == "--row" || a == "--aspect" || a == "--unit" || a == "--position" ||
                 a == "--distance" || a == "--diagonal" || a == "--width" || a == "--height" || a == "--open" ||
                 a == "--save" || a == "--install-catalogue" || a == "--gain")
            actions.emplace_back(a, args.value(a));
        else
            throw UsageError{"unknown argument \"" + a + "\""};
    }
    // Check every value before anything runs.
    for (const auto& [a, v] : actions) {
        if (a == "--aspect") aspectOf(v);
        if (a == "--unit") unitOf(v, a);
        if (a == "--position") positionOf(v, a);
        if (a == "--gain") gainOf(v);
        if (a == "--row") rowNumber(v);
    }

    Session s;
    if (!s.start(dataFolder(folder))) return startFailure(s);
    for (const auto& [a, v] : actions) {
        if (a == "--model" && !s.pickModel(v)) throw UsageError{"no model named \"" + v + "\" in the list"};
        if (a == "--row" && !s.pickRow(rowNumber(v))) throw UsageError{"no list entry " + v};
        if (a == "--wide") s.clickOption(pdc::ZoomEnd::Wide);
        if (a == "--tele") s.clickOption(pdc::ZoomEnd::Tele);
        if (a == "--aspect") s.chooseAspect(aspectOf(v));
        if (a == "--unit") s.clickOption(unitOf(v, a));
        if (a == "--position") s.clickOption(positionOf(v, a));
        if (a == "--distance") s.typeInto(pdc::Box::Distance, v);
        if (a == "--diagonal") s.typeInto(pdc::Box::Diagonal, v);
        if (a == "--width") s.typeInto(pdc::Box::Width, v);
        if (a == "--height") s.typeInto(pdc::Box::Height, v);
        if (a == "--open") s.open(absolute(v));
        if (a == "--save") s.saveAs(absolute(v));
        if (a == "--install-catalogue") s.installCatalogue(absolute(v));
        if (a == "--gain") s.setGain(gainOf(v));
        if (s.ended()) return startFailure(s);
    }
    std::cout << (json ? pdc::cli::jsonReport(s) : pdc::cli::textReport(s));
    return s.messages().empty() ? 0 : 1;
}

int runTable(Args& args) {
    std::optional<std::string> folder;
    pdc::cli::TableRequest req;
    bool haveDiagonals = false;
    while (!args.done()) {
        const std::string a = args.next();
        if (a == "--folder")
            folder = args.value(a);
        else if (a == "--model")
            req.models.push_back(args.value(a));
        else if (a == "--aspect")
            req.aspect = aspectOf(args.value(a));
        else if (a == "--unit")
            req.unit = unitOf(args.value(a), a);
        else if (a == "--csv")
            req.csv = true;
        else if (a == "--gain")
            req.gain = gainOf(args.value(a));
        else if (a == "--diagonals") {
            const std::string v = args.value(a);
            const auto c1 = v.find(':'), c2 = v.find(':', c1 == std::string::npos ? c1 : c1 + 1);
            const auto from = c1 == std::string::npos ? std::nullopt : number(v.substr(0, c1));
            const auto to = c2 == std::string::npos ? std::nullopt : number(v.substr(c1 + 1, c2 - c1 - 1));
            const auto step = c2 == std::string::npos ? std::nullopt : number(v.substr(c2 + 1));
            if (!from || !to || !step || !(*step > 0) || *to < *from ||
                !(pdc::cli::diagonalSteps(*from, *to, *step) <= 10000)) {
                throw UsageError{"--diagonals takes FROM:TO:STEP with FROM <= TO, a positive STEP, at most 10000 rows"};
            }
            req.from = *from;
            req.to = *to;
            req.step = *step;
            haveDiagonals = true;
        } else
            throw UsageError{"unknown argument \"" + a + "\""};
    }
    if (!haveDiagonals) throw UsageError{"table needs --diagonals FROM:TO:STEP"};
    Session s;
    if (!s.start(dataFolder(folder))) return startFailure(s);
    std::string out, error;
    if (!pdc::cli::throwTable(s, req, out, error)) throw UsageError{error};
    std::cout << out;
    return 0;
}

int runFit(Args& args) {
    std::optional<std::string> folder;
    std::optional<double> from, to, size;
    auto mode = pdc::CalcMode::Diagonal;
    pdc::AspectTerms aspect;
    auto unit = pdc::Unit::Inches;
    auto format = pdc::FitFormat::Table;
    std::optional<double> gain, minFootLamberts;
    while (!args.done()) {
        const std::string a = args.next();
        if (a == "--folder")
            folder = args.value(a);
        else if (a == "--from")
            from = positiveNumber(a, args.value(a), true);
        else if (a == "--to")
            to = positiveNumber(a, args.value(a), true);
        else if (a == "--diagonal" || a == "--width" || a == "--height") {
            if (size) throw UsageError{"give one of --diagonal, --width and --height"};
            size = positiveNumber(a, args.value(a), false);
            mode = a == "--diagonal" ? pdc::CalcMode::Diagonal
                   : a == "--width"  ? pdc::CalcMode::Width
                                     : pdc::CalcMode::Height;
        } else if (a == "--aspect")
            aspect = aspectOf(args.value(a));
        else if (a == "--unit")
            unit = unitOf(args.value(a), a);
        else if (a == "--csv")
            format = pdc::FitFormat::Csv;
        else if (a == "--json")
            format = pdc::FitFormat::Json;
        else if (a == "--gain")
            gain = gainOf(args.value(a));
        else if (a == "--min-fl")
            minFootLamberts = positiveNumber(a, args.value(a), true);
        else
            throw UsageError{"unknown argument \"" + a + "\""};
    }
    if (!from || !to) throw UsageError{"fit needs --from D1 and --to D2"};
    if (*to < *from) throw UsageError{"--from must not be greater than --to"};
    if (!size) throw UsageError{"fit needs --diagonal, --width or --height"};
    Session s;
    if (!s.start(dataFolder(folder))) return startFailure(s);
    const pdc::ComparedScreen screen{mode, pdc::toInches(*size, unit), aspect, unit};
    const pdc::ModelTable& table = s.logic().table();
    // The brightness figures only when asked for, by a gain or a minimum.
    const std::optional<double> brightnessGain =
        gain || minFootLamberts ? std::optional(gain.value_or(pdc::DefaultScreenGain)) : std::nullopt;
    const auto models = pdc::withBrightness(table, pdc::fittingModels(table, screen, {*from, *to}), screen,
                                            brightnessGain.value_or(pdc::DefaultScreenGain), minFootLamberts);
    std::cout << pdc::fitReport(table, models, unit, format, brightnessGain);
    return models.empty() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    Args args(argc, argv);
    try {
        if (args.peek("--help") || args.peek("-h")) {
            std::cout << Usage;
            return 0;
        }
        if (args.done()) throw UsageError{"no action given"};
        if (args.peek("fit")) {
            args.next();
            return runFit(args);
        }
        if (args.peek("table")) {
            args.next();
            return runTable(args);
        }
        return runActions(args);
    } catch (const UsageError& e) {
        std::cerr << "projcalc: " << e.reason << "\n";
        return 2;
    }
}
