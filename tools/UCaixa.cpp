/*
 * Runs one sheet of a cash book: six header fields over a grid of CashBook::CashBookRows rows by
 * six cells. Day, description, debit and credit are typed; the item number, the running balance
 * and the carried balance are filled in by the code. The cells are built when the tool is
 * activated with none present, and deleted on close or on a new sheet, so code that touches rows_
 * either runs after buildRows or checks hasRows() or a null cell. Typing marks the stored work as
 * changed through Ed1Change, and a debit or credit also recalculates every balance through
 * CashBook::cashBookBalances. StoredWork saves and loads a sheet through record(), fill() and
 * controlAt(), registered by keepWork, and sheet() turns the same record into the printed report.
 */
#include "tools/UCaixa.h"

#include "platform/Controls.h"
#include "platform/ControlEvents.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "platform/KeyFilters.h"
#include "tools/SheetCells.h"
#include "tools/ToolControls.h"
#include "tools/ToolSheetReport.h"
#include "tools/UImpCaixa.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

using namespace platform;
using StoredWork::Field;

TFormCaixa* FormCaixa = nullptr;

namespace {

// Row r's cells sit at FirstRowTop + RowStep * r, so row 2 starts at 300 + 44 = 344. A step one
// pixel more than RowHeight leaves a one-pixel gap between rows.
constexpr int FirstRowTop = 300;
constexpr int RowStep = 22;
constexpr int RowHeight = 21;
// Headings sit 14 pixels above the first row.
constexpr int HeadingTop = 286;
constexpr int HeadingInset = 4; // where a cell's text begins

// The six cells of a row, left to right.
const SheetColumn RowColumns[TFormCaixa::Columns] = {
    {15, 20, 0, Colors::yellow, {}, true, true, true, false, CellKeys::None, 11},
    {36, 20, 2, Colors::cream, {}, false, false, false, true, CellKeys::Numeric, 11},
    {57, 360, 37, Colors::cream, {}, false, false, false, true, CellKeys::Text, 11},
    {418, 95, 13, Colors::cream, Colors::red, false, false, false, true, CellKeys::Numeric, 11},
    {514, 95, 13, Colors::cream, Colors::blue, false, false, false, true, CellKeys::Numeric, 11},
    {610, 140, 0, Colors::yellow, {}, true, true, true, false, CellKeys::None, 11},
};

// Indexed by the Column enum. The constructor turns each entry into an on-screen heading label,
// and sheet() copies the same entries into the printed columns together with their weights.
const struct {
    const char* heading;
    QColor color;
    int weight; // of the printed column
} Headings[TFormCaixa::Columns] = {
    {"It.", Colors::black, 28},           {"Dia", Colors::black, 30},
    {"Descrição", Colors::black, 282},    {"Débito (R$)", Colors::red, 95},
    {"Crédito (R$)", Colors::blue, 95},   {"Saldo (R$)", Colors::black, 110},
};

// The columns a stored sheet keeps of every row.
constexpr TFormCaixa::Column StoredColumns[] = {TFormCaixa::Dia, TFormCaixa::Descricao, TFormCaixa::Debito,
                                                TFormCaixa::Credito};

// Barred from the header's text fields and the description cells; storedKind() declares its text
// fields with the same set, so typed and loaded text keep to one rule.
const QString Forbidden = QStringLiteral(":|\\/\"<>");

QString forbiddenMessage()
{
    return QStringLiteral("Caractere Não Permitido!!!\r\r|     \\     /     :     \"     <     >\r\r"
                          "Substitua por \" - \" ou \" _ \"");
}

} // namespace

// The header fields are listed in the order header_ binds them in the constructor. The single
// table has four columns (day, description, debit, credit) and CashBookRows rows. The check
// accepts a record only when its first table has exactly that many rows, and a record with no
// table gives size 0 and is refused; fill() indexes r.tables[0][i] on that basis.
const StoredWork::FileKind& TFormCaixa::storedKind()
{
    // Built once, on the first call, and shared by every caller.
    static const StoredWork::FileKind kind{
        QStringLiteral("CAX"),
        QStringLiteral("Livro Caixa"),
        {Field::text(8, 1, Forbidden), Field::text(36, 1, Forbidden), Field::item(sheetMonths()), Field::typedNumber(4),
         Field::text(71, 1, Forbidden), Field::text(65, 1, Forbidden)},
        {{{Field::typedNumber(2), Field::text(37, 1, Forbidden), Field::typedNumber(13), Field::typedNumber(13)},
          CashBook::CashBookRows}},
        [](const StoredWork::Record& r) { return r.tables.value(0).size() == CashBook::CashBookRows; }};
    return kind;
}

TFormCaixa::TFormCaixa() : SupportTool(toolFrame("FormCaixa"))
{
    using ToolControls::InputKind;
    QWidget* c = client();
    const QFont labels = Font::arial(12).bold();
    const QFont fields = Font::arial(12);
    auto textInput = [&](const char* name, QRect rect, int maxTyped) {
        QLineEdit* e = ToolControls::input(c, name, rect, maxTyped, QString(), InputKind::Text, fields);
        return e;
    };

    label(c, QStringLiteral("Label1"), {15, 78}, QStringLiteral("Nº Ficha:"), labels);
    Ed1 = textInput("Ed1", {15, 95, 80, 21}, 8);
    label(c, QStringLiteral("Label2"), {105, 78}, QStringLiteral("Nome da Obra:"), labels);
    Ed4 = textInput("Ed4", {105, 95, 290, 21}, 36);
    label(c, QStringLiteral("Label3"), {405, 78}, QStringLiteral("Mês:"), labels);
    CBox1 = ToolControls::choice(c, "CBox1", {405, 95, 110, 21}, sheetMonths(),
                                 ToolControls::ComboKeys::ListOnlyNoArrows, fields);
    // Index -1 leaves the month blank, which BtnAvancarClick treats as not yet chosen.
    CBox1->setCurrentIndex(-1);
    label(c, QStringLiteral("Label4"), {525, 78}, QStringLiteral("Ano:"), labels);
    Ed2 = ToolControls::input(c, "Ed2", {525, 95, 55, 21}, 4, QString(), InputKind::Numeric, fields);
    label(c, QStringLiteral("Label5"), {15, 126}, QStringLiteral("Endereço:"), labels);
    Ed3 = textInput("Ed3", {15, 143, 565, 21}, 71);
    label(c, QStringLiteral("Label6"), {15, 174}, QStringLiteral("Nome da Empresa:"), labels);
    Ed5 = textInput("Ed5", {15, 191, 430, 21}, 65);
    BtnNovo = button(c, QStringLiteral("BtnNovo"), {455, 189, 60, 25}, QStringLiteral("&Novo"), labels);
    setHint(BtnNovo, QStringLiteral("Clique aqui para criar uma nova ficha"));
    BtnAvancar = button(c, QStringLiteral("BtnAvancar"), {522, 189, 80, 25}, QStringLiteral("&Imprimir"), labels);
    setHint(BtnAvancar, QStringLiteral("Clique aqui para ir para a página de impressão"));

    label(c, QStringLiteral("Label7"), {380, 244}, QStringLiteral("Saldo a Transportar:"), Font::arial(19).bold());
    Edit1 = edit(c, QStringLiteral("Edit1"), {610, 243, 140, 24}, Font::arial(13).bold());
    setColors(Edit1, Colors::moneyGreen, Colors::black);
    // The carried balance is written only by BtnAtualizarClick.
    Edit1->setReadOnly(true);
    installEnterKeyAdvance(Edit1);

    // The headings: centred over the two narrow columns, in line with the cells' text over the
    // others, so that no two run together.
    for (int col = 0; col < Columns; ++col) {
        const SheetColumn& column = RowColumns[col];
        Label* heading = label(c, QStringLiteral("LbCol%1").arg(col + 1), {column.x, HeadingTop},
                               QString::fromUtf8(Headings[col].heading), labels, Headings[col].color);
        const bool narrow = col == It || col == Dia;
        // The label is created first so that its text width can be measured, and then it is moved.
        // For It (x 15, width 20), a heading 18 pixels wide lands at 15 + (20 - 18) / 2 = 16. For
        // Descricao it lands at 57 + 4 = 61.
        heading->place({narrow ? column.x + (column.width - heading->textSize().width()) / 2 : column.x + HeadingInset,
                        HeadingTop});
    }

    for (QWidget* w : {static_cast<QWidget*>(Ed1), static_cast<QWidget*>(Ed4), static_cast<QWidget*>(Ed3),
                       static_cast<QWidget*>(Ed5), static_cast<QWidget*>(Edit1)})
        installForbiddenCharGuard(w, Ed1, forbiddenMessage(), Forbidden);
    // Picking a month counts as a change to the stored work.
    onChange(CBox1, this, &TFormCaixa::Ed1Change);
    onExit(Ed5, this, &TFormCaixa::Ed5Exit);
    onClick(BtnAvancar, this, &TFormCaixa::BtnAvancarClick);

    const StoredWork::FileKind& kind = storedKind();
    // The chain pairs each control with its field in storedKind(), from field 0 (Ed1) to field 5
    // (Ed5). The header parts of record(), fill(), controlAt() and sheet() all go through this
    // declaration.
    header_.text(Ed1, kind.fields[0])
        .text(Ed4, kind.fields[1])
        .item(CBox1, kind.fields[2])
        .text(Ed2, kind.fields[3]) // the year, printed as typed
        .text(Ed3, kind.fields[4])
        .text(Ed5, kind.fields[5]);
    // The callbacks give StoredWork the kind, the current record, a loader, a clear-to-new action
    // and the control at a place in a record. ToolButton4Click serves as the clear and rebuilds
    // empty rows.
    keepWork({[] { return storedKind(); }, [this] { return record(); },
              [this](const StoredWork::Record& r) { fill(r); }, [this] { ToolButton4Click(); },
              [this](const StoredWork::Place& p) { return controlAt(p); }});
    onClick(BtnNovo, storedWork(), &StoredWorkController::Novo); // as the tool bar's "Novo"
}

TFormCaixa::~TFormCaixa() = default;

// Creates the cells row by row and numbers their names from AEdD1 in that order, so row r, column
// c is named AEdD(6r + c + 1); row 1, column 2 is AEdD9. The item numbers are written here, before
// buildRows connects any change handler, so building the rows marks nothing changed.
void TFormCaixa::CriaTabela()
{
    int number = 1;
    for (int row = 0; row < CashBook::CashBookRows; ++row) {
        const int top = FirstRowTop + RowStep * row;
        for (int col = 0; col < Columns; ++col) {
            QLineEdit* cell = sheetCell(client(), QStringLiteral("AEdD%1").arg(number++), top, RowHeight,
                                        RowColumns[col]);
            rows_[row][col] = cell;
            if (col == Descricao)
                installForbiddenCharGuard(cell, Ed1, forbiddenMessage(), Forbidden);
        }
        rows_[row][It]->setText(QString::number(row + 1));
    }
    updateScrollRange();
}

// The rows as the sheet uses them: amounts recalculate; the stored work follows every cell.
void TFormCaixa::buildRows()
{
    // CriaTabela must run first, because the loop below connects the cells it stores in rows_.
    CriaTabela();
    for (const auto& row : rows_)
        for (int col = 0; col < Columns; ++col) {
            // Debit and credit cells recalculate. Every other cell, the item and balance cells
            // included, only marks the work changed.
            if (col == Debito || col == Credito)
                onChange(row[col], this, &TFormCaixa::EdvChange);
            else
                onChange(row[col], this, &TFormCaixa::Ed1Change);
        }
}

// Each pointer is nulled after the delete, so hasRows() reports false and record() stores empty
// text. Of the header, only the address, the company and the carried balance are cleared.
void TFormCaixa::DestruirTabela()
{
    Ed3->clear();
    Ed5->clear();
    Edit1->clear();
    for (auto& row : rows_)
        for (QLineEdit*& cell : row) {
            delete cell;
            cell = nullptr;
        }
    updateScrollRange();
}

void TFormCaixa::ToolActivate()
{
    // Rows are built on the first activation and again after FormClose or DestruirTabela has
    // deleted them.
    if (!hasRows())
        buildRows();
}

void TFormCaixa::Ed1Change()
{
    // Does nothing while no stored work controller is present.
    if (storedWork())
        storedWork()->changed();
}

void TFormCaixa::EdvChange()
{
    // The change is recorded before the balances are worked out again.
    Ed1Change();
    BtnAtualizarClick();
}

void TFormCaixa::BtnAtualizarClick()
{
    // Reads every cell without a null check. Its callers, EdvChange and fill, only run once
    // buildRows has made the cells.
    QStringList debits, credits;
    for (const auto& row : rows_) {
        // The "0" of an empty amount is no new change: one recalculation for the user's one.
        for (int col : {Debito, Credito})
            if (row[col]->text().isEmpty()) {
                const QSignalBlocker hold(row[col]);
                row[col]->setText(QStringLiteral("0"));
            }
        debits << row[Debito]->text();
        credits << row[Credito]->text();
    }
    // The two columns go in as text, and a balance for each row plus the carried balance come
    // back.
    const CashBook::CashBookBalances b = CashBook::cashBookBalances(debits, credits);
    for (int i = 0; i < CashBook::CashBookRows; ++i)
        rows_[i][Saldo]->setText(b.balances[i]);
    Edit1->setText(b.carried);
}

void TFormCaixa::Ed5Exit()
{
    // Leaving the company name moves focus to the first row's day cell, when the rows exist.
    if (hasRows())
        rows_[0][Dia]->setFocus(Qt::OtherFocusReason);
}

void TFormCaixa::BtnAvancarClick()
{
    // The month and the year are both required. A missing one is reported through fail on its own
    // control, before the report is handed to FormImpCaixa.
    if (CBox1->currentText().isEmpty())
        fail(CBox1, ToolControls::requiredMessage());
    if (Ed2->text().isEmpty())
        fail(Ed2, ToolControls::requiredMessage());
    FormImpCaixa->setReport(toolSheetReport(sheet()));
    FormImpCaixa->showModal();
}

void TFormCaixa::ToolButton4Click()
{
    // A new sheet: every cell is deleted and rebuilt empty with fresh item numbers, and then focus
    // goes to the sheet number.
    DestruirTabela();
    buildRows();
    Ed1->setFocus(Qt::OtherFocusReason);
}

void TFormCaixa::FormClose()
{
    // StoredWork is told first, while the cells still hold the sheet. The rows are then deleted,
    // and they are rebuilt on the next activation.
    storedWork()->closing();
    DestruirTabela();
}

StoredWork::Record TFormCaixa::record() const
{
    StoredWork::Record r = header_.record();
    QList<QStringList> table;
    // With no cells, each value is stored as empty text. The table still has CashBookRows rows of
    // four, so it passes storedKind()'s check.
    for (const auto& row : rows_) {
        QStringList cells;
        for (Column col : StoredColumns)
            cells << (row[col] ? StoredFields::textOf(row[col]) : QString());
        table << cells;
    }
    r.tables = {table};
    return r;
}

void TFormCaixa::fill(const StoredWork::Record& r)
{
    header_.fill(r);
    if (!hasRows())
        buildRows();
    bool amounts = false;
    for (int i = 0; i < CashBook::CashBookRows; ++i) {
        // The unchecked indexing relies on storedKind()'s row count check and on each stored row
        // holding the four declared columns.
        const QStringList& cells = r.tables[0][i];
        for (int k = 0; k < 4; ++k) {
            QLineEdit* cell = rows_[i][StoredColumns[k]];
            // Blocking each cell keeps loading from marking the work changed and from
            // recalculating once per amount.
            const QSignalBlocker hold(cell);
            StoredFields::setTextOf(cell, cells[k]);
            // k values 2 and 3 are the debit and credit (StoredColumns[2] and [3]); any non-empty
            // one asks for a recalculation.
            amounts = amounts || ((k == 2 || k == 3) && !cells[k].isEmpty());
        }
        rows_[i][Saldo]->clear();
    }
    // Old balances are cleared first, so a sheet with no amounts loads with empty balances rather
    // than a column of zeros.
    Edit1->clear();
    // The balances are worked out anew from the amounts, once.
    if (amounts)
        guard([this] { BtnAtualizarClick(); });
}

QWidget* TFormCaixa::controlAt(const StoredWork::Place& place) const
{
    // A field index of zero or more names a header control. Otherwise the row and column pick a
    // cell, with the column counted among the four stored ones: row 4, column 2 gives
    // rows_[4][Debito]. Anything out of range gives nullptr, and so does any cell while the rows
    // are absent.
    if (place.field >= 0)
        return header_.controlAt(place);
    if (place.row >= 0 && place.row < CashBook::CashBookRows && place.column >= 0 && place.column < 4)
        return rows_[place.row][StoredColumns[place.column]];
    return nullptr;
}

ToolSheet TFormCaixa::sheet() const
{
    // Printed from the record; the balances, which a sheet does not keep, as worked out on screen.
    const StoredWork::Record r = record();
    // Header values are printed as header_ formats them from the record, not read from the
    // controls.
    const auto value = [&](const QWidget* input) { return header_.printed(r, input); };
    ToolSheet s;
    s.title = QStringLiteral("Livro Caixa");
    s.header = {{{QStringLiteral("Nº Ficha:"), value(Ed1)},
                 {QStringLiteral("Mês:"), value(CBox1)},
                 {QStringLiteral("Ano:"), value(Ed2)}},
                {{QStringLiteral("Nome da Obra:"), value(Ed4)}},
                {{QStringLiteral("Endereço:"), value(Ed3)}},
                {{QStringLiteral("Nome da Empresa:"), value(Ed5)}}};
    for (int col = 0; col < Columns; ++col) {
        ToolSheetColumn column;
        column.heading = QString::fromUtf8(Headings[col].heading);
        column.weight = Headings[col].weight;
        column.headingColor = Headings[col].color;
        // The description is left-aligned, the item and day are centred, and the three amount
        // columns are right-aligned.
        column.align = col == Descricao ? Qt::AlignLeft : (col == It || col == Dia ? Qt::AlignHCenter : Qt::AlignRight);
        s.columns << column;
    }
    // printedCashBookRows receives rows laid out by this enum. The build stops if the enum's
    // count, debit or balance position disagrees with CashBook's numbering.
    static_assert(int(Columns) == int(CashBook::CashColumns) && int(Debito) == int(CashBook::CashDebit) && int(Saldo) == int(CashBook::CashBalance));
    QList<QStringList> shown;
    for (int i = 0; i < CashBook::CashBookRows; ++i) {
        // Each printed row holds the item number, the four stored cells, then the on-screen
        // balance: six cells in Column order.
        QStringList cells{QString::number(i + 1)};
        cells << r.tables[0][i];
        cells << (rows_[i][Saldo] ? rows_[i][Saldo]->text() : QString());
        shown << cells;
    }
    s.rows = CashBook::printedCashBookRows(shown);
    // The carried balance comes from the screen, like the row balances.
    s.closing << QStringLiteral("Saldo a Transportar: ") + Edit1->text();
    return s;
}
