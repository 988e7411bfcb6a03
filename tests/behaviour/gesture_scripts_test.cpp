// The gesture corpus on the headless session that projcalc drives, read from its view state: the
// same scripts the window and the page replay, with the same expectations.
#include <gtest/gtest.h>

#include <stdexcept>

#include "behaviour/aspect_choices.h"
#include "behaviour/session.h"
#include "support/gesture_scripts.h"
#include "support/temp_dir.h"

namespace pdc::testing {
namespace {

// The session found by the texts a user reads: the language file's captions and menu texts.
class HeadlessFrontEnd : public GestureFrontEnd {
public:
    // A constructor has no result to return, so a session that fails to start throws, and no front
    // end exists without a running session.
    explicit HeadlessFrontEnd(const std::string& folder) {
        if (!m_s.start(folder)) throw std::runtime_error("the session did not start");
    }

    // The box is focused before the text goes in, because enter() and leave() are given no label
    // and act on whichever box has the focus.
    void type(const std::string& label, const std::string& text) override {
        const Box box = boxLabelled(label);
        m_s.gestures().focus(box);
        m_s.gestures().type(box, text);
    }
    void enter() override { m_s.gestures().pressEnter(focused()); }
    void leave() override {
        // Called only for its exception: a script that leaves a box when none has the focus stops
        // here.
        focused();
        m_s.gestures().leaveBox();
    }
    void menu(const std::vector<std::string>& path) override {
        const TextStore& t = texts();
        // The size is tested first, so the three indexed reads stay in range. The first two texts
        // must match the menu captions with their access keys removed, and the third must equal an
        // aspect choice's text exactly.
        if (path.size() == 3 && path[0] == withoutAccessKeys(t.menu(MenuText::Option)) &&
            path[1] == withoutAccessKeys(t.text(AspectMenuText))) {
            for (const AspectTerms& terms : AspectChoices) {
                if (aspectText(terms, " : ") == path[2]) return m_s.menuAspect(terms);
            }
        }
        throw std::runtime_error("no menu entry the headless session can choose: " + path.back());
    }
    void option(const std::string& caption) override {
        for (const OptionButton& b : buttons()) {
            // The first match wins, in the order buttons() lists the groups.
            if (buttonCaption(b) == caption) return m_s.clickOption(b);
        }
        throw std::runtime_error("no option button says \"" + caption + "\"");
    }
    void pick(const std::string& model) override {
        if (!m_s.pickModel(model)) throw std::runtime_error("no model \"" + model + "\" in the list");
    }

    std::string shown(const std::string& part) override {
        const ViewState state = m_s.state();
        const WindowControls& v = state.controls;
        if (part == "boxes") {
            // An empty box still keeps its separator: "3.0", "", "2", "1" reads as "3.0  2 1",
            // with two spaces.
            return v.values[Box::Distance] + " " + v.values[Box::Diagonal] + " " + v.values[Box::Width] + " " +
                   v.values[Box::Height];
        }
        if (part == "offsets") return v.side.secondOffsetVisible ? v.offsets[0] + " ~ " + v.offsets[1] : v.offsets[0];
        if (part == "message") {
            std::string shownSince;
            // The counter outlives the call, so each message is reported once. With three messages
            // and one already seen, this read joins the last two with " / " and the next read
            // gives "none".
            for (; m_messagesSeen < state.messages.size(); ++m_messagesSeen) {
                shownSince += (shownSince.empty() ? "" : " / ") + state.messages[m_messagesSeen].text;
            }
            return shownSince.empty() ? "none" : shownSince;
        }
        if (part == "ratio") return v.aspectCaption;
        // A negative index means no model is selected; at() throws if the index lies past the
        // list.
        if (part == "model") return v.listIndex < 0 ? "none" : v.modelList.at(static_cast<std::size_t>(v.listIndex));
        if (part == "focus") {
            const auto box = m_s.gestures().focusedBox();
            return box ? tidyText(texts().caption(captionOf(*box))) : "none";
        }
        // Part names not matched above end here, with the checked buttons' captions in buttons()
        // order. A group whose checked index fits none of its buttons adds nothing.
        std::string checked;
        for (const OptionButton& b : buttons()) {
            if (v.checked[static_cast<std::size_t>(b.group)] != b.index) continue;
            checked += (checked.empty() ? "" : ", ") + buttonCaption(b);
        }
        return checked;
    }

private:
    const TextStore& texts() const { return m_s.view().captions; }
    Box boxLabelled(const std::string& label) const {
        for (const Box box : AllBoxes) {
            if (tidyText(texts().caption(captionOf(box))) == label) return box;
        }
        throw std::runtime_error("no box is labelled \"" + label + "\"");
    }
    Box focused() {
        const auto box = m_s.gestures().focusedBox();
        if (!box) throw std::runtime_error("no box has the focus");
        return *box;
    }
    // Every option button, units to aspect ratio.
    static std::vector<OptionButton> buttons() {
        std::vector<OptionButton> all;
        for (const OptionGroup g :
             {OptionGroup::Units, OptionGroup::Zoom, OptionGroup::Position, OptionGroup::Aspect}) {
            // The index doubles as the enum's number: buttonCaption() casts it back to a Unit or
            // an AspectOption.
            for (int i = 0; i < optionCount(g); ++i) all.emplace_back(g, i);
        }
        return all;
    }
    std::string buttonCaption(const OptionButton& b) const {
        switch (b.group) {
            case OptionGroup::Units:
                return texts().caption(captionOf(static_cast<Unit>(b.index)));
            case OptionGroup::Zoom:
                return texts().caption(b.index == numberOf(ZoomEnd::Tele) ? Caption::Tele : Caption::Wide);
            case OptionGroup::Position:
                return texts().caption(b.index == numberOf(ScreenPosition::Bottom) ? Caption::Bottom : Caption::Top);
            case OptionGroup::Aspect:
                break;
        }
        // The separator is the one menu() compares with, so a ratio reads the same in a menu path
        // and on a button.
        return aspectText(termsOf(static_cast<AspectOption>(b.index)), " : ");
    }

    Session m_s;
    std::size_t m_messagesSeen = 0;
};

}  // namespace

// A script by its name in the test's output.
void PrintTo(const GestureScript& script, std::ostream* out) { *out << script.name; }

namespace {

class GestureScripts : public ::testing::TestWithParam<GestureScript> {};

TEST_P(GestureScripts, ShowWhatTheyExpect) {
    // Declared before the session, so the folder is destroyed after it; the data must be in place
    // before the session starts.
    TempDir dir;
    dir.addShippedData();
    HeadlessFrontEnd session(dir.path());
    // ADD_FAILURE doesn't end the test, so one run reports every miss that replay() returns.
    for (const std::string& miss : replay(GetParam(), session)) ADD_FAILURE() << GetParam().name << ", " << miss;
}

// Test names must be unique and plain alphanumerics, hence a number counted from one: index 0
// becomes "script1".
INSTANTIATE_TEST_SUITE_P(Corpus, GestureScripts, ::testing::ValuesIn(readGestureScripts(gestureCorpusPath())),
                         [](const auto& script) { return "script" + std::to_string(script.index + 1); });

}  // namespace
}  // namespace pdc::testing
