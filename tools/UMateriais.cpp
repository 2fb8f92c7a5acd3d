/*
 * Shows the mean specific weight of materials. Each category of MaterialsTable gets a labelled
 * choice with two read-only results, in kN/m3 and kgf/m3. Choosing an item looks it up in its
 * category and shows both values as the table holds them. Closing the form unsets every choice and
 * empties every result. Rows keeps the widgets in category order, so a category's index is also
 * its row.
 */
#include "tools/UMateriais.h"

#include "calc/MaterialsTable.h"
#include "platform/Controls.h"
#include "platform/Guard.h"
#include "tools/ToolControls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

using namespace platform;

TFormMateriais* FormMateriais = nullptr;

TFormMateriais::TFormMateriais() : SupportTool(toolFrame("FormMateriais"))
{
    const int top = bodyTop();
    QGroupBox* box = groupBox(client(), QStringLiteral("GroupBox1"), {8, top + 6, 467, 362},
                              QStringLiteral("Materiais"), Font::arial(11).bold());
    label(box, QStringLiteral("Label9"), {196, 16}, QStringLiteral("Peso Específico Médio:"), Font::arial(11).bold(),
          Colors::blue);
    const auto& categories = MaterialsTable::categories();
    const QString hint = QStringLiteral("Selecione uma das opções");
    for (std::size_t i = 0; i < categories.size(); ++i) {
        const MaterialsTable::Category& c = categories[i];
        // Rows are 41 px apart from y = 34, so the second category sits at 75 and the third at
        // 116.
        const int y = 34 + 41 * static_cast<int>(i);
        label(box, QStringLiteral("LabelCat%1").arg(i + 1), {10, y}, QString::fromUtf8(c.label), Font::arial(11));
        QComboBox* combo = ToolControls::choice(box, c.combo, {10, y + 15, 178, 21}, MaterialsTable::items(c));
        combo->setCurrentIndex(-1);
        setHint(combo, hint);
        label(box, QStringLiteral("LabelEq%1a").arg(i + 1), {194, y + 17}, QStringLiteral("="), Font::arial(11).bold(),
              Colors::blue);
        QLineEdit* kn = ToolControls::result(box, c.knEdit, {206, y + 15, 58, 21});
        label(box, QStringLiteral("LabelKN%1").arg(i + 1), {268, y + 18}, QStringLiteral("kN/m3"));
        label(box, QStringLiteral("LabelEq%1b").arg(i + 1), {310, y + 17}, QStringLiteral("="), Font::arial(11).bold(),
              Colors::blue);
        // The kgf result is named after the kN result with "1" appended.
        const QByteArray kgfName = QByteArray(c.knEdit) + '1';
        QLineEdit* kgf = ToolControls::result(box, kgfName.constData(), {322, y + 15, 70, 21});
        label(box, QStringLiteral("LabelKgf%1").arg(i + 1), {396, y + 18}, QStringLiteral("kgf/m3"));
        Rows.push_back({combo, kn, kgf});
        // Each combo captures its own row index, so a change updates only that row's results.
        onSignal(combo, &QComboBox::currentTextChanged, this, [this, row = static_cast<int>(i)] { CategoryChange(row); });
    }
    QFrame* bottom = panel(client(), QStringLiteral("Panel2"), {8, top + 374, 467, 42}, Colors::face, Bevel::Lowered);
    label(bottom, QStringLiteral("Label10"), {10, 4}, QStringLiteral("Obs: "), Font::arial(11).bold(), Colors::maroon);
    label(bottom, QStringLiteral("Label11"), {10, 20}, QStringLiteral("Adotado:  1 kNewton = 100,0 kgf"),
          Font::arial(11).bold(), Colors::maroon);
}

void TFormMateriais::CategoryChange(int row)
{
    const auto& category = MaterialsTable::categories()[static_cast<std::size_t>(row)];
    const Row& r = Rows[static_cast<std::size_t>(row)];
    // When the text matches no material, the previous results stay as they are.
    if (const auto m = MaterialsTable::find(category, r.combo->currentText())) {
        r.kn->setText(QString::fromUtf8(m->kn));
        r.kgf->setText(QString::fromUtf8(m->kgf));
    }
}

void TFormMateriais::FormClose()
{
    for (const Row& r : Rows) {
        // Unsetting the choice can fire CategoryChange with empty text. The results are cleared
        // afterwards, so they end empty whatever that lookup finds.
        r.combo->setCurrentIndex(-1);
        r.kn->clear();
        r.kgf->clear();
    }
}

void OpenFormMateriais()
{
    platform::createShowFree(FormMateriais);
}
