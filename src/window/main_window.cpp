#include "window/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMenuBar>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "behaviour/aspect_choices.h"
#include "behaviour/design_sizes.h"
#include "behaviour/print_details.h"
#include "behaviour/room_texts.h"
#include "calc/exact_lengths.h"
#include "common/version.h"
#include "language/language_file.h"
#include "printing/print_module.h"
#include "window/about_window.h"
#include "window/compare_window.h"
#include "window/frame.h"
#include "window/layout_font.h"
#include "window/picture_box.h"
#include "window/pictures.h"
#include "window/print_page.h"
#include "window/toolkit_translation.h"
#include "window/value_box.h"

namespace pdc {

namespace {
using design::pixels;
QRect twRect(double left, double top, double width, double height) {
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}
QRect twRect(const ControlBox& b) { return twRect(b.left, b.top, b.width, b.height); }
int pixel(float v) { return static_cast<int>(std::nearbyint(v)); }

// Texts come from files and paths: never read as markup.
QLabel* textLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

const QColor CaptionBlue(0, 0, 192);
constexpr OptionalText ExportPdfMenuText{"mnuFileExportPdf", "&Export PDF..."};
constexpr OptionalText RestoreMenuText{"mnuOptionRestore", "Restore shipped catalogue"};
constexpr OptionalText CompareMenuText{"mnuOptionCompare", "Compare models\u2026"};
constexpr OptionalText ThrowRatioTip{"tipThrowRatio", "Throw ratio"};
constexpr OptionalText LanguageMenuText{"mnuOptionLanguage", "&Language"};

// While it lives, both picture boxes draw their views instead of showing their images.
class DrawingViews {
public:
    DrawingViews(PictureBox& a, PictureBox& b) : m_boxes{&a, &b} {
        for (PictureBox* box : m_boxes) box->setDrawingView(true);
    }
    ~DrawingViews() {
        for (PictureBox* box : m_boxes) box->setDrawingView(false);
    }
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

void place(QWidget* w, const ControlBox& box) { w->move(pixel(box.left), pixel(box.top)); }
QRect rectOf(const ControlBox& box) { return {pixel(box.left), pixel(box.top), pixel(box.width), pixel(box.height)}; }
ControlBox sizeOf(const QWidget* w) {
    return {static_cast<float>(w->x()), static_cast<float>(w->y()), static_cast<float>(w->width()),
            static_cast<float>(w->height())};
}
}  // namespace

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
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

MainWindow::~MainWindow() {
    // The controls go first, with their handlers cut: nothing they report while they are destroyed
    // reaches the behaviour, the painter or the drawing objects, which are destroyed after them.
    for (ValueBox* box : txtValue) box->cutHandlers();
    delete takeCentralWidget();
}

void MainWindow::buildModelRow(QWidget* client) {
    lblModel = textLabel(QStringLiteral("Model"), client);
    lblModel->move(pixels(60), pixels(120));
    lblModel->adjustSize();
    cboModel = new QComboBox(client);
    cboModel->setGeometry(twRect(600, 60, 8235, 315));
    cboModel->setEditable(false);
    connect(cboModel, &QComboBox::activated, this, [this](int index) { m_logic.modelPicked(index); });
}

void MainWindow::buildDiagrams(QWidget* client) {
    picDraw1 = new PictureBox(client);
    picDraw1->setGeometry(twRect(60, 420, 6795, 3615));
    QWidget* s1 = picDraw1->surface();
    const IsometricInput places = design::isometricControls();
    const char* designTexts[] = {"Distance", "SSize", "Width", "Height"};
    const char* designCaptions[] = {"Projection Distance", "Screen Size Diagonal", "Width", "Height"};
    const QIcon enterIcon(QPixmap::fromImage(pictures::enterArrow()));
    for (int i = 0; i < 4; ++i) {
        lblValue[i] = textLabel(QString::fromLatin1(designCaptions[i]), s1);
        place(lblValue[i], places.lblValue[i]);
        QPalette pal = lblValue[i]->palette();
        pal.setColor(QPalette::WindowText, CaptionBlue);
        lblValue[i]->setPalette(pal);
        lblValue[i]->setAutoFillBackground(true);
        lblValue[i]->setBackgroundRole(QPalette::Base);  // white, as the diagram under it
        lblValue[i]->setForegroundRole(QPalette::WindowText);
        lblValue[i]->adjustSize();

        txtValue[i] = new ValueBox(s1, {[this, i] { m_logic.gotFocus(i); }, [this, i] { m_logic.lostFocus(i); },
                                        [this, i](bool enter) { m_logic.keyDown(i, enter); }});
        txtValue[i]->setGeometry(rectOf(places.txtValue[i]));
        txtValue[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        txtValue[i]->setFont(layoutFont(true));
        txtValue[i]->setText(QString::fromLatin1(designTexts[i]));

        cmdEnter[i] = new QToolButton(s1);
        cmdEnter[i]->setGeometry(rectOf(places.cmdEnter[i]));
        cmdEnter[i]->setIcon(enterIcon);
        cmdEnter[i]->setFocusPolicy(Qt::NoFocus);
        connect(cmdEnter[i], &QToolButton::clicked, this, [this, i] { m_logic.enterClicked(i); });
    }

    picDraw1->setViewDrawing([this](QPainter& p) {
        if (m_painter && m_isometricDrawn) m_painter->printIsometric(p, *m_isometricDrawn);
    });

    picDraw2 = new PictureBox(client);
    picDraw2->setGeometry(twRect(60, 4080, 6795, 1695));
    picDraw2->setViewDrawing([this](QPainter& p) {
        if (m_painter && m_sideDrawn) m_painter->printSide(p, *m_sideDrawn);
    });
    QWidget* s2 = picDraw2->surface();
    const SideInput sidePlaces = design::sideControls();
    const ControlBox offsetPlaces[] = {sidePlaces.txtOffset0, sidePlaces.txtOffset1};
    for (int i = 0; i < 2; ++i) {
        txtOffset[i] = new QLineEdit(QStringLiteral("Offset"), s2);
        txtOffset[i]->setGeometry(rectOf(offsetPlaces[i]));
        txtOffset[i]->setAlignment(Qt::AlignCenter);
        txtOffset[i]->setReadOnly(true);
        txtOffset[i]->setFont(layoutFont(true));
    }
    lblOffset = textLabel(QStringLiteral("Offset"), s2);
    place(lblOffset, sidePlaces.lblOffset);
    QPalette pal = lblOffset->palette();
    pal.setColor(QPalette::WindowText, CaptionBlue);
    lblOffset->setPalette(pal);
    lblOffset->adjustSize();
    imgKara = new QLabel(s2);
    imgKara->setGeometry(rectOf(sidePlaces.imgKara));
    imgKara->setPixmap(QPixmap::fromImage(pictures::rangeSign()));
    imgKara->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QGroupBox* MainWindow::frame(QWidget* parent, int left, int top, int width, int height) {
    auto* box = new Frame(parent);
    box->setGeometry(twRect(left, top, width, height));
    return box;
}

QButtonGroup* MainWindow::optionGroup(OptionGroup group) {
    auto* g = new QButtonGroup(this);
    m_groups[static_cast<std::size_t>(group)] = g;
    connect(g, &QButtonGroup::idClicked, this, [this, group](int id) { m_logic.optionClicked(group, id); });
    return g;
}

void MainWindow::buildOptions(QWidget* client) {
    auto radios = [this](QGroupBox* box, OptionGroup group, auto& buttons, std::initializer_list<QRect> rects,
                         std::initializer_list<const char*> captions) {
        QButtonGroup* g = optionGroup(group);
        auto rect = rects.begin();
        auto caption = captions.begin();
        for (std::size_t i = 0; i < buttons.size(); ++i, ++rect, ++caption) {
            buttons[i] = new QRadioButton(QString::fromLatin1(*caption), box);
            buttons[i]->setGeometry(*rect);
            g->addButton(buttons[i], static_cast<int>(i));
        }
    };
    fraUnits = frame(client, 6900, 420, 1935, 1035);
    fraUnits->setTitle(QStringLiteral("Units"));
    radios(fraUnits, OptionGroup::Units, optUnits,
           {twRect(120, 240, 1750, 225), twRect(120, 480, 1750, 225), twRect(120, 720, 1750, 225)},
           {"inches", "Feet", "centimeters"});
    fraWIDE = frame(client, 6900, 1500, 1935, 795);
    fraWIDE->setTitle(QStringLiteral("WIDE / TELE"));
    radios(fraWIDE, OptionGroup::Zoom, optWIDE, {twRect(120, 240, 1750, 225), twRect(120, 480, 1750, 225)},
           {"WIDE", "TELE"});
    fraPosition = frame(client, 6900, 2340, 1935, 1095);
    fraPosition->setTitle(QStringLiteral("Position"));
    radios(fraPosition, OptionGroup::Position, optPosition, {twRect(120, 240, 1750, 375), twRect(120, 660, 1750, 375)},
           {"Top of Screen", "Bottom of Screen"});
    fraAspect = frame(client, 6900, 3480, 1935, 1575);
    fraAspect->setTitle(QStringLiteral("Aspect Ratio"));
    lblAspectBox = new QLabel(fraAspect);
    lblAspectBox->setGeometry(twRect(design::AspectBox));
    lblAspectBox->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblAspectBox->setAutoFillBackground(true);
    lblAspectBox->setBackgroundRole(QPalette::Base);
    lblAspect = textLabel(QStringLiteral("Label1"), fraAspect);
    lblAspect->move(pixels(645), pixels(660));
    lblAspect->setFont(layoutFont(true));
    QPalette pal = lblAspect->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 255));
    lblAspect->setPalette(pal);
    lblAspect->adjustSize();
    radios(fraAspect, OptionGroup::Aspect, optAspect, {twRect(240, 1320, 675, 225), twRect(1020, 1320, 675, 225)},
           {"4 : 3", "5 : 4"});
    for (QRadioButton* b : optAspect) b->setFont(layoutFont(false));

    picLogo = new QWidget(client);
    picLogo->setGeometry(twRect(6900, 5100, 1935, 675));
    picLogo->setAutoFillBackground(true);
    picLogo->setBackgroundRole(QPalette::Base);  // white, as the logo picture
    imgLogo = new QLabel(picLogo);
    imgLogo->setGeometry(twRect(0, 60, 1800, 555));
    imgLogo->setPixmap(QPixmap::fromImage(pictures::logo(imgLogo->width(), imgLogo->height())));
    // Centred in its box, two pixels left of the middle.
    imgLogo->move((picLogo->width() - imgLogo->width()) / 2 - 2, (picLogo->height() - imgLogo->height()) / 2);
}

namespace {
// The platform's standard keys for an entry, or the usual ones where it defines none.
void setStandardKeys(QAction* action, QKeySequence::StandardKey key, const QKeySequence& usual) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (keys.isEmpty()) keys = {usual};
    action->setShortcuts(keys);
}
}  // namespace

void MainWindow::buildMenus() {
    nmuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFileOpen = nmuFile->addAction(QStringLiteral("&Open Calculate"));
    nmuFile->addSeparator();
    mnuFileSave = nmuFile->addAction(QStringLiteral("&Save Calculate"));
    mnuFileSaveAs = nmuFile->addAction(QStringLiteral("Save&As Calculate"));
    nmuFile->addSeparator();
    mnuFilePrint = nmuFile->addAction(QStringLiteral("&Print Calculate"));
    mnuFileExportPdf = nmuFile->addAction(QString::fromUtf8(
        ExportPdfMenuText.englishDefault.data(), static_cast<qsizetype>(ExportPdfMenuText.englishDefault.size())));
    nmuFile->addSeparator();
    mnuFileQuit = nmuFile->addAction(QStringLiteral("&Quit"));
    mnuOption = menuBar()->addMenu(QStringLiteral("&Option"));
    mnuOptionModelInfo = mnuOption->addAction(QStringLiteral("Select model info file..."));
    mnuOptionRestore = mnuOption->addAction(QStringLiteral("Restore shipped catalogue"));
    buildAspectMenu();
    mnuOptionCompare = mnuOption->addAction(QStringLiteral("Compare models\u2026"));
    m_languageSeparator = mnuOption->addSeparator();
    mnuOptionLanguage = mnuOption->addMenu(QStringLiteral("&Language"));
    mnuAbout = menuBar()->addMenu(QStringLiteral("&About"));
    mnuAboutAbout = mnuAbout->addAction(QStringLiteral("&About"));

    setStandardKeys(mnuFileOpen, QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O));
    setStandardKeys(mnuFileSave, QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S));
    setStandardKeys(mnuFileSaveAs, QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    setStandardKeys(mnuFilePrint, QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P));
    setStandardKeys(mnuFileQuit, QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));

    connect(mnuFileOpen, &QAction::triggered, this, [this] { m_logic.openCalculation(); });
    connect(mnuFileSave, &QAction::triggered, this, [this] { m_logic.menuSave(); });
    connect(mnuFileSaveAs, &QAction::triggered, this, [this] { m_logic.menuSaveAs(); });
    connect(mnuFilePrint, &QAction::triggered, this, [this] {
        showPrinterWindow({this, &m_logic.texts(), &m_dialogs,
                           [this](const std::string& pdf) { return writePdf(pdf, printPage()); }});
    });
    connect(mnuFileExportPdf, &QAction::triggered, this, &MainWindow::exportPdf);
    connect(mnuFileQuit, &QAction::triggered, this, &QWidget::close);
    connect(mnuOptionModelInfo, &QAction::triggered, this, [this] { m_logic.replaceModelInfo(); });
    connect(mnuOptionRestore, &QAction::triggered, this, [this] { m_logic.restoreShippedCatalogue(); });
    connect(mnuOptionCompare, &QAction::triggered, this, [this] {
        CompareWindow* w = compareWindow();
        w->show();
        w->raise();
        w->activateWindow();
    });
    connect(mnuAboutAbout, &QAction::triggered, this, [this] {
        AboutWindow about(this, m_logic.texts());
        about.exec();
    });
}

void MainWindow::buildAspectMenu() {
    mnuOption->addSeparator();
    mnuOptionAspect = mnuOption->addMenu(QStringLiteral("&Aspect ratio"));
    auto* group = new QActionGroup(mnuOptionAspect);
    for (const AspectTerms& terms : AspectChoices) {
        QAction* a = mnuOptionAspect->addAction(QString::fromStdString(aspectText(terms, " : ")));
        connect(a, &QAction::triggered, this, [this, terms] { m_logic.chooseAspect(terms); });
        mnuOptionAspectChoice.push_back(a);
    }
    mnuOptionAspect->addSeparator();
    QAction* other = mnuOptionAspect->addAction(QStringLiteral("Other\u2026"));
    connect(other, &QAction::triggered, this, [this] { m_logic.chooseOtherAspect(); });
    mnuOptionAspectChoice.push_back(other);
    for (QAction* a : mnuOptionAspectChoice) {
        a->setCheckable(true);
        group->addAction(a);
    }
    connect(mnuOptionAspect, &QMenu::aboutToShow, this, &MainWindow::checkAspectChoice);
}

void MainWindow::checkAspectChoice() {
    // The ratio in use, or "Other…" for one the list lacks.
    const AspectTerms current = m_logic.aspectTerms();
    std::size_t i = 0;
    while (i < AspectChoices.size() && !(AspectChoices[i] == current)) ++i;
    mnuOptionAspectChoice[i]->setChecked(true);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    m_logic.shutDown();
    event->accept();
}

CompareWindow* MainWindow::compareWindow() {
    if (!m_compare) m_compare = new CompareWindow(this, m_logic, m_dialogs);
    return m_compare;
}

void MainWindow::resultsShown() {
    showExactValues();
    if (m_compare) m_compare->refresh();
}

// The boxes keep their display rounding; their tooltips give the exact figures.
void MainWindow::showExactValues() {
    const CalcState& st = m_logic.state();
    const std::array<double, 4> lengths{st.projectionDistance, st.screenDiagonal, st.screenWidth, st.screenHeight};
    for (std::size_t i = 0; i < 4; ++i) txtValue[i]->setToolTip(QString::fromStdString(exactLengthText(lengths[i])));
    const std::string ratio = throwRatioText(st.projectionDistance / st.screenWidth);
    if (!ratio.empty()) {
        txtValue[0]->setToolTip(txtValue[0]->toolTip() + QStringLiteral("\n") +
                                QString::fromStdString(m_logic.texts().text(ThrowRatioTip) + " " + ratio));
    }
    txtOffset[0]->setToolTip(QString::fromStdString(exactLengthText(st.offset1)));
    txtOffset[1]->setToolTip(QString::fromStdString(exactLengthText(st.offset2)));
    const RoomFigures room = m_logic.roomFigures();
    txtValue[1]->setToolTip(txtValue[1]->toolTip() + QStringLiteral("\n") +
                            QString::fromStdString(brightnessTip(room, m_logic.texts())));
    txtValue[2]->setToolTip(txtValue[2]->toolTip() + QStringLiteral("\n") +
                            QString::fromStdString(seatingTip(room, m_logic.texts())));
}

QImage MainWindow::grabClientArea() { return m_client->grab().toImage(); }

void MainWindow::renderClientArea(QPainter& painter, const QRectF& target) {
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / m_client->width(), target.height() / m_client->height());
    const DrawingViews views(*picDraw1, *picDraw2);
    m_client->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.restore();
}

PrintPage MainWindow::printPage() {
    const std::string date = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
    return composePrintPage([this](QPainter& p, const QRectF& target) { renderClientArea(p, target); },
                            m_client->size(), printDetails(m_logic, date),
                            QString::fromStdString(m_logic.texts().uiFontName));
}

void MainWindow::exportPdf() {
    const std::string path = m_dialogs.chooseFileToSave({"PDF (*.pdf)", "*.pdf"}, "pdf");
    if (path.empty()) return;
    if (Failure err = writePdf(path, printPage())) m_dialogs.showMessage(errorReportText(*err), MessageIcon::Critical);
}

void MainWindow::applyTexts(const TextStore& t) {
    const std::array<QAction*, 10> menus{nmuFile->menuAction(),
                                         mnuFileOpen,
                                         mnuFileSave,
                                         mnuFileSaveAs,
                                         mnuFilePrint,
                                         mnuFileQuit,
                                         mnuOption->menuAction(),
                                         mnuOptionModelInfo,
                                         mnuAbout->menuAction(),
                                         mnuAboutAbout};
    for (std::size_t i = 0; i < menus.size(); ++i) menus[i]->setText(QString::fromStdString(t.menuCaptions[i]));
    mnuFileExportPdf->setText(QString::fromStdString(t.text(ExportPdfMenuText)));
    mnuOptionAspect->menuAction()->setText(QString::fromStdString(t.text(AspectMenuText)));
    mnuOptionAspectChoice.back()->setText(QString::fromStdString(t.text(AspectOtherText)));
    mnuOptionRestore->setText(QString::fromStdString(t.text(RestoreMenuText)));
    mnuOptionCompare->setText(QString::fromStdString(t.text(CompareMenuText)));
    showLanguages(t);

    const std::array<QWidget*, 17> fonted{lblModel,       fraUnits,   optUnits[0], optUnits[1], optUnits[2],
                                          fraWIDE,        optWIDE[0], optWIDE[1],  fraPosition, optPosition[0],
                                          optPosition[1], fraAspect,  lblValue[0], lblValue[1], lblValue[2],
                                          lblValue[3],    lblOffset};
    for (QWidget* w : fonted) w->setFont(withLanguageFont(w->font(), t));
    // A frame's font is its caption's only: its buttons keep their own.
    for (QRadioButton* b : optAspect) b->setFont(layoutFont(false));
    lblAspect->setFont(layoutFont(true));

    const auto& c = t.controlCaptions;
    lblModel->setText(QString::fromStdString(c[0]));
    fraUnits->setTitle(QString::fromStdString(c[1]));
    for (int i = 0; i < 3; ++i)
        optUnits[static_cast<std::size_t>(i)]->setText(QString::fromStdString(c[2 + static_cast<std::size_t>(i)]));
    fraWIDE->setTitle(QString::fromStdString(c[5]));
    optWIDE[0]->setText(QString::fromStdString(c[6]));
    optWIDE[1]->setText(QString::fromStdString(c[7]));
    fraPosition->setTitle(QString::fromStdString(c[8]));
    optPosition[0]->setText(QString::fromStdString(c[9]));
    optPosition[1]->setText(QString::fromStdString(c[10]));
    fraAspect->setTitle(QString::fromStdString(c[11]));
    for (std::size_t i = 0; i < 4; ++i)
        lblValue[i]->setText(QString::fromStdString(c[12 + i]).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    lblOffset->setText(QString::fromStdString(c[16]).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    for (QLabel* l : {lblModel, lblValue[0], lblValue[1], lblValue[2], lblValue[3], lblOffset}) l->adjustSize();
}

// The entries are made once, when the shipped languages are known; the check follows the file in
// use (a file of another language checks none).
void MainWindow::showLanguages(const TextStore& t) {
    if (mnuOptionLanguage->isEmpty()) {
        // One checked at a time, or none for a file of another language.
        auto* group = new QActionGroup(mnuOptionLanguage);
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        for (const ShippedLanguage& language : m_logic.shippedLanguages()) {
            QAction* entry = mnuOptionLanguage->addAction(QString::fromStdString(std::string(language.name)));
            entry->setCheckable(true);
            group->addAction(entry);
            connect(entry, &QAction::triggered, this, [this, code = std::string(language.code)] {
                m_logic.chooseLanguage(code);
                showLanguages(m_logic.texts());  // a refused choice leaves the check where it was
            });
        }
    }
    const bool any = !mnuOptionLanguage->isEmpty();
    m_languageSeparator->setVisible(any);
    mnuOptionLanguage->menuAction()->setVisible(any);
    mnuOptionLanguage->setTitle(QString::fromStdString(t.text(LanguageMenuText)));
    const std::string inUse = t.text(LanguageNameText);
    for (QAction* entry : mnuOptionLanguage->actions())
        entry->setChecked(entry->text() == QString::fromStdString(inUse));
    const ShippedLanguage* language = shippedLanguageNamed(inUse);
    useToolkitLanguage(language ? language->code : "en");
}

void MainWindow::setTitle(const std::string& title) {
    // A file name may hold Qt's modified-marker "[*]"; doubled, it shows as typed.
    setWindowTitle(QString::fromStdString(title).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
}

void MainWindow::createDrawingObjects() {
    m_drawingObjects = std::make_unique<DrawingObjects>();
    m_painter = std::make_unique<DiagramPainter>(*m_drawingObjects);
}

void MainWindow::deleteDrawingObjects() {
    m_painter.reset();
    m_drawingObjects.reset();
}

std::string MainWindow::valueText(int i) const { return txtValue[static_cast<std::size_t>(i)]->text().toStdString(); }

void MainWindow::setValueText(int i, const std::string& text) {
    txtValue[static_cast<std::size_t>(i)]->setText(QString::fromStdString(text));
}

void MainWindow::setOffsetText(int i, const std::string& text) {
    txtOffset[static_cast<std::size_t>(i)]->setText(QString::fromStdString(text));
}

void MainWindow::setEnterButtonVisible(int i, bool visible) {
    cmdEnter[static_cast<std::size_t>(i)]->setVisible(visible);
}

void MainWindow::selectAllValueText(int i) {
    // After the click that brought the focus has placed the cursor.
    QLineEdit* box = txtValue[static_cast<std::size_t>(i)];
    QTimer::singleShot(0, box, [box] { box->selectAll(); });
}

void MainWindow::clearModelList() { cboModel->clear(); }

void MainWindow::addModelEntry(const std::string& name) { cboModel->addItem(QString::fromStdString(name)); }

void MainWindow::setModelListIndex(int index) {
    const QSignalBlocker block(cboModel);
    cboModel->setCurrentIndex(index);
}

void MainWindow::setOptionChecked(OptionGroup group, int index) {
    QButtonGroup* g = m_groups[static_cast<std::size_t>(group)];
    QAbstractButton* b = g->button(index);
    if (!b) {
        // No button of the group stands for the choice: none is checked.
        g->setExclusive(false);
        for (QAbstractButton* other : g->buttons()) {
            const QSignalBlocker block(other);
            other->setChecked(false);
        }
        g->setExclusive(true);
        return;
    }
    const QSignalBlocker block(b);
    b->setChecked(true);
}

void MainWindow::setZoomOptionsEnabled(bool enabled) {
    for (QRadioButton* b : optWIDE) b->setEnabled(enabled);
}

void MainWindow::setAspectPreview(const ControlBox& box, const std::string& caption) {
    lblAspectBox->setGeometry(twRect(box));
    lblAspect->setText(QString::fromStdString(caption));
    lblAspect->adjustSize();
    QRect label = lblAspect->geometry();
    label.moveCenter(lblAspectBox->geometry().center());
    lblAspect->setGeometry(label);
}

IsometricInput MainWindow::isometricSizes() const {
    IsometricInput in;
    in.W = picDraw1->width();
    in.H = picDraw1->height();
    for (std::size_t i = 0; i < 4; ++i) {
        in.txtValue[i] = sizeOf(txtValue[i]);
        in.cmdEnter[i] = sizeOf(cmdEnter[i]);
        in.lblValue[i] = sizeOf(lblValue[i]);
    }
    return in;
}

void MainWindow::showIsometric(const IsometricLayout& layout) {
    for (std::size_t i = 0; i < 4; ++i) {
        place(txtValue[i], layout.txtValue[i]);
        place(cmdEnter[i], layout.cmdEnter[i]);
        place(lblValue[i], layout.lblValue[i]);
        // The interface font is a little wider than the layout's: a caption that would run past
        // the view's right border moves left just enough to show whole.
        const int overrun = lblValue[i]->x() + lblValue[i]->width() - picDraw1->contentsRect().width();
        if (overrun > 0) lblValue[i]->move(std::max(0, lblValue[i]->x() - overrun), lblValue[i]->y());
    }
    if (m_painter) {
        m_painter->paintIsometric(picDraw1->image(), layout);
        m_isometricDrawn = layout;
    }
    picDraw1->refresh();
}

SideInput MainWindow::sideSizes() const {
    SideInput in;
    in.W = picDraw2->width();
    in.H = picDraw2->height();
    in.txtOffset0 = sizeOf(txtOffset[0]);
    in.txtOffset1 = sizeOf(txtOffset[1]);
    in.imgKara = sizeOf(imgKara);
    in.lblOffset = sizeOf(lblOffset);
    return in;
}

void MainWindow::showSide(const SideLayout& layout) {
    txtOffset[1]->setVisible(layout.secondOffsetVisible);
    imgKara->setVisible(layout.secondOffsetVisible);
    place(txtOffset[1], layout.txtOffset1);
    place(imgKara, layout.imgKara);
    place(txtOffset[0], layout.txtOffset0);
    place(lblOffset, layout.lblOffset);
    if (m_painter) {
        m_painter->paintSide(picDraw2->image(), layout);
        m_sideDrawn = layout;
    }
    picDraw2->refresh();
}

}  // namespace pdc
