#pragma once

#include <QFrame>
#include <QImage>
#include <functional>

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

    // While set, the surface draws its view again with the painter instead of showing the image:
    // a print gets lines at the printer's resolution.
    void setViewDrawing(std::function<void(QPainter&)> draw) { m_drawView = std::move(draw); }
    void setDrawingView(bool on) { m_drawingView = on; }
    void paintSurface(QPainter& p) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitSurface();

    QWidget* m_surface;
    QImage m_image;
    std::function<void(QPainter&)> m_drawView;
    bool m_drawingView = false;
};

}  // namespace pdc
