#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace pdc {

// A picture drawn in code: the screen shows its bitmap, and a painter that scales (a printed or
// exported page) gets it drawn again at the device's resolution.
class DrawnPicture : public QWidget {
public:
    using Draw = std::function<void(QPainter& painter, QSize size)>;
    DrawnPicture(QImage bitmap, Draw draw, QWidget* parent);

    const QImage& bitmap() const { return m_bitmap; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_bitmap;
    Draw m_draw;
};

}  // namespace pdc
