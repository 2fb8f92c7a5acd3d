/*
 * Builds the hydraulics tool: a page that sizes a pumped water installation and a page of four
 * channel sections. The page control, widgets, result groups and signal hooks are all created in
 * the constructor, before `keepWork` ties the first page to `sheetKind`. A stored sheet maps onto
 * that page in two parts. Its single fields go through `fields_`, and its table of 36 fitting rows
 * goes through `slotControl`, which `record`, `fill` and `controlAt` share. Editing any input
 * empties the matching results. Each channel section has its own `ResultGroup`, and its arithmetic
 * comes from its entry in `channelLayouts`.
 */
#include "tools/UHidraulica.h"

#include "calc/Hydraulics.h"
#include "calc/Numbers.h"
#include "common/ResultGroup.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "platform/PageControl.h"
#include "tools/ToolControls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

#include <string>

using namespace platform;
using namespace ToolControls;

// The single open instance; the destructor resets it only when it still points at this form.
TFormHidraulica* FormHidraulica = nullptr;

namespace {

// Heights the page control is resized to when the first or the channel page is shown; `PageWidth`
// is the width of every panel and group box on both pages.
constexpr int FirstPageHeight = 1207;
constexpr int ChannelPageHeight = 1169;
constexpr int PageWidth = 736;

// Source captions hold accented letters, so every caption and item text goes through this UTF-8
// conversion rather than a Latin-1 one.
QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// The `auto` parameter makes this a template over any range of C strings, so `SystemItems` and
// `PipeItems` feed the combos and the stored item fields from the same list.
QStringList items(const auto& texts)
{
    QStringList list;
    for (const auto& t : texts)
        list << utf8(t);
    return list;
}

// Fitting texts in table order; all 36 combos and the stored table's item field use this list, so
// a saved text always matches an entry of a combo.
QStringList fittingItems()
{
    QStringList list;
    for (const Hydraulics::Fitting& f : Hydraulics::FittingEquivalentLength)
        list << utf8(f.text);
    return list;
}

// Prefix of the first page's validation messages, ending in a carriage return before the message
// proper.
const QString Attention = QStringLiteral("Atenção !!!! \r");

// Pictures are JPEG resources under `:/pictures/`, named without extension.
QPixmap picture(const char* name)
{
    return QPixmap(QStringLiteral(":/pictures/%1.jpg").arg(QLatin1String(name)));
}

QLabel* pictureAt(QWidget* parent, const char* name, const char* file, QRect rect)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(rect);
    l->setPixmap(picture(file));
    return l;
}

// A channel section: its picture, inputs (name, caption), results and buttons.
struct ChannelLayout {
    const char* box;
    const char* picture;
    std::vector<std::pair<const char*, const char*>> inputs;
    std::array<const char*, 3> results;
    const char* calcular;
    const char* limpar;
    // Receives the input values in the order of `inputs`; each lambda indexes that vector
    // directly, so its size must equal the section's input count (two, or three for the
    // trapezoid).
    Calc::Outcome (*compute)(const std::vector<double>&);
};

// Built once on first use; entry `s` is section `s` of `channels`, drawn at the `s`-th position
// down the channel page.
const std::array<ChannelLayout, 4>& channelLayouts()
{
    static const std::array<ChannelLayout, 4> layouts{{
        {"GroupBox3", "canal_circular", {{"Edc2", "Dimensão D:"}, {"Edc3", "Dimensão H:"}}, {"Edc4", "Edc5", "Edc6"},
         "CalcularC", "LimparC", [](const std::vector<double>& v) { return Hydraulics::circularChannel(v[0], v[1]); }},
        {"GroupBox9", "canal_retangular", {{"EdRT1", "Dimensão B:"}, {"EdRT2", "Dimensão Y:"}}, {"EDRT3", "EdRT4", "EdRT5"},
         "CalcularRet", "LimparRet",
         [](const std::vector<double>& v) { return Hydraulics::rectangularChannel(v[0], v[1]); }},
        {"GroupBox12", "canal_trapezoidal", {{"EdTra1", "Dimensão b:"}, {"EdTra2", "Dimensão Y:"}, {"EdTra3", "Dimensão X:"}},
         {"EdTra4", "EdTra5", "EdTra6"}, "CalcularTra", "LimparTra",
         [](const std::vector<double>& v) { return Hydraulics::trapezoidalChannel(v[0], v[1], v[2]); }},
        {"GroupBox13", "canal_triangular", {{"EdTri1", "Dimensão Y:"}, {"EdTri2", "Dimensão X:"}}, {"EdTri3", "EdTri4", "EdTri5"},
         "CalcularTri", "LimparTri",
         [](const std::vector<double>& v) { return Hydraulics::triangularChannel(v[0], v[1]); }},
    }};
    return layouts;
}

// The sheet's fields: system, Zr, Zs, Zc, pipe, Ed1-Ed6, Edd1-Edd8; one table of the 36 slots
// (delivery 1-18, then suction 1-18), fitting and quantity.
enum SheetField { FSystem, FZr, FZs, FZc, FPipe, FEd1, FEdd1 = FEd1 + 6, FieldCount = FEdd1 + 8 };
// Rows of the stored fittings table: all delivery slots first, then all suction slots, as
// `slotControl` reads them.
constexpr int SlotRows = 2 * Hydraulics::SlotsPerSide;

} // namespace

// The field list is built in `SheetField` order, 5 + 6 inputs + 8 computed = 19 entries, so
// `FEdd1` = 11 points at the first computed result.
const StoredWork::FileKind& TFormHidraulica::sheetKind()
{
    using StoredWork::Field;
    // The lambda runs once; every later call returns the same object, which the constructor and
    // `keepWork`'s file-kind callback both read.
    static const StoredWork::FileKind kind = [] {
        std::vector<Field> fields{Field::item(items(Hydraulics::SystemItems)), Field::typedNumber(10),
                                  Field::typedNumber(10), Field::typedNumber(10),
                                  Field::item(items(Hydraulics::PipeItems))};
        for (int i = 0; i < 6; ++i)
            fields.push_back(Field::typedNumber(10));
        for (int i = 0; i < 8; ++i)
            fields.push_back(Field::computed());
        return StoredWork::FileKind{
            QStringLiteral("HDR"), // ".HDR", and ".hdr" in the file chooser
            QStringLiteral("Hidráulica - Instalação de Recalque"),
            fields,
            {{{Field::item(fittingItems()), Field::typedNumber(5)}, SlotRows}},
            [](const StoredWork::Record& r) {
                // A record is refused unless its one table has exactly `SlotRows` rows, since
                // `fill` reads that many without checking.
                if (r.tables[0].size() != SlotRows)
                    return false;
                // The elevations as the system leaves them: none before a system is chosen, the
                // fixed one at "0,00".
                const QString& system = r.fields[FSystem];
                if (system.isEmpty())
                    return r.fields[FZr].isEmpty() && r.fields[FZs].isEmpty() && r.fields[FZc].isEmpty();
                // Mirrors `CBoxSel1Change`. For system "01" the suction elevation (Zs) must be
                // "0,00"; for any other system it is the pump-set elevation (Zc).
                return r.fields[system == QLatin1String("01") ? FZs : FZc] == QLatin1String("0,00");
            }};
    }();
    return kind;
}

// The pages must exist before `fields_` binds their widgets, and the fields before `keepWork` asks
// for the file kind.
TFormHidraulica::TFormHidraulica() : SupportTool(toolFrame("FormHidraulica"))
{
    const int width = client()->width() - 20; // the vertical scroll bar stands beside it
    PGC1 = pageControl(client(), QStringLiteral("PGC1"), {0, bodyTop(), width, FirstPageHeight});
    TabSheet1 = PGC1->addPage(QStringLiteral("TabSheet1"), QStringLiteral("Instalação de Recalque"));
    TabSheet3 = PGC1->addPage(QStringLiteral("TabSheet3"), QStringLiteral("Geometria de Canais"));
    results_ = new ResultGroup(this);
    buildFirstPage();
    buildChannelPage();
    // Showing a page resizes the control to that page's height. Leaving the channel page restores
    // the stored-work buttons.
    PGC1->onShow(TabSheet1, [this] { TabSheet1Show(); });
    PGC1->onShow(TabSheet3, [this] { TabSheet3Show(); });
    PGC1->onLeave(TabSheet3, [this] { TabSheet3Exit(); });

    const StoredWork::FileKind& kind = sheetKind();
    using PrintedNumbers::NumberKind;
    // Each widget is paired with the field description at its `SheetField` index, so the enum, the
    // vector in `sheetKind` and these bindings must stay in step.
    fields_.item(CBoxSel1, kind.fields[FSystem])
        .number(EdSel1, NumberKind::Decimal, kind.fields[FZr])
        .number(EdSel2, NumberKind::Decimal, kind.fields[FZs])
        .number(EdSel3, NumberKind::Decimal, kind.fields[FZc])
        .item(CBox1A, kind.fields[FPipe]);
    for (int i = 0; i < 6; ++i)
        fields_.number(Ed[i], NumberKind::Decimal, kind.fields[FEd1 + i]);
    for (int i = 0; i < 8; ++i)
        fields_.result(Edd[i], NumberKind::Decimal, kind.fields[FEdd1 + i]);
    // The callbacks, in order: the file kind with the field list taken from the bound widgets,
    // reading a record, filling from one, clearing, finding the control for a refused place, and
    // the question asked before saving.
    keepWork({[this] {
                  const StoredWork::FileKind& k = sheetKind();
                  return fields_.fileKind(k.type, k.description, k.tables, k.consistent);
              },
              [this] { return record(); },
              [this](const StoredWork::Record& r) { fill(r); }, [this] { BtnLimparClick(); },
              [this](const StoredWork::Place& p) { return controlAt(p); }, QStringLiteral("Deseja gravar esta ficha?")});
    onClick(BtnLimpar, storedWork(), &StoredWorkController::Novo); // as the tool bar's "Novo"
}

TFormHidraulica::~TFormHidraulica()
{
    if (FormHidraulica == this)
        FormHidraulica = nullptr;
}

// Lays out the installation page top to bottom. It stores every widget pointer that the
// calculation, clearing and stored-work methods use, so it must run before any of them.
void TFormHidraulica::buildFirstPage()
{
    QWidget* page = TabSheet1;
    const QFont bold = Font::standard().bold();
    QFrame* title = panel(page, QStringLiteral("Panel2"), {4, 4, PageWidth, 44}, Colors::navy, Bevel::Raised);
    label(title, QStringLiteral("Label1"), {12, 4},
          QStringLiteral("Dimensionamento de Instalações Prediais de Recalque p/ Água Fria "), bold, Colors::white);
    label(title, QStringLiteral("Label2"), {12, 23},
          QStringLiteral("Recomendado para diâmetros até 50 mm - Fórmula de Fair-Whipple-Hsiao"), bold, Colors::white);

    // The system and its elevations, beside the picture of the two layouts.
    QGroupBox* system = groupBox(page, QStringLiteral("GroupBox6"), {4, 54, 364, 184},
                                 QStringLiteral("Selecione o Sistema Desejado:"), bold);
    CBoxSel1 = ToolControls::choice(system, "CBoxSel1", {12, 26, 60, 21}, items(Hydraulics::SystemItems));
    // The elevations are shown as delivery, pump set, suction, while the fields run Zr, Zs, Zc.
    // The pointer in each entry, not the position, decides which member is set.
    const struct {
        QLineEdit** edit;
        const char* name;
        const char* caption;
    } elevations[] = {{&EdSel1, "EdSel1", "Cota Recalque.................( m ):"},
                      {&EdSel3, "EdSel3", "Cota do Conjunto.............( m ):"},
                      {&EdSel2, "EdSel2", "Cota Sucção.....................( m ):"}};
    int y = 64;
    // Rows sit 34 px apart (y = 64, 98, 132). Each edit starts disabled until `CBoxSel1Change`
    // enables it for a chosen system.
    for (const auto& e : elevations) {
        label(system, QStringLiteral("Label%1").arg(QLatin1String(e.name)), {12, y + 3}, utf8(e.caption), bold);
        *e.edit = ToolControls::input(system, e.name, {240, y, 100, 21}, 10);
        (*e.edit)->setEnabled(false);
        y += 34;
    }
    pictureAt(page, "Image1", "hidraulica_sistemas", {374, 58, 360, 180});

    QGroupBox* pipe = groupBox(page, QStringLiteral("GroupBox7"), {4, 244, PageWidth, 56},
                               QStringLiteral("Selecione o Tipo de Tubulação:"), bold);
    CBox1A = ToolControls::choice(pipe, "CBox1A", {12, 24, 330, 21}, items(Hydraulics::PipeItems));

    QGroupBox* data = groupBox(page, QStringLiteral("GroupBox5"), {4, 306, PageWidth, 196},
                               QStringLiteral("Entrada de Dados:"), bold);
    // Red rows are suction and blue rows delivery, the same colours as the two fitting groups
    // below.
    const struct {
        const char* caption;
        QColor colour;
    } rows[] = {{"Vazão Requerida no Sistema .......................( m³ / h ):", Colors::black},
                {"Rendimento do Conjunto Motor-Bomba.............( % ):", Colors::black},
                {"Diâmetro Interno da Tubulação de Sucção....( mm ):", Colors::red},
                {"Comprimento Real da Tubulação de Sucção...( m ):", Colors::red},
                {"Diâmetro Interno da Tubulação de Recalque.......( mm ):", Colors::blue},
                {"Comprimento Real da Tubulação de Recalque......( m ):", Colors::blue}};
    // `Ed[0]`..`Ed[5]` follow these captions, and `BtnCalcularClick` reads them in this order as
    // flow, efficiency, suction diameter and length, delivery diameter and length.
    for (int i = 0; i < 6; ++i) {
        const QString name = QStringLiteral("Ed%1").arg(i + 1);
        label(data, QStringLiteral("Label") + name, {12, 27 + i * 27}, utf8(rows[i].caption), bold, rows[i].colour);
        Ed[i] = ToolControls::input(data, name.toLatin1().constData(), {440, 24 + i * 27, 100, 21}, 10);
    }

    // The fitting slots: three columns of six, combo before quantity.
    const auto fittingSlots = [&](const char* box, const char* caption, QColor colour, const char* suffix, int top,
                             std::array<QComboBox*, 18>& fittings, std::array<QLineEdit*, 18>& quantities) {
        // Each side's box is 210 px high; delivery starts at 508 and suction at 724, leaving a 6
        // px gap.
        QGroupBox* g = groupBox(page, QString::fromLatin1(box), {4, top, PageWidth, 210}, utf8(caption), bold);
        setColors(g, QColor(), colour);
        // The slots sit on a sheet of the standard font, so the 36 combos inherit it rather than
        // each taking a font of its own (which would build every combo's list at once).
        auto* sheet = new QWidget(g);
        sheet->setGeometry(0, 0, PageWidth, 210);
        sheet->setFont(Font::standard());
        // Column headings at x = 10, 252 and 494, with the quantity heading 174 px to the right.
        for (int column = 0; column < 3; ++column) {
            const int x = 10 + column * 242;
            label(sheet, QStringLiteral("%1Conexoes%2").arg(QLatin1String(box)).arg(column + 1), {x, 20},
                  QStringLiteral("Conexões:"), bold, colour);
            label(sheet, QStringLiteral("%1Quant%2").arg(QLatin1String(box)).arg(column + 1), {x + 174, 20},
                  QStringLiteral("Quant.(Ud):"), bold, colour);
        }
        // Slot `n` fills column `n / 6`, row `n % 6`. For example, n = 7 gives x = 252 and y = 66.
        for (int n = 0; n < Hydraulics::SlotsPerSide; ++n) {
            const int x = 10 + (n / 6) * 242;
            const int y = 38 + (n % 6) * 28;
            // The suffix ("" for delivery, "S" for suction) keeps the object names of the two
            // sides distinct.
            fittings[n] = ToolControls::choice(sheet, QStringLiteral("CBox%1%2").arg(n + 1).arg(QLatin1String(suffix)).toLatin1().constData(),
                                 {x, y, 168, 21}, fittingItems());
            quantities[n] = ToolControls::input(sheet, QStringLiteral("EdR%1%2").arg(n + 1).arg(QLatin1String(suffix)).toLatin1().constData(),
                                  {x + 174, y, 54, 21}, 5, QStringLiteral("0"));
        }
    };
    // Both calls fill arrays of 18, so `SlotsPerSide` must not exceed 18.
    fittingSlots("GroupBox1", "Conexões Utilizadas no Recalque:", Colors::blue, "", 508, deliveryFitting, deliveryQuantity);
    fittingSlots("GroupBox2", "Conexões Utilizadas na Sucção:", Colors::red, "S", 724, suctionFitting, suctionQuantity);

    QGroupBox* out = groupBox(page, QStringLiteral("GroupBox4"), {4, 940, PageWidth, 176},
                              QStringLiteral("Saída de Dados"), bold);
    const char* const captions[] = {"Vel. Escoamento no Recalque (m/s):", "Vel. Escoamento na Sucção (m/s):",
                                    "Perda de Carga Recalque ( m c a ):",  "Perda de Carga Sucção ( m c a ):",
                                    "Perda de Carga Total ( m c a ):",     "Altura Manométrica ( m c a ):",
                                    "Potência do Cj. Motor-Bomba ( CV ):", "Potência do Cj. Motor-Bomba ( kW ):"};
    // Results 1-4 form the left column and 5-8 the right. For example, i = 5 sits at x = 376, y =
    // 54, with its field at x = 626.
    for (int i = 0; i < 8; ++i) {
        const int x = i < 4 ? 12 : 376;
        const int y = 26 + (i % 4) * 28;
        const QString name = QStringLiteral("Edd%1").arg(i + 1);
        label(out, QStringLiteral("Label") + name, {x, y + 3}, utf8(captions[i]), bold);
        Edd[i] = ToolControls::result(out, name.toLatin1().constData(), {x + 250, y, 96, 21});
    }
    BtnCalcular = ToolControls::command(out, "BtnCalcular", {230, 140, 100, 27}, Command::Calcular);
    BtnCalcular->setText(QStringLiteral("&Calcular"));
    BtnLimpar = ToolControls::command(out, "BtnLimpar", {400, 140, 100, 27}, Command::Limpar);
    BtnLimpar->setText(QStringLiteral("&Limpar"));

    // Every input empties the results.
    const auto addEdit = [&](QLineEdit* e) { results_->addInput(e); };
    const auto addCombo = [&](QComboBox* c) { results_->addInput(c); };
    for (QLineEdit* e : Ed)
        addEdit(e);
    for (QLineEdit* e : {EdSel1, EdSel2, EdSel3})
        addEdit(e);
    addCombo(CBox1A);
    for (int n = 0; n < Hydraulics::SlotsPerSide; ++n) {
        addCombo(deliveryFitting[n]);
        addEdit(deliveryQuantity[n]);
        addCombo(suctionFitting[n]);
        addEdit(suctionQuantity[n]);
    }
    // Every result is shown through the two-decimal mask.
    for (QLineEdit* e : Edd)
        results_->addResult(e, QString::fromLatin1(ResultMask::TwoDecimals));
    // Maps an input index to a widget: indices 0-5 are the `Ed` edits, added first above; any
    // other index gives no focus target.
    results_->setFocusTarget([this](int input) -> QWidget* { return input >= 0 && input < 6 ? Ed[input] : nullptr; });
    // Choosing a system re-arms the elevations; see `CBoxSel1Change`.
    onSignal(CBoxSel1, &QComboBox::currentIndexChanged, this, [this] { CBoxSel1Change(); });
    onClick(BtnCalcular, this, &TFormHidraulica::BtnCalcularClick);
}

// Sections are stacked 280 px apart (the last at y = 844). Each gets its own `ResultGroup`, so
// clearing or calculating one never touches the others.
void TFormHidraulica::buildChannelPage()
{
    const QFont bold = Font::standard().bold();
    const char* const resultCaptions[] = {"Área da Seção Molhada:", "Perímetro Molhado:", "Largura Superficial (B):"};
    for (int s = 0; s < 4; ++s) {
        const ChannelLayout& layout = channelLayouts()[s];
        Channel& c = channels[s];
        c.box = groupBox(TabSheet3, QString::fromLatin1(layout.box), {4, 4 + s * 280, PageWidth, 272}, QString(), bold);
        pictureAt(c.box, (std::string(layout.box) + "Image").c_str(), layout.picture, {10, 20, 200, 150});
        c.group = new ResultGroup(this);
        int y = 30;
        for (const auto& [name, caption] : layout.inputs) {
            label(c.box, QStringLiteral("Label") + QLatin1String(name), {236, y + 3}, utf8(caption), bold);
            // `c.inputs` keeps the layout's input order, which `calculateChannel` passes on to
            // `compute`.
            c.inputs.push_back(c.group->addInput(ToolControls::input(c.box, name, {330, y, 100, 21}, 10)));
            y += 32;
        }
        for (int r = 0; r < 3; ++r) {
            label(c.box, QStringLiteral("Label") + QLatin1String(layout.results[r]), {456, 33 + r * 32},
                  utf8(resultCaptions[r]), bold);
            c.group->addResult(ToolControls::result(c.box, layout.results[r], {620, 30 + r * 32, 100, 21}),
                               QString::fromLatin1(ResultMask::TwoDecimals));
        }
        c.calcular = ToolControls::command(c.box, layout.calcular, {330, 220, 100, 27}, Command::Calcular);
        c.limpar = ToolControls::command(c.box, layout.limpar, {456, 220, 100, 27}, Command::Limpar);
        // `s` is captured by value so each button reaches its own section after the loop ends.
        onSignal(c.calcular, &QPushButton::clicked, this, [this, s] { calculateChannel(s); });
        onSignal(c.limpar, &QPushButton::clicked, this, [this, s] { channels[s].group->clearAll(); });
    }
}

// Every input is checked for emptiness before any is converted, then the values go to the
// section's `compute` in layout order.
void TFormHidraulica::calculateChannel(int section)
{
    const Channel& c = channels[section];
    for (QLineEdit* e : c.inputs)
        if (e->text().isEmpty())
            fail(e, requiredMessage());
    std::vector<double> values;
    for (QLineEdit* e : c.inputs)
        values.push_back(Calc::StrToFloat(e->text()));
    c.group->show(channelLayouts()[section].compute(values));
}

// Setting the index to -1 (as `BtnLimparClick` does) lands here, and the early return leaves the
// elevations untouched then.
void TFormHidraulica::CBoxSel1Change()
{
    const bool one = CBoxSel1->currentText() == QLatin1String("01");
    if (CBoxSel1->currentIndex() < 0)
        return;
    for (QLineEdit* e : {EdSel1, EdSel2, EdSel3})
        e->setEnabled(true);
    // System "01": the suction level is the zero; "02": the pump set is.
    QLineEdit* fixed = one ? EdSel2 : EdSel3;
    QLineEdit* free = one ? EdSel3 : EdSel2;
    fixed->setText(QStringLiteral("0,00"));
    fixed->setReadOnly(true);
    free->setReadOnly(false);
    // The delivery and free elevations are cleared and the results emptied, since old values no
    // longer fit the new system.
    EdSel1->clear();
    free->clear();
    results_->clearResults();
    EdSel1->setFocus();
}

// Checks run in screen order: system, the three elevations, pipe, then the six data fields. The
// failing widget is passed to `fail` with its message.
void TFormHidraulica::BtnCalcularClick()
{
    if (CBoxSel1->currentText().isEmpty())
        fail(CBoxSel1, Attention + QStringLiteral("Selecione uma das opções"));
    const QString required = Attention + QStringLiteral("Campo de preenchimento obrigatório");
    for (QLineEdit* e : {EdSel1, EdSel2, EdSel3})
        if (e->text().isEmpty())
            fail(e, required);
    if (CBox1A->currentText().isEmpty())
        fail(CBox1A, Attention + QStringLiteral("Selecione o Tipo de Tubulação"));
    for (QLineEdit* e : Ed)
        if (e->text().isEmpty())
            fail(e, required);
    // A blank quantity counts as zero, and the "0" is written back into the edit rather than only
    // assumed.
    for (const auto* side : {&deliveryQuantity, &suctionQuantity})
        for (QLineEdit* e : *side)
            if (e->text().isEmpty())
                e->setText(QStringLiteral("0"));

    Hydraulics::Installation in;
    in.flow = Calc::StrToFloat(Ed[0]->text());
    in.efficiency = Calc::StrToFloat(Ed[1]->text());
    in.suctionDiameter = Calc::StrToFloat(Ed[2]->text());
    in.suctionLength = Calc::StrToFloat(Ed[3]->text());
    in.deliveryDiameter = Calc::StrToFloat(Ed[4]->text());
    in.deliveryLength = Calc::StrToFloat(Ed[5]->text());
    in.deliveryElevation = Calc::StrToFloat(EdSel1->text());
    in.pumpElevation = Calc::StrToFloat(EdSel3->text());
    in.suctionElevation = Calc::StrToFloat(EdSel2->text());
    for (int n = 0; n < Hydraulics::SlotsPerSide; ++n)
        in.delivery.push_back({deliveryFitting[n]->currentText(), Calc::StrToFloat(deliveryQuantity[n]->text())});
    for (int n = 0; n < Hydraulics::SlotsPerSide; ++n)
        in.suction.push_back({suctionFitting[n]->currentText(), Calc::StrToFloat(suctionQuantity[n]->text())});
    // Any system text other than "01" is treated as system Two.
    in.system = CBoxSel1->currentText() == QLatin1String("01") ? Hydraulics::System::One : Hydraulics::System::Two;
    // The first pipe item is the rough one; every other index, including -1, is taken as smooth.
    in.pipe = CBox1A->currentIndex() == 0 ? Hydraulics::Pipe::Rough : Hydraulics::Pipe::Smooth;
    results_->show(Hydraulics::pumpedInstallation(in));
}

// Setting `CBoxSel1` to -1 runs `CBoxSel1Change`, which returns at once, so the clearing here is
// done explicitly.
void TFormHidraulica::BtnLimparClick()
{
    for (QLineEdit* e : {EdSel1, EdSel2, EdSel3})
        e->setEnabled(true);
    CBoxSel1->setCurrentIndex(-1);
    for (QLineEdit* e : {EdSel1, EdSel2, EdSel3})
        e->clear();
    CBox1A->setCurrentIndex(-1);
    for (QLineEdit* e : Ed)
        e->clear();
    for (QComboBox* c : deliveryFitting)
        c->setCurrentIndex(-1);
    for (QComboBox* c : suctionFitting)
        c->setCurrentIndex(-1);
    // Quantities go back to "0", the same default the slots are created with.
    for (QLineEdit* e : deliveryQuantity)
        e->setText(QStringLiteral("0"));
    for (QLineEdit* e : suctionQuantity)
        e->setText(QStringLiteral("0"));
    results_->clearResults();
    // The elevations stay disabled until a system is chosen again.
    for (QLineEdit* e : {EdSel1, EdSel2, EdSel3})
        e->setEnabled(false);
}

void TFormHidraulica::TabSheet1Show()
{
    // Restores the taller first-page height, since the channel page shrinks the control.
    PGC1->resize(PGC1->width(), FirstPageHeight);
    focusToolBar();
    CBoxSel1->setFocus();
}

void TFormHidraulica::TabSheet3Show()
{
    // The channel page is not part of the stored sheet, so new, open and the save offer are
    // switched off while it is shown.
    for (ToolRole a : {ToolRole::Novo, ToolRole::Abrir})
        toolButton(a)->setEnabled(false);
    storedWork()->setSaveOffered(false);
    PGC1->resize(PGC1->width(), ChannelPageHeight);
    // Straight to the first input: a stop on the tool bar on the way would be a leaving of the page.
    channels[0].inputs[0]->setFocus();
}

void TFormHidraulica::TabSheet3Exit()
{
    for (ToolRole a : {ToolRole::Novo, ToolRole::Abrir})
        toolButton(a)->setEnabled(true);
    storedWork()->setSaveOffered(true);
    // Leaving the page empties every section, inputs and results alike.
    for (Channel& c : channels)
        c.group->clearAll();
}

void TFormHidraulica::FormClose()
{
    // The question follows the sheet's unsaved work, on whichever page the tool stands.
    if (storedWork()->unsaved()) {
        // The unsaved sheet lives on the first page, so it is shown before the closing question.
        PGC1->setActivePage(TabSheet1);
        storedWork()->closing();
    }
    // Nothing typed survives the closing.
    BtnLimparClick();
}

// The fitting slot of a row of the table: delivery 1 to 18, then suction 1 to 18.
QWidget* TFormHidraulica::slotControl(int row, int column) const
{
    // Example: row 20 gives n = 2 and, being past the delivery rows, the third suction slot.
    // Column 0 is the combo, and any other column is the quantity.
    const int n = row % Hydraulics::SlotsPerSide;
    if (row < Hydraulics::SlotsPerSide)
        return column == 0 ? static_cast<QWidget*>(deliveryFitting[n]) : deliveryQuantity[n];
    return column == 0 ? static_cast<QWidget*>(suctionFitting[n]) : suctionQuantity[n];
}

// The single fields come from `fields_`; the one table holds, per row, the fitting text and
// quantity read through `slotControl`.
StoredWork::Record TFormHidraulica::record() const
{
    StoredWork::Record r = fields_.record();
    StoredWork::Table fittings;
    for (int row = 0; row < SlotRows; ++row)
        fittings.append(QStringList{StoredFields::textOf(slotControl(row, 0)), StoredFields::textOf(slotControl(row, 1))});
    r.tables.append(fittings);
    return r;
}

void TFormHidraulica::fill(const StoredWork::Record& r)
{
    // Clearing first means slots and fields absent from the record end in their default state.
    BtnLimparClick();
    // The fittings, then the fields: the system sets up its elevations before they come in, and
    // the results, which every input empties, come last.
    const StoredWork::Table& fittings = r.tables[0];
    for (int row = 0; row < SlotRows; ++row)
        for (int column = 0; column < 2; ++column)
            StoredFields::setTextOf(slotControl(row, column), fittings[row][column]);
    // `fields_.fill` runs after the fittings so that the system handler prepares the elevations
    // before they are filled and the results arrive last (see the comment above).
    fields_.fill(r);
}

// A field index from `FEdd1` (11) up is a computed result. A non-negative index below that is a
// single field, and a negative one marks a place in the fittings table.
QWidget* TFormHidraulica::controlAt(const StoredWork::Place& place) const
{
    // A refused result sends the user nowhere: it is worked out, not typed.
    if (place.field >= FEdd1)
        return nullptr;
    if (place.field >= 0)
        return fields_.controlAt(place);
    return slotControl(place.row, place.column);
}
