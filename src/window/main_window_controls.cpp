// The main window's controls, placed where the layout puts them.
#include "window/main_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <type_traits>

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
// For the boxes of the controls inside the diagrams, whose numbers are only rounded to whole
// pixels; the layout's boxes go through twRect.
QRect rectOf(const ControlBox& box) { return {pixel(box.left), pixel(box.top), pixel(box.width), pixel(box.height)}; }
}  // namespace

void MainWindow::buildModelRow(QWidget* client) {
    lblModel = textLabel(QStringLiteral("Model"), client);
    lblModel->move(pixels(layout::lblModel.left), pixels(layout::lblModel.top));
    lblModel->adjustSize();
    cboModel = new ModelList(client);
    cboModel->setGeometry(twRect(layout::cboModel));
    cboModel->setEditable(false);
    // activated comes only from a choice the user makes, so setting the index from code does not
    // send PickModel back to the behaviour.
    connect(cboModel, &QComboBox::activated, this, [this](int index) { m_logic.send(command::PickModel{index}); });
}

// Both diagrams are picture boxes, and their controls are children of the box's surface, so the
// places of those controls count from the diagram's corner and not from the client area's.
void MainWindow::buildDiagrams(QWidget* client) {
    picDraw1 = new PictureBox(client);
    picDraw1->setGeometry(twRect(layout::picDraw1));
    QWidget* s1 = picDraw1->surface();
    const IsometricInput places = design::isometricControls();
    const char* designTexts[] = {"Distance", "SSize", "Width", "Height"};
    const char* designCaptions[] = {"Projection Distance", "Screen Size Diagonal", "Width", "Height"};
    const QIcon enterIcon(QPixmap::fromImage(pictures::enterArrow()));
    // One index ties together a caption, a value box, an Enter button and AllBoxes[i]. valueBox
    // relies on this order when it finds a control by its Box, so the arrays and the places must
    // be reordered together.
    for (int i = 0; i < 4; ++i) {
        lblValue[i] = textLabel(QString::fromLatin1(designCaptions[i]), s1);
        place(lblValue[i], places.lblValue[i]);
        QPalette pal = lblValue[i]->palette();
        pal.setColor(QPalette::WindowText, CaptionBlue);
        lblValue[i]->setPalette(pal);
        lblValue[i]->setAutoFillBackground(true);
        lblValue[i]->setBackgroundRole(QPalette::Base);  // white, as the diagram under it
        lblValue[i]->setForegroundRole(QPalette::WindowText);
        // place only moves the label; its size comes from here, once the text is set. The filled
        // background therefore covers just the caption.
        lblValue[i]->adjustSize();

        const Box box = AllBoxes[static_cast<std::size_t>(i)];
        // The handlers turn focus and key events into commands for this box. They capture box by
        // value because it ends with each pass of the loop. The window's destructor cuts them
        // before the boxes are deleted.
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
        // A click leaves the keyboard focus where it is, so the value box does not lose it and
        // send FocusOut ahead of the EnterButton command.
        cmdEnter[i]->setFocusPolicy(Qt::NoFocus);
        connect(cmdEnter[i], &QToolButton::clicked, this, [this, box] { m_logic.send(command::EnterButton{box}); });
    }

    // The function runs when the box draws its view and looks up the painter and the layout at
    // that moment, so it uses the latest layout. Until both exist it draws nothing.
    picDraw1->setViewDrawing([this](QPainter& p) {
        if (m_painter && m_isometricDrawn) m_painter->printIsometric(p, *m_isometricDrawn);
    });

    picDraw2 = new PictureBox(client);
    picDraw2->setGeometry(twRect(layout::picDraw2));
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
        // The offsets can be selected and copied but not typed over.
        txtOffset[i]->setReadOnly(true);
        txtOffset[i]->setFont(layoutFont(true));
    }
    lblOffset = textLabel(QStringLiteral("Offset"), s2);
    place(lblOffset, sidePlaces.lblOffset);
    QPalette pal = lblOffset->palette();
    pal.setColor(QPalette::WindowText, CaptionBlue);
    lblOffset->setPalette(pal);
    lblOffset->adjustSize();
    // The picture gets both an image and a function that paints the same sign. The function
    // ignores the size it is handed, as paintRangeSign takes none.
    imgKara = new DrawnPicture(
        pictures::rangeSign(), [](QPainter& p, QSize) { pictures::paintRangeSign(p); }, s2);
    imgKara->setGeometry(rectOf(sidePlaces.imgKara));
    // Mouse events pass through the sign to the surface under it.
    imgKara->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QGroupBox* MainWindow::frame(QWidget* parent, const ControlBox& place) {
    auto* box = new Frame(parent);
    box->setGeometry(twRect(place));
    return box;
}

// The group is stored by its OptionGroup value so that it can be found again from that value.
// idClicked reports clicks only, so checking a button from code sends no command. The id sent is
// the one buildOptions gave the button.
QButtonGroup* MainWindow::optionGroup(OptionGroup group) {
    auto* g = new QButtonGroup(this);
    m_groups[static_cast<std::size_t>(group)] = g;
    connect(g, &QButtonGroup::idClicked, this, [this, group](int id) { m_logic.send(command::Option{{group, id}}); });
    return g;
}

void MainWindow::buildOptions(QWidget* client) {
    // Fills one frame with its radio buttons. It is generic because the button arrays differ in
    // length, three for the units and two for the others.
    auto radios = [this](QGroupBox* box, OptionGroup group, auto& buttons, const auto& places,
                         std::initializer_list<const char*> captions) {
        // A button array and its list of places with different lengths stop the build. The
        // captions are not part of this check: each call must pass one for every button, as the
        // loop steps through both together.
        static_assert(std::tuple_size_v<std::remove_cvref_t<decltype(buttons)>> ==
                      std::tuple_size_v<std::remove_cvref_t<decltype(places)>>);
        QButtonGroup* g = optionGroup(group);
        auto caption = captions.begin();
        for (std::size_t i = 0; i < buttons.size(); ++i, ++caption) {
            buttons[i] = new QRadioButton(QString::fromLatin1(*caption), box);
            buttons[i]->setGeometry(twRect(places[i]));
            // The position in the array becomes the button's id, and so the index in the Option
            // command: a click on "Feet" sends Units with 1, on "centimeters" Units with 2.
            // Changing the order of the buttons changes what the behaviour receives.
            g->addButton(buttons[i], static_cast<int>(i));
        }
    };
    fraUnits = frame(client, layout::fraUnits);
    fraUnits->setTitle(QStringLiteral("Units"));
    radios(fraUnits, OptionGroup::Units, optUnits, layout::optUnits, {"inches", "Feet", "centimeters"});
    fraWIDE = frame(client, layout::fraWIDE);
    fraWIDE->setTitle(QStringLiteral("WIDE / TELE"));
    radios(fraWIDE, OptionGroup::Zoom, optWIDE, layout::optWIDE, {"WIDE", "TELE"});
    fraPosition = frame(client, layout::fraPosition);
    fraPosition->setTitle(QStringLiteral("Position"));
    radios(fraPosition, OptionGroup::Position, optPosition, layout::optPosition, {"Top of Screen", "Bottom of Screen"});
    fraAspect = frame(client, layout::fraAspect);
    fraAspect->setTitle(QStringLiteral("Aspect Ratio"));
    lblAspectBox = new QLabel(fraAspect);
    lblAspectBox->setGeometry(twRect(design::AspectBox));
    lblAspectBox->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblAspectBox->setAutoFillBackground(true);
    lblAspectBox->setBackgroundRole(QPalette::Base);
    lblAspect = textLabel(QStringLiteral("Label1"), fraAspect);
    lblAspect->move(pixels(layout::lblAspect.left), pixels(layout::lblAspect.top));
    lblAspect->setFont(layoutFont(true));
    QPalette pal = lblAspect->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 255));
    lblAspect->setPalette(pal);
    lblAspect->adjustSize();
    // Here id 0 is 4 : 3 and id 1 is 5 : 4.
    radios(fraAspect, OptionGroup::Aspect, optAspect, layout::optAspect, {"4 : 3", "5 : 4"});
    for (QRadioButton* b : optAspect) b->setFont(layoutFont(false));

    picLogo = new QWidget(client);
    picLogo->setGeometry(twRect(layout::picLogo));
    picLogo->setAutoFillBackground(true);
    picLogo->setBackgroundRole(QPalette::Base);  // white, as the logo picture
    // One rectangle sets the size of the logo's image and of the widget that shows it, so the
    // image needs no scaling.
    const QRect logoPlace = twRect(layout::imgLogo);
    imgLogo = new DrawnPicture(
        pictures::logo(logoPlace.width(), logoPlace.height()),
        [](QPainter& p, QSize size) { pictures::paintLogo(p, size.width(), size.height()); }, picLogo);
    // Only the size lasts, as the move that follows replaces the position. That move needs the
    // final width and height: a logo 60 wide in a box of 100 lands at (100 - 60) / 2 - 2 = 18.
    imgLogo->setGeometry(logoPlace);
    // Centred in its box, two pixels left of the middle.
    imgLogo->move((picLogo->width() - imgLogo->width()) / 2 - 2, (picLogo->height() - imgLogo->height()) / 2);
}

}  // namespace pdc
