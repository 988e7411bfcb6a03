#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QWindow>
#include <cmath>

#include "started_window.h"
#include "window/picture_box.h"

namespace pdc {

namespace {
std::string shipped(const char* name) { return testing::readFile(testing::shippedFile(name)); }

std::string withLine(std::string text, const std::string& key, const std::string& value) {
    const std::size_t at = text.find("\n" + key + "=");
    const std::size_t end = text.find('\n', at + 1);
    return text.replace(at + 1, end - at - 1, key + "=" + value + (text[end - 1] == '\r' ? "\r" : ""));
}

// The rows and columns of a widget's own picture that differ from its background.
struct Lines {
    int top = -1, bottom = -1, left = -1, right = -1;
};
Lines borderOf(QWidget* w) {
    const QImage img = w->grab().toImage();
    const QColor background = w->palette().color(QPalette::Window);
    Lines l;
    const int x = img.width() - 3, y = img.height() / 2;  // right of any caption and control
    for (int r = 0; r < img.height(); ++r) {
        if (img.pixelColor(x, r) == background) continue;
        if (l.top < 0) l.top = r;
        l.bottom = r;
    }
    for (int c = 0; c < img.width(); ++c) {
        if (img.pixelColor(c, y) == background) continue;
        if (l.left < 0) l.left = c;
        l.right = c;
    }
    return l;
}
}  // namespace

class WindowLookTest : public QObject {
    Q_OBJECT

    static void verifyInsideItsParent(QWidget* w) {
        const QRect inside(QPoint(0, 0), w->parentWidget()->size());
        QVERIFY2(inside.contains(w->geometry()),
                 qPrintable(w->property("text").toString() + QString(" %1,%2 %3x%4 in %5x%6")
                                                                 .arg(w->x())
                                                                 .arg(w->y())
                                                                 .arg(w->width())
                                                                 .arg(w->height())
                                                                 .arg(inside.width())
                                                                 .arg(inside.height())));
    }

private slots:
    // The captions and the logo area have the diagram's white behind them, not the window's grey.
    void captionsAndLogoStandOnWhite() {
        testing::StartedWindow s;
        QVERIFY(s.started);
        const QColor grey = s.w->palette().color(QPalette::Window);
        QVERIFY(grey != QColor(Qt::white));
        std::vector<QWidget*> onWhite(s.w->lblValue.begin(), s.w->lblValue.end());
        onWhite.push_back(s.w->picLogo);
        for (QWidget* w : onWhite) {
            const QImage img = w->grab().toImage();
            QCOMPARE(img.pixelColor(0, 0), QColor(Qt::white));
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) QVERIFY(img.pixelColor(x, y) != grey);
        }
    }

    // Every control of a frame lies inside the frame's lines; the caption sits on the top line.
    void noControlCrossesAFrameLine() {
        testing::StartedWindow s;
        QVERIFY(s.started);
        const int centre43 = 2 * s.w->lblAspectBox->x() + s.w->lblAspectBox->width();
        for (int aspect : {0, 1}) {
            testing::StartedWindow::clickOption(s.w->optAspect[static_cast<std::size_t>(aspect)]);
            for (QGroupBox* frame : {s.w->fraUnits, s.w->fraWIDE, s.w->fraPosition, s.w->fraAspect}) {
                const Lines l = borderOf(frame);
                QVERIFY(l.top >= 0 && l.top < frame->fontMetrics().height());  // through the caption
                for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    const QRect g = child->geometry();
                    QVERIFY2(g.top() > l.top + 1 && g.bottom() < l.bottom - 1 && g.left() > l.left + 1 &&
                                 g.right() < l.right - 1,
                             qPrintable(frame->title() + ": " + child->metaObject()->className()));
                }
            }
            // Halves round to even: 4 : 3 and 5 : 4 keep the preview's centre on one line.
            QCOMPARE(2 * s.w->lblAspectBox->x() + s.w->lblAspectBox->width(), centre43);
        }
    }

    // At every shipped model's smallest and largest screen, at each of its zoom ends, every
    // caption lies wholly inside its view.
    void noCaptionIsClippedAtAnyShippedScreenSize() {
        testing::StartedWindow s(shipped("ModelInfo.ini"));
        QVERIFY(s.started);
        const int rows = s.w->cboModel->count();
        for (int row = 0; row < rows; ++row) {
            if (row > 0) {
                QTRY_VERIFY(s.w->isActiveWindow());
                s.w->cboModel->setFocus();
                QTest::keyClick(s.w->cboModel, Qt::Key_Down);
            }
            QCOMPARE(s.w->cboModel->currentIndex(), row);
            const ModelRecord& model = s.w->logic().table().current();
            for (int zoom : {0, 1}) {
                const ZoomLine line = lineOf(model, zoom == 0 ? ZoomEnd::Wide : ZoomEnd::Tele);
                if (zoom == 0 ? !model.supportsWide() : !model.supportsTele()) continue;
                if (s.w->optWIDE[static_cast<std::size_t>(zoom)]->isEnabled()) {
                    testing::StartedWindow::clickOption(s.w->optWIDE[static_cast<std::size_t>(zoom)]);
                    s.waitForMessageClosed();  // the diagonal may be clamped to the new end's range
                    s.dialogs.messages.clear();
                }
                for (double diagonal : {line.minDiagonal, line.maxDiagonal}) {
                    QLineEdit* box = s.w->txtValue[1];
                    if (!box->hasFocus()) QTest::mouseClick(box, Qt::LeftButton);
                    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);  // the box kept the focus
                    QTest::keyClicks(box, QString::number(std::ceil(diagonal)));
                    QTest::keyClick(box, Qt::Key_Return);
                    const std::string where = model.modelName + " at " + std::to_string(diagonal);
                    QVERIFY2(s.dialogs.messages.empty(), where.c_str());
                    for (QLabel* caption : s.w->lblValue) verifyInsideItsParent(caption);
                    verifyInsideItsParent(s.w->lblOffset);
                }
            }
        }
    }

    // Texts from the language file, the catalogue and paths are shown as typed: the only line
    // break is the one the language file asks for with "<BR>" in the keys that allow it.
    void textsAreShownAsTyped() {
        std::string language = shipped("Language.ini");
        language = withLine(language, "LBL1", "Mo<BR>del");
        language = withLine(language, "LBL13", "Projection<BR>Distance");
        language = withLine(language, "LBL14", "Screen<br>Size");
        testing::StartedWindow s(testing::TestCatalogue, language);
        QVERIFY(s.started);
        const int oneLine = s.w->lblValue[2]->height();
        QCOMPARE(s.w->lblModel->height(), oneLine);
        QCOMPARE(s.w->lblValue[1]->height(), oneLine);
        QVERIFY(s.w->lblValue[0]->height() > oneLine * 3 / 2);

        // A catalogue without models, chosen from a folder whose name looks like markup.
        QVERIFY(QDir().mkpath(QString::fromStdString(s.dir.file("<b>x"))));
        s.dir.write("<b>x/empty.ini", "Model,WMin\r\n");
        const QString chosen = QString::fromStdString(s.dir.file("<b>x/empty.ini"));
        s.dialogs.fileScripts.push_back([&](QFileDialog& d) { testing::typeFileName(d, chosen); });
        s.w->mnuOptionModelInfo->trigger();
        QCOMPARE(s.dialogs.boxes.size(), std::size_t{1});
        QCOMPARE(s.dialogs.boxes[0].format, Qt::PlainText);
        QVERIFY(s.dialogs.boxes[0].text.contains(chosen));

        // A file name holding Qt's modified-marker shows in the title as typed.
        s.waitForMessageClosed();
        s.dialogs.fileScripts.push_back([&](QFileDialog& d) { testing::typeFileName(d, QStringLiteral("a[*]")); });
        s.w->mnuFileSaveAs->trigger();
        QCOMPARE(s.w->windowHandle()->title(), QStringLiteral("Projection Distance Calculator [a[*]]"));
    }
};

}  // namespace pdc

QTEST_MAIN(pdc::WindowLookTest)
#include "window_look_test.moc"
