/*
 * Builds the room window and keeps its boxes, figures and side view in step with the room that
 * MainLogic holds. A keystroke goes through typed() and take(), which parse the box and send a
 * SetRoom command, after which showResults() rereads the figures and the sketch. In the other
 * direction showValues() writes the room into the boxes, with m_showing raised so that the signals
 * this fires are not taken as typing. m_shownUnit, m_shownRoom and m_shownComma note what the
 * boxes stand for, and refresh() compares against them to decide whether text being typed may
 * stay.
 */
#include "window/room_window.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "behaviour/report_content.h"
#include "behaviour/room_texts.h"
#include "common/units.h"
#include "diagrams/room_sketch.h"
#include "language/language_style.h"
#include "window/companion_place.h"
#include "window/sketch_view.h"

namespace pdc {

namespace {
constexpr int ValueBoxWidth = 80;
constexpr int MessageWidth = 300;
// The content is left out because it is a list with its own handler. A typed field missing here
// would get no signal connection and would not be filled by showValues().
constexpr std::array<RoomField, 7> TypedFields{RoomField::Gain,         RoomField::AmbientLux,   RoomField::NearestSeat,
                                               RoomField::FarthestSeat, RoomField::ScreenBottom, RoomField::Ceiling,
                                               RoomField::HeadHeight};
// The content list reaches into the unit column, so the constructor's row-to-unit arithmetic
// counts around this row.
constexpr int ContentRow = 4;

QString fromText(const std::string& s) { return QString::fromStdString(s); }
// A ratio's blanks as no-break spaces: a wrapped line never ends in "(15 :" with "1)" under it.
QString ratiosKeptWhole(QString s) {
    // Only blanks between two digits match, so the "label: value" separators can still wrap. In
    // "15 : 1" the match is "5 : 1", and both digits are put back around the new blanks.
    static const QRegularExpression blanks(QStringLiteral("(\\d) : (\\d)"));
    return s.replace(blanks, QStringLiteral("\\1\u00a0:\u00a0\\2"));
}
bool isSeat(RoomField field) { return field == RoomField::NearestSeat || field == RoomField::FarthestSeat; }
}  // namespace

RoomWindow::RoomWindow(QWidget* owner, MainLogic& logic) : QWidget(owner, Qt::Window), m_logic(logic) {
    auto* grid = new QGridLayout;
    // The loop variable is a reference to the array slot; a plain pointer would leave the array
    // full of nulls.
    for (QLabel*& caption : m_captions) caption = new QLabel(this);
    for (QLabel*& unit : m_units) unit = new QLabel(this);
    txtGain = new QLineEdit(this);
    txtLight = new QLineEdit(this);
    txtNearest = new QLineEdit(this);
    txtFarthest = new QLineEdit(this);
    txtScreenBottom = new QLineEdit(this);
    txtCeiling = new QLineEdit(this);
    txtHeadHeight = new QLineEdit(this);
    // boxOf() reads the members assigned above, so all seven boxes must exist before this loop.
    for (RoomField field : TypedFields) {
        QLineEdit* box = boxOf(field);
        box->setFixedWidth(ValueBoxWidth);
        box->setAlignment(Qt::AlignRight);
        // textChanged fires for setText() as well as for keystrokes, which is why typed() has to
        // check m_showing.
        connect(box, &QLineEdit::textChanged, this, [this, field] { typed(field); });
    }
    cboContent = new QComboBox(this);
    // Blank entries that applyTexts() names later. They go in before the signal is connected,
    // since the first entry moves the current index from -1 to 0 and would be sent as a choice.
    for (std::size_t i = 0; i < ContentRules.size(); ++i) cboContent->addItem(QString());
    connect(cboContent, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_showing || index < 0) return;
        RoomSettings room = m_logic.room();
        room.content = ContentRules[static_cast<std::size_t>(index)].content;
        m_logic.send(command::SetRoom{room});
        showResults();
    });
    lblMessage = new QLabel(this);
    lblMessage->setStyleSheet(QStringLiteral("color: red"));
    lblMessage->setWordWrap(true);
    lblMessage->setMinimumWidth(MessageWidth);
    // Texts from the language file: never read as markup.
    for (QLabel* label : m_captions) label->setTextFormat(Qt::PlainText);
    for (QLabel* label : m_units) label->setTextFormat(Qt::PlainText);
    lblMessage->setTextFormat(Qt::PlainText);
    lblResults = new QLabel(this);
    lblResults->setTextFormat(Qt::PlainText);
    lblResults->setWordWrap(true);
    lblResults->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // The order is that of the captions in applyTexts(): both are indexed by grid row, so a change
    // in one needs the same change in the other.
    const std::array<QWidget*, 8> ordered{txtGain,    txtLight,        txtNearest, txtFarthest,
                                          cboContent, txtScreenBottom, txtCeiling, txtHeadHeight};
    for (int row = 0; row < static_cast<int>(ordered.size()); ++row) {
        grid->addWidget(m_captions[static_cast<std::size_t>(row)], row, 0);
        grid->addWidget(ordered[static_cast<std::size_t>(row)], row, 1, 1, row == ContentRow ? 2 : 1);
        // Row 0, the gain, has no unit. Rows 1 to 3 take units 0 to 2, and rows 5 to 7 take units
        // 3 to 5, one more being subtracted for the content row.
        if (row != 0 && row != ContentRow) {
            grid->addWidget(m_units[static_cast<std::size_t>(row < ContentRow ? row - 1 : row - 2)], row, 2);
        }
    }
    grid->setColumnStretch(2, 1);
    // Tab in the order the fields stand, the content list made after the boxes included.
    for (std::size_t i = 1; i < ordered.size(); ++i) setTabOrder(ordered[i - 1], ordered[i]);

    cmdClose = new QPushButton(this);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // A plain QWidget does not close on Escape as a QDialog does, so the key needs its own action.
    auto* closeKey = new QAction(this);
    closeKey->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(closeKey, &QAction::triggered, this, &QWidget::close);
    addAction(closeKey);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);

    picRoom = new SketchView(this, RoomSketchWidth, RoomSketchHeight);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(lblMessage);
    layout->addWidget(lblResults);
    layout->addWidget(picRoom, 0, Qt::AlignHCenter);
    // Takes up the spare height, which keeps the button row at the foot.
    layout->addStretch(1);
    layout->addLayout(buttons);
    applyTexts();
    showValues();
}

QLineEdit* RoomWindow::boxOf(RoomField field) const {
    switch (field) {
        case RoomField::Gain:
            return txtGain;
        case RoomField::AmbientLux:
            return txtLight;
        case RoomField::NearestSeat:
            return txtNearest;
        case RoomField::FarthestSeat:
            return txtFarthest;
        case RoomField::ScreenBottom:
            return txtScreenBottom;
        case RoomField::Ceiling:
            return txtCeiling;
        case RoomField::HeadHeight:
            return txtHeadHeight;
    }
    // Reached only by a value that is none of the enumerators; with no default label above, a
    // compiler can warn of a field left out.
    return txtGain;
}

// Touches no box's text, so refresh() can run it while the user is typing.
void RoomWindow::applyTexts() {
    const TextStore& t = m_logic.texts();
    setWindowTitle(fromText(t.text(room_texts::Title)));
    const std::array<OptionalText, 8> captions{room_texts::Gain,     room_texts::Light,     room_texts::Nearest,
                                               room_texts::Farthest, room_texts::Content,   room_texts::ScreenBottom,
                                               room_texts::Ceiling,  room_texts::HeadHeight};
    for (std::size_t i = 0; i < captions.size(); ++i) m_captions[i]->setText(fromText(t.text(captions[i])));
    txtGain->setToolTip(fromText(t.text(room_texts::GainTip)));
    txtLight->setToolTip(fromText(t.text(room_texts::LightTip)));
    txtNearest->setToolTip(fromText(t.text(room_texts::SeatTip)));
    txtFarthest->setToolTip(txtNearest->toolTip());
    for (QLineEdit* box : {txtScreenBottom, txtCeiling, txtHeadHeight})
        box->setToolTip(fromText(t.text(room_texts::HeightTip)));
    m_units[0]->setText(fromText(t.text(room_texts::Lux)));
    const QString unit = fromText(shortUnitWord(m_logic.state().unitIndex, t));
    for (std::size_t i = 1; i < m_units.size(); ++i) m_units[i]->setText(unit);
    // The names are replaced in place: clearing and refilling the list would move the current
    // index and fire its handler.
    for (std::size_t i = 0; i < ContentRules.size(); ++i) {
        cboContent->setItemText(static_cast<int>(i), fromText(contentName(ContentRules[i].content, t)));
    }
    cmdClose->setText(fromText(t.text(room_texts::Close)));
}

// Each box again from the room, in the display unit; no value is taken meanwhile.
void RoomWindow::showValues() {
    m_showing = true;
    const RoomSettings& room = m_logic.room();
    const Unit unit = m_logic.state().unitIndex;
    const NumberStyle numbers = numberStyleOf(m_logic.texts());
    for (RoomField field : TypedFields) {
        boxOf(field)->setText(fromText(roomFieldText(room, field, unit, numbers)));
        // Also takes away the refused mark, since typed() reads that mark back from the style
        // sheet.
        boxOf(field)->setStyleSheet(QString());
    }
    // The enum's value serves as the list index here, while the list's handler goes through
    // ContentRules, so the two orders must agree.
    cboContent->setCurrentIndex(static_cast<int>(room.content));
    lblMessage->clear();
    m_shownUnit = unit;
    m_shownRoom = room;
    m_shownComma = numbers.decimalComma;
    m_showing = false;
    showResults();
}

void RoomWindow::showResults() {
    std::string lines;
    for (const DetailLine& line : roomResults(m_logic).lines) {
        if (!lines.empty()) lines += '\n';
        lines += line.label + ": " + line.value;
    }
    lblResults->setText(ratiosKeptWhole(fromText(lines)));
    // Measured only after the new text is set, as the height needed depends on it.
    fitResults();
    picRoom->setSketch(m_logic.roomSketch());
}

// A wrapped label's minimum height is guessed at another width, which cut the last lines off:
// it is held at the height the text needs at the label's own width, so the window grows.
void RoomWindow::fitResults() {
    // Before the window is shown the label's width is not yet the one the layout gives it.
    if (!isVisible()) return;
    const int needed = lblResults->heightForWidth(lblResults->width());
    // A raised minimum can resize the window, and resizeEvent() comes back here; the comparison
    // ends that round once the height fits.
    if (needed > 0 && needed != lblResults->minimumHeight()) lblResults->setMinimumHeight(needed);
}

void RoomWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitResults();
    // The figures grow it downwards; near the screen's foot its Close button would leave the screen.
    keepOnScreen();
}

void RoomWindow::keepOnScreen() {
    if (!isVisible() || !screen()) return;
    const QRect frame = frameGeometry();
    const QRect at = keptOnScreen(frame, screen()->availableGeometry());
    // Only the position is taken, not a size. For a top-level window move() places the frame's
    // corner, so the frame's rectangle is the one to compare.
    if (at.topLeft() != frame.topLeft()) move(at.topLeft());
}

// refresh() does nothing while the window is hidden, so each showing catches up on texts and
// values first. Placing comes after that, because adjustSize() measures the contents.
void RoomWindow::showEvent(QShowEvent* event) {
    applyTexts();
    showValues();
    // Once: where the user moves it afterwards, it stays.
    if (!m_placed) placeBesideOwner();
    QWidget::showEvent(event);
    fitResults();
    keepOnScreen();
}

void RoomWindow::placeBesideOwner() {
    // Set before the early return, so a window without an owner or a screen is not tried again at
    // the next showing.
    m_placed = true;
    const QWidget* owner = parentWidget();
    const QScreen* screen = owner ? owner->screen() : nullptr;
    if (!owner || !screen) return;
    adjustSize();
    // This window's frame is not known before the window manager has framed it: the main
    // window's stands in for it.
    const QRect main = owner->frameGeometry();
    // What the frame adds: an 816 x 639 frame around an 800 x 600 window gives 16 x 39. It is
    // added for companionPlace(), which works on whole frames, and taken off again for resize(),
    // which sets the size without the frame.
    const QSize frame = main.size() - owner->size();
    const QRect area = screen->availableGeometry();
    const QRect at = companionPlace(main, size() + frame, minimumSizeHint() + frame, area);
    resize(at.size() - frame);
    move(at.topLeft());
}

void RoomWindow::refresh() {
    if (!isVisible() || m_showing) return;
    applyTexts();
    // What the user is typing stays; a new unit, language's numbers or a room changed elsewhere is shown.
    if (m_logic.state().unitIndex != m_shownUnit || m_logic.room() != m_shownRoom ||
        numberStyleOf(m_logic.texts()).decimalComma != m_shownComma)
        showValues();
    // Read again even if the boxes stay, since roomResults() is given the whole logic and not just
    // the room.
    showResults();
}

// Parses one box against the current room and gets back a whole room with that field changed. The
// red style sheet is both the user's mark and the window's only record that the box is refused.
bool RoomWindow::take(RoomField field) {
    QLineEdit* box = boxOf(field);
    const RoomEdit edit = editRoomField(m_logic.room(), field, box->text().toStdString(), m_logic.state().unitIndex,
                                        numberStyleOf(m_logic.texts()));
    box->setStyleSheet(edit.refusal == RoomRefusal::None ? QString() : QStringLiteral("color: red"));
    if (edit.refusal != RoomRefusal::None) {
        lblMessage->setText(fromText(refusalText(edit, m_logic.texts())));
        return false;
    }
    // Noted before the command goes out, so a refresh() during send() finds no difference in the
    // room and does not write over a half-typed number.
    m_shownRoom = edit.room;
    const bool taken = m_logic.send(command::SetRoom{edit.room});
    showResults();
    return taken;
}

void RoomWindow::typed(RoomField field) {
    // A refused text ends here, with take() having already set its message.
    if (m_showing || !take(field)) return;
    // A seat taken may make the other seat's refused text good; the message stays while a box
    // is still refused.
    bool refused = false;
    for (RoomField other : TypedFields) {
        if (other == field || boxOf(other)->styleSheet().isEmpty()) continue;
        // The other seat is judged again against the room that now holds the new seat. If it is
        // still refused, take() has put that seat's own message in the label.
        if (isSeat(field) && isSeat(other) && take(other)) continue;
        refused = true;
    }
    if (!refused) lblMessage->clear();
}

}  // namespace pdc
