#pragma once

#include <string>

#include "common/aspect_terms.h"
#include "common/modes.h"
#include "common/units.h"
#include "diagrams/isometric_geometry.h"
#include "diagrams/side_geometry.h"
#include "language/text_store.h"
#include "report/view_state.h"

namespace pdc {

// The number of option buttons in the group.
constexpr int optionCount(OptionGroup group) { return group == OptionGroup::Units ? 3 : 2; }

// One option button: its group and its place in the group, which is also the number the
// calculation file stores for the choice. Made from the choice it stands for.
struct OptionButton {
    constexpr OptionButton(OptionGroup g, int i) : group(g), index(i) {}
    constexpr OptionButton(Unit unit) : OptionButton(OptionGroup::Units, static_cast<int>(unit)) {}
    constexpr OptionButton(ZoomEnd zoom) : OptionButton(OptionGroup::Zoom, numberOf(zoom)) {}
    constexpr OptionButton(ScreenPosition position) : OptionButton(OptionGroup::Position, numberOf(position)) {}
    constexpr OptionButton(AspectOption aspect) : OptionButton(OptionGroup::Aspect, static_cast<int>(aspect)) {}

    OptionGroup group;
    int index;
};

// What the window's behaviour needs of the main window's controls. Setting a selection through
// this interface never runs a handler: the behaviour runs its own.
class MainView {
public:
    virtual ~MainView() = default;

    virtual void applyTexts(const TextStore& texts) = 0;
    virtual void createDrawingObjects() = 0;
    virtual void deleteDrawingObjects() = 0;

    // Shows the controls' whole state. Only what differs from the controls changes: a box's text
    // that equals what it holds stays as typed, with its cursor and the focus.
    virtual void showControls(const WindowControls& controls) = 0;

    // What a box holds, typed or shown, with the period.
    virtual std::string valueText(Box box) const = 0;
    virtual void selectAllValueText(Box box) = 0;
    // Text typed over the box's, as a keyboard would: for gestures sent without one.
    virtual void typeValueText(Box box, const std::string& text) = 0;

    // The views' outer sizes and their controls' current sizes; the layouts come back to be
    // drawn and to move the controls.
    virtual IsometricInput isometricSizes() const = 0;
    virtual void showIsometric(const IsometricLayout& layout) = 0;
    virtual SideInput sideSizes() const = 0;
    virtual void showSide(const SideLayout& layout) = 0;
};

}  // namespace pdc
