/*
 * Lists the compared models against the main window's screen and a typed range, and sends the
 * picked one to the logic. Typing in a range box and showing the window both lead to refresh,
 * which rereads state, texts and range, rebuilds the table and hands it to the model; a sort proxy
 * stands between model and view. View rows therefore have to be mapped to source rows before a
 * pick or an export. A hidden window skips refresh and catches up in showEvent. The first show
 * also places the window, and a later change of language refits its width.
 */
#include "window/compare_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "behaviour/room_texts.h"
#include "calc/room.h"
#include "common/text.h"
#include "common/units.h"
#include "language/language_style.h"
#include "window/companion_place.h"
#include "window/compare_table_model.h"

namespace pdc {

namespace {
constexpr int RangeBoxWidth = 70;
constexpr int RowPadding = 6;
constexpr int SampledRows = 50;
constexpr int MinimumWidth = 640;
constexpr int InitialHeight = 440;
// Below this the table shows too few rows to compare: the window then rather overlaps the main one.
constexpr int UsefulHeight = 320;

// Clearing the style sheet gives the box its normal colour back.
void markBad(QLineEdit* box, bool bad) { box->setStyleSheet(bad ? QStringLiteral("color: red") : QString()); }
}  // namespace

CompareWindow::CompareWindow(QWidget* owner, MainLogic& logic, UserDialogs& dialogs, ExportPlace& exports,
                             std::function<void()> openRoom)
    : QWidget(owner, Qt::Window),
      m_logic(logic),
      m_dialogs(dialogs),
      m_exports(exports),
      m_range(logic.state().unitIndex) {
    lblScreen = new QLabel(this);
    lblRange = new QLabel(this);
    txtFrom = new QLineEdit(this);
    txtTo = new QLineEdit(this);
    for (QLineEdit* box : {txtFrom, txtTo}) {
        box->setFixedWidth(RangeBoxWidth);
        box->setAlignment(Qt::AlignRight);
        // Each edit rebuilds the table, so code that fills these boxes itself has to block the
        // signal.
        connect(box, &QLineEdit::textChanged, this, &CompareWindow::refresh);
    }
    lblRangeUnit = new QLabel(this);
    lblFits = new QLabel(this);
    // Texts from the language file: never read as markup.
    for (QLabel* label : {lblScreen, lblRange, lblRangeUnit, lblFits}) label->setTextFormat(Qt::PlainText);
    lblRoom = new QLabel(this);
    cmdRoom = new QPushButton(this);
    // The button's handler takes over the callback and calls it unchecked, so it must not be
    // empty.
    connect(cmdRoom, &QPushButton::clicked, this, [openRoom = std::move(openRoom)] { openRoom(); });
    lblReference = new QLabel(this);
    for (QLabel* label : {lblRoom, lblReference}) label->setTextFormat(Qt::PlainText);

    m_model = new CompareTableModel(this);
    m_sorted = new CompareSortModel(this);
    m_sorted->setSourceModel(m_model);
    tblModels = new QTableView(this);
    tblModels->setModel(m_sorted);
    // Turning sorting on sorts at once by the header's current section, so the reset to column -1
    // has to come after it.
    tblModels->setSortingEnabled(true);
    tblModels->sortByColumn(-1, Qt::AscendingOrder);  // catalogue order until a header is clicked
    tblModels->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblModels->setSelectionMode(QAbstractItemView::SingleSelection);
    tblModels->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblModels->verticalHeader()->hide();
    // The row height follows the font: a text height of 16 gives rows of 22.
    tblModels->verticalHeader()->setDefaultSectionSize(tblModels->fontMetrics().height() + RowPadding);
    // Column widths from a sample of the rows: measuring a thousand would take most of a refresh.
    tblModels->horizontalHeader()->setResizeContentsPrecision(SampledRows);
    tblModels->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // Key presses go to the table while it has the focus, so eventFilter has to see them there
    // before the table does.
    tblModels->installEventFilter(this);
    connect(tblModels, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { pickViewRow(i.row()); });

    cmdCopy = new QPushButton(this);
    cmdSave = new QPushButton(this);
    cmdClose = new QPushButton(this);
    connect(cmdCopy, &QPushButton::clicked, this, &CompareWindow::copyCsv);
    connect(cmdSave, &QPushButton::clicked, this, &CompareWindow::saveCsv);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    auto* closeKey = new QAction(this);
    closeKey->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(closeKey, &QAction::triggered, this, &QWidget::close);
    addAction(closeKey);

    auto* rangeRow = new QHBoxLayout;
    // The stretch gives the spare width to the screen text and keeps the range boxes at the right.
    rangeRow->addWidget(lblScreen, 1);
    rangeRow->addWidget(lblRange);
    rangeRow->addWidget(txtFrom);
    rangeRow->addWidget(txtTo);
    rangeRow->addWidget(lblRangeUnit);
    rangeRow->addSpacing(12);
    rangeRow->addWidget(lblFits);
    auto* gainRow = new QHBoxLayout;
    gainRow->addWidget(lblRoom);
    gainRow->addWidget(cmdRoom);
    gainRow->addSpacing(12);
    gainRow->addWidget(lblReference);
    gainRow->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdCopy);
    buttons->addWidget(cmdSave);
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rangeRow);
    layout->addLayout(gainRow);
    layout->addWidget(tblModels, 1);
    layout->addLayout(buttons);
    resize(MinimumWidth, InitialHeight);
    // Sets only the fixed texts; those that depend on the state wait for the first refresh.
    applyTexts();
}

// Runs again at each refresh, so that a changed language reaches an open window. The title set
// here is also what refresh compares to notice that change.
void CompareWindow::applyTexts() {
    const TextStore& t = m_logic.texts();
    setWindowTitle(QString::fromStdString(t.text(compare_texts::Title)));
    txtFrom->setPlaceholderText(QString::fromStdString(t.text(compare_texts::From)));
    txtTo->setPlaceholderText(QString::fromStdString(t.text(compare_texts::To)));
    txtFrom->setToolTip(QString::fromStdString(t.text(compare_texts::RangeTip)));
    txtTo->setToolTip(txtFrom->toolTip());
    cmdRoom->setText(QString::fromStdString(t.text(room_texts::Open)));
    lblReference->setText(QString::fromStdString(t.text(compare_texts::Reference) + ": " +
                                                 formatGeneral(CinemaReferenceFootLamberts) + " fL"));
    cmdCopy->setText(QString::fromStdString(t.text(compare_texts::Copy)));
    cmdSave->setText(QString::fromStdString(t.text(compare_texts::Save)));
    cmdClose->setText(QString::fromStdString(t.text(compare_texts::Close)));
}

// The range is a length: a new unit shows it converted, to one decimal, and keeps its exact ends.
void CompareWindow::convertRange(Unit to) {
    // Both boxes are read before either is written, so the two ends are converted from the same
    // old unit.
    const CompareRange::Texts shown = m_range.convert(rangeTexts(), to, numberStyleOf(m_logic.texts()));
    for (std::size_t end : {std::size_t{0}, std::size_t{1}}) {
        QLineEdit* box = end == 0 ? txtFrom : txtTo;
        // Without the blocker, setText would start a refresh after the first box, while the second
        // still holds the old unit's figure.
        const QSignalBlocker quiet(box);
        box->setText(QString::fromStdString(shown[end]));
    }
}

CompareRange::Texts CompareWindow::rangeTexts() const {
    return {txtFrom->text().toStdString(), txtTo->text().toStdString()};
}

// The count, or why there is none, in a place as wide as the longest of them: the boxes before it
// stay where they are.
void CompareWindow::showRangeReading(const RangeReading& reading, int fitting, int models) {
    const TextStore& t = m_logic.texts();
    markBad(txtFrom, reading.badFrom);
    markBad(txtTo, reading.badTo);
    auto count = [&](int n) {
        return std::to_string(n) + " / " + std::to_string(models) + " " + t.text(compare_texts::FitCount);
    };
    // The count is measured with every model fitting, which has the most digits: for 240 models
    // "240 / 240" rather than "7 / 240". One average character is added as slack.
    int widest = 0;
    for (const std::string& text : {count(models), t.text(compare_texts::FromNotNumber),
                                    t.text(compare_texts::ToNotNumber), t.text(compare_texts::FromAboveTo)})
        widest = std::max(widest, lblFits->fontMetrics().horizontalAdvance(QString::fromStdString(text)));
    lblFits->setFixedWidth(widest + lblFits->fontMetrics().averageCharWidth());
    lblFits->setText(QString::fromStdString(reading.range ? count(fitting) : reading.fault));
}

// refresh comes first because placing needs the widths of the filled columns. Storing the title
// afterwards marks its language as fitted, so that the next refresh does not refit for it.
void CompareWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refresh();
    if (!m_placed) placeBesideOwner();
    m_fittedLanguage = windowTitle();
}

// As wide as every column where the screen can show them, which wins over keeping the main window
// in sight: beside it where a side has room, else over it, always on the screen.
void CompareWindow::placeBesideOwner() {
    // Set before the early return, so placing is tried once only; later shows do not bring the
    // window back beside its owner.
    m_placed = true;
    const QWidget* owner = parentWidget();
    const QScreen* screen = owner ? owner->screen() : nullptr;
    if (!owner || !screen) return;
    // As wide as the columns.
    const QSize wanted(std::max(width(), columnsWidth()), height());
    // This window's frame is not known before the window manager has framed it: the main
    // window's stands in for it.
    const QRect main = owner->frameGeometry();
    // What the frame adds around the content: an owner of 800 by 600 in a frame of 816 by 639
    // gives 16 by 39. companionPlace works in frame rectangles, so this is added to the sizes
    // going in and taken off again for resize, which wants the inner size.
    const QSize frame = main.size() - owner->size();
    const QSize useful = minimumSizeHint().expandedTo(QSize(MinimumWidth, UsefulHeight));
    const QRect area = screen->availableGeometry();
    QRect at = companionPlace(main, wanted + frame, useful + frame, area);
    resize(at.size() - frame);
    // The layout may hold the window larger than the place: keep what it became on the screen.
    at.setSize(size() + frame);
    move(keptOnScreen(at, area).topLeft());
}

int CompareWindow::columnsWidth() const {
    // The scroll bar is counted even while it is not showing, so that it takes no room from the
    // columns when it appears. The result is right only once the columns have been sized to their
    // contents.
    const int tableWidth = tblModels->horizontalHeader()->length() + 2 * tblModels->frameWidth() +
                           tblModels->verticalScrollBar()->sizeHint().width();
    const int margins = layout()->contentsMargins().left() + layout()->contentsMargins().right();
    return tableWidth + margins;
}

// Another language's headers need another width: as wide as the columns again (narrower too, so
// that no language's width outlives it), where it stands as far as the screen holds it.
void CompareWindow::refitToLanguage() {
    const QScreen* shown = screen();
    if (!shown) return;
    const QRect area = shown->availableGeometry();
    const int frame = frameGeometry().width() - width();
    // At least the minimum and at most what the screen leaves inside the frame: columns needing
    // 900 on a screen 800 wide, with 16 for the frame, give 784.
    const int fitted =
        std::min(std::max({MinimumWidth, minimumSizeHint().width(), columnsWidth()}), area.width() - frame);
    if (fitted != width()) resize(fitted, height());
    QRect at = frameGeometry();
    at.setWidth(width() + frame);
    // The right edge is corrected first and the left edge last, so the left one wins if both
    // cannot be kept. A frame ending 81 pixels past the screen moves 81 to the left.
    if (at.right() > area.right()) move(pos() - QPoint(at.right() - area.right(), 0));
    if (frameGeometry().left() < area.left()) move(pos() + QPoint(area.left() - frameGeometry().left(), 0));
}

void CompareWindow::refresh() {
    if (!isVisible()) return;
    applyTexts();
    const TextStore& t = m_logic.texts();
    const CalcState& st = m_logic.state();
    const Unit unit = st.unitIndex;
    // The boxes still hold figures in the old unit here, so they have to be converted before they
    // are read.
    if (unit != m_range.unit()) convertRange(unit);
    const RangeReading reading = m_range.read(rangeTexts(), t);
    CompareTable table = buildCompareTable(m_logic.table(), comparedScreenOf(st), t, reading.range, m_logic.room());
    lblScreen->setText(QString::fromStdString(comparedScreenText(st, t)));
    lblRange->setText(QString::fromStdString(t.text(compare_texts::Range)));
    lblRangeUnit->setText(QString::fromStdString(shortUnitWord(unit, t)));
    lblRoom->setText(QString::fromStdString(numberStyleOf(t).shown(roomSummary(m_logic.room(), t))));
    // Counted now because the rows are moved into the model further down, after which this table
    // must not be read.
    int fitting = 0;
    for (const CompareRow& row : table.rows) fitting += row.fits ? 1 : 0;
    showRangeReading(reading, fitting, static_cast<int>(table.rows.size()));
    const int current = m_logic.table().currentModel();
    m_model->setTable(std::move(table), current, numberStyleOf(t));
    // Has to precede the refit, which takes its width from these columns.
    tblModels->resizeColumnsToContents();
    // The title stands for the language. Before the first placing there is nothing to refit, since
    // placeBesideOwner chooses the size itself.
    if (m_placed && windowTitle() != m_fittedLanguage) {
        m_fittedLanguage = windowTitle();
        refitToLanguage();
    }
    // The main window's model stays the current row, wherever the sorting put it.
    const QModelIndex at = m_sorted->mapFromSource(m_model->index(current, 0));
    if (at.isValid()) tblModels->setCurrentIndex(at);
}

// The row counts in the sorted order: view row 0 may be source row 11, and what is sent is the
// number stored in that entry, not 0 or 11.
void CompareWindow::pickViewRow(int viewRow) {
    const QModelIndex source = m_sorted->mapToSource(m_sorted->index(viewRow, 0));
    if (!source.isValid()) return;
    const CompareTable& table = m_model->table();
    const int row = table.rows[static_cast<std::size_t>(source.row())].row;
    // Diagonal and range come from the table on display, so the pick goes with the figures the
    // user saw in it.
    const double diagonal = table.screen.inches;
    m_logic.send(command::PickComparedModel{row, diagonal, table.range});
}

// Maps the view's rows from top to bottom to source rows, so the CSV is asked for in the order on
// screen: source rows shown as 2, 0, 1 give the order 2, 0, 1.
std::string CompareWindow::csv() const {
    std::vector<int> order;
    for (int i = 0; i < m_sorted->rowCount(); ++i) order.push_back(m_sorted->mapToSource(m_sorted->index(i, 0)).row());
    return compareTableCsv(m_model->table(), order);
}

void CompareWindow::copyCsv() { QApplication::clipboard()->setText(QString::fromStdString(csv())); }

void CompareWindow::saveCsv() {
    const TextStore& t = m_logic.texts();
    const std::string name = compareCsvFileName(m_logic.currentFile(), t);
    const SaveSuggestion suggestion = m_exports.suggestion(t.text(compare_texts::Save), name);
    const std::string path = saveCompareCsv(m_dialogs, csv(), suggestion);
    // An empty path leaves the remembered export place as it was.
    if (!path.empty()) m_exports.exportedTo(path);
}

// Returning true keeps the key from the table's own handling. Enter is taken even when no row is
// current, and the copy shortcut puts the whole table on the clipboard where the view would copy
// just the current cell.
bool CompareWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tblModels && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (tblModels->currentIndex().isValid()) pickViewRow(tblModels->currentIndex().row());
            return true;
        }
        if (key->matches(QKeySequence::Copy)) {
            copyCsv();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace pdc
