#pragma once

#include <string>

#include "diagrams/isometric_geometry.h"
#include "diagrams/side_geometry.h"
#include "language/text_store.h"

namespace pdc {

enum class OptionGroup { Units = 0, Zoom = 1, Position = 2, Aspect = 3 };
inline constexpr int OptionGroupCount = 4;
// The number of option buttons in the group.
constexpr int optionCount(OptionGroup group) { return group == OptionGroup::Units ? 3 : 2; }

// What the window's behaviour needs of the main window's controls. Setting a selection through
// this interface never runs a handler: the behaviour runs its own.
class MainView {
public:
    virtual ~MainView() = default;

    virtual void applyTexts(const TextStore& texts) = 0;
    virtual void setTitle(const std::string& title) = 0;
    virtual void createDrawingObjects() = 0;
    virtual void deleteDrawingObjects() = 0;

    virtual std::string valueText(int index) const = 0;
    virtual void setValueText(int index, const std::string& text) = 0;
    virtual void setOffsetText(int index, const std::string& text) = 0;
    virtual void setEnterButtonVisible(int index, bool visible) = 0;
    virtual void selectAllValueText(int index) = 0;

    virtual void clearModelList() = 0;
    virtual void addModelEntry(const std::string& name) = 0;
    virtual void setModelListIndex(int index) = 0;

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
