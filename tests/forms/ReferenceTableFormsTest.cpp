// "Tabelas de Apoio", urban, rural and of the involutive method: titles, headings and row labels
// as laid out, every value cell empty, read-only grids out of the focus, the wheel moving the
// whole form.
#include "comparison/UTabImovR1.h"
#include "comparison/UTabImoveis.h"
#include "involutive/UTabGleba.h"
#include "tests/support/FormTest.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTableWidget>
#include <QWheelEvent>

#include <map>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

using ReferenceTableForms = FormTest;

// Returns n spaces; the forms place their titles and headings with leading blanks, so expected
// texts are built as blanks(n) plus the words.
QString blanks(int n)
{
    return QString(n, u' ');
}

// Takes column before row, the reverse of QTableWidget::item, so cellText(g, 0, 9) reads row 9 of
// the first column; a cell that was never created reads as an empty string.
std::string cellText(QTableWidget* grid, int column, int row)
{
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text().toStdString() : std::string();
}

// Counts the cells holding any text, untrimmed, so a cell of blanks alone counts as written and a
// never-created cell does not.
int writtenCells(QTableWidget* grid)
{
    int count = 0;
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            count += cellText(grid, c, r).empty() ? 0 : 1;
    return count;
}

// Every cell of every grid, for comparing two showings.
std::map<std::string, std::string> snapshot(QWidget* form)
{
    // Keys are the grid's object name, a space and "column,row", so comparing two maps compares
    // every grid cell by cell.
    std::map<std::string, std::string> cells;
    for (QTableWidget* g : form->findChildren<QTableWidget*>())
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < g->columnCount(); ++c)
                cells[g->objectName().toStdString() + " " + std::to_string(c) + "," + std::to_string(r)] =
                    cellText(g, c, r);
    return cells;
}

// Every grid on the form must be disabled and out of the focus chain; then one wheel notch on the
// named grid must move the whole form from 0 to 30.
void expectReadOnlyAndWheelScrolls(platform::Form& form, const char* gridName)
{
    for (QTableWidget* g : form.findChildren<QTableWidget*>()) {
        EXPECT_FALSE(g->isEnabled()) << g->objectName().toStdString();
        EXPECT_EQ(g->focusPolicy(), Qt::NoFocus) << g->objectName().toStdString();
    }
    auto* grid = find<QTableWidget>(&form, QString::fromLatin1(gridName));
    // Starting from 0 makes 30 an absolute position, whatever an earlier check left.
    form.setScrollPosition(0);
    // An angle delta of (0, -120) is one standard notch toward the user, a scroll down; the empty
    // pixel delta leaves only the angle. The point (20, 20) is local to the viewport and is also
    // mapped to global coordinates.
    QWheelEvent down(QPointF(20, 20), grid->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid->viewport(), &down);
    EXPECT_EQ(form.scrollPosition(), 30);
}

// The form is shown modally twice. The first handler checks labels and records a snapshot, and the
// second requires every cell to match it exactly.
TEST_F(ReferenceTableForms, UrbanTablesShowTheirLabelsAndNoValue)
{
    TFormTabImov form;
    std::map<std::string, std::string> first;
    host.onModal<TFormTabImov>([&](TFormTabImov& f) {
        EXPECT_EQ(f.caption(), QStringLiteral("Quintor 6.0 - Avaliação de Imóveis"));
        EXPECT_EQ(textOf(&f, QStringLiteral("Edit10")), blanks(30) + QStringLiteral("Área Equivalente"));
        EXPECT_EQ(textOf(&f, QStringLiteral("Edit6")),
                  blanks(11) + QStringLiteral("Paradigma = Terreno Firme e Seco = Fator = 1,00"));
        EXPECT_EQ(textOf(&f, QStringLiteral("Edit2")), blanks(72) + QStringLiteral("Tabela de Valores / m2"));

        auto* ae = find<QTableWidget>(&f, QStringLiteral("StgAe"));
        // Column 0, row 1: the heading keeps its 13 leading blanks.
        EXPECT_EQ(cellText(ae, 0, 1), (blanks(13) + QStringLiteral("Tipo de Área")).toStdString());
        EXPECT_EQ(cellText(ae, 0, 9), "Garagem");
        auto* top = find<QTableWidget>(&f, QStringLiteral("StgTop"));
        EXPECT_EQ(cellText(top, 1, 3), " Entre 5% até 10%");
        EXPECT_EQ(cellText(top, 0, 10), "d) Acima do Nível");
        EXPECT_EQ(cellText(find<QTableWidget>(&f, QStringLiteral("StgUtil")), 0, 14), "Oficinas Mecânicas");
        EXPECT_EQ(cellText(find<QTableWidget>(&f, QStringLiteral("StgServid")), 0, 10),
                  "Seccionamento do Imóvel (Cortes)");

        // Only the headings and row labels are written: no value is shown anywhere.
        const std::map<std::string, int> labels{{"StgAe", 10},  {"StgPub", 12},  {"StgSolo", 5},   {"StgUtil", 17},
                                                {"StgTop", 14}, {"StgSind", 11}, {"StgServid", 11}};
        // Each count covers headings and row labels only, so any value written into a grid raises
        // the count and fails.
        for (const auto& [name, count] : labels)
            EXPECT_EQ(writtenCells(find<QTableWidget>(&f, QString::fromStdString(name))), count) << name;
        // In StgTop, column 1 holds the slope labels and column 2, rows 2 to 11, is the value
        // column, which stays empty.
        for (int r = 2; r < 12; ++r)
            EXPECT_EQ(cellText(top, 2, r), "") << "StgTop value row " << r;
        // The captions stand alone: nothing follows "Obs:" or "Autor:".
        const std::map<std::string, std::string> captions{
            {"Panel2Obs", "Obs:"}, {"Panel2Autor", "Autor:"}, {"Panel7Autor", "Autor:"}, {"Panel5Autor", "Autor:"}};
        // Equality is exact, so any text after the caption would fail.
        for (const auto& [name, text] : captions)
            EXPECT_EQ(textOf(&f, QString::fromStdString(name)).toStdString(), text);

        expectReadOnlyAndWheelScrolls(f, "StgSind");
        // Taken at the end of the first showing, after the wheel has moved the form.
        first = snapshot(&f);
    });
    form.showModal();
    // The second showing must reproduce every cell, so showing the form again must neither add nor
    // lose text.
    host.onModal<TFormTabImov>([&](TFormTabImov& f) { EXPECT_EQ(snapshot(&f), first); });
    form.showModal();
}

TEST_F(ReferenceTableForms, RuralTablesShowTheirLabelsAndTheTextsTheirHeadingsOnly)
{
    TFormTabImovR1 form;
    host.onModal<TFormTabImovR1>([&](TFormTabImovR1& f) {
        EXPECT_EQ(textOf(&f, QStringLiteral("Edit3")),
                  blanks(29) + QStringLiteral("Valores de terra rústica segundo a capacidade de uso e a situação"));
        auto* uso = find<QTableWidget>(&f, QStringLiteral("StgUsoT"));
        // The class numerals are right-aligned in nine characters: "I" follows 8 blanks and "VIII"
        // follows 5.
        EXPECT_EQ(cellText(uso, 0, 2), "        I");
        EXPECT_EQ(cellText(uso, 7, 2), "     VIII");
        auto* labels = find<QTableWidget>(&f, QStringLiteral("StgUsoT1"));
        EXPECT_EQ(cellText(labels, 0, 4), "Ótima = 100%");
        EXPECT_EQ(cellText(labels, 0, 9), "Péssima = 70%");
        EXPECT_EQ(cellText(find<QTableWidget>(&f, QStringLiteral("StgUtil")), 0, 2), "  Vida Útil (anos)");

        // Counts written cells as in the urban test, again headings and labels only.
        const std::map<std::string, int> written{
            {"StgUtil1", 11}, {"StgUtil", 2}, {"StgServid", 11}, {"StgUsoT1", 8}, {"StgUsoT", 8}};
        for (const auto& [name, count] : written)
            EXPECT_EQ(writtenCells(find<QTableWidget>(&f, QString::fromStdString(name))), count) << name;
        // Unlike the urban captions, this one keeps a trailing blank.
        EXPECT_EQ(textOf(&f, QStringLiteral("Panel3Autor")), QStringLiteral("Autor: "));

        // The memo splits into exactly four lines: empty, the centred heading, empty, and two
        // blanks; trailing blanks count.
        EXPECT_EQ(textOf(&f, QStringLiteral("Memo1")).split(u'\n'),
                  (QStringList{QString(), blanks(93) + QStringLiteral("CAPACIDADE DE USO DA TERRA:"), QString(),
                               blanks(2)}));
        const QStringList memo2 = textOf(&f, QStringLiteral("Memo2")).split(u'\n');
        // Stops here if the line count differs, so that memo2[5] and memo2[6] below are in range.
        ASSERT_EQ(memo2.size(), 9);
        EXPECT_EQ(memo2[5], blanks(5) + QStringLiteral("SITUAÇÃO") + blanks(20) + QStringLiteral("CARACTERÍSTICAS")
                                + blanks(140) + QStringLiteral("ESCALA DE VALORES"));
        // A lone "%" after 229 blanks, followed by 4 more, 234 characters in all.
        EXPECT_EQ(memo2[6], blanks(229) + QStringLiteral("%") + blanks(4));
        EXPECT_TRUE(f.Memo1->isReadOnly());

        expectReadOnlyAndWheelScrolls(f, "StgServid");
    });
    form.showModal();
}

// The land-factor tables: every heading and row label of the seven grids, written without the
// blanks that centre it, and nothing else.
TEST_F(ReferenceTableForms, LandFactorTablesShowTheirHeadingsOnly)
{
    // One heading cell, given as grid, column, row and text without its centring blanks.
    struct Heading {
        const char* grid;
        int column;
        int row;
        const char* text;
    };
    // A run of labels down one column, the first at firstRow and each next one a row lower.
    struct Labels {
        const char* grid;
        int column;
        int firstRow;
        std::vector<const char*> texts;
    };
    const std::vector<Heading> headings{
        {"StgFGleba1", 0, 1, "Área (m2)"},     {"StgFGleba1", 1, 1, "Fator"},
        {"StgFGleba2", 0, 1, "Área (m2)"},     {"StgFGleba2", 1, 1, "Fator"},
        {"StgPub", 0, 1, "Serviços"},          {"StgPub", 1, 1, "Percentual"},
        {"StgPub", 2, 1, "Fator"},             {"StgAces", 0, 2, "Tipo de Acesso"},
        {"StgAces", 1, 2, "Fator"},            {"StgTop", 0, 2, "a) Declive"},
        {"StgTop", 0, 5, "b) Aclive"},         {"StgTop", 0, 7, "c) Abaixo do Nível"},
        {"StgTop", 0, 10, "d) Acima do Nível"}, {"StgSolo", 0, 2, "Tipo de Solo"},
        {"StgSolo", 1, 2, "Fator"},            {"StgServid", 0, 2, "Fatores Depreciativos"},
        {"StgServid", 1, 2, "Linhas de Transmissão"}, {"StgServid", 2, 2, "Oleodutos"},
    };
    // The StgTop run starts at column 1, row 2, so its ten labels fill rows 2 to 11 and "Entre 5%
    // até 10%" lands at (1, 3), the cell the urban test reads with a leading blank.
    const std::vector<Labels> labels{
        {"StgPub", 0, 2, {"Água", "Esgoto", "Luz Pública", "Luz Domiciliar", "Guias - Sarjetas", "Pavimentação",
                          "Telefone", "Canalização Gás", "Arborização"}},
        {"StgAces", 0, 3, {"Condução menos q/ 1000 m", "Condução Direta"}},
        {"StgTop", 1, 2, {"Até 5%", "Entre 5% até 10%", "Acima de 10%", "Suave", "Acentuado", "até 1,00 m",
                          "de 1,00 m a 2,50 m", "de 2,50 m a 4,00 m", "até 2,00 m", "de 2,00 m a 4,00 m"}},
        {"StgSolo", 0, 3, {"Brejosa (Úmida)", "Alagadiça", "Permanentemente Alagada"}},
        {"StgServid", 0, 3, {"Proibição de Construção", "Proibição de Culturas", "Limitação de Culturas",
                             "Perigos Decorrentes", "Indução", "Fiscalização e Reparos",
                             "Desvalorização do Remanescente", "Seccionamento do Imóvel (Cortes)"}},
    };
    // grid: columns, rows, fixed rows
    const std::map<std::string, std::vector<int>> shapes{
        {"StgFGleba1", {2, 24, 2}}, {"StgFGleba2", {2, 23, 2}}, {"StgPub", {3, 11, 2}}, {"StgAces", {2, 5, 3}},
        {"StgTop", {3, 12, 2}},     {"StgSolo", {2, 6, 3}},     {"StgServid", {3, 11, 3}}};
    // Per grid, the expected text by (column, row); any cell not listed here must be empty.
    std::map<std::string, std::map<std::pair<int, int>, std::string>> expected;
    for (const Heading& h : headings)
        expected[h.grid][{h.column, h.row}] = h.text;
    for (const Labels& l : labels)
        for (std::size_t i = 0; i < l.texts.size(); ++i)
            expected[l.grid][{l.column, l.firstRow + static_cast<int>(i)}] = l.texts[i];

    TFormTabGleba form;
    host.onModal<TFormTabGleba>([&](TFormTabGleba& f) {
        EXPECT_EQ(f.caption(), QStringLiteral("Quintor 6.0 - Avaliação de Imóveis"));
        EXPECT_EQ(focusName(&f), QStringLiteral("ToolBar1"));
        const auto grids = f.findChildren<QTableWidget*>();
        // The form must hold exactly the seven grids listed in shapes, no more.
        ASSERT_EQ(grids.size(), static_cast<qsizetype>(shapes.size()));
        for (QTableWidget* g : grids) {
            const std::string name = g->objectName().toStdString();
            SCOPED_TRACE(name);
            // A grid missing from shapes stops the checks for that grid, since shapes.at would
            // otherwise throw.
            ASSERT_EQ(shapes.count(name), 1u);
            const std::vector<int>& shape = shapes.at(name);
            EXPECT_EQ(g->columnCount(), shape[0]);
            EXPECT_EQ(g->rowCount(), shape[1]);
            EXPECT_EQ(g->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            EXPECT_EQ(g->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            for (int r = 0; r < g->rowCount(); ++r)
                for (int c = 0; c < g->columnCount(); ++c) {
                    const auto want = expected[name].find({c, r});
                    // Trimming drops the centring blanks, so the text must equal the table entry
                    // exactly apart from them.
                    const std::string text = QString::fromStdString(cellText(g, c, r)).trimmed().toStdString();
                    EXPECT_EQ(text, want == expected[name].end() ? std::string() : want->second)
                        << c << "," << r;
                    // The headings of the fixed rows stand centred by leading blanks.
                    if (r < shape[2] && !text.empty())
                        EXPECT_NE(cellText(g, c, r), text) << "centred heading " << c << "," << r;
                }
        }
        // Trimmed, so only the words are checked and not their placement.
        EXPECT_EQ(textOf(&f, QStringLiteral("Edit5")).trimmed(),
                  QStringLiteral("Paradigma = Terreno s/ Condução ( 1000 m ) = Fator = 1,00"));
        EXPECT_EQ(textOf(&f, QStringLiteral("Edit10")).trimmed(), QStringLiteral("Servidão - Índices de Depreciação"));
        // The first grid is the one wheeled here, and the loop below wheels it again.
        expectReadOnlyAndWheelScrolls(f, "StgFGleba1");

        // Notch after notch, the wheel brings the easement table, the last, wholly into view.
        auto* easement = find<QTableWidget>(&f, QStringLiteral("StgServid"));
        auto* top = find<QTableWidget>(&f, QStringLiteral("StgFGleba1"));
        // The loop counts notches from the top of the form.
        f.setScrollPosition(0);
        QWidget* viewport = f.scrollArea()->viewport();
        const auto inView = [&] {
            // Maps the grid's origin into viewport coordinates; contains() holds only when the
            // whole rectangle lies inside, not just part of it.
            const QRect r(easement->mapTo(viewport, QPoint(0, 0)), easement->size());
            return viewport->rect().contains(r);
        };
        // The table must start out of view, or the loop below would prove nothing.
        EXPECT_FALSE(inView());
        // Stops after at most 100 notches, so a form that stops scrolling ends the loop and fails
        // the check below instead of hanging.
        for (int notch = 0; notch < 100 && !inView(); ++notch) {
            QWheelEvent down(QPointF(20, 20), top->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(),
                             QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            // sendEvent delivers each notch straight to the top grid's viewport even after that
            // grid has scrolled out of sight, so every notch still reaches the form.
            QApplication::sendEvent(top->viewport(), &down);
        }
        EXPECT_TRUE(inView());
    });
    form.showModal();
}

} // namespace
