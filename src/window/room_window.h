#pragma once

#include <QWidget>
#include <array>

#include "behaviour/main_logic.h"
#include "behaviour/room_entry.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pdc {

class SketchView;

// Option -> Room...: the screen's gain, the light on it, the seats (in the display unit), the
// content and the mounting's heights. A value is taken as it is typed; a bad one is marked, the window says why, and
// the last good one holds.
class RoomWindow : public QWidget {
public:
    RoomWindow(QWidget* owner, MainLogic& logic);

    // Shows the room's values again where the unit or the room changed; nothing while hidden.
    void refresh();

    QLineEdit* txtGain;
    QLineEdit* txtLight;
    QLineEdit* txtNearest;
    QLineEdit* txtFarthest;
    QComboBox* cboContent;
    QLineEdit* txtScreenBottom;
    QLineEdit* txtCeiling;
    QLineEdit* txtHeadHeight;
    QLabel* lblMessage;
    QLabel* lblResults;   // the room's figures, a "label: value" line each, as the report gives them
    SketchView* picRoom;  // the room side-on, to scale, with the lens where the figures put it
    QPushButton* cmdClose;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* boxOf(RoomField field) const;
    void typed(RoomField field);
    // True when the box's text was taken (or means the room as it is).
    bool take(RoomField field);
    void showValues();
    void showResults();
    void fitResults();
    // Beside the main window where a side holds it, else over it, on the screen.
    void placeBesideOwner();
    // Moved back onto the screen where it grew past it.
    void keepOnScreen();
    void applyTexts();

    MainLogic& m_logic;
    std::array<QLabel*, 8> m_captions{};
    std::array<QLabel*, 6> m_units{};  // lux, then the display unit of the seats and the heights
    Unit m_shownUnit = Unit::Inches;
    RoomSettings m_shownRoom;
    bool m_shownComma = false;  // the language's decimal comma the boxes were shown with
    bool m_showing = false;
    bool m_placed = false;
};

}  // namespace pdc
