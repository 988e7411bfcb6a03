#pragma once

#include <QGroupBox>

namespace pdc {

// A frame as the layout draws it: an etched border whose top line runs through the middle of
// the caption, so controls placed from the frame's top stay inside the border.
class Frame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

    // Where the top line runs, from the frame's top.
    int topLineY() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace pdc
