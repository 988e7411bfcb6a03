/*
 * Checks where a companion window is put beside its owner, one table row per screen layout. Each
 * row gives the usable area, the owner's rectangle and the wanted size; the result must equal the
 * expected rectangle and lie within the area. Rows that don't allow an overlap must also leave the
 * owner uncovered.
 */
#include <QTest>

#include "window/companion_place.h"

using pdc::companionPlace;

class CompanionPlaceTest : public QObject {
    Q_OBJECT
private slots:
    void placement_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QSize>("wanted");
        QTest::addColumn<QRect>("expected");
        QTest::addColumn<bool>("overlapAllowed");
        // The owner ends at 560 + 600 = 1160, and 1160 + 700 = 1860 still fits in 1920.
        QTest::newRow("room on the right") << QRect(0, 0, 1920, 1080) << QRect(560, 300, 600, 430) << QSize(700, 440)
                                           << QRect(1160, 300, 700, 440) << false;
        QTest::newRow("too narrow on the right, room below") << QRect(0, 0, 1280, 1024) << QRect(340, 100, 600, 430)
                                                             << QSize(700, 440) << QRect(340, 530, 700, 440) << false;
        // Only 24 pixels remain on the right. Below, x moves from 400 to 1024 - 700 = 324.
        QTest::newRow("below, pushed left to stay on the screen")
            << QRect(0, 0, 1024, 1024) << QRect(400, 100, 600, 430) << QSize(700, 440) << QRect(324, 530, 700, 440)
            << false;
        // Room on the left only.
        QTest::newRow("left") << QRect(0, 0, 1920, 1080) << QRect(1000, 100, 600, 430) << QSize(900, 700)
                              << QRect(100, 100, 900, 700) << false;
        QTest::newRow("taller than the screen") << QRect(0, 0, 1920, 1080) << QRect(0, 0, 600, 430) << QSize(700, 1200)
                                                << QRect(600, 0, 700, 1080) << false;
        // The whole width below, with fewer rows, rather than fewer columns beside.
        QTest::newRow("every column, fewer rows") << QRect(0, 0, 1920, 1080) << QRect(660, 300, 600, 430)
                                                  << QSize(1100, 440) << QRect(660, 730, 1100, 350) << false;
        // The small screen: no side holds it, so it overlaps the owner, whole, on the screen.
        QTest::newRow("small screen") << QRect(0, 0, 1366, 740) << QRect(383, 155, 600, 430) << QSize(800, 440)
                                      << QRect(566, 155, 800, 440) << true;
        // 600 pixels are free on the left and 166 on the right, so it starts at the left edge and
        // covers the owner from 600 to 800.
        QTest::newRow("left has more room than right") << QRect(0, 0, 1366, 740) << QRect(600, 155, 600, 430)
                                                       << QSize(800, 440) << QRect(0, 155, 800, 440) << true;
        // Positions count from the area's own corner: the right edge is 1920 + 1366 = 3286, and
        // 3286 - 800 = 2486.
        QTest::newRow("a screen with an offset origin") << QRect(1920, 24, 1366, 744) << QRect(2303, 180, 600, 430)
                                                        << QSize(800, 440) << QRect(2486, 180, 800, 440) << true;
        // The width is cut to 1024 and the height to 768 - 430 = 338.
        QTest::newRow("wider than the screen")
            << QRect(0, 0, 1024, 768) << QRect(0, 0, 600, 430) << QSize(1500, 440) << QRect(0, 430, 1024, 338) << false;
        // It ends on the bottom edge: 600 - 440 = 160.
        QTest::newRow("no room anywhere")
            << QRect(0, 0, 800, 600) << QRect(0, 0, 700, 500) << QSize(700, 440) << QRect(0, 160, 700, 440) << true;
    }
    void placement() {
        QFETCH(QRect, area);
        QFETCH(QRect, owner);
        QFETCH(QSize, wanted);
        QFETCH(QRect, expected);
        QFETCH(bool, overlapAllowed);
        const QRect at = companionPlace(owner, wanted, QSize(360, 200), area);
        QCOMPARE(at, expected);
        QVERIFY(area.contains(at));
        // Touching is not intersecting: an owner 600 wide at x 560 covers up to 1159, and its
        // companion may start at 1160.
        if (!overlapAllowed) QVERIFY(!at.intersects(owner));
    }
};

// Rectangles and sizes need no GUI application, so the test runs without a display.
QTEST_GUILESS_MAIN(CompanionPlaceTest)
#include "companion_place_test.moc"
