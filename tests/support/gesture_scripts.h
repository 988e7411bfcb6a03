#pragma once

#include <string>
#include <vector>

namespace pdc::testing {

// One line of a gesture script (tests/data/gestures.txt): a gesture, or what the front end must
// show at that point.
struct GestureStep {
    std::string verb;    // type, enter, leave, menu, option, pick, or expect
    std::string target;  // the box's label, the menu path, the caption, the model; the shown part
    std::string text;    // what is typed; the text expected
    int line = 0;
};

struct GestureScript {
    std::string name;
    std::vector<GestureStep> steps;
};

// Every script of the file; a line it can't read is a std::runtime_error naming it.
std::vector<GestureScript> readGestureScripts(const std::string& path);
// The corpus every front end replays.
std::string gestureCorpusPath();

// Runs of blanks as one space, none at the ends: a label's or caption's text as compared.
std::string tidyText(const std::string& text);
// A caption without its access-key marks ("Save&As" gives "SaveAs", "&&" gives "&").
std::string withoutAccessKeys(const std::string& caption);
// "Option/Aspect ratio/16 : 9" as its entries.
std::vector<std::string> menuPath(const std::string& path);

// A front end the scripts drive by what a user sees: boxes by their labels, options, menus and
// models by their texts. A gesture it can't make throws std::runtime_error.
class GestureFrontEnd {
public:
    virtual ~GestureFrontEnd() = default;
    virtual void type(const std::string& label, const std::string& text) = 0;
    virtual void enter() = 0;
    virtual void leave() = 0;
    virtual void menu(const std::vector<std::string>& path) = 0;
    virtual void option(const std::string& caption) = 0;
    virtual void pick(const std::string& model) = 0;
    // What it shows of the part an expectation names (boxes, offsets, checked, ratio, model,
    // focus, message), written as the corpus writes it. The messages are those shown since it was
    // last asked for them, each answered with OK as it came.
    virtual std::string shown(const std::string& part) = 0;
};

// Replays the script; each expectation it does not meet, as "line N: expected ..., shown ...", and
// a message that no line expects.
std::vector<std::string> replay(const GestureScript& script, GestureFrontEnd& frontEnd);

}  // namespace pdc::testing
