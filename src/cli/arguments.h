#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "calc/room.h"
#include "common/aspect_terms.h"
#include "common/modes.h"
#include "common/units.h"

namespace pdc::cli {

// A command line projcalc cannot run: the reason goes to standard error, the exit status is 2.
struct UsageError {
    std::string reason;
};

// The words of the command line, taken one at a time.
class Args {
public:
    Args(int argc, char** argv) : m_args(argv + 1, argv + argc) {}
    explicit Args(std::vector<std::string> words) : m_args(std::move(words)) {}
    bool done() const { return m_next >= m_args.size(); }
    std::string next() { return m_args[m_next++]; }
    std::string value(const std::string& option) {
        if (done()) throw UsageError{option + " needs a value"};
        return next();
    }
    bool peek(const char* s) const { return !done() && m_args[m_next] == s; }

private:
    std::vector<std::string> m_args;
    std::size_t m_next = 0;
};

template <std::size_t N>
int indexOf(const std::string& value, const std::array<const char*, N>& names, const std::string& option) {
    for (std::size_t i = 0; i < N; ++i) {
        if (value == names[i]) return static_cast<int>(i);
    }
    throw UsageError{option + " takes one of its listed values, not \"" + value + "\""};
}
// A unit's or a position's word, read through its list of words.
Unit unitOf(const std::string& value, const std::string& option);
ScreenPosition positionOf(const std::string& value, const std::string& option);

// Without --folder: the window's own rule for where its catalogue and language file live.
std::string dataFolder(const std::optional<std::string>& given);
// The shipped files beside the program, which a catalogue change never writes through a link.
std::string shippedFolder();
std::string absolute(const std::string& path);
// A path option's value: an empty one is a UsageError, never the root or the working folder.
std::string pathOf(const std::string& value, const std::string& option);
// W:H with each term above 0 and at most 100, the ratio from 1:4 to 4:1, as the window's "Other…" takes.
AspectTerms aspectOf(const std::string& value);
int rowNumber(const std::string& v);
double gainOf(const std::string& text);
// The room's light (lux, 0 to MaxAmbientLux), its content word, and NEAR:FAR seat distances (either side
// may be empty; each above 0, the farthest not nearer than the nearest) in the display unit.
double ambientLuxOf(const std::string& text);
ViewingContent contentOf(const std::string& text);
struct Seats {
    std::optional<double> nearest;
    std::optional<double> farthest;
};
Seats seatsOf(const std::string& text);
// The whole text as one decimal number, or nothing.
std::optional<double> number(const std::string& text);
double positiveNumber(const std::string& option, const std::string& v, bool zeroAllowed);

}  // namespace pdc::cli
