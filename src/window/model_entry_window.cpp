/*
 * Runs the dialog in which a new model is typed in or an existing one is edited, from throw tables
 * or throw ratios. The constructor builds and connects the controls, then loads the form of an
 * edited model. Changes to the inputs lead to refresh(), which gathers the controls through
 * form(), has evaluateModelEntry() judge the result and shows its line, summary, problem and rows.
 * Nothing is handed over until addModel() sends the form as a command, and the dialog closes only
 * if that succeeds. Cancelling compares with the form as it was on opening and asks before typed
 * data is dropped.
 */
#include "window/model_entry_window.h"

#include <algorithm>

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/text.h"
#include "diagrams/room_sketch.h"
#include "language/language_style.h"
#include "window/companion_place.h"
#include "window/residual_table_model.h"
#include "window/sketch_view.h"

namespace pdc {

namespace {
// Fixed height of the text box for a table's rows; longer input scrolls instead of stretching the
// dialog.
constexpr int RowsBoxHeight = 120;
// The least height of the table of results. fitOnScreen() lowers it to the value below when the
// dialog is too tall for the screen.
constexpr int TableHeight = 180;
constexpr int SmallScreenTableHeight = 90;  // a header and three rows
constexpr int MinimumWidth = 620;
// Added to the font's height for each row, so rows grow with the font: a height of 16 gives rows
// of 22.
constexpr int RowPadding = 6;
// The panel and table ratios offered; any other is typed as W:H.
const char* const Ratios[] = {"4:3", "16:10", "16:9"};

// Passes the length along, so the conversion does not stop at a zero byte. It reads UTF-8, which
// is what toStdString() writes, so text survives the way from form() to setForm().
QString qs(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string text(const QLineEdit* e) { return e->text().toStdString(); }

// The first item added to an empty combo box becomes the current one, so a new box starts at 4:3.
// Being editable, it also accepts ratios outside the list.
QComboBox* ratioBox(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    for (const char* r : Ratios) box->addItem(QString::fromLatin1(r));
    return box;
}

// Offers the first count words in their order, so the box's index is also the index into words.
// count must not exceed N.
template <std::size_t N>
QComboBox* wordBox(QWidget* parent, const std::array<const char*, N>& words, std::size_t count) {
    auto* box = new QComboBox(parent);
    for (std::size_t i = 0; i < count; ++i) box->addItem(QString::fromLatin1(words[i]));
    return box;
}
}  // namespace

// Without a value in edited the dialog adds a new model; with one it replaces that model, which
// changes the title, the main button and the question asked on cancelling.
ModelEntryWindow::ModelEntryWindow(QWidget* owner, MainLogic& logic, UserDialogs& dialogs,
                                   std::optional<MainLogic::ModelToEdit> edited)
    : QDialog(owner), m_logic(logic), m_dialogs(dialogs), m_edited(std::move(edited)) {
    const TextStore& t = logic.texts();
    auto tr = [&](const OptionalText& o) { return qs(t.text(o)); };
    setWindowTitle(tr(m_edited ? model_texts::EditTitle : model_texts::Title));
    setMinimumWidth(MinimumWidth);

    auto* top = new QFormLayout;
    txtName = new QLineEdit(this);
    cboPanel = ratioBox(this);
    cboPanel->setToolTip(tr(model_texts::Other));
    txtLumens = new QLineEdit(this);
    top->addRow(tr(model_texts::Name), txtName);
    top->addRow(tr(model_texts::Panel), cboPanel);
    top->addRow(tr(model_texts::Lumens), txtLumens);

    auto* results = new QFormLayout;
    txtLine = new QLineEdit(this);
    txtLine->setReadOnly(true);
    results->addRow(tr(model_texts::Fitted), txtLine);
    lblSummary = new QLabel(this);
    lblProblem = new QLabel(this);
    // Left to itself a QLabel guesses the format, and text that happens to contain tags would be
    // shown as markup.
    for (QLabel* l : {lblSummary, lblProblem}) {
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
    }
    lblProblem->setStyleSheet(QStringLiteral("color: #b00000"));
    m_rows = new ResidualTableModel(this);
    tblRows = new QTableView(this);
    tblRows->setModel(m_rows);
    tblRows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblRows->verticalHeader()->hide();
    // The section size is set here because the header is hidden, yet it still decides the height
    // of the rows.
    tblRows->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + RowPadding);
    tblRows->horizontalHeader()->setStretchLastSection(true);
    tblRows->setMinimumHeight(TableHeight);

    cmdAdd = new QPushButton(tr(m_edited ? model_texts::Replace : model_texts::Add), this);
    cmdCancel = new QPushButton(tr(model_texts::Cancel), this);
    cmdAdd->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdAdd);
    buttons->addWidget(cmdCancel);

    lblSource = new QLabel(tr(model_texts::NoSourceKept), this);
    lblSource->setWordWrap(true);
    // The note appears only for an opened model whose source was not kept; a new model does not
    // show it.
    lblSource->setVisible(m_edited && !m_edited->sourceKept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblSource);
    layout->addLayout(top);
    // buildSource() and buildOffsets() create the controls that the connections below refer to, so
    // the connections have to come after both calls.
    layout->addWidget(buildSource());
    layout->addWidget(buildOffsets());
    layout->addLayout(results);
    layout->addWidget(lblSummary);
    layout->addWidget(lblProblem);
    // The stretch gives spare height to this table, which is also the part that fitOnScreen()
    // shrinks.
    layout->addWidget(tblRows, 1);
    layout->addLayout(buttons);

    for (QLineEdit* e :
         {txtName, txtLumens, txtWideThrow, txtTeleThrow, txtSmallest, txtLargest, txtOffset1, txtOffset2})
        connect(e, &QLineEdit::textChanged, this, &ModelEntryWindow::refresh);
    connect(cboPanel, &QComboBox::currentTextChanged, this, &ModelEntryWindow::refresh);
    for (QComboBox* c : {cboDistanceUnit, cboSizeUnit, cboOffsets})
        connect(c, &QComboBox::currentIndexChanged, this, &ModelEntryWindow::refresh);
    // idClicked comes from clicks only. When setForm() checks a button in code nothing is emitted,
    // so it has to call refresh() itself.
    connect(m_convention, &QButtonGroup::idClicked, this, &ModelEntryWindow::refresh);
    connect(cmdPaste, &QPushButton::clicked, this, &ModelEntryWindow::pasteRows);
    connect(cmdAddTable, &QPushButton::clicked, this, &ModelEntryWindow::addTable);
    connect(cmdRemoveTable, &QPushButton::clicked, this, &ModelEntryWindow::removeTable);
    connect(cmdAdd, &QPushButton::clicked, this, &ModelEntryWindow::addModel);
    connect(cmdCancel, &QPushButton::clicked, this, &ModelEntryWindow::reject);
    // Uses the member, since the parameter was moved from above.
    if (m_edited) setForm(m_edited->form);
    // Read back from the controls, not copied from m_edited->form, because controls may normalise
    // what they are given: rows with CR LF come back with LF, and a comparison with the original
    // would report a change nobody made.
    m_opened = form();
    refresh();
}

// Fitting waits for the showing, when the dialog's layout has given it a size to measure.
void ModelEntryWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    fitOnScreen();
}

// Makes the dialog low enough for the free area of its screen, then moves it so that it lies
// inside. The height is adjusted first because the position depends on it.
void ModelEntryWindow::fitOnScreen() {
    if (!screen()) return;
    const QRect area = screen()->availableGeometry();
    // Not framed yet on its first showing: the main window's frame stands in for its own.
    const QWidget* owner = parentWidget();
    const int frame =
        std::max(frameGeometry().height() - height(), owner ? owner->frameGeometry().height() - owner->height() : 0);
    // With an area 740 high, a dialog of 760 and a frame of 30 need 790, so the dialog is cut to
    // 710, or to its minimum height if that is larger.
    if (height() + frame > area.height()) {
        tblRows->setMinimumHeight(SmallScreenTableHeight);
        // Has the layout work out the lower minimum at once; until then the old minimum height
        // would still limit the resize.
        layout()->activate();
        resize(width(), std::max(minimumSizeHint().height(), area.height() - frame));
    }
    QRect at = frameGeometry();
    // Counts the frame even if frameGeometry() does not include it yet, so the bottom border is
    // kept on the screen too.
    at.setHeight(height() + frame);
    at = keptOnScreen(at, area);
    // move() takes the corner of the frame, the same point that frameGeometry() reports, so the
    // two can be compared directly.
    if (at.topLeft() != frameGeometry().topLeft()) move(at.topLeft());
}

// Builds the group with the two ways to describe the throw. The tables are page 0 of the stack and
// the ratios page 1; units and size limits stay outside the stack because they serve both.
QWidget* ModelEntryWindow::buildSource() {
    const TextStore& t = m_logic.texts();
    auto tr = [&](const OptionalText& o) { return qs(t.text(o)); };
    auto* box = new QGroupBox(this);
    optFromTable = new QRadioButton(tr(model_texts::FromTable), box);
    optFromRatio = new QRadioButton(tr(model_texts::FromRatio), box);
    optFromTable->setChecked(true);
    auto* choice = new QHBoxLayout;
    choice->addWidget(optFromTable);
    choice->addWidget(optFromRatio);
    choice->addStretch();

    auto* tablePage = new QWidget(box);
    auto* tableForm = new QVBoxLayout(tablePage);
    tableForm->setContentsMargins(0, 0, 0, 0);
    // Holds the whole word list in order, so that form() can cast the index straight to a
    // TableUnit and setForm() can cast it back.
    cboDistanceUnit = wordBox(box, TableUnitWords, TableUnitWords.size());
    cboDistanceUnit->setCurrentIndex(static_cast<int>(TableUnit::Meters));
    cmdAddTable = new QPushButton(tr(model_texts::AddTable), tablePage);
    cmdRemoveTable = new QPushButton(tr(model_texts::RemoveTable), tablePage);
    cmdPaste = new QPushButton(tr(model_texts::Paste), tablePage);
    auto* units = new QHBoxLayout;
    units->addStretch();
    units->addWidget(cmdPaste);
    units->addWidget(cmdAddTable);
    units->addWidget(cmdRemoveTable);
    tableForm->addLayout(units);
    auto* rowsLabel = new QLabel(tr(model_texts::Rows), tablePage);
    rowsLabel->setWordWrap(true);
    tableForm->addWidget(rowsLabel);
    tabTables = new QTabWidget(tablePage);
    tableForm->addWidget(tabTables);
    // buildTable() appends to tables, so back() is the table just built. Its page becomes tab 0,
    // which starts the rule that tab i shows tables[i].
    QWidget* first = buildTable();
    tabTables->addTab(first, tables.back().aspect->currentText());

    auto* ratioPage = new QWidget(box);
    auto* ratioForm = new QFormLayout(ratioPage);
    ratioForm->setContentsMargins(0, 0, 0, 0);
    txtWideThrow = new QLineEdit(ratioPage);
    txtTeleThrow = new QLineEdit(ratioPage);
    ratioForm->addRow(tr(model_texts::WideThrow), txtWideThrow);
    ratioForm->addRow(tr(model_texts::TeleThrow), txtTeleThrow);

    m_sourcePage = new QStackedWidget(box);
    m_sourcePage->addWidget(tablePage);
    m_sourcePage->addWidget(ratioPage);
    // The two radio buttons share a parent and exclude each other, so this one signal reports a
    // change in either direction.
    connect(optFromRatio, &QRadioButton::toggled, this, [this](bool ratio) {
        m_sourcePage->setCurrentIndex(ratio ? 1 : 0);
        refresh();
    });

    // Offers two units only, so its index is not a TableUnit: 0 stands for inches and 1 for
    // centimetres, and form() and setForm() translate between them.
    cboSizeUnit = wordBox(box, TableUnitWords, 1);
    cboSizeUnit->addItem(QString::fromLatin1(TableUnitWords[static_cast<int>(TableUnit::Centimeters)]));
    txtSmallest = new QLineEdit(box);
    txtLargest = new QLineEdit(box);
    // The units apply to the tables and to the throw ratios' sample screens alike.
    auto* limits = new QHBoxLayout;
    limits->addWidget(new QLabel(tr(model_texts::DistanceUnit), box));
    limits->addWidget(cboDistanceUnit);
    limits->addWidget(new QLabel(tr(model_texts::SizeUnit), box));
    limits->addWidget(cboSizeUnit);
    limits->addWidget(new QLabel(tr(model_texts::Smallest), box));
    limits->addWidget(txtSmallest);
    limits->addWidget(new QLabel(tr(model_texts::Largest), box));
    limits->addWidget(txtLargest);
    for (QLineEdit* e : {txtSmallest, txtLargest}) e->setToolTip(tr(model_texts::LimitsTip));

    auto* layout = new QVBoxLayout(box);
    layout->addLayout(choice);
    layout->addWidget(m_sourcePage);
    layout->addLayout(limits);
    return box;
}

// Creates the page and records its fields in tables but does not add the tab; the caller does, and
// must append it to keep tabs and tables in step.
QWidget* ModelEntryWindow::buildTable() {
    const TextStore& t = m_logic.texts();
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    // The page is the parent of both controls and deletes them with itself; TableFields merely
    // points to them.
    TableFields fields{ratioBox(page), new QPlainTextEdit(page)};
    fields.rows->setFixedHeight(RowsBoxHeight);
    // The sample is written with periods and shown() turns them into the language's separator, so
    // it looks the way the user is expected to type.
    fields.rows->setPlaceholderText(qs(numberStyleOf(t).shown("60\t1.80\t2.71\n80\t2.41\t3.62")));
    form->addRow(qs(t.text(model_texts::TableAspect)), fields.aspect);
    form->addRow(fields.rows);
    // Captures the page and not its index, since indexes shift when a table is removed. While the
    // page is not a tab yet, indexOf() gives -1 and setTabText() does nothing; the title is then
    // set when the tab is added.
    connect(fields.aspect, &QComboBox::currentTextChanged, this, [this, page](const QString& ratio) {
        tabTables->setTabText(tabTables->indexOf(page), ratio);
        refresh();
    });
    connect(fields.rows, &QPlainTextEdit::textChanged, this, &ModelEntryWindow::refresh);
    tables.push_back(fields);
    // These two follow the first table. They are set again in removeTable(), where the first table
    // may be the one that goes.
    cboTableAspect = tables.front().aspect;
    txtRows = tables.front().rows;
    return page;
}

void ModelEntryWindow::addTable() {
    QWidget* page = buildTable();
    // The widest ratio no table has yet, the one a manual most likely prints next.
    for (auto ratio = std::rbegin(Ratios); ratio != std::rend(Ratios); ++ratio) {
        const QString r = QString::fromLatin1(*ratio);
        // Stops before the last element, the new table itself, which would otherwise mark its own
        // starting ratio as taken. After a single 4:3 table the second gets 16:9 and the third
        // 16:10; a fourth finds everything taken and stays at 4:3.
        const bool taken = std::any_of(tables.begin(), tables.end() - 1,
                                       [&](const TableFields& t) { return t.aspect->currentText() == r; });
        if (!taken) {
            tables.back().aspect->setCurrentText(r);
            break;
        }
    }
    tabTables->setCurrentIndex(tabTables->addTab(page, tables.back().aspect->currentText()));
    // Needed even when the ratio's signal has already refreshed: if no ratio was free nothing was
    // emitted, and the button for removing a table must still be enabled.
    refresh();
}

// Removes the table on the current tab. The last one stays, so tables.front() is valid throughout
// the dialog.
void ModelEntryWindow::removeTable() {
    if (tables.size() <= 1) return;
    const int shown = tabTables->currentIndex();
    QWidget* page = tabTables->widget(shown);
    // removeTab() takes the page out without deleting it, hence the deleteLater() below. The same
    // index is erased from tables so that both stay in step.
    tabTables->removeTab(shown);
    tables.erase(tables.begin() + shown);
    page->deleteLater();
    cboTableAspect = tables.front().aspect;
    txtRows = tables.front().rows;
    refresh();
}

QWidget* ModelEntryWindow::buildOffsets() {
    const TextStore& t = m_logic.texts();
    auto tr = [&](const OptionalText& o) { return qs(t.text(o)); };
    auto* box = new QGroupBox(tr(model_texts::Offsets), this);
    cboOffsets = new QComboBox(box);
    // The order of the items must match OffsetSource, because form() and refresh() read the index
    // as that enumeration.
    cboOffsets->addItems({tr(model_texts::NoOffset), tr(model_texts::PercentOffset), tr(model_texts::ColumnOffset)});
    txtOffset1 = new QLineEdit(box);
    txtOffset2 = new QLineEdit(box);
    // No default: a wrong guess flips the offset's sign.
    m_convention = new QButtonGroup(box);
    // Makes a picture button whose id in the group is its OffsetConvention, so checkedId() can be
    // cast back in form(). An id of -1 means that none has been chosen.
    auto picture = [&](const OptionalText& caption, bool above, OffsetConvention id) {
        auto* button = new QToolButton(box);
        button->setCheckable(true);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIcon(QIcon(sketchPixmap(conventionPicture(above))));
        button->setIconSize(QSize(static_cast<int>(ConventionPictureWidth), static_cast<int>(ConventionPictureHeight)));
        button->setText(tr(caption));
        button->setToolTip(tr(model_texts::OffsetTip));
        m_convention->addButton(button, static_cast<int>(id));
        return button;
    };
    cmdAboveEdge = picture(model_texts::AboveEdge, true, OffsetConvention::AboveBottomEdge);
    cmdBelowEdge = picture(model_texts::BelowEdge, false, OffsetConvention::FromAxis);
    auto* layout = new QHBoxLayout(box);
    layout->addWidget(cboOffsets);
    layout->addWidget(txtOffset1);
    layout->addWidget(txtOffset2);
    layout->addWidget(cmdAboveEdge);
    layout->addWidget(cmdBelowEdge);
    layout->addStretch(1);
    return box;
}

// Reads the controls as they stand, without judging them. Both the tables and the throw ratios are
// collected, whichever source is selected, so switching back and forth loses nothing.
ModelEntryForm ModelEntryWindow::form() const {
    ModelEntryForm f;
    f.name = text(txtName);
    f.panel = cboPanel->currentText().toStdString();
    f.lumens = text(txtLumens);
    f.source = optFromRatio->isChecked() ? ModelSource::ThrowRatio : ModelSource::ThrowTable;
    // Drops whatever tables a new form may start with, so that it ends up with exactly those of
    // the dialog.
    f.tables.clear();
    for (const TableFields& table : tables) {
        f.tables.push_back({table.aspect->currentText().toStdString(), table.rows->toPlainText().toStdString()});
    }
    f.distanceUnit = static_cast<TableUnit>(cboDistanceUnit->currentIndex());
    f.sizeUnit = cboSizeUnit->currentIndex() == 0 ? TableUnit::Inches : TableUnit::Centimeters;
    f.wideThrow = text(txtWideThrow);
    f.teleThrow = text(txtTeleThrow);
    f.minDiagonal = text(txtSmallest);
    f.maxDiagonal = text(txtLargest);
    f.offsets = static_cast<OffsetSource>(cboOffsets->currentIndex());
    f.offsetPercent1 = text(txtOffset1);
    f.offsetPercent2 = text(txtOffset2);
    // With no button checked the convention is left as the new form has it, so an open choice is
    // not turned into a guess.
    if (m_convention->checkedId() >= 0) f.convention = static_cast<OffsetConvention>(m_convention->checkedId());
    return f;
}

// The counterpart of form(). Many of these calls set off refresh() while the controls are still
// half filled; the call at the end shows the finished state.
void ModelEntryWindow::setForm(const ModelEntryForm& f) {
    txtName->setText(qs(f.name));
    cboPanel->setCurrentText(qs(f.panel));
    txtLumens->setText(qs(f.lumens));
    (f.source == ModelSource::ThrowRatio ? optFromRatio : optFromTable)->setChecked(true);
    // removeTable() works on the current tab, so the last one is selected each time: three tables
    // lose index 2, then index 1, and table 0 remains.
    while (tables.size() > 1) {
        tabTables->setCurrentIndex(static_cast<int>(tables.size()) - 1);
        removeTable();
    }
    // The first table already exists and is reused. The ratio that addTable() proposes for a
    // further one is overwritten by the form's own.
    for (std::size_t i = 0; i < f.tables.size(); ++i) {
        if (i > 0) addTable();
        tables[i].aspect->setCurrentText(qs(f.tables[i].aspect));
        tables[i].rows->setPlainText(qs(f.tables[i].rows));
    }
    tabTables->setCurrentIndex(0);
    cboDistanceUnit->setCurrentIndex(static_cast<int>(f.distanceUnit));
    cboSizeUnit->setCurrentIndex(f.sizeUnit == TableUnit::Centimeters ? 1 : 0);
    txtWideThrow->setText(qs(f.wideThrow));
    txtTeleThrow->setText(qs(f.teleThrow));
    txtSmallest->setText(qs(f.minDiagonal));
    txtLargest->setText(qs(f.maxDiagonal));
    cboOffsets->setCurrentIndex(static_cast<int>(f.offsets));
    txtOffset1->setText(qs(f.offsetPercent1));
    txtOffset2->setText(qs(f.offsetPercent2));
    // An exclusive group would keep its checked button, so a form without a convention could not
    // clear an earlier choice.
    m_convention->setExclusive(false);
    for (QAbstractButton* b : m_convention->buttons()) b->setChecked(false);
    m_convention->setExclusive(true);
    if (f.convention) m_convention->button(static_cast<int>(*f.convention))->setChecked(true);
    refresh();
}

// Tells whether cancelling would lose throw data. Changes to the name, the lumens, the offsets or
// a table's ratio do not count.
bool ModelEntryWindow::typedSomething() const {
    const ModelEntryForm now = form();
    const auto rowsOf = [](const ModelEntryForm& f) {
        std::vector<std::string> rows;
        for (const ModelEntryTable& t : f.tables) rows.push_back(t.rows);
        return rows;
    };
    // Blank rows do not count in a new form. An opened one compares its lists of rows, so there
    // even an added empty table is a change.
    const bool anyRows = std::any_of(now.tables.begin(), now.tables.end(),
                                     [](const ModelEntryTable& t) { return !trimBlanks(t.rows).empty(); });
    // Rows typed into a new form, or any row changed in an opened one.
    return m_edited ? rowsOf(now) != rowsOf(m_opened) || now.wideThrow != m_opened.wideThrow ||
                          now.teleThrow != m_opened.teleThrow
                    : anyRows || !trimBlanks(now.wideThrow).empty() || !trimBlanks(now.teleThrow).empty();
}

// Qt also calls this for the Escape key, so that way out asks the same question as the cancel
// button. The question appears only if there is something to lose.
void ModelEntryWindow::reject() {
    if (typedSomething() && !m_dialogs.askConfirmation(m_logic.texts().text(model_texts::DiscardQuestion))) return;
    QDialog::reject();
}

void ModelEntryWindow::refresh() {
    if (!cmdAdd) return;  // still being built
    // The two values can be typed only for offsets given in percent, while the pictures below
    // apply to every choice except none.
    const bool percent = cboOffsets->currentIndex() == static_cast<int>(OffsetSource::Percent);
    txtOffset1->setEnabled(percent);
    txtOffset2->setEnabled(percent);
    const bool offsets = cboOffsets->currentIndex() != static_cast<int>(OffsetSource::None);
    for (QToolButton* b : {cmdAboveEdge, cmdBelowEdge}) b->setEnabled(offsets);
    cmdRemoveTable->setEnabled(tables.size() > 1);
    // The form is evaluated anew after each change, with the edited model's name passed along, or
    // an empty one for a new model. A problem is shown but does not disable cmdAdd; the command
    // sent by addModel() decides.
    const ModelEntryReport report =
        evaluateModelEntry(form(), m_logic.table(), m_logic.texts(), m_edited ? m_edited->name : std::string());
    txtLine->setText(qs(report.line));
    // setText() leaves the cursor at the end, which would scroll a long line to its tail; this
    // shows its beginning.
    txtLine->setCursorPosition(0);
    lblSummary->setText(qs(report.summary));
    lblProblem->setText(qs(report.refusal()));
    showRows(report);
}

// The flag tells the model whether the rows come from tables. The columns are fitted afterwards,
// as their widths depend on the new contents.
void ModelEntryWindow::showRows(const ModelEntryReport& report) {
    m_rows->setReport(report.rows, !optFromRatio->isChecked());
    tblRows->resizeColumnsToContents();
}

// Adds the clipboard below what the shown table already holds. A missing line break is put in
// first, or the first pasted row would run on from the last one typed.
void ModelEntryWindow::pasteRows() {
    QPlainTextEdit* shown = tables[static_cast<std::size_t>(std::max(0, tabTables->currentIndex()))].rows;
    QString rows = shown->toPlainText();
    if (!rows.isEmpty() && !rows.endsWith(QLatin1Char('\n'))) rows += QLatin1Char('\n');
    // Replaces the whole text, which sets off refresh() through textChanged and also clears the
    // box's undo history.
    shown->setPlainText(rows + QApplication::clipboard()->text());
}

// An edit is sent under the name the model had when opened, because the form may carry a new one.
// If the command fails the dialog stays open with its contents; accept() does not pass through
// reject(), so success brings no question.
void ModelEntryWindow::addModel() {
    const bool done =
        m_edited ? m_logic.send(command::EditModel{m_edited->name, form()}) : m_logic.send(command::AddModel{form()});
    if (done) accept();
}

}  // namespace pdc
