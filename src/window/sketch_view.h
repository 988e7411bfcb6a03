#pragma once

#include <QPixmap>
#include <QWidget>
#include <optional>

#include "diagrams/sketch.h"

namespace pdc {

// A sketch of the core's drawn as it is given.
void paintSketch(QPainter& painter, const Sketch& sketch);
QPixmap sketchPixmap(const Sketch& sketch);

// A widget showing one sketch, empty until it has one.
class SketchView : public QWidget {
public:
    explicit SketchView(QWidget* parent, double width, double height);
    void setSketch(std::optional<Sketch> sketch);
    const std::optional<Sketch>& sketch() const { return m_sketch; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<Sketch> m_sketch;
};

}  // namespace pdc
