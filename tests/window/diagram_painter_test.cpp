/*
 * Paints the projection diagrams into plain images, with no window, and probes pixels where the
 * layout says something must be. Each diagram test runs layoutIsometric or layoutSide on fixed
 * input, hands the result to a DiagramPainter and reads the image back at positions taken from
 * that same layout. Colours in the diagrams are compared exactly, so a changed pen or fill in the
 * painter fails here. The remaining tests check the projector and sign pictures on their own.
 */
#include <QTest>

#include "window/diagram_painter.h"
#include "window/pictures.h"

namespace pdc {

class DiagramPainterTest : public QObject {
    Q_OBJECT

private:
    // The 453 by 241 given here is four pixels more each way than the 449 by 237 images painted
    // from it, so the two sizes must change together.
    static IsometricLayout workedExample() {
        IsometricInput in;
        in.W = 453;
        in.H = 241;
        in.screenWidth = 80;
        in.screenHeight = 60;
        in.projectionDistance = 120;
        in.maxDistance = 300;
        return layoutIsometric(in);
    }
    // Looks at the 3 by 3 block around a point, because a slanted line may be rasterised one pixel
    // beside its computed position. The colour must match exactly, so a smoothed line would not be
    // found.
    static bool anyPixelNear(const QImage& img, QPoint at, QColor colour) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (img.pixelColor(at + QPoint(dx, dy)) == colour) return true;
        return false;
    }

    static SideLayout sideAtDesignSize(ScreenPosition position) {
        SideInput in;
        in.W = 453;
        in.H = 113;
        in.screenPosition = position;
        in.txtOffset0 = in.txtOffset1 = {0, 0, 33, 19};
        in.imgKara = {0, 0, 32, 32};
        return layoutSide(in);
    }

private slots:
    void printPicturesAreTheSamePicturesWithMorePixels() {
        for (const auto& [screen, print] :
             {std::pair{pictures::projectorOblique(), pictures::projectorOblique(4)},
              std::pair{pictures::projectorSide(true), pictures::projectorSide(true, 4)}}) {
            // Four times the pixels at an unchanged logical size means that the print picture
            // carries a device pixel ratio of 4.
            QCOMPARE(print.size(), screen.size() * 4);
            QCOMPARE(print.deviceIndependentSize(), QSizeF(screen.size()));
            // Sampled in the middle of each screen pixel, the two agree nearly everywhere.
            int differing = 0;
            for (int y = 0; y < screen.height(); ++y)
                for (int x = 0; x < screen.width(); ++x) {
                    const QColor a = screen.pixelColor(x, y);
                    // Screen pixel x covers the print columns 4x to 4x + 3; for x = 5 these are 20
                    // to 23, and 22 is sampled.
                    const QColor b = print.pixelColor(4 * x + 2, 4 * y + 2);
                    // Adds one for each pixel whose red and green differ by more than 96 together;
                    // blue is not compared. The 60 by 48 picture has 2880 pixels, so 287 may
                    // differ and 288 fail.
                    differing += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) > 96;
                }
            QVERIFY2(differing < screen.width() * screen.height() / 10, qPrintable(QString::number(differing)));
        }
    }

    void isometricViewDrawsScreenRaysAndProjector() {
        DrawingObjects objects;
        DiagramPainter painter(objects);
        QImage img(449, 237, QImage::Format_RGB32);
        // Starting from black makes the white pixel below prove that the painter clears the image
        // itself.
        img.fill(Qt::black);
        const IsometricLayout l = workedExample();
        painter.paintIsometric(img, l);
        QCOMPARE(img.pixelColor(5, 5), QColor(Qt::white));                 // cleared to white
        QCOMPARE(img.pixelColor(l.M.x, l.M.y - 20), QColor(0, 128, 255));  // the screen's fill
        QCOMPARE(img.pixelColor(l.TL.x, l.TL.y + 20), QColor(0, 0, 128));  // its navy left edge
        // The integer division can drop half a pixel, which is why the ray is searched for near
        // this point.
        const QPoint rayMiddle((l.P.x + l.TL.x) / 2, (l.P.y + l.TL.y) / 2);
        QVERIFY(anyPixelNear(img, rayMiddle, QColor(200, 0, 0)));
        // The projector picture is painted opaque with its lens on P.
        const QImage projector = pictures::projectorOblique();
        QCOMPARE(projector.size(), QSize(60, 48));
        // The same pixel in the picture and in the diagram shows that it was painted unscaled at
        // projectorTopLeft.
        QCOMPARE(img.pixelColor(l.projectorTopLeft.x + 30, l.projectorTopLeft.y + 30), projector.pixelColor(30, 30));
    }

    void sideViewDrawsScreenLineAxisAndTicks() {
        DrawingObjects objects;
        DiagramPainter painter(objects);
        QImage img(449, 109, QImage::Format_RGB32);
        SideInput in;
        in.W = 453;
        in.H = 113;
        in.screenPosition = ScreenPosition::Bottom;
        in.txtOffset0 = in.txtOffset1 = {0, 0, 33, 19};
        in.imgKara = {0, 0, 32, 32};
        const SideLayout l = layoutSide(in);
        painter.paintSide(img, l);
        QCOMPARE(img.pixelColor(l.X, 50), QColor(0, 128, 255));
        QCOMPARE(img.pixelColor(l.X + 10, l.B), QColor(0, 0, 0));  // the tick at the image edge
        // A single probe could fall into a gap of the dashed line, so a second one five pixels on
        // may match instead.
        QVERIFY(anyPixelNear(img, QPoint(200, l.A), QColor(0, 0, 255)) ||
                anyPixelNear(img, QPoint(205, l.A), QColor(0, 0, 255)));  // dash-dot-dot axis
        QVERIFY(anyPixelNear(img, QPoint((80 + l.X) / 2, (l.A + l.E1) / 2), QColor(200, 0, 0)));
        QCOMPARE(img.pixelColor(l.projectorTopLeft.x + 35, l.projectorTopLeft.y + 12), QColor(170, 170, 175));
    }

    // A line ends one pixel short of its end point, as the layout's positions assume.
    void linesStopShortOfTheirEndPoint() {
        DrawingObjects objects;
        DiagramPainter painter(objects);
        QImage side(449, 109, QImage::Format_RGB32);
        const SideLayout s = sideAtDesignSize(ScreenPosition::Bottom);
        painter.paintSide(side, s);
        const QColor black(0, 0, 0);
        for (int x = s.X + 2; x < s.X + SideTickLength; ++x) QCOMPARE(side.pixelColor(x, s.B), black);
        QCOMPARE(side.pixelColor(s.X + SideTickLength, s.B), QColor(Qt::white));

        // Every ray reaches the pixel beside its corner, not the corner itself.
        QImage iso(449, 237, QImage::Format_RGB32);
        const IsometricLayout l = workedExample();
        painter.paintIsometric(iso, l);
        const QColor red(200, 0, 0);
        for (const PixelPoint& c : {l.TL, l.TR, l.BR, l.BL}) {
            // The corner itself is ruled out first, so the red pixel found next must be one of its
            // eight neighbours.
            QVERIFY(iso.pixelColor(c.x, c.y) != red);
            QVERIFY(anyPixelNear(iso, QPoint(c.x, c.y), red));
        }
    }

    // Both side pictures put the lens on the lens axis: its rows are symmetric about row A.
    void sidePicturesCentreTheLensOnTheAxis() {
        DrawingObjects objects;
        DiagramPainter painter(objects);
        for (ScreenPosition position : {ScreenPosition::Top, ScreenPosition::Bottom}) {
            QImage img(449, 109, QImage::Format_RGB32);
            SideLayout s = sideAtDesignSize(position);
            // Changed after the layout has run, so projectorTopLeft keeps its computed place.
            s.X = 300;  // keep the screen line and rays clear of the lens column
            painter.paintSide(img, s);
            // The side picture is 71 pixels wide and 29 high; column 69 is the last but one.
            const int column = s.projectorTopLeft.x + 69;
            int top = -1, bottom = -1;
            for (int y = s.projectorTopLeft.y; y < s.projectorTopLeft.y + 29; ++y) {
                if (y == s.A) continue;  // the axis runs through the lens
                if (img.pixelColor(column, y) != QColor(Qt::white)) {
                    if (top < 0) top = y;
                    bottom = y;
                }
            }
            // Rows symmetric about A add up to twice A: with A at 50, rows 46 to 54 give 100. If
            // no pixel was found, both stay -1 and the comparison fails.
            QCOMPARE(top + bottom, 2 * s.A);
        }
    }

    void picturesHaveTheirSizesAndBackgrounds() {
        QCOMPARE(pictures::projectorSide(false).size(), QSize(71, 29));
        QCOMPARE(pictures::projectorSide(true).pixelColor(0, 0), QColor(Qt::white));
        const QImage sign = pictures::rangeSign();
        QCOMPARE(sign.size(), QSize(32, 32));
        QCOMPARE(sign.pixelColor(0, 0).alpha(), 0);
        QVERIFY(sign.pixelColor(16, 15).alpha() > 0);
    }
};

}  // namespace pdc

QTEST_MAIN(pdc::DiagramPainterTest)
#include "diagram_painter_test.moc"
