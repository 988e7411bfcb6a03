/*
 * Routes a user's gesture, held in the Command variant, to the MainLogic method that carries it
 * out, and reduces the outcome to a bool. Handlers ending in ", true" answer true whatever the
 * method did; the others negate a Failure or pass on the method's own answer.
 */
#include "behaviour/main_logic.h"

namespace pdc {

namespace {
// Takes over the call operator of each lambda passed in, so overload resolution picks the handler
// by the gesture's type. A Command alternative that no handler accepts fails to compile.
template <typename... Each>
struct Handlers : Each... {
    using Each::operator()...;
};
// Deduces the parameters from the lambdas, whose types have no names to write.
template <typename... Each>
Handlers(Each...) -> Handlers<Each...>;
}  // namespace

// A cancelled file dialog counts as true too, since openCalculation and saveCalculation then
// return no Failure. SaveAs passes an empty path, which makes saveCalculation ask for a file.
bool MainLogic::send(const Command& gesture) {
    using namespace command;
    return std::visit(Handlers{
                          [this](const FocusIn& c) { return gotFocus(c.box), true; },
                          [this](const FocusOut& c) { return lostFocus(c.box), true; },
                          [this](const Key& c) { return keyDown(c.box, c.isEnter), true; },
                          [this](const EnterButton& c) { return enterClicked(c.box), true; },
                          [this](const Option& c) { return optionClicked(c.button), true; },
                          [this](const Aspect& c) { return chooseAspect(c.terms), true; },
                          [this](const OtherAspect&) { return chooseOtherAspect(), true; },
                          [this](const PickModel& c) { return modelPicked(c.listIndex), true; },
                          [this](const PickComparedModel& c) {
                              return selectComparedModel(c.listIndex, c.diagonalInches, c.range), true;
                          },
                          [this](const Open&) { return !openCalculation(); },
                          [this](const Save&) { return !saveCalculation(m_currentFile); },
                          [this](const SaveAs&) { return !saveCalculation({}); },
                          [this](const ReplaceCatalogue&) { return replaceModelInfo(), true; },
                          [this](const RestoreCatalogue&) { return restoreShippedCatalogue(), true; },
                          [this](const AddModel& c) { return addModel(c.form); },
                          [this](const RemoveModel&) { return removeSelectedModel(), true; },
                          [this](const EditModel& c) { return editModel(c.name, c.form); },
                          [this](const ChooseLanguage& c) { return !chooseLanguage(c.code); },
                          [this](const SetRoom& c) { return setRoom(c.room); },
                          [this](const ChoosePrecision& c) { return choosePrecision(c.precision), true; },
                      },
                      gesture);
}

}  // namespace pdc
