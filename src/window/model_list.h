#pragma once

#include <QComboBox>

namespace pdc {

// The model list. The style paints a combo box through a screen-resolution picture; on a painter
// that scales (a printed or exported page) it is drawn as lines and text instead.
class ModelList : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintForPage(QPainter& p) const;
};

}  // namespace pdc
