#pragma once

#include <QFrame>
#include <QImage>

namespace pdc {

// A picture box: a sunken 2-pixel border around a drawing surface that repaints itself from
// its persistent image. Child controls belong on surface().
class PictureBox : public QFrame {
public:
    explicit PictureBox(QWidget* parent);

    QWidget* surface() const { return m_surface; }
    // The persistent image, the size of the drawing surface.
    QImage& image();
    void refresh();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitSurface();

    QWidget* m_surface;
    QImage m_image;
};

}  // namespace pdc
