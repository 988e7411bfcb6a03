/*
 * Shows a kept image on a child widget inside a sunken frame. Callers draw into image() and then
 * call refresh(); the surface's paint event comes back to paintSurface(), which shows the image or
 * runs the view callback.
 */
#include "window/picture_box.h"

#include <QPainter>

namespace pdc {

namespace {
constexpr int BorderWidth = 2;

class Surface : public QWidget {
public:
    explicit Surface(PictureBox* box) : QWidget(box), m_box(*box) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        m_box.paintSurface(p);
    }

private:
    const PictureBox& m_box;
};
}  // namespace

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(BorderWidth);
    m_surface = new Surface(this);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    fitSurface();
}

void PictureBox::fitSurface() {
    const QRect inner = contentsRect();
    m_surface->setGeometry(inner);
    // An unchanged size keeps the drawing. A new size starts again from white, so the owner has to
    // draw once more.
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

// Only schedules the repaint, so several calls in a row can end in one paint.
void PictureBox::refresh() { m_surface->update(); }

void PictureBox::paintSurface(QPainter& p) const {
    // Both the switch and a callback are needed; otherwise the image is shown.
    if (m_drawingView && m_drawView) {
        p.fillRect(m_surface->rect(), Qt::white);
        m_drawView(p);
        return;
    }
    p.drawImage(0, 0, m_image);
}

}  // namespace pdc
