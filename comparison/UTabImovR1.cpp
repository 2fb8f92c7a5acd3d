/*
 * Builds the rural "Tabelas de Apoio" window from a fixed description of three panels. The
 * ReferenceTableForm base turns that description into grids, titles and author labels in
 * buildPanels. The constructor then places two read-only memos holding the headings of the
 * land-use and situation texts, between the two top panels and the land-value table. The scroll
 * range is set only after every child is in place.
 */
#include "comparison/UTabImovR1.h"

#include "platform/Controls.h"

#include <QPlainTextEdit>
#include <QStringList>

using namespace platform;
using namespace ReferenceTables;

TFormTabImovR1* FormTabImovR1 = nullptr;

namespace {

const std::vector<Panel>& panels()
{
    // Built once, on the first call, and returned by reference from then on. The parts stack down
    // the page: Panel1 and Panel2 end at y 369 (40 + 329), Memo1 starts at 376, Memo2 at 816 just
    // below Memo1's end at 813, and Panel3 at 1263, five pixels below Memo2's end at 1258.
    static const std::vector<Panel> layout{
        {"Panel1",
         {9, 40, 383, 329},
         QColor(),
         ruralUsefulLifeGrids(),
         {{"Edit1", {14, 14, 358, 46}, 21, true, 12, "Previsão de Vida Útil"}},
         {}},
        {"Panel2",
         {396, 40, 632, 329},
         QColor(),
         {{"StgServid", {11, 14, 611, 259}, 3, 11, 3, 1, 200, 21, 12, false, false,
           join({{0, 2, 11, "Fatores Depreciativos"}, {1, 2, 11, "Linhas de Transmissão"}, {2, 2, 23, "Oleodutos"}},
                columnLabels(0, 3, EasementFactorLabels))}},
         {{"Edit2", {14, 16, 603, 44}, 21, true, 24, "Servidão - Índices de Depreciação"}},
         {{"Panel2Autor", {14, 288}, "Autor:"}}},
        {"Panel3",
         {9, 1263, 1019, 281},
         QColor(),
         {{"StgUsoT1", {17, 23, 205, 235}, 1, 10, 0, 0, 200, 21, 13, true, true,
           columnLabels(0, 2, {"Classe", "Situação", "Ótima = 100%", "Muito Boa = 95%", "Boa = 90%",
                               "Desfavorável = 80%", "Má = 75%", "Péssima = 70%"})},
          // Laid over the right-hand part of the labels.
          {"StgUsoT", {155, 23, 846, 235}, 8, 10, 4, 0, 103, 21, 13, true, false,
           {{0, 2, 8, "I"},
            {1, 2, 7, "II"},
            {2, 2, 7, "III"},
            {3, 2, 7, "IV"},
            {4, 2, 7, "V"},
            {5, 2, 6, "VI"},
            {6, 2, 6, "VII"},
            {7, 2, 5, "VIII"}}}},
         {{"Edit3", {17, 24, 979, 44}, 21, true, 29,
           "Valores de terra rústica segundo a capacidade de uso e a situação"}},
         {{"Panel3Autor", {18, 261}, "Autor: "}}},
    };
    return layout;
}

QString blanks(int count)
{
    return QString(count, u' ');
}

QPlainTextEdit* referenceMemo(QWidget* parent, const char* name, QRect rect, const QStringList& lines)
{
    QPlainTextEdit* m = memo(parent, QString::fromLatin1(name), rect, Font::arial(13).bold());
    setColors(m, Colors::cream, Colors::black);
    m->setReadOnly(true);
    // One line per list entry: joining {"", heading, "", "  "} gives four lines with the first
    // empty, so in both memos the heading sits on the second line.
    m->setPlainText(lines.join(u'\n'));
    return m;
}

} // namespace

TFormTabImovR1::TFormTabImovR1() : ReferenceTableForm(QStringLiteral("FormTabImovR1"), {1067, 635}, 30, panels())
{
    buildPanels();
    // The two texts' headings only: what they would say below them is not written.
    Memo1 = referenceMemo(client(), "Memo1", {9, 376, 1019, 437},
                          {QString(), blanks(93) + QStringLiteral("CAPACIDADE DE USO DA TERRA:"), QString(), blanks(2)});
    Memo2 = referenceMemo(
        client(), "Memo2", {9, 816, 1019, 442},
        {QString(),
         blanks(49) + QStringLiteral("SITUAÇÃO DOS PRÉDIOS RÚSTICOS E SUA INFLUÊNCIA SOBRE O VALOR DA TERRA"),
         QString(), QString(), QString(),
         blanks(5) + QStringLiteral("SITUAÇÃO") + blanks(20) + QStringLiteral("CARACTERÍSTICAS") + blanks(140)
             + QStringLiteral("ESCALA DE VALORES"),
         blanks(229) + QStringLiteral("%") + blanks(4), QString(), blanks(5)});
    // Comes last so the range can take in the memos as well as the panels; Panel3 reaches down to
    // y 1544 (1263 + 281).
    updateScrollRange();
}
