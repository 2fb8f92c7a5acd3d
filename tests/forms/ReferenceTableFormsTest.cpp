// "Tabelas de Apoio", urban and rural: titles, headings and row labels as laid out, every value
// cell empty, read-only grids out of the focus, the wheel moving the whole form.
#include "comparison/UTabImovR1.h"
#include "comparison/UTabImoveis.h"
#include "tests/support/FormTest.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QWheelEvent>

#include <map>
#include <string>

using namespace testing_support;

namespace {

using ReferenceTableForms = FormTest;

QString blanks(int n)
{
    return QString(n, u' ');
}

std::string cellText(QTableWidget* grid, int column, int row)
{
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text().toStdString() : std::string();
}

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
    std::map<std::string, std::string> cells;
    for (QTableWidget* g : form->findChildren<QTableWidget*>())
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < g->columnCount(); ++c)
                cells[g->objectName().toStdString() + " " + std::to_string(c) + "," + std::to_string(r)] =
                    cellText(g, c, r);
    return cells;
}

void expectReadOnlyAndWheelScrolls(platform::Form& form, const char* gridName)
{
    for (QTableWidget* g : form.findChildren<QTableWidget*>()) {
        EXPECT_FALSE(g->isEnabled()) << g->objectName().toStdString();
        EXPECT_EQ(g->focusPolicy(), Qt::NoFocus) << g->objectName().toStdString();
    }
    auto* grid = find<QTableWidget>(&form, QString::fromLatin1(gridName));
    form.setScrollPosition(0);
    QWheelEvent down(QPointF(20, 20), grid->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid->viewport(), &down);
    EXPECT_EQ(form.scrollPosition(), 30);
}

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
        EXPECT_EQ(cellText(ae, 0, 1), (blanks(13) + QStringLiteral("Tipo de Área")).toStdString());
        EXPECT_EQ(cellText(ae, 0, 9), "Garagem");
        auto* top = find<QTableWidget>(&f, QStringLiteral("StgTop"));
        EXPECT_EQ(cellText(top, 1, 3), " Entre 5% até 10%");
        EXPECT_EQ(cellText(top, 0, 10), "d) Acima do Nível");
        EXPECT_EQ(cellText(find<QTableWidget>(&f, QStringLiteral("StgUtil")), 0, 14), "Oficinas Macânicas");
        EXPECT_EQ(cellText(find<QTableWidget>(&f, QStringLiteral("StgServid")), 0, 10),
                  "Seccionamento do Imóvel (Cortes)");

        // Only the headings and row labels are written: no value is shown anywhere.
        const std::map<std::string, int> labels{{"StgAe", 10},  {"StgPub", 12},  {"StgSolo", 5},   {"StgUtil", 17},
                                                {"StgTop", 14}, {"StgSind", 11}, {"StgServid", 11}};
        for (const auto& [name, count] : labels)
            EXPECT_EQ(writtenCells(find<QTableWidget>(&f, QString::fromStdString(name))), count) << name;
        for (int r = 2; r < 12; ++r)
            EXPECT_EQ(cellText(top, 2, r), "") << "StgTop value row " << r;
        // The captions stand alone: nothing follows "Obs:" or "Autor:".
        const std::map<std::string, std::string> captions{
            {"Panel2Obs", "Obs:"}, {"Panel2Autor", "Autor:"}, {"Panel7Autor", "Autor:"}, {"Panel5Autor", "Autor:"}};
        for (const auto& [name, text] : captions)
            EXPECT_EQ(textOf(&f, QString::fromStdString(name)).toStdString(), text);

        expectReadOnlyAndWheelScrolls(f, "StgSind");
        first = snapshot(&f);
    });
    form.showModal();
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
        EXPECT_EQ(cellText(uso, 0, 2), "        I");
        EXPECT_EQ(cellText(uso, 7, 2), "     VIII");
        auto* labels = find<QTableWidget>(&f, QStringLiteral("StgUsoT1"));
        EXPECT_EQ(cellText(labels, 0, 4), "Ótima = 100%");
        EXPECT_EQ(cellText(labels, 0, 9), "Péssima = 70%");
        EXPECT_EQ(cellText(find<QTableWidget>(&f, QStringLiteral("StgUtil")), 0, 2), "  Vida Útil (anos)");

        const std::map<std::string, int> written{
            {"StgUtil1", 11}, {"StgUtil", 2}, {"StgServid", 11}, {"StgUsoT1", 8}, {"StgUsoT", 8}};
        for (const auto& [name, count] : written)
            EXPECT_EQ(writtenCells(find<QTableWidget>(&f, QString::fromStdString(name))), count) << name;
        EXPECT_EQ(textOf(&f, QStringLiteral("Panel3Autor")), QStringLiteral("Autor: "));

        EXPECT_EQ(textOf(&f, QStringLiteral("Memo1")).split(u'\n'),
                  (QStringList{QString(), blanks(93) + QStringLiteral("CAPACIDADE DE USO DA TERRA:"), QString(),
                               blanks(2)}));
        const QStringList memo2 = textOf(&f, QStringLiteral("Memo2")).split(u'\n');
        ASSERT_EQ(memo2.size(), 9);
        EXPECT_EQ(memo2[5], blanks(5) + QStringLiteral("SITUAÇÃO") + blanks(20) + QStringLiteral("CARACTERÍSTICAS")
                                + blanks(140) + QStringLiteral("ESCALA DE VALORES"));
        EXPECT_EQ(memo2[6], blanks(229) + QStringLiteral("%") + blanks(4));
        EXPECT_TRUE(f.Memo1->isReadOnly());

        expectReadOnlyAndWheelScrolls(f, "StgServid");
    });
    form.showModal();
}

} // namespace
