// The main window's controls, placed where the layout puts them.
#include "window/main_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "window/drawn_picture.h"
#include "window/frame.h"
#include "window/layout_font.h"
#include "window/model_list.h"
#include "window/picture_box.h"
#include "window/pictures.h"
#include "window/twip_placement.h"
#include "window/value_box.h"

namespace pdc {

using namespace twip_placement;

namespace {
// Texts come from files and paths: never read as markup.
QLabel* textLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

const QColor CaptionBlue(0, 0, 192);
QRect rectOf(const ControlBox& box) { return {pixel(box.left), pixel(box.top), pixel(box.width), pixel(box.height)}; }
}  // namespace

void MainWindow::buildModelRow(QWidget* client) {
    lblModel = textLabel(QStringLiteral("Model"), client);
    lblModel->move(pixels(60), pixels(120));
    lblModel->adjustSize();
    cboModel = new ModelList(client);
    cboModel->setGeometry(twRect(600, 60, 8235, 315));
    cboModel->setEditable(false);
    connect(cboModel, &QComboBox::activated, this, [this](int index) { m_logic.send(command::PickModel{index}); });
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

        const Box box = AllBoxes[static_cast<std::size_t>(i)];
        txtValue[i] = new ValueBox(s1, {[this, box] { m_logic.send(command::FocusIn{box}); },
                                        [this, box] { m_logic.send(command::FocusOut{box}); },
                                        [this, box](bool enter) {
                                            m_logic.send(command::Key{box, enter});
                                        }});
        txtValue[i]->setGeometry(rectOf(places.txtValue[i]));
        txtValue[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        txtValue[i]->setFont(layoutFont(true));
        txtValue[i]->setText(QString::fromLatin1(designTexts[i]));

        cmdEnter[i] = new QToolButton(s1);
        cmdEnter[i]->setGeometry(rectOf(places.cmdEnter[i]));
        cmdEnter[i]->setIcon(enterIcon);
        cmdEnter[i]->setFocusPolicy(Qt::NoFocus);
        connect(cmdEnter[i], &QToolButton::clicked, this, [this, box] { m_logic.send(command::EnterButton{box}); });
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
    imgKara = new DrawnPicture(
        pictures::rangeSign(), [](QPainter& p, QSize) { pictures::paintRangeSign(p); }, s2);
    imgKara->setGeometry(rectOf(sidePlaces.imgKara));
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
    connect(g, &QButtonGroup::idClicked, this, [this, group](int id) { m_logic.send(command::Option{{group, id}}); });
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
    const QRect logoPlace = twRect(0, 60, 1800, 555);
    imgLogo = new DrawnPicture(
        pictures::logo(logoPlace.width(), logoPlace.height()),
        [](QPainter& p, QSize size) { pictures::paintLogo(p, size.width(), size.height()); }, picLogo);
    imgLogo->setGeometry(logoPlace);
    // Centred in its box, two pixels left of the middle.
    imgLogo->move((picLogo->width() - imgLogo->width()) / 2 - 2, (picLogo->height() - imgLogo->height()) / 2);
}

}  // namespace pdc
