#pragma once

#include <string>

#include "common/aspect_terms.h"
#include "common/modes.h"
#include "common/units.h"
#include "diagrams/isometric_geometry.h"
#include "diagrams/side_geometry.h"
#include "language/text_store.h"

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
    virtual void setTitle(const std::string& title) = 0;
    virtual void createDrawingObjects() = 0;
    virtual void deleteDrawingObjects() = 0;

    virtual std::string valueText(Box box) const = 0;
    virtual void setValueText(Box box, const std::string& text) = 0;
    // The first (0) or the second (1) offset box.
    virtual void setOffsetText(int index, const std::string& text) = 0;
    virtual void setEnterButtonVisible(Box box, bool visible) = 0;
    virtual void selectAllValueText(Box box) = 0;

    virtual void clearModelList() = 0;
    virtual void addModelEntry(const std::string& name) = 0;
    virtual void setModelListIndex(int index) = 0;

    // NoOption for an index unchecks every button of the group.
    virtual void setOptionChecked(OptionGroup group, int index) = 0;
    virtual void setZoomOptionsEnabled(bool enabled) = 0;
    // The preview box, in twips within its frame, and its caption.
    virtual void setAspectPreview(const ControlBox& box, const std::string& caption) = 0;

    // The views' outer sizes and their controls' current sizes; the layouts come back to be
    // drawn and to move the controls.
    virtual IsometricInput isometricSizes() const = 0;
    virtual void showIsometric(const IsometricLayout& layout) = 0;
    virtual SideInput sideSizes() const = 0;
    virtual void showSide(const SideLayout& layout) = 0;
};

}  // namespace pdc
