#include "diagrams/isometric_geometry.h"

#include <algorithm>
#include <cmath>

#include "common/modes.h"
#include "common/numbers.h"

namespace pdc {

namespace {
constexpr double Theta = 94.2477796076937 / 180;
constexpr double FitShrink = 0.8;
// Enough retries for any finite screen; the cap only guards against a loop on bad input.
constexpr int MaxRetries = 5000;
constexpr float ButtonGap = 2;

// Rounded to a pixel; nothing beyond a million pixels, so that sums and differences of
// coordinates stay far inside the 32-bit range (such a drawing is shrunk until it fits).
constexpr double CoordinateLimit = 1 << 20;
std::optional<std::int32_t> px(double v) {
    if (!(std::fabs(v) <= CoordinateLimit)) return std::nullopt;
    return roundToInt32(v);
}

struct Pass {
    bool ok = false;
    PixelPoint TL, TR, BR, BL, P;
    double s = 0;
};

Pass corners(const IsometricInput& in, PixelPoint M, double L, double maxDistance) {
    Pass p;
    p.s = maxDistance / L;
    const double wx = std::fabs(std::cos(Theta) * in.screenWidth / 2) / p.s;
    const double wy = std::fabs(std::sin(Theta) * in.screenWidth / 2) / p.s;
    const double hh = in.screenHeight / 2 / p.s;
    const auto l = px(M.x - wx), r = px(M.x + wx);
    const auto t1 = px(M.y - wy - hh), b1 = px(M.y - wy + hh);
    const auto t2 = px(M.y + wy - hh), b2 = px(M.y + wy + hh);
    const auto lx = px(M.x - std::cos(Theta) * in.projectionDistance / p.s);
    const auto ly = px(M.y + std::sin(Theta) * in.projectionDistance / p.s);
    if (!l || !r || !t1 || !b1 || !t2 || !b2 || !lx || !ly) return p;
    p.TL = {*l, *t1};
    p.BL = {*l, *b1};
    p.TR = {*r, *t2};
    p.BR = {*r, *b2};
    p.P = {*lx, *ly};
    p.ok = true;
    return p;
}

void besideBox(ControlBox& button, const ControlBox& box) {
    button.top = (box.height - button.height) / 2 + box.top;
    button.left = box.width + box.left + ButtonGap;
}
}  // namespace

IsometricLayout layoutIsometric(const IsometricInput& in) {
    IsometricLayout out;
    out.F = {px(in.W * 0.25).value_or(0), px(in.H * 0.8).value_or(0)};
    out.M = {px(in.W * 0.76).value_or(0), px(in.H * 0.37).value_or(0)};
    const double dy = out.F.y - out.M.y, dx = out.F.x - out.M.x;
    out.L = std::sqrt(dy * dy + dx * dx);

    // A scale reference that is not a positive number would divide by zero or mirror the view;
    // the largest drawn length stands in for it.
    double maxDistance = in.maxDistance;
    if (!(maxDistance > 0) || !std::isfinite(maxDistance)) {
        maxDistance = std::max({in.projectionDistance, in.screenWidth, in.screenHeight, 1.0});
    }
    Pass pass = corners(in, out.M, out.L, maxDistance);
    while (!(pass.ok && pass.TL.y > 0) && out.retries < MaxRetries && std::isfinite(maxDistance / FitShrink)) {
        maxDistance = maxDistance / FitShrink;
        ++out.retries;
        pass = corners(in, out.M, out.L, maxDistance);
    }
    if (!pass.ok) pass = Pass{true, out.M, out.M, out.M, out.M, out.M, maxDistance / out.L};
    out.maxDistance = maxDistance;
    out.scale = pass.s;
    out.TL = pass.TL;
    out.TR = pass.TR;
    out.BR = pass.BR;
    out.BL = pass.BL;
    out.P = pass.P;
    out.projectorTopLeft = {out.P.x - ProjectorLensX, out.P.y - ProjectorLensY};

    out.txtValue = in.txtValue;
    out.cmdEnter = in.cmdEnter;
    out.lblValue = in.lblValue;
    // Each value box with its enter button and its label, by the box's name.
    auto& box = out.txtValue;
    auto& btn = out.cmdEnter;
    auto& lbl = out.lblValue;
    constexpr std::size_t Distance = boxIndex(Box::Distance), Diagonal = boxIndex(Box::Diagonal),
                          Width = boxIndex(Box::Width), Height = boxIndex(Box::Height);
    const float W = static_cast<float>(in.W), H = static_cast<float>(in.H);

    // Height box: beside the screen's right edge, against the view's right border.
    box[Height].top = static_cast<float>((out.BR.y - out.TR.y) / 2.0 + out.TR.y - box[Height].height / 2.0);
    box[Height].left = W - box[Height].width - 5 - (btn[Height].width + ButtonGap);
    if (box[Height].top > H) box[Height].top = H - box[Height].height - 5;
    besideBox(btn[Height], box[Height]);

    // Width box: centred over the screen's top edge, never left of the view's centre position.
    box[Width].top = box[Width].height + 5;
    box[Width].left = static_cast<float>((out.TR.x - out.TL.x) / 2.0 + out.TL.x - box[Width].width / 2.0);
    if ((W - box[Width].width) / 2 > box[Width].left) box[Width].left = (W - box[Width].width) / 2;
    besideBox(btn[Width], box[Width]);

    // Distance box: at the bottom, right of the projector.
    box[Distance].top = H - box[Distance].height - 5;
    box[Distance].left = static_cast<float>(30 + std::max(out.F.x, out.P.x));
    besideBox(btn[Distance], box[Distance]);

    // Diagonal box: left of the screen at the height of its top-left corner.
    box[Diagonal].top = static_cast<float>(std::min(out.TL.y, out.M.y));
    box[Diagonal].left = static_cast<float>(out.TL.x) - lbl[Diagonal].width - 30;
    if (lbl[Diagonal].height + 5 > box[Diagonal].top) box[Diagonal].top = lbl[Diagonal].height + 5;
    if (box[Diagonal].left < 5) box[Diagonal].left = 5;
    besideBox(btn[Diagonal], box[Diagonal]);

    for (std::size_t i = 0; i < 4; ++i) {
        lbl[i].top = box[i].top - lbl[i].height;
        lbl[i].left = box[i].left;
    }
    return out;
}

}  // namespace pdc
