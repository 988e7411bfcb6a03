#include "window/picture_box.h"

#include <QPainter>

namespace pdc {

namespace {
constexpr int BorderWidth = 2;

class Surface : public QWidget {
public:
    Surface(QWidget* parent, const QImage& image) : QWidget(parent), m_image(image) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, m_image);
    }

private:
    const QImage& m_image;
};
}  // namespace

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(BorderWidth);
    m_surface = new Surface(this, m_image);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    fitSurface();
}

void PictureBox::fitSurface() {
    const QRect inner = contentsRect();
    m_surface->setGeometry(inner);
    if (m_image.size() != inner.size()) {
        m_image = QImage(inner.size(), QImage::Format_RGB32);
        m_image.fill(Qt::white);
    }
}

QImage& PictureBox::image() {
    // A box not shown yet has had no resize event.
    fitSurface();
    return m_image;
}

void PictureBox::refresh() { m_surface->update(); }

}  // namespace pdc
