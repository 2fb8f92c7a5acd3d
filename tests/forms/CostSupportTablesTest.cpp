// "Tabelas de Apoio" of the cost forms, urban and rural: the headings and row labels of each
// grid, every value cell empty, grids out of the focus, the wheel's step, the bibliography.
#include "cost/UTabBenf.h"
#include "cost/UTabBenfR.h"
#include "tests/support/FormTest.h"

#include <QApplication>
#include <QMenuBar>
#include <QTableWidget>
#include <QWheelEvent>

#include <map>
#include <string>

using namespace testing_support;

namespace {

using CostSupportTables = FormTest;

std::string cellText(QTableWidget* grid, int column, int row)
{
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text().trimmed().toStdString() : std::string();
}

struct Label {
    const char* grid;
    int column;
    int row;
    const char* text; // without the blanks that centre it
};

// Checks the labels listed, then that each grid holds exactly count written cells: every other
// cell, every value among them, is empty.
void expectCells(QWidget& form, const std::vector<Label>& labels, const std::map<std::string, int>& counts)
{
    for (const Label& l : labels) {
        SCOPED_TRACE(std::string(l.grid) + " " + std::to_string(l.column) + "," + std::to_string(l.row));
        if (auto* g = find<QTableWidget>(&form, QString::fromLatin1(l.grid)))
            EXPECT_EQ(cellText(g, l.column, l.row), l.text);
    }
    const auto grids = form.findChildren<QTableWidget*>();
    EXPECT_EQ(grids.size(), static_cast<qsizetype>(counts.size()));
    for (QTableWidget* g : grids) {
        int written = 0;
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < g->columnCount(); ++c)
                written += cellText(g, c, r).empty() ? 0 : 1;
        const auto count = counts.find(g->objectName().toStdString());
        ASSERT_NE(count, counts.end()) << g->objectName().toStdString();
        EXPECT_EQ(written, count->second) << g->objectName().toStdString();
        EXPECT_FALSE(g->isEnabled());
        EXPECT_EQ(g->focusPolicy(), Qt::NoFocus);
    }
}

void expectWheelStep(platform::Form& form, const char* gridName, int step)
{
    auto* grid = find<QTableWidget>(&form, QString::fromLatin1(gridName));
    form.setScrollPosition(0);
    QWheelEvent down(QPointF(20, 20), grid->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid->viewport(), &down);
    EXPECT_EQ(form.scrollPosition(), step);
}

TEST_F(CostSupportTables, UrbanTablesShowTheirLabelsAndNoValue)
{
    host.onModal<TFormTabBenf>([&](TFormTabBenf& f) {
        EXPECT_EQ(f.caption(), QStringLiteral("Quintor 6.0 - Avaliação de Imóveis"));
        expectCells(f,
                    {
                        {"StgSind", 0, 1, "Tipo"},
                        {"StgSind", 5, 1, "Luxo"},
                        {"StgSind", 0, 6, "Galpão"},
                        {"StgServid", 1, 2, "Linhas de Transmissão"},
                        {"StgServid", 0, 10, "Seccionamento do Imóvel (Cortes)"},
                        {"StgAe", 1, 1, "Peso"},
                        {"StgAe", 0, 9, "Garagem"},
                        {"StgUtil", 2, 2, "Residual (%)"},
                        {"StgUtil", 0, 14, "Oficinas Mecânicas"},
                        {"StgUtil", 0, 16, "Armazéns"},
                        {"StgOrc", 0, 0, ""},
                        {"StgOrc", 0, 1, "1 - Instalações Provisórias"},
                        {"StgOrc", 1, 6, "1.5 - Água e Eletricidade Prov."},
                        {"StgOrc", 0, 7, "2 - Estaqueamento"},
                        {"StgOrc", 1, 38, "13.1 - Barrilete Superior, Entrada, etc."},
                        {"StgOrc", 1, 51, "13.14 - Coletores Gerais Pluviais"},
                        {"StgOrc", 0, 52, "14 - Aparelhos Fornecidos e Instalados"},
                        {"StgOrc", 1, 67, "17.4 - Outras"},
                        {"StgOrc", 0, 69, "19 - Apresentação do Habite-se"},
                    },
                    {{"StgSind", 11}, {"StgServid", 11}, {"StgAe", 10}, {"StgUtil", 17}, {"StgOrc", 69},
                     {"StgOrc1", 0}});
        for (const auto& [name, text] :
             {std::pair{"Panel2Obs", "Obs: "}, {"Panel2Autor", "Autor: "}, {"Panel5Autor", "Autor: "},
              {"Panel4Autor", "Autor: "}, {"EditGlobal", "Sobre o Global"}, {"EditClasse4", "IV"}})
            EXPECT_EQ(textOf(&f, name).trimmed(), QString::fromLatin1(text).trimmed()) << name;
        EXPECT_EQ(textOf(&f, "Panel2Obs"), "Obs: ");
        // The building classes read as they always have.
        EXPECT_TRUE(textOf(&f, "LabelClasse2").contains(QStringLiteral("fundações rasas")));
        EXPECT_TRUE(textOf(&f, "LabelClasse3").endsWith(QStringLiteral("armado;;")));
        expectWheelStep(f, "StgOrc", 40);

        // Tab never stops in a grid: from the tool bar it goes round without one.
        for (int i = 0; i < 5; ++i) {
            press(&f, Qt::Key_Tab);
            EXPECT_EQ(qobject_cast<QTableWidget*>(QApplication::focusWidget()), nullptr);
        }

        host.onModal<platform::Form>([](platform::Form& b) { EXPECT_EQ(b.objectName(), "FormBibilog"); });
        f.Bibliografia1->trigger();
    });
    OpenFormTabBenf();
    EXPECT_EQ(FormTabBenf, nullptr);
}

TEST_F(CostSupportTables, RuralTablesShowTheirLabelsAndNoValue)
{
    host.onModal<TFormTabBenfR>([&](TFormTabBenfR& f) {
        expectCells(f,
                    {
                        {"StgServid", 0, 2, "Fatores Depreciativos"},
                        {"StgServid", 0, 3, "Proibição de Construção"},
                        {"StgSind", 2, 1, "Baixo"},
                        {"StgSind", 0, 3, "Apartamento"},
                        {"StgUtil1", 0, 2, "Tipo"},
                        {"StgUtil1", 0, 5, "Casas de Barro armado"},
                        {"StgUtil1", 0, 12, "Silos"},
                        {"StgUtil", 0, 2, "Vida Útil (anos)"},
                        {"StgUtil", 1, 2, "Residual (%)"},
                    },
                    {{"StgServid", 11}, {"StgSind", 11}, {"StgUtil1", 11}, {"StgUtil", 2}});
        EXPECT_EQ(textOf(&f, "Panel2Obs"), "Obs:");
        EXPECT_EQ(textOf(&f, "Panel2Autor"), "Autor: ");
        EXPECT_EQ(textOf(&f, "Panel5Autor"), "Autor: ");
        expectWheelStep(f, "StgServid", 30);
    });
    OpenFormTabBenfR();
    EXPECT_EQ(FormTabBenfR, nullptr);
}

// What shows round a title strip and under the headings, pixel by pixel: the rural useful-life
// headings in black cells, and no grid line peeping out beside the strips (the strips start a
// few pixels in from their grids' edges).
TEST_F(CostSupportTables, HeadingsAreBlackAndNothingShowsRoundTheTitleStrips)
{
    TFormTabBenfR form;
    form.show();
    drainEvents();
    const QColor black(0, 0, 0);
    const auto pixel = [](QTableWidget* grid, QPoint at) {
        return grid->viewport()->grab().toImage().pixelColor(at - grid->viewport()->pos());
    };
    // Inside the heading cells of "Vida Útil (anos)" and "Residual (%)", away from their text.
    auto* useful = find<QTableWidget>(&form, QStringLiteral("StgUtil"));
    ASSERT_NE(useful, nullptr);
    for (int column : {0, 1}) {
        const QRect cell = useful->visualItemRect(useful->item(2, column));
        EXPECT_EQ(pixel(useful, cell.topLeft() + QPoint(2, 2)), black) << column;
    }
    // Where a row's grid line or a column's would meet the left and top edges under a title.
    for (const char* name : {"StgServid", "StgSind", "StgUtil1"}) {
        SCOPED_TRACE(name);
        auto* grid = find<QTableWidget>(&form, QString::fromLatin1(name));
        ASSERT_NE(grid, nullptr);
        const QRect first = grid->visualRect(grid->model()->index(0, 0));
        EXPECT_EQ(pixel(grid, QPoint(first.left() + 1, first.bottom())), black);
        if (grid->columnCount() > 1)
            EXPECT_EQ(pixel(grid, QPoint(first.right(), first.top() + 1)), black);
    }
}

} // namespace
