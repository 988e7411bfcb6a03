/*
 * Turns single words of the command line into typed values and works out the folders the program
 * uses. Most readers return the value or throw a UsageError that quotes the refused text; number
 * returns nothing instead, and positiveNumber adds the range and the message. The value readers
 * keep no state, so a caller can run one just to check a word and run it again later to use it.
 */
#include "cli/arguments.h"

#include <cmath>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "calc/room.h"
#include "cli/option_words.h"
#include "common/number_text.h"
#include "files/data_folder.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace pdc::cli {

namespace {
std::string executableFolder() {
#ifdef __EMSCRIPTEN__
    // Under node the program is its script, and /proc/self/exe is node itself.
    return emscripten_run_script_string("require('path').dirname(require('fs').realpathSync(__filename))");
#endif
    std::error_code ec;
    // canonical follows links, so a program started through a link still finds the folder of its
    // real file. When that fails, the working folder stands in.
    const auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}
}  // namespace

std::string shippedFolder() { return pdc::shippedFolderOf(executableFolder()); }

std::string dataFolder(const std::optional<std::string>& given) {
    return given ? *given : pdc::chooseDataFolder(executableFolder(), pdc::defaultUserDataFolder());
}

std::string absolute(const std::string& path) {
    // Without a working folder a relative path stays as given, and opening it says why.
    std::error_code ec;
    const auto full = std::filesystem::absolute(path, ec);
    // The clean-up of "." and ".." works on the text alone and follows no links.
    return ec ? path : full.lexically_normal().string();
}

std::string pathOf(const std::string& value, const std::string& option) {
    if (value.empty()) throw UsageError{option + " takes a path, not \"\""};
    return value;
}

Unit unitOf(const std::string& value, const std::string& option) {
    // The cast needs UnitNames to list its words in the order of Unit's values.
    return static_cast<Unit>(indexOf(value, UnitNames, option));
}

ScreenPosition positionOf(const std::string& value, const std::string& option) {
    return static_cast<ScreenPosition>(indexOf(value, PositionNames, option));
}

pdc::AspectTerms aspectOf(const std::string& value) {
    const auto colon = value.find(':');
    // Without a colon the empty result ends in the same usage error as a bad term.
    const pdc::TypedAspect read = colon == std::string::npos
                                      ? pdc::TypedAspect{}
                                      : pdc::readTypedAspect(value.substr(0, colon), value.substr(colon + 1));
    if (!read.terms) {
        throw UsageError{
            "--aspect takes W:H, each term a number above 0 and at most 100, the ratio from 1:4 to "
            "4:1, not \"" +
            value + "\""};
    }
    return *read.terms;
}

int rowNumber(const std::string& v) {
    const auto row = pdc::readWholeNumber(v);
    // The minus test refuses "-0" too, which a test of the value alone would let through.
    if (!row || v.front() == '-') throw UsageError{"--row takes a row number, not \"" + v + "\""};
    return *row;
}

double gainOf(const std::string& text) {
    const auto gain = pdc::parseScreenGain(text);
    if (!gain) throw UsageError{"--gain takes a number above 0 and at most 100, not \"" + text + "\""};
    return *gain;
}

double ambientLuxOf(const std::string& text) {
    const auto lux = pdc::parseRoomNumber(text);
    if (!lux || pdc::checkAmbientLux(*lux) != pdc::RoomRefusal::None) {
        throw UsageError{"--ambient-lux takes the light on the screen in lux, from 0 to 1000000, not \"" + text + "\""};
    }
    return pdc::takenLux(*lux);
}

pdc::ViewingContent contentOf(const std::string& text) {
    const auto content = pdc::contentOfWord(text);
    if (!content) throw UsageError{"--content takes passive, basic, analytical or video, not \"" + text + "\""};
    return *content;
}

Seats seatsOf(const std::string& text) {
    const auto colon = text.find(':');
    const UsageError bad{
        "--seats takes NEAR:FAR, the seats' distances in the display unit, each above 0 and the "
        "farthest not nearer than the nearest (either may be left out), not \"" +
        text + "\""};
    if (colon == std::string::npos) throw bad;
    Seats seats;
    const std::string near = text.substr(0, colon), far = text.substr(colon + 1);
    // The assignment inside the condition stores the distance and fails when nothing could be
    // read; an empty side is skipped and stays unset.
    if (!near.empty() && !(seats.nearest = pdc::parseRoomNumber(near))) throw bad;
    if (!far.empty() && !(seats.farthest = pdc::parseRoomNumber(far))) throw bad;
    // A lone ":" gets this far with both sides unset and is refused here.
    if ((!seats.nearest && !seats.farthest) || pdc::checkSeats(seats.nearest, seats.farthest) != pdc::RoomRefusal::None)
        throw bad;
    return seats;
}

std::optional<double> number(const std::string& text) {
    std::string_view s = text;
    const bool negative = !s.empty() && s.front() == '-';
    if (negative || (!s.empty() && s.front() == '+')) s.remove_prefix(1);
    // One sign has been taken off by now, so a digit or point must follow: "+-5" and words such as
    // "inf" stop here.
    if (s.empty() || (s.front() != '.' && (s.front() < '0' || s.front() > '9'))) return std::nullopt;
    const pdc::DecimalRead read = pdc::readDecimal(s, pdc::DecimalSyntax::General);
    // The number must use up the whole text, so trailing characters as in "12x" give nothing.
    if (read.length != s.size() || read.outcome != pdc::DecimalOutcome::Read) return std::nullopt;
    return negative ? -read.value : read.value;
}

double positiveNumber(const std::string& option, const std::string& v, bool zeroAllowed) {
    const auto n = number(v);
    // The finite test comes with the range test, so a caller gets a number it can calculate with.
    if (!n || !std::isfinite(*n) || *n < 0 || (!zeroAllowed && *n == 0)) {
        throw UsageError{option + " takes a " + (zeroAllowed ? "non-negative" : "positive") + " number, not \"" + v +
                         "\""};
    }
    return *n;
}

}  // namespace pdc::cli
