/*
 * Converts between a screen's size and the image of the whole panel, and takes the lens offsets
 * from that image. fillsWidth picks the case in the other methods: a screen wider than the panel
 * is scaled by width, any other by height. screenDiagonal and lineDiagonal undo each other.
 */
#include "calc/panel_fit.h"

#include <cmath>

#include "calc/geometry.h"

namespace pdc {

bool PanelFit::fillsWidth() const { return !m_screen.isFourThree() && m_screen.ratio() > m_panel.ratio(); }

double PanelFit::screenDiagonal(double d) const {
    const double ah = m_screen.height, aw = m_screen.width;
    if (fillsWidth()) {
        // A 4 : 3 image is three fifths of its diagonal high: d 100, panel ratio 4/3 and a 16 by 9
        // screen give 60 high, 80 wide, a screen 45 high and a diagonal near 91.8.
        const double h43 = (d / 5) * 3;
        const double w = m_panel.ratio() * h43;
        const double h = w / (aw / ah);
        return std::sqrt(w * w + h * h);
    }
    if (!m_screen.isFourThree()) d = ((d / 5) * 3) / ah * std::sqrt(aw * aw + ah * ah);
    return d;
}

double PanelFit::lineDiagonal(double diagonal) const {
    const double ah = m_screen.height, aw = m_screen.width;
    double d = diagonal;
    if (fillsWidth()) {
        const double r = aw / ah;
        // The sine is the screen's height over its diagonal, so 91.8 leads back to 45, then 60,
        // then 100.
        const double h = std::sin(std::atan(1 / r)) * diagonal;
        const double h43 = (r * h) / m_panel.ratio();
        d = h43 / 3 * 5;
    } else if (!m_screen.isFourThree()) {
        d = (std::sin(std::atan(1 / (aw / ah))) * d) / 3 * 5;
    }
    return d;
}

double PanelFit::imageHeight(double width, double height) const {
    return fillsWidth() ? width / m_panel.ratio() : height;
}

Offsets PanelFit::offsets(const ZoomLine& line, double width, double height) const {
    if (!fillsWidth())
        return {offsetFromHeight(height, line.offsetFactor1), offsetFromHeight(height, line.offsetFactor2)};
    // The picture sits centred in the panel's taller image: its edge lies further from the lens axis.
    const double h43 = imageHeight(width, height);
    // An 80 by 45 screen in an image 60 high has bands of 7.5 each.
    const double shift = (h43 - height) / 2;
    return {offsetFromHeight(h43, line.offsetFactor1) + shift,
            hasSecondOffset(line) ? offsetFromHeight(h43, line.offsetFactor2) + shift : 0};
}

Offsets PanelFit::shownOffsets(const ZoomLine& line, double shownHeight, const Offsets& exact) const {
    if (fillsWidth()) return exact;
    return {offsetFromHeight(shownHeight, line.offsetFactor1), offsetFromHeight(shownHeight, line.offsetFactor2)};
}

}  // namespace pdc
