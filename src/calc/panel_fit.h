#pragma once

#include "catalogue/model_record.h"
#include "common/aspect_terms.h"

namespace pdc {

// Offset1 and Offset2 of a screen, inches.
struct Offsets {
    double first = 0;
    double second = 0;
};

// How a screen of one aspect uses a model's panel. The catalogue's lines give the diagonal of the
// panel's 4 : 3 image; a screen wider than the panel takes the panel's full width and leaves a
// dark band above and below, any other screen is as high as that image. Every rule of this lives
// here, so that the geometry, the display and the model fit never test the ratios themselves.
class PanelFit {
public:
    PanelFit(const AspectTerms& panel, const AspectTerms& screen) : m_panel(panel), m_screen(screen) {}

    // True when the screen is wider than the panel. Never for 4 : 3 and 5 : 4.
    bool fillsWidth() const;
    // The screen's diagonal for the 4 : 3 diagonal of a catalogue line, and back.
    double screenDiagonal(double lineDiagonal) const;
    double lineDiagonal(double screenDiagonal) const;
    // The height of the panel's whole image for a screen of this width and height.
    double imageHeight(double width, double height) const;
    // The offsets of the zoom end's line: from the screen's height, or with a dark band from the
    // image's height plus half the band.
    Offsets offsets(const ZoomLine& line, double width, double height) const;
    // The offsets the boxes show: from the height as the box shows it, or with a dark band the
    // exact offsets, which place the screen in the image.
    Offsets shownOffsets(const ZoomLine& line, double shownHeight, const Offsets& exact) const;

private:
    AspectTerms m_panel;
    AspectTerms m_screen;
};

}  // namespace pdc
