/*
 * Turns a text corpus of user gestures into scripts and replays them against a front end.
 * readGestureScripts tidies each line, starts a script at "script" and passes other lines to
 * readStep, which checks their form, so replay can use the steps unchecked. A malformed corpus
 * throws std::runtime_error, while an expectation that is not met becomes a string in the list
 * replay returns. The remaining functions normalise captions and split menu paths.
 */
#include "support/gesture_scripts.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace pdc::testing {

namespace {
constexpr std::array<std::string_view, 7> Parts{"boxes", "offsets", "checked", "ratio", "model", "focus", "message"};

// Without a space the whole line is the word and rest becomes empty. rest must not be the same
// string as line, since it is assigned before the word is cut out.
std::string firstWord(const std::string& line, std::string& rest) {
    const auto end = line.find(' ');
    rest = end == std::string::npos ? std::string() : line.substr(end + 1);
    return line.substr(0, end);
}

GestureStep readStep(const std::string& line, int number) {
    GestureStep step;
    step.line = number;
    std::string rest;
    step.verb = firstWord(line, rest);
    // Only builds the exception; the callers throw it, which keeps each exit visible in the
    // branches below.
    auto refuse = [&](const std::string& why) {
        return std::runtime_error("gestures line " + std::to_string(number) + ": " + why + ": " + line);
    };
    if (step.verb == "enter" || step.verb == "leave") {
        if (!rest.empty()) throw refuse("takes nothing after it");
    } else if (step.verb == "type") {
        // Splits at the last space because labels may hold spaces: "type Screen width 2.5" gives
        // the label "Screen width" and the text "2.5". The typed text itself therefore can't
        // contain a blank.
        const auto last = rest.rfind(' ');
        if (last == std::string::npos) throw refuse("needs a label and a text");
        step.target = rest.substr(0, last);
        step.text = rest.substr(last + 1);
    } else if (step.verb == "menu" || step.verb == "option" || step.verb == "pick") {
        if (rest.empty()) throw refuse("needs what it clicks");
        step.target = rest;
    } else if (step.verb == "expect") {
        // Splits a second time: "expect ratio 16 : 9" arrives as "ratio 16 : 9" and leaves "ratio"
        // as target and "16 : 9" as text.
        step.target = firstWord(rest, step.text);
        if (std::find(Parts.begin(), Parts.end(), step.target) == Parts.end()) throw refuse("no such part");
        if (step.text.empty()) throw refuse("needs the text expected");
    } else {
        throw refuse("no such gesture");
    }
    return step;
}
}  // namespace

std::vector<GestureScript> readGestureScripts(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("can't read " + path);
    std::vector<GestureScript> scripts;
    std::string line;
    // Blank and comment lines are counted too, so the numbers in messages match the file.
    for (int number = 1; std::getline(in, line); ++number) {
        // Leaves single spaces and no trailing CR, which firstWord needs to split at one space.
        line = tidyText(line);
        if (line.empty() || line[0] == '#') continue;
        std::string rest;
        if (firstWord(line, rest) == "script") {
            scripts.push_back({rest, {}});
        } else if (scripts.empty()) {
            throw std::runtime_error("gestures line " + std::to_string(number) + ": a step before the first script");
        } else {
            scripts.back().steps.push_back(readStep(line, number));
        }
    }
    // A script without an expectation would check little more than leftover messages, so it is
    // refused.
    for (const GestureScript& s : scripts) {
        const bool checks =
            std::any_of(s.steps.begin(), s.steps.end(), [](const auto& x) { return x.verb == "expect"; });
        if (!checks) throw std::runtime_error("gestures: the script \"" + s.name + "\" expects nothing");
    }
    return scripts;
}

std::string gestureCorpusPath() { return PDC_GESTURES; }

std::string tidyText(const std::string& text) {
    std::string out;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        if (!blank) {
            // A blank is added only after a non-blank, which drops leading ones and shortens runs.
            // At most one can remain at the end, so a single pop_back is enough.
            out += c;
        } else if (!out.empty() && out.back() != ' ') {
            out += ' ';
        }
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::string withoutAccessKeys(const std::string& caption) {
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // Skips the mark and copies the next character unexamined, which is how "&&" yields one
        // "&". A lone "&" at the very end is kept.
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        out += caption[i];
    }
    return out;
}

std::vector<std::string> menuPath(const std::string& path) {
    std::vector<std::string> entries;
    std::size_t start = 0;
    for (std::size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1) {
        entries.push_back(path.substr(start, slash - start));
    }
    // The part after the last slash, or the whole path if it has none, so the result is never
    // empty.
    entries.push_back(path.substr(start));
    return entries;
}

// A miss does not stop the replay, so one run reports them all; an exception from the front end
// does end it.
std::vector<std::string> replay(const GestureScript& script, GestureFrontEnd& frontEnd) {
    std::vector<std::string> misses;
    for (const GestureStep& step : script.steps) {
        if (step.verb == "type") frontEnd.type(step.target, step.text);
        if (step.verb == "enter") frontEnd.enter();
        if (step.verb == "leave") frontEnd.leave();
        if (step.verb == "menu") frontEnd.menu(menuPath(step.target));
        if (step.verb == "option") frontEnd.option(step.target);
        if (step.verb == "pick") frontEnd.pick(step.target);
        if (step.verb != "expect") continue;
        const std::string shown = frontEnd.shown(step.target);
        if (shown != step.text) {
            misses.push_back("line " + std::to_string(step.line) + ": " + step.target + " expected \"" + step.text +
                             "\", shown \"" + shown + "\"");
        }
    }
    // Asking for the messages also clears them, so those an "expect message" step already read
    // don't count here. "none" stands for no message.
    const std::string unexpected = frontEnd.shown("message");
    if (unexpected != "none") misses.push_back("a message no line expects: \"" + unexpected + "\"");
    return misses;
}

}  // namespace pdc::testing
