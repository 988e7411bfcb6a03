#pragma once

#include <optional>
#include <string>
#include <variant>

#include "behaviour/main_view.h"
#include "behaviour/model_entry.h"
#include "calc/model_comparison.h"
#include "calc/room.h"
#include "common/aspect_terms.h"
#include "common/modes.h"

namespace pdc {

// Every gesture on the main window and its companions, as the toolkit reports it. A question a
// gesture asks (a file, a ratio, a yes or no) is answered through UserDialogs.
namespace command {
// The focus moves into a value box from another control of the window.
struct FocusIn {
    Box box;
};
// The focus leaves the value box for another control of the window.
struct FocusOut {
    Box box;
};
// A key pressed in a value box, its text already as typed; Return and keypad Enter are Enter.
struct Key {
    Box box;
    bool isEnter = false;
};
struct EnterButton {
    Box box;
};
// A click on an option button; a disabled one takes none.
struct Option {
    OptionButton button;
};
// An entry of the Aspect ratio menu.
struct Aspect {
    AspectTerms terms;
};
// Aspect ratio > Other…: asks for the terms.
struct OtherAspect {};
// A pick in the model list, by its place in the list.
struct PickModel {
    int listIndex;
};
// A row of the compare window picked: its model at the compared screen (exact inches).
struct PickComparedModel {
    int listIndex;
    double diagonalInches;
    std::optional<DistanceRange> range;
};
struct Open {};
struct Save {};
struct SaveAs {};
struct ReplaceCatalogue {};
struct RestoreCatalogue {};
struct AddModel {
    ModelEntryForm form;
};
struct RemoveModel {};
// Edit model's fields for the model of that name.
struct EditModel {
    std::string name;
    ModelEntryForm form;
};
struct ChooseLanguage {
    std::string code;
};
// An entry of Option > Precision.
struct ChoosePrecision {
    Precision precision;
};
// The room window's values, taken whole.
struct SetRoom {
    RoomSettings room;
};
}  // namespace command

using Command = std::variant<command::FocusIn, command::FocusOut, command::Key, command::EnterButton, command::Option,
                             command::Aspect, command::OtherAspect, command::PickModel, command::PickComparedModel,
                             command::Open, command::Save, command::SaveAs, command::ReplaceCatalogue,
                             command::RestoreCatalogue, command::AddModel, command::RemoveModel, command::EditModel,
                             command::ChooseLanguage, command::SetRoom, command::ChoosePrecision>;

}  // namespace pdc
