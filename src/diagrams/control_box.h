#pragma once

namespace pdc {

// A control's place and size in its container, in single precision as the layout holds them:
// pixels in the two views, twips in the option frames.
struct ControlBox {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

}  // namespace pdc
