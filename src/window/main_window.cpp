/*
 * Builds the main window and connects the behaviour in m_logic to what is on screen, on paper and
 * in PDF files. The constructor makes the client area with its controls and menus, and only then
 * asks m_logic to report new results. Each report updates the value tooltips and refreshes the
 * Compare and Room windows if they have been made. For the printed page the live client area is
 * rendered again through the page's painter, with both diagrams switched to drawing their views
 * for that time. The PDF export writes this same page and remembers its folder once the write has
 * succeeded.
 */
#include "window/main_window.h"

#include <QCloseEvent>
#include <QDate>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "behaviour/model_entry.h"
#include "behaviour/print_details.h"
#include "behaviour/value_tips.h"
#include "common/version.h"
#include "files/paths.h"
#include "language/language_style.h"
#include "printing/print_module.h"
#include "window/compare_window.h"
#include "window/picture_box.h"
#include "window/pictures.h"
#include "window/print_page.h"
#include "window/room_window.h"
#include "window/value_box.h"

namespace pdc {

namespace {
// While it lives, both picture boxes draw their views instead of showing their images.
class DrawingViews {
public:
    DrawingViews(PictureBox& a, PictureBox& b) : m_boxes{&a, &b} {
        for (PictureBox* box : m_boxes) box->setDrawingView(true);
    }
    ~DrawingViews() {
        for (PictureBox* box : m_boxes) box->setDrawingView(false);
    }
    // A copy would switch the boxes back to their images when it died, while the first object
    // still needs them drawing.
    DrawingViews(const DrawingViews&) = delete;
    DrawingViews& operator=(const DrawingViews&) = delete;

private:
    std::array<PictureBox*, 2> m_boxes;
};

// The client area draws the etched line under the menu bar: shadow on row 0, light on row 1.
class ClientArea : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(0, 0, width(), 0);
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(0, 1, width(), 1);
    }
};
}  // namespace

// m_logic receives this window as its view before any control exists; the controls come in the
// body. The results listener is set after them because resultsShown reaches straight into the
// value boxes.
MainWindow::MainWindow(UserDialogs& dialogs) : m_logic(*this, dialogs), m_dialogs(dialogs) {
    setWindowTitle(QString::fromLatin1(version::ProgramTitle));
    setWindowIcon(QIcon(QPixmap::fromImage(pictures::programIcon())));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    m_client = new ClientArea(this);
    m_client->setFixedSize(design::ClientWidth, design::ClientHeight);
    setCentralWidget(m_client);
    buildModelRow(m_client);
    buildDiagrams(m_client);
    buildOptions(m_client);
    buildMenus();
    m_logic.setResultsListener([this] { resultsShown(); });
    // The layout holds the window at its size hint, which follows from the fixed client area and
    // the menu bar, so the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The screen's centre less the window's own centre gives the top left corner: in a free
        // area of 1920 by 1040, a window of 800 by 600 goes to 959 - 399 = 560 and 519 - 299 =
        // 220.
        move(screen->availableGeometry().center() - rect().center());
    }
}

MainWindow::~MainWindow() {
    // The controls go first, with their handlers cut: nothing they report while they are destroyed
    // reaches the behaviour, the painter or the drawing objects, which are destroyed after them.
    for (ValueBox* box : txtValue) box->cutHandlers();
    delete takeCentralWidget();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    m_logic.shutDown();
    event->accept();
}

// Activation changes arrive both on gaining and on losing the focus, so isActiveWindow picks out
// the gain. The zero timer waits for the next pass of the event loop, and is dropped if the window
// is destroyed first.
void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // After the activation has settled: a message it shows must not arrive inside it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        QTimer::singleShot(0, this, [this] { m_logic.followCatalogueFile(); });
}

// Needs the menus built, since shareWindowKeys hands over their actions. The window is kept for
// later calls.
CompareWindow* MainWindow::compareWindow() {
    if (!m_compare) {
        m_compare = new CompareWindow(this, m_logic, m_dialogs, m_exports, [this] { showRoomWindow(); });
        shareWindowKeys(m_compare);
    }
    return m_compare;
}

RoomWindow* MainWindow::roomWindow() {
    if (!m_room) {
        m_room = new RoomWindow(this, m_logic);
        shareWindowKeys(m_room);
    }
    return m_room;
}

void MainWindow::showRoomWindow() {
    RoomWindow* w = roomWindow();
    w->show();
    w->raise();
    w->activateWindow();
}

// Tests the pointers instead of calling compareWindow or roomWindow, which would create the
// windows at the first result.
void MainWindow::resultsShown() {
    showExactValues();
    if (m_compare) m_compare->refresh();
    if (m_room) m_room->refresh();
}

// The boxes keep their display rounding; their tooltips give the exact figures.
void MainWindow::showExactValues() {
    const ValueTips tips = valueTips(m_logic, m_numbers);
    for (Box box : AllBoxes) valueBox(box)->setToolTip(QString::fromStdString(tips.boxes[box]));
    for (std::size_t i = 0; i < 2; ++i) txtOffset[i]->setToolTip(QString::fromStdString(tips.offsets[i]));
}

QImage MainWindow::grabClientArea() { return m_client->grab().toImage(); }

void MainWindow::renderClientArea(QPainter& painter, const QRectF& target) {
    painter.save();
    painter.translate(target.topLeft());
    // The two factors are independent: a client 600 wide in a target 1200 wide is doubled across,
    // whatever happens down the page. Proportions hold only if the target has the client's.
    painter.scale(target.width() / m_client->width(), target.height() / m_client->height());
    // Must live until render has returned; its destructor then puts the images back.
    const DrawingViews views(*picDraw1, *picDraw2);
    m_client->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.restore();
}

PrintPage MainWindow::printPage() {
    // The language's own short date where its file names a locale, else the system's.
    const std::string localeName = m_logic.texts().text(LocaleKey);
    const QLocale locale = localeName.empty() ? QLocale() : QLocale(QString::fromStdString(localeName));
    const std::string date = locale.toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
    // The page gets a function that draws the client area, not a picture of it. The function holds
    // this window, so the page must not be painted after the window is gone.
    return composePrintPage([this](QPainter& p, const QRectF& target) { renderClientArea(p, target); },
                            m_client->size(), printDetails(m_logic, date),
                            QString::fromStdString(m_logic.texts().uiFontName));
}

QString MainWindow::exportFolder() const { return QString::fromStdString(m_exports.suggestion({}, {}).folder); }

void MainWindow::exportPdf() {
    const TextStore& t = m_logic.texts();
    const std::string& current = m_logic.currentFile();
    const std::string name = current.empty() ? t.text(UntitledText) : stripExtension(fileNameOf(current));
    const std::string path = m_dialogs.chooseFileToSave({"PDF (*.pdf)", "*.pdf"}, "pdf",
                                                        m_exports.suggestion(t.text(ExportPdfTitle), name + ".pdf"));
    // An empty path means no file was chosen, and the export ends without a message.
    if (path.empty()) return;
    if (Failure err = writePdf(path, printPage())) {
        m_dialogs.showMessage(errorReportText(*err), MessageIcon::Critical);
        return;
    }
    // Reached only after a successful write, so a failed one does not change the folder suggested
    // next.
    m_exports.exportedTo(path);
}

}  // namespace pdc
