// The main window as the behaviour sees it: the texts, the values, the options and the diagrams'
// layouts.
#include "window/main_window.h"

#include "language/language_style.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "behaviour/aspect_choices.h"
#include "behaviour/menu_texts.h"
#include "behaviour/model_entry.h"
#include "behaviour/precision_choices.h"
#include "behaviour/report_content.h"
#include "behaviour/room_texts.h"
#include "language/language_file.h"
#include "window/layout_font.h"
#include "window/picture_box.h"
#include "window/toolkit_translation.h"
#include "window/twip_placement.h"
#include "window/value_box.h"

namespace pdc {

using namespace twip_placement;

namespace {
// x() and y() count from the widget's parent, so two of these boxes can be compared only when
// their widgets share a parent.
ControlBox sizeOf(const QWidget* w) {
    return {static_cast<float>(w->x()), static_cast<float>(w->y()), static_cast<float>(w->width()),
            static_cast<float>(w->height())};
}
}  // namespace

// Runs when a language is taken into use. The order matters: fonts first, then captions, then
// adjustSize, because a label's size follows from both; the model list is placed after that, since
// its box is worked out from the label's new width.
void MainWindow::applyTexts(const TextStore& t) {
    // A QMenu's caption belongs to its menuAction(), so menus and plain entries can go through the
    // same table.
    const std::pair<QAction*, MenuText> menus[] = {{nmuFile->menuAction(), MenuText::File},
                                                   {mnuFileOpen, MenuText::Open},
                                                   {mnuFileSave, MenuText::Save},
                                                   {mnuFileSaveAs, MenuText::SaveAs},
                                                   {mnuFilePrint, MenuText::Print},
                                                   {mnuFileQuit, MenuText::Quit},
                                                   {mnuOption->menuAction(), MenuText::Option},
                                                   {mnuOptionModelInfo, MenuText::ModelInfo},
                                                   {mnuAbout->menuAction(), MenuText::About},
                                                   {mnuAboutAbout, MenuText::AboutAbout}};
    for (const auto& [action, slot] : menus) action->setText(QString::fromStdString(t.menu(slot)));
    mnuFileExportPdf->setText(QString::fromStdString(t.text(ExportPdfMenuText)));
    for (const auto& [action, text] : {std::pair{mnuFileReportDetails, report_texts::DetailsMenu},
                                       std::pair{mnuFilePrintReport, report_texts::PrintMenu},
                                       std::pair{mnuFileExportReport, report_texts::ExportMenu}})
        action->setText(QString::fromStdString(t.text(text)));
    mnuOptionAspect->menuAction()->setText(QString::fromStdString(t.text(AspectMenuText)));
    // Of the aspect entries only the last gets its text from the language here; the list must not
    // be empty when back() is called.
    mnuOptionAspectChoice.back()->setText(QString::fromStdString(t.text(AspectOtherText)));
    mnuOptionPrecision->menuAction()->setText(QString::fromStdString(t.text(PrecisionMenuText)));
    // Action i stands for PrecisionChoices[i], so the actions must be in that order and there must
    // be at least as many of them as choices.
    for (std::size_t i = 0; i < PrecisionChoices.size(); ++i)
        mnuOptionPrecisionChoice[i]->setText(QString::fromStdString(t.text(PrecisionChoices[i].caption)));
    mnuOptionRestore->setText(QString::fromStdString(t.text(RestoreMenuText)));
    mnuOptionCompare->setText(QString::fromStdString(t.text(CompareMenuText)));
    mnuOptionAddModel->setText(QString::fromStdString(t.text(model_texts::AddMenu)));
    mnuOptionRemoveModel->setText(QString::fromStdString(t.text(model_texts::RemoveMenu)));
    mnuOptionEditModel->setText(QString::fromStdString(t.text(model_texts::EditMenu)));
    mnuOptionRoom->setText(QString::fromStdString(t.text(room_texts::Menu)));
    showLanguages(t);

    // Each font is derived from the one the widget has at the moment, so a later change of
    // language starts from the result of the one before.
    std::vector<QWidget*> fonted{lblModel, fraUnits, fraWIDE, fraPosition, fraAspect, lblOffset};
    fonted.insert(fonted.end(), optUnits.begin(), optUnits.end());
    fonted.insert(fonted.end(), optWIDE.begin(), optWIDE.end());
    fonted.insert(fonted.end(), optPosition.begin(), optPosition.end());
    fonted.insert(fonted.end(), lblValue.begin(), lblValue.end());
    for (QWidget* w : fonted) w->setFont(withLanguageFont(w->font(), t));
    // A frame's font is its caption's only: its buttons keep their own.
    for (QRadioButton* b : optAspect) b->setFont(layoutFont(false));
    lblAspect->setFont(layoutFont(true));

    auto caption = [&t](Caption slot) { return QString::fromStdString(t.caption(slot)); };
    // Turns CR LF inside a caption into the single LF that Qt uses for a line break, so that a
    // caption of several lines breaks once at each place.
    auto brokenCaption = [&](Caption slot) {
        return caption(slot).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    };
    lblModel->setText(caption(Caption::Model));
    fraUnits->setTitle(caption(Caption::Units));
    // numberOf() gives the button's index, so the order of the buttons in optUnits must follow the
    // numbers of the units. The zoom and position buttons below depend on the same rule.
    for (Unit unit : {Unit::Inches, Unit::Feet, Unit::Centimeters})
        optUnits[static_cast<std::size_t>(numberOf(unit))]->setText(caption(captionOf(unit)));
    fraWIDE->setTitle(caption(Caption::Zoom));
    for (ZoomEnd zoom : {ZoomEnd::Wide, ZoomEnd::Tele})
        optWIDE[static_cast<std::size_t>(numberOf(zoom))]->setText(caption(captionOf(zoom)));
    fraPosition->setTitle(caption(Caption::Position));
    for (ScreenPosition position : {ScreenPosition::Top, ScreenPosition::Bottom})
        optPosition[static_cast<std::size_t>(numberOf(position))]->setText(caption(captionOf(position)));
    fraAspect->setTitle(caption(Caption::Aspect));
    for (Box box : AllBoxes) lblValue[boxIndex(box)]->setText(brokenCaption(captionOf(box)));
    lblOffset->setText(brokenCaption(Caption::Offset));
    // isometricSizes() and sideSizes() hand these label sizes to the layout calculation, so a
    // label left at its old size would be placed wrongly after a change of language.
    for (QLabel* l : lblValue) l->adjustSize();
    for (QLabel* l : {lblModel, lblOffset}) l->adjustSize();
    const ControlBox list = design::modelListBox(lblModel->width());
    cboModel->setGeometry(pixel(list.left), pixel(list.top), pixel(list.width), pixel(list.height));

    // The boxes keep what they hold, written the new language's way.
    const NumberStyle before = std::exchange(m_numbers, numberStyleOf(t));
    // The old style was set aside in the same step that stored the new one, because the boxes
    // still hold text written in the old style and only that style can read it.
    const std::array<QLineEdit*, 6> boxes{txtValue[0], txtValue[1],  txtValue[2],
                                          txtValue[3], txtOffset[0], txtOffset[1]};
    // Goes through the form with the period: from a language with a decimal comma to one with a
    // period, "2,5" is read as "2.5" and shown as "2.5"; the other way round, "2.5" ends as "2,5".
    for (QLineEdit* box : boxes) {
        box->setText(QString::fromStdString(m_numbers.shown(before.typed(box->text().toStdString()))));
    }
}

// The entries are made once, when the shipped languages are known; the check follows the file in
// use (a file of another language checks none).
void MainWindow::showLanguages(const TextStore& t) {
    if (mnuOptionLanguage->isEmpty()) {
        // One checked at a time, or none for a file of another language.
        auto* group = new QActionGroup(mnuOptionLanguage);
        // The optional policy lets a click on the checked entry clear it; the showLanguages() call
        // in the handler below then puts the check back.
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        for (const ShippedLanguage& language : m_logic.shippedLanguages()) {
            QAction* entry = mnuOptionLanguage->addAction(QString::fromStdString(std::string(language.name)));
            entry->setCheckable(true);
            group->addAction(entry);
            // Listens to triggered, which setChecked() does not emit, so moving the check further
            // down does not choose a language again. The handler keeps its own copy of the code.
            connect(entry, &QAction::triggered, this, [this, code = std::string(language.code)] {
                m_logic.send(command::ChooseLanguage{code});
                showLanguages(m_logic.texts());  // a refused choice leaves the check where it was
            });
        }
    }
    // With no shipped languages the menu and its separator are hidden, and as the menu is still
    // empty, the next call tries to fill it again.
    const bool any = !mnuOptionLanguage->isEmpty();
    m_languageSeparator->setVisible(any);
    mnuOptionLanguage->menuAction()->setVisible(any);
    mnuOptionLanguage->setTitle(QString::fromStdString(t.text(LanguageMenuText)));
    // The file in use is recognised by the language name it carries, which must equal the entry's
    // text exactly to be checked.
    const std::string inUse = t.text(LanguageNameText);
    for (QAction* entry : mnuOptionLanguage->actions())
        entry->setChecked(entry->text() == QString::fromStdString(inUse));
    // A name that belongs to no shipped language gives a null pointer here; Qt's own texts then
    // fall back to English.
    const ShippedLanguage* language = shippedLanguageNamed(inUse);
    useToolkitLanguage(language ? language->code : "en");
}

// The painter is built on a reference to the drawing objects, so they have to exist before it.
void MainWindow::createDrawingObjects() {
    m_drawingObjects = std::make_unique<DrawingObjects>();
    m_painter = std::make_unique<DiagramPainter>(*m_drawingObjects);
}

// Reverse order of creation, so that the painter is gone before the objects it was given.
// Afterwards showIsometric() and showSide() still place their controls but skip the painting.
void MainWindow::deleteDrawingObjects() {
    m_painter.reset();
    m_drawingObjects.reset();
}

// The behaviour reads and writes numbers with the period; the boxes show the language's separator.
std::string MainWindow::valueText(Box box) const {
    return m_numbers.typed(txtValue[boxIndex(box)]->text().toStdString());
}

// The counterpart of valueText(): the text comes in with the period and is written with the
// language's separator.
void MainWindow::typeValueText(Box box, const std::string& text) {
    txtValue[boxIndex(box)]->setText(QString::fromStdString(m_numbers.shown(text)));
}

void MainWindow::selectAllValueText(Box valueBox) {
    // After the click that brought the focus has placed the cursor.
    QLineEdit* box = txtValue[boxIndex(valueBox)];
    // A timer of zero fires once control is back in the event loop. The box is also the timer's
    // context object, so the call is dropped if the box is destroyed first.
    QTimer::singleShot(0, box, [box] { box->selectAll(); });
}

// Each control changes only where the state differs from what it shows: a box that holds the
// state's text keeps its typing, cursor and selection.
void MainWindow::showControls(const WindowControls& c) {
    // A file name may hold Qt's modified-marker "[*]"; doubled, it shows as typed.
    const QString title = QString::fromStdString(c.title).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    if (windowTitle() != title) setWindowTitle(title);

    // Compares in the behaviour's notation, not the shown one: where the language uses a comma, a
    // box with "2,5" already matches the state's "2.5" and is left alone.
    auto showText = [this](QLineEdit* box, const std::string& text) {
        if (m_numbers.typed(box->text().toStdString()) != text)
            box->setText(QString::fromStdString(m_numbers.shown(text)));
    };
    for (Box box : AllBoxes) {
        showText(txtValue[boxIndex(box)], c.values[box]);
        QToolButton* enter = cmdEnter[boxIndex(box)];
        // Equal values mean a mismatch, since one says hidden and the other visible. isHidden()
        // reads the button's own flag, whereas isVisible() would also be false while the window
        // itself is not shown.
        if (enter->isHidden() == c.enterVisible[box]) enter->setVisible(c.enterVisible[box]);
    }
    for (std::size_t i = 0; i < c.offsets.size(); ++i) showText(txtOffset[i], c.offsets[i]);

    showModelList(c.modelList, c.listIndex);
    for (OptionGroup group : {OptionGroup::Units, OptionGroup::Zoom, OptionGroup::Position, OptionGroup::Aspect})
        showChecked(group, c.checkedIn(group));
    for (QRadioButton* b : optWIDE) b->setEnabled(c.zoomEnabled);
    showAspectPreview(c.aspectBox, c.aspectCaption);
}

// Refills the list only if its names or their order changed, then selects the entry. A negative
// index leaves the selection as it is.
void MainWindow::showModelList(const std::vector<std::string>& names, int index) {
    bool same = cboModel->count() == static_cast<int>(names.size());
    // Starting from the comparison of the counts keeps the loop from reading past the end of
    // names; it stops at the first entry that differs.
    for (int i = 0; same && i < cboModel->count(); ++i)
        same = cboModel->itemText(i).toStdString() == names[static_cast<std::size_t>(i)];
    if (!same) {
        cboModel->clear();
        for (const std::string& name : names) cboModel->addItem(QString::fromStdString(name));
    }
    // A filled list shows its first entry until the behaviour selects one.
    if (index < 0 || cboModel->currentIndex() == index) return;
    // Without the blocker this selection would be reported as if the user had picked the model.
    const QSignalBlocker block(cboModel);
    cboModel->setCurrentIndex(index);
}

// The index is the button's id in its group. checkedId() gives -1 when nothing is checked, so
// asking for -1 in such a group returns at once.
void MainWindow::showChecked(OptionGroup group, int index) {
    QButtonGroup* g = m_groups[static_cast<std::size_t>(group)];
    if (g->checkedId() == index) return;
    QAbstractButton* b = g->button(index);
    if (!b) {
        // No button of the group stands for the choice: none is checked.
        g->setExclusive(false);
        // An exclusive group refuses to uncheck its checked button, so exclusivity is off for this
        // loop and is restored right after it.
        for (QAbstractButton* other : g->buttons()) {
            const QSignalBlocker block(other);
            other->setChecked(false);
        }
        g->setExclusive(true);
        return;
    }
    // Silences the button about to be checked, so that showing the state does not look like a
    // click. The group still unchecks the former button, as Qt does that without a signal.
    const QSignalBlocker block(b);
    b->setChecked(true);
}

void MainWindow::showAspectPreview(const ControlBox& box, const std::string& caption) {
    const QString text = QString::fromStdString(caption);
    // Both the box and the caption must match for the early return: two ratios may share a caption
    // or a shape, and either change needs a new placement.
    if (lblAspectBox->geometry() == twRect(box) && lblAspect->text() == text) return;
    lblAspectBox->setGeometry(twRect(box));
    lblAspect->setText(text);
    // The label takes the size of its new text first and is then centred on the box; moveCenter()
    // keeps that size, so a long caption may reach past a narrow box.
    lblAspect->adjustSize();
    QRect label = lblAspect->geometry();
    label.moveCenter(lblAspectBox->geometry().center());
    lblAspect->setGeometry(label);
}

// Collects the sizes from which the layout is calculated; showIsometric() applies the result. The
// first four value boxes, buttons and labels belong to this view, matched by index.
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
        placeWide(txtValue[i], layout.txtValue[i]);
        place(cmdEnter[i], layout.cmdEnter[i]);
        place(lblValue[i], layout.lblValue[i]);
        // The interface font is a little wider than the layout's: a caption that would run past
        // the view's right border moves left just enough to show whole.
        const int overrun = lblValue[i]->x() + lblValue[i]->width() - picDraw1->contentsRect().width();
        // In a view 400 wide, a label at 350 that is 70 wide runs over by 20 and moves to 330. One
        // that is 420 wide at 10 would land at -20 and stops at 0, so its beginning stays
        // readable.
        if (overrun > 0) lblValue[i]->move(std::max(0, lblValue[i]->x() - overrun), lblValue[i]->y());
    }
    // m_isometricDrawn changes only together with the image, so it holds the layout last painted,
    // not merely the last one asked for.
    if (m_painter) {
        m_painter->paintIsometric(picDraw1->image(), layout);
        m_isometricDrawn = layout;
    }
    picDraw1->refresh();
}

// The second offset box and imgKara are measured even while showSide() has them hidden, as a
// hidden widget keeps its geometry.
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

// The second offset box and imgKara appear and disappear together. They are placed even when
// hidden, so their geometry follows the layout in both cases.
void MainWindow::showSide(const SideLayout& layout) {
    txtOffset[1]->setVisible(layout.secondOffsetVisible);
    imgKara->setVisible(layout.secondOffsetVisible);
    placeWide(txtOffset[1], layout.txtOffset1);
    place(imgKara, layout.imgKara);
    placeWide(txtOffset[0], layout.txtOffset0);
    place(lblOffset, layout.lblOffset);
    // As in showIsometric(), the layout is remembered only if it was painted.
    if (m_painter) {
        m_painter->paintSide(picDraw2->image(), layout);
        m_sideDrawn = layout;
    }
    picDraw2->refresh();
}

}  // namespace pdc
