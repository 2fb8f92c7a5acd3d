/*
 * Builds and runs the hours timesheet, which has two states. Without a table, only the header can
 * be filled and "Avançar" checks the day range. With a table of one row per day, "Calcular" hands
 * each row's eight typed times to Timesheet and writes the day's time and the running total back.
 * The header binds through header_ to storedKind's fields, and the rows become the record's single
 * table, so record, fill and controlAt all index cells by the same layout: nine inputs then four
 * results per row. Printing recalculates, builds a ToolSheet from the record and passes it to
 * FormImpRelHoras.
 */
#include "tools/UHoras.h"

#include "calc/Numbers.h"
#include "calc/Timesheet.h"
#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "tools/SheetCells.h"
#include "tools/ToolControls.h"
#include "tools/ToolSheetReport.h"
#include "tools/UImpHoras.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

using namespace platform;
using StoredWork::Field;

TFormHoras* FormHoras = nullptr;

namespace {

// Row i's cells sit at y = 210 + 22·i. Cells are 21 px high, which leaves a 1 px gap between rows,
// and the 31st row (i = 30) starts at 870.
constexpr int FirstRowTop = 210;
constexpr int RowStep = 22;
constexpr int CellHeight = 21;
// Column x positions step by exactly this width (71, 126, 181 …), so the cells of a row abut, and
// each group heading spans two of them.
constexpr int CellWidth = 55;

SheetColumn timeColumn(int x)
{
    return {x, CellWidth, 2, Colors::face, {}, true, false, false, true, CellKeys::Numeric, 11};
}

// The nine input cells of a row, then its four result cells.
const SheetColumn InputColumns[TFormHoras::InputCells] = {
    {16, CellWidth, 0, Colors::cream, {}, true, true, false, false, CellKeys::Numeric, 13},
    timeColumn(71),  timeColumn(126), timeColumn(181), timeColumn(236),
    timeColumn(291), timeColumn(346), timeColumn(401), timeColumn(456),
};
// Result x values continue the 55 px step, so the first result cell at 511 abuts the last input
// cell at 456.
const SheetColumn ResultColumns[TFormHoras::ResultCells] = {
    {511, CellWidth, 0, Colors::yellow, {}, true, true, false, true, CellKeys::Numeric, 11},
    {566, CellWidth, 0, Colors::yellow, {}, true, true, false, true, CellKeys::Numeric, 11},
    {621, CellWidth, 0, Colors::moneyGreen, {}, true, false, false, true, CellKeys::Numeric, 11},
    {676, CellWidth, 0, Colors::moneyGreen, {}, true, false, false, true, CellKeys::Numeric, 11},
};

// The column groups over the cells: caption, colour, first cell's x.
const struct {
    const char* caption;
    QColor color;
    // x is the hours cell under the group, and the minutes cell is at x + CellWidth.
    int x;
} Groups[] = {
    {"Entrada 1º Turno", Colors::aqua, 71},       {"  Saída 1º Turno", Colors::skyBlue, 181},
    {"Chegada 2º Turno", Colors::aqua, 291},      {"  Saída 2º Turno", Colors::skyBlue, 401},
    {"    Total no Dia", Colors::yellow, 511},    {" Total Acumulado", Colors::moneyGreen, 621},
};

// Shown as Lb1 beside the buttons, and only while the table exists.
const QString Note = QStringLiteral("* Atenção: Início do Dia = 0:00 hs e Fim do Dia = 24:00 hs");
// The same on paper, with the hour's symbol.
const QString PrintedNote = QStringLiteral("* Atenção: Início do Dia = 0:00 h e Fim do Dia = 24:00 h");

// The input cell a failed row check names.
int cellOf(Timesheet::TimeCell cell)
{
    // Maps to the hours cell of the time named, following the order of Groups: 1 is the first
    // shift's entry, 3 the first shift's exit and 7 the second shift's exit.
    switch (cell) {
    case Timesheet::TimeCell::Entry: return 1;
    case Timesheet::TimeCell::LunchExit: return 3;
    case Timesheet::TimeCell::Exit: return 7;
    }
    // Reached only for a value outside the three listed, which falls back to the first time cell.
    return 1;
}

// A stored table fits its header: days 1 to 31, first to last, one row a day, each numbered
// with its day.
bool tableFitsPeriod(const StoredWork::Record& r)
{
    // value(0) gives an empty table when the record holds none, so a sheet saved without a table
    // passes.
    const StoredWork::Table& table = r.tables.value(0);
    if (table.isEmpty())
        return true;
    bool firstOk = false, lastOk = false;
    // fields[2] and fields[3] are "Do dia" and "Até dia", in the order the constructor binds
    // header_.
    const int first = r.fields[2].toInt(&firstOk);
    const int last = r.fields[3].toInt(&lastOk);
    // For example, first 5 and last 7 require exactly three rows, which the loop below checks are
    // numbered "5", "6" and "7". A non-numeric day, a reversed range or a day past 31 refuses the
    // record.
    if (!(firstOk && lastOk && first >= 1 && last <= 31 && first <= last && table.size() == last - first + 1))
        return false;
    for (int i = 0; i < table.size(); ++i)
        if (table[i][0] != QString::number(first + i))
            return false;
    return true;
}

} // namespace

const StoredWork::FileKind& TFormHoras::storedKind()
{
    // Built once, on the first call. The six header fields match the header inputs in order and
    // width (5 and 58 characters, two 2-digit days, a month, a 4-digit year), so a change to one
    // needs the other.
    static const StoredWork::FileKind kind{
        QStringLiteral("HOR"),
        QStringLiteral("Cálculo de Horas"),
        {Field::text(5), Field::text(58), Field::typedNumber(2), Field::typedNumber(2), Field::item(sheetMonths()),
         Field::typedNumber(4)},
        // The day as the sheet numbers its rows (checked with the period), eight times as typed
        // ("0" where "Calcular" found none), then the four results as worked out.
        {{{Field::typedNumber(2), Field::typedNumber(2), Field::typedNumber(2), Field::typedNumber(2),
           Field::typedNumber(2), Field::typedNumber(2), Field::typedNumber(2), Field::typedNumber(2),
           Field::typedNumber(2), Field::number(), Field::number(), Field::number(), Field::number()},
          MaxRows}},
        tableFitsPeriod};
    return kind;
}

TFormHoras::TFormHoras() : SupportTool(toolFrame("FormHoras"))
{
    using ToolControls::InputKind;
    // The title band's own lettering.
    if (auto* title = titlePanel()->findChild<Label*>()) {
        // Centres the title in the band: x = (band width − text width) / 2, and likewise
        // vertically within TitleHeight.
        title->setFont(Font::arial(21).bold());
        setColors(title, Colors::navy, Colors::white);
        title->place({(titlePanel()->width() - title->textSize().width()) / 2,
                      (TitleHeight - title->textSize().height()) / 2});
    }
    // "Imprimir" is in use from the start.
    toolButton(ToolRole::Imprimir)->setEnabled(true);

    QWidget* c = client();
    const QFont labels = Font::arial(13).bold();
    struct HeaderField {
        QLineEdit** edit;
        const char* name;
        const char* caption;
        int x, width, maxTyped;
        InputKind kind;
    };
    const HeaderField before[] = {{&Edd1, "Edd1", "Nº:", 16, 50, 5, InputKind::Text},
                                  {&Edd2, "Edd2", "Nome:", 74, 330, 58, InputKind::Text},
                                  {&Edd3, "Edd3", "Do dia:", 412, 50, 2, InputKind::Numeric},
                                  {&Edd4, "Edd4", "Até dia:", 470, 55, 2, InputKind::Numeric}};
    int n = 1;
    for (const HeaderField& h : before) {
        // The labels here are named Label1 to Label4, so the month and year labels continue as
        // Label5 and Label6.
        label(c, QStringLiteral("Label%1").arg(n++), {h.x, 78}, QString::fromUtf8(h.caption), labels);
        *h.edit = ToolControls::input(c, h.name, {h.x, 96, h.width, 21}, h.maxTyped, QString(), h.kind);
    }
    label(c, QStringLiteral("Label5"), {533, 78}, QStringLiteral("Mês:"), labels);
    CBox1 = ToolControls::choice(c, "CBox1", {533, 96, 105, 21}, sheetMonths());
    // An index of -1 leaves no month selected until the user picks one.
    CBox1->setCurrentIndex(-1);
    label(c, QStringLiteral("Label6"), {646, 78}, QStringLiteral("Ano:"), labels);
    Edd5 = ToolControls::input(c, "Edd5", {646, 96, 50, 21}, 4);

    // "Calcular" on the left, "Avançar" on the right and first in tab order.
    Panel2 = panel(c, QStringLiteral("Panel2"), {16, 126, 190, 35}, Colors::navy, Bevel::Raised);
    BtnAvancar = button(Panel2, QStringLiteral("BtnAvancar"), {99, 5, 85, 25}, QStringLiteral("Avançar"),
                        Font::arial(12).bold());
    setHint(BtnAvancar, QStringLiteral("Clique aqui para abrir os campos de preenchimento"));
    BtnCalcular = button(Panel2, QStringLiteral("BtnCalcular"), {6, 5, 85, 25}, QStringLiteral("Calcular"),
                         Font::arial(12).bold());
    setHint(BtnCalcular, QStringLiteral("Clique aqui para calcular"));
    Lb1 = label(c, QStringLiteral("Lb1"), {222, 136}, Note, labels, Colors::maroon);

    // The column headings: the day over both lines, each group over its hours and minutes.
    auto heading = [&](QRect rect, const QString& text, const QColor& color, int px) {
        // Names follow the heading count: Ed1 for the day, then three per group, so the six groups
        // end at Ed19.
        QLineEdit* e = edit(c, QStringLiteral("Ed%1").arg(headings.size() + 1), rect, Font::arial(px).bold());
        e->setText(text);
        e->setReadOnly(true);
        setColors(e, color, Colors::black);
        // Headings are read-only and skipped by Tab, so focus moves only through the inputs.
        setTabStop(e, false);
        headings << e;
    };
    heading({16, 166, CellWidth, 43}, QStringLiteral(" Dia"), Colors::cream, 12);
    for (const auto& g : Groups) {
        heading({g.x, 166, 2 * CellWidth, 21}, QString::fromUtf8(g.caption), g.color, 11);
        heading({g.x, 188, CellWidth, 21}, QStringLiteral("  Horas"), g.color, 11);
        heading({g.x + CellWidth, 188, CellWidth, 21}, QStringLiteral("Minutos"), g.color, 11);
    }

    onClick(BtnAvancar, this, &TFormHoras::BtnAvancarClick);
    onClick(BtnCalcular, this, &TFormHoras::BtnCalcularClick);

    // Starts in the no-table state, with the headings and note hidden until "Avançar" builds rows.
    showWithoutTable();
    // The days and the year are printed as typed.
    const StoredWork::FileKind& kind = storedKind();
    header_.text(Edd1, kind.fields[0])
        .text(Edd2, kind.fields[1])
        .text(Edd3, kind.fields[2])
        .text(Edd4, kind.fields[3])
        .item(CBox1, kind.fields[4])
        .text(Edd5, kind.fields[5]);
    // Gives the stored-work machinery five callbacks: the kind, the record to save, the filler for
    // a loaded record, the reset for "new" and the lookup that maps a stored place back to a
    // widget.
    keepWork({[] { return storedKind(); }, [this] { return record(); },
              [this](const StoredWork::Record& r) { fill(r); }, [this] { BtnNovoClick(); },
              [this](const StoredWork::Place& p) { return controlAt(p); }});
}

TFormHoras::~TFormHoras() = default;

void TFormHoras::showWithoutTable()
{
    // Without rows, "Calcular" has nothing to work on, and the day range stays editable for
    // "Avançar".
    BtnCalcular->setEnabled(false);
    BtnAvancar->setEnabled(true);
    Edd3->setEnabled(true);
    Edd4->setEnabled(true);
    for (QLineEdit* h : headings)
        h->hide();
    Lb1->hide();
}

void TFormHoras::showWithTable()
{
    BtnCalcular->setEnabled(true);
    BtnAvancar->setEnabled(false);
    // The day range is locked while rows exist. This keeps the rows numbered for the period that
    // built them, which is the match tableFitsPeriod checks on stored sheets.
    Edd3->setEnabled(false);
    Edd4->setEnabled(false);
    for (QLineEdit* h : headings)
        h->show();
    Lb1->show();
}

void TFormHoras::ToolActivate()
{
    Edd1->setFocus(Qt::OtherFocusReason);
}

void TFormHoras::Edd1Change()
{
    // Every table cell's change lands here. The stored work, when one is attached, is told that
    // the sheet changed.
    if (storedWork())
        storedWork()->changed();
}

void TFormHoras::CriaTabela(int rows)
{
    // Every input cell of every row first, then the result cells: the tab order.
    int name = 1;
    // All input rows are created before any result row, so Tab runs through every typed cell
    // first. Names keep counting across rows: the second row's day cell is Edh210 and its first
    // result is Edh35.
    for (int i = 0; i < rows; ++i) {
        QList<QLineEdit*> cells;
        for (const SheetColumn& col : InputColumns) {
            QLineEdit* cell = sheetCell(client(), QStringLiteral("Edh2%1").arg(name++), FirstRowTop + RowStep * i,
                                        CellHeight, col);
            onChange(cell, this, &TFormHoras::Edd1Change);
            cells << cell;
        }
        inputs_ << cells;
    }
    name = 1;
    for (int i = 0; i < rows; ++i) {
        QList<QLineEdit*> cells;
        for (const SheetColumn& col : ResultColumns) {
            QLineEdit* cell = sheetCell(client(), QStringLiteral("Edh3%1").arg(name++), FirstRowTop + RowStep * i,
                                        CellHeight, col);
            onChange(cell, this, &TFormHoras::Edd1Change);
            cells << cell;
        }
        results_ << cells;
    }
    // The client's scroll range is refreshed because the table's height has changed.
    updateScrollRange();
}

void TFormHoras::DestruirTabela()
{
    // Deleting the cell widgets and then emptying both lists brings rowCount() back to 0, the
    // state other methods test through inputs_.isEmpty().
    for (const auto& row : inputs_)
        qDeleteAll(row);
    for (const auto& row : results_)
        qDeleteAll(row);
    inputs_.clear();
    results_.clear();
    updateScrollRange();
}

void TFormHoras::BtnAvancarClick()
{
    // checkPeriod returns either a Period or a failure naming the field to blame. On failure,
    // fail() receives that day field and the message.
    const auto checked = Timesheet::checkPeriod(Edd3->text(), Edd4->text());
    if (const auto* failure = std::get_if<Timesheet::PeriodFailure>(&checked))
        fail(failure->field == Timesheet::PeriodField::First ? Edd3 : Edd4, failure->message);
    const auto period = std::get<Timesheet::Period>(checked);
    CriaTabela(period.days());
    for (int i = 0; i < period.days(); ++i)
        inputs_[i][0]->setText(QString::number(period.first + i));
    // Focus lands on the first row's entry hours, the first cell to type.
    inputs_[0][1]->setFocus(Qt::OtherFocusReason);
    showWithTable();
}

void TFormHoras::BtnCalcularClick()
{
    // Without rows there is nothing to compute.
    if (inputs_.isEmpty())
        return;
    const QString zero = QStringLiteral("0");
    // Empty cells, inputs and results alike, become "0" before computing, so the stored table
    // holds "0" where nothing was typed or found.
    for (const auto& row : inputs_)
        for (QLineEdit* cell : row)
            if (cell->text().isEmpty())
                cell->setText(zero);
    for (const auto& row : results_)
        for (QLineEdit* cell : row)
            if (cell->text().isEmpty())
                cell->setText(zero);

    std::vector<Timesheet::DayTimes> days;
    for (const auto& row : inputs_) {
        Calc::StrToInt(row[0]->text());
        Timesheet::DayTimes t{};
        // Cells 1 to 8 feed the eight times in heading order: the first shift's entry and exit,
        // then the second shift's arrival and exit, each as hours then minutes.
        for (int k = 0; k < 8; ++k)
            t[k] = Calc::StrToInt(row[k + 1]->text());
        days.push_back(t);
    }
    for (const auto& row : results_)
        for (const QLineEdit* cell : row)
            Calc::StrToFloat(cell->text());

    const Calc::Outcome outcome = Timesheet::calculate(days);
    // Rows below rowsWithResults show their results. Later rows get a default RowResult, which
    // overwrites whatever they showed before.
    for (int i = 0; i < rowCount(); ++i) {
        const bool shown = i < Timesheet::rowsWithResults(outcome);
        const Timesheet::RowResult r = shown ? Timesheet::shownRow(outcome, i) : Timesheet::RowResult{};
        results_[i][0]->setText(r.dayHours);
        results_[i][1]->setText(r.dayMinutes);
        results_[i][2]->setText(r.totalHours);
        results_[i][3]->setText(r.totalMinutes);
    }
    // Results are written first, so a refusal still leaves the earlier rows filled. The cell to
    // blame is then found from focusInput, by its row and by cellOf.
    if (outcome.refused())
        fail(inputs_[Timesheet::rowOfInput(outcome.focusInput)][cellOf(Timesheet::cellOfInput(outcome.focusInput))],
             outcome.refusal);
}

void TFormHoras::BtnNovoClick()
{
    // Only the table is removed here; the header keeps its text.
    if (!inputs_.isEmpty())
        DestruirTabela();
    showWithoutTable();
    Edd1->setFocus(Qt::OtherFocusReason);
}

void TFormHoras::BtnProximaClick()
{
    // Recalculated first, so the printed results match the current times.
    BtnCalcularClick();
    FormImpRelHoras->setReport(toolSheetReport(sheet()));
    FormImpRelHoras->showModal();
}

void TFormHoras::FormClose()
{
    // The stored work is told of the closing before anything is cleared.
    storedWork()->closing();
    // With a table, only the table is removed. Without one, the header inputs are emptied and the
    // month is unset.
    if (!inputs_.isEmpty()) {
        BtnNovoClick();
    } else {
        showWithoutTable();
        for (QLineEdit* e : {Edd1, Edd2, Edd3, Edd4, Edd5})
            e->clear();
        CBox1->setCurrentIndex(-1);
    }
}

StoredWork::Record TFormHoras::record() const
{
    // Each table row is the 9 input texts followed by the 4 results, 13 cells in all, the row
    // layout storedKind declares.
    StoredWork::Record r = header_.record();
    QList<QStringList> table;
    for (int i = 0; i < rowCount(); ++i) {
        QStringList cells;
        for (QLineEdit* cell : inputs_[i] + results_[i])
            cells << StoredFields::textOf(cell);
        table << cells;
    }
    r.tables = {table};
    return r;
}

void TFormHoras::fill(const StoredWork::Record& r)
{
    // Any current table is destroyed first, so a loaded sheet never adds rows to an old one.
    if (!inputs_.isEmpty())
        DestruirTabela();
    header_.fill(r);
    const StoredWork::Table& table = r.tables[0];
    if (table.isEmpty()) {
        showWithoutTable();
        return;
    }
    // Rows are rebuilt to the stored count. Inputs are filled from indices 0 to 8 of each stored
    // row and results from 9 to 12.
    CriaTabela(static_cast<int>(table.size()));
    for (int i = 0; i < rowCount(); ++i) {
        for (int k = 0; k < InputCells; ++k)
            StoredFields::setTextOf(inputs_[i][k], table[i][k]);
        for (int k = 0; k < ResultCells; ++k)
            StoredFields::setTextOf(results_[i][k], table[i][InputCells + k]);
    }
    showWithTable();
}

QWidget* TFormHoras::controlAt(const StoredWork::Place& place) const
{
    // A place with a field index belongs to the header. Otherwise row and column address the
    // table, with columns 0 to 8 in the inputs and 9 to 12 in the results.
    if (place.field >= 0)
        return header_.controlAt(place);
    if (place.row < 0 || place.row >= rowCount())
        return nullptr;
    // QList::value returns nullptr for a column out of range, including a negative one, so an
    // unknown column yields no widget.
    return place.column < InputCells ? inputs_[place.row].value(place.column)
                                     : results_[place.row].value(place.column - InputCells);
}

ToolSheet TFormHoras::sheet() const
{
    // Printed from the record.
    const StoredWork::Record r = record();
    // Header values print as they are stored in the record, with the days and year as typed.
    const auto value = [&](const QWidget* input) { return header_.printed(r, input); };
    ToolSheet s;
    s.title = QStringLiteral("Cálculo de Horas");
    s.header = {{{QStringLiteral("Nº:"), value(Edd1)}, {QStringLiteral("Nome:"), value(Edd2)}},
                {{QStringLiteral("Do dia:"), value(Edd3)},
                 {QStringLiteral("Até dia:"), value(Edd4)},
                 {QStringLiteral("Mês:"), value(CBox1)},
                 {QStringLiteral("Ano:"), value(Edd5)}}};
    ToolSheetColumn day;
    day.heading = QStringLiteral("Dia");
    day.align = Qt::AlignHCenter;
    // A weight of 0.7 makes the day column narrower than the twelve time columns, which keep the
    // default.
    day.weight = 0.7;
    s.columns << day;
    for (const auto& g : Groups)
        for (const char* part : {"Horas", "Minutos"}) {
            ToolSheetColumn col;
            col.heading = QString::fromLatin1(part);
            // Trimming drops the leading spaces that line up some captions on screen.
            col.group = QString::fromUtf8(g.caption).trimmed();
            col.align = Qt::AlignHCenter;
            s.columns << col;
        }
    // After the day, hours and minutes take turns: typed or worked out, each in one form.
    for (const QStringList& row : r.tables[0]) {
        QStringList cells{row[0]};
        for (const QString& time : row.mid(1))
            cells << (cells.size() % 2 ? Timesheet::printedHours(time) : Timesheet::printedMinutes(time));
        s.rows << cells;
    }
    s.closing << PrintedNote;
    s.closingAlign = Qt::AlignLeft;
    return s;
}
