/*
 * Builds the calculator panels and wires them to their calculations. A CalculatorPanel stacks rows
 * downward through its y_ cursor: headings, text lines, and dotted captions each paired with an
 * input or read-only result edit. Every edit and radio is registered with a ResultGroup, and
 * inputs are also kept in inputs_ in creation order. addButtonBar has to come last, because it
 * sizes the panel from y_; each later resize moves the bar to the bottom and spreads its three
 * buttons. "Calcular" runs compute, which reads the inputs and hands a SupportCalc::Outcome to the
 * group to show, while "Limpar" clears inputs and results, resets choices and moves focus.
 * FactorCalculator is driven by a layout table; the equivalent-area, salubrity, slope and
 * Ross-Heidecke panels lay themselves out by hand.
 */
#include "common/CalculatorPanels.h"

#include "calc/Numbers.h"
#include "calc/RossHeideckeStateTable.h"
#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "platform/KeyFilters.h"
#include "platform/TextFit.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>

#include <algorithm>
#include <utility>

using namespace platform;

namespace {

QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// The caption's lead, as many dots as fit in room, then its unit; a caption without a unit
// has no dots. A lead too long for the room breaks at a blank onto a second line, which
// carries the dots and the unit.
QString dotted(const QFont& font, DottedCaption caption, int room)
{
    const QString lead = utf8(caption.lead);
    if (!caption.unit)
        return lead;
    const QFontMetrics metrics(font);
    const QString unit = utf8(caption.unit);
    const auto fits = [&](const QString& line) { return metrics.horizontalAdvance(line) <= room; };
    QString first;
    QString last = lead;
    // The lead is broken only when even the shortest fill, three dots, does not fit; otherwise it
    // stays whole on one line.
    if (!fits(last + QStringLiteral("...") + unit)) {
        // Keep on the first line as many words as fit.
        const QStringList words = lead.split(u' ');
        int taken = 0;
        // Grows the first line word by word while it fits, but never takes the last word, so the
        // second line always keeps some of the lead before its dots. With room for "Taxa SELIC"
        // only, "Taxa SELIC anual (i)" becomes "Taxa SELIC" over "anual (i)".
        while (taken < words.size() - 1 && fits(QStringList(words.mid(0, taken + 1)).join(u' ')))
            ++taken;
        // When not even the first word fits, the lead is left unbroken and passed whole to the
        // fill.
        if (taken > 0) {
            first = QStringList(words.mid(0, taken)).join(u' ') + u'\n';
            last = QStringList(words.mid(taken)).join(u' ');
        }
    }
    return first + platform::fillTo(metrics, last, u'.', unit, room, 3);
}

// Returns the index of the first checked radio in vector order, or -1 when none is checked.
int checkedIndex(const std::vector<QRadioButton*>& radios)
{
    for (std::size_t i = 0; i < radios.size(); ++i)
        if (radios[i]->isChecked())
            return static_cast<int>(i);
    return -1;
}

} // namespace

void uncheckRadios(const std::vector<QRadioButton*>& radios)
{
    // An auto-exclusive radio cannot be unchecked while it is exclusive.
    for (QRadioButton* radio : radios) {
        const bool exclusive = radio->autoExclusive();
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        // Each radio gets its own exclusivity back, so the buttons behave as one choice again
        // afterwards.
        radio->setAutoExclusive(exclusive);
    }
}

// ---------------------------------------------------------------- CalculatorPanel

CalculatorPanel::CalculatorPanel(QWidget* parent, const QString& name, int width)
    : QFrame(parent), group_(new ResultGroup(this))
{
    // The group turns an input index into a widget through this lambda, at the moment it needs
    // one, not during construction.
    group_->setFocusTarget([this](int index) { return focusTarget(index); });
    setObjectName(name);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    // A provisional height; addButtonBar resizes the panel to naturalHeight once the rows are laid
    // out.
    resize(width, 100);
    // In a wide panel the edits stay near their captions rather than at the far edge.
    editLeft_ = std::min(width - 12 - EditWidth, MaxEditLeft);
    show();
}

QString CalculatorPanel::nextName(const char* kind)
{
    // One counter serves every kind, so names stay unique within the panel: a panel "P" names its
    // first heading "PHeading1" and its next line "PLabel2".
    return objectName() + QString::fromLatin1(kind) + QString::number(++labels_);
}

platform::Label* CalculatorPanel::addHeading(const QString& text, const QColor& colour)
{
    // Bold and underlined. A heading too wide for the panel shrinks a pixel at a time, down to 9,
    // keeping 5 pixels free on each side. A font sized in points reports a pixelSize of -1 and is
    // never shrunk.
    QFont f = font();
    f.setBold(true);
    f.setUnderline(true);
    // A heading longer than the panel is wide takes a smaller size.
    while (f.pixelSize() > 9 && QFontMetrics(f).horizontalAdvance(text) > width() - 10)
        f.setPixelSize(f.pixelSize() - 1);
    Label* l = label(this, nextName("Heading"), {0, y_}, text, f, colour);
    // Placed again once its text size is known, centred, and never left of x 4.
    l->place({std::max(4, (width() - l->textSize().width()) / 2), y_});
    y_ += l->textSize().height() + 4;
    return l;
}

platform::Label* CalculatorPanel::addLine(const QString& text, const QColor& colour, int x)
{
    Label* l = lineAt(this, text, {x, y_}, colour);
    y_ += l->textSize().height() + 2;
    return l;
}

// Unlike addLine, this leaves y_ alone and takes the parent's font, so it serves labels inside
// group boxes and beside edits.
platform::Label* CalculatorPanel::lineAt(QWidget* parent, const QString& text, QPoint at, const QColor& colour)
{
    return label(parent, nextName("Label"), at, text, parent->font(), colour);
}

platform::Label* CalculatorPanel::captionLabel(QWidget* parent, DottedCaption caption, QPoint at, int room,
                                               const QColor& colour)
{
    return lineAt(parent, dotted(parent->font(), caption, room), at, colour);
}

QLineEdit* CalculatorPanel::inputAt(QWidget* parent, const char* name, DottedCaption caption, QPoint at,
                                    int captionRoom, int maxLength, int editWidth)
{
    // Reset first, so a row without a caption adds nothing when the caller adds lastRowExtra_ to
    // y_.
    lastRowExtra_ = 0;
    // The caption gets 6 pixels less than its room, leaving a gap before the edit, and sits 3
    // pixels lower than the edit.
    if (caption.lead)
        lastRowExtra_ = extraLines(captionLabel(parent, caption, {at.x(), at.y() + 3}, captionRoom - 6, QColor()));
    // The edit starts captionRoom to the right and drops by a broken caption's extra line, so it
    // stays beside the caption's last line.
    QLineEdit* e = edit(parent, QString::fromLatin1(name),
                        {at.x() + captionRoom, at.y() + lastRowExtra_, editWidth, EditHeight}, parent->font());
    setColors(e, Colors::cream, Colors::black);
    e->setMaxLength(maxLength);
    installNumericKeyFilter(e);
    // Registered twice: with the group, and in inputs_. The order of inputs_ is both the default
    // focusTarget index and the order FactorCalculator reads values.
    group_->addInput(e);
    inputs_.push_back(e);
    return e;
}

QLineEdit* CalculatorPanel::resultAt(QWidget* parent, const char* name, DottedCaption caption, const char* mask,
                                     QPoint at, int captionRoom, int editWidth)
{
    // A result always has a caption, drawn in resultCaptionColour_.
    lastRowExtra_ = extraLines(captionLabel(parent, caption, {at.x(), at.y() + 3}, captionRoom - 6, resultCaptionColour_));
    QLineEdit* e = edit(parent, QString::fromLatin1(name),
                        {at.x() + captionRoom, at.y() + lastRowExtra_, editWidth, EditHeight}, parent->font());
    setColors(e, Colors::face, Colors::black);
    e->setReadOnly(true);
    // Read-only and skipped by Tab, so keyboard focus moves only between inputs.
    setTabStop(e, false);
    return group_->addResult(e, QString::fromLatin1(mask));
}

QRadioButton* CalculatorPanel::radioAt(QWidget* parent, const char* name, const QString& caption, QRect rect)
{
    return group_->addInput(radio(parent, QString::fromLatin1(name), rect, caption, parent->font()));
}

// Returns pixels, one line spacing of the caption's font, not a count, so callers add it straight
// to a y coordinate.
int CalculatorPanel::extraLines(const QLabel* caption)
{
    // A caption broken onto a second line pushes its edit (and the rows below) down a line.
    return caption->text().contains(u'\n') ? QFontMetrics(caption->font()).lineSpacing() : 0;
}

QLineEdit* CalculatorPanel::addInput(const char* name, DottedCaption caption, int maxLength)
{
    QLineEdit* e = inputAt(this, name, caption, {12, y_}, editLeft_ - 12, maxLength);
    // The next row starts one row step lower, plus a line when this row's caption broke.
    y_ += RowStep + lastRowExtra_;
    return e;
}

QLineEdit* CalculatorPanel::addResult(const char* name, DottedCaption caption, const char* mask)
{
    QLineEdit* e = resultAt(this, name, caption, mask, {12, y_}, editLeft_ - 12);
    y_ += RowStep + lastRowExtra_;
    return e;
}

void CalculatorPanel::addButtonBar(const CalculatorButtons& names, const QColor& colour)
{
    // Made at y 0 across the full width; resizeEvent moves it to the bottom.
    bar_ = panel(this, objectName() + QStringLiteral("Bar"), {4, 0, width() - 8, BarHeight}, colour, Bevel::Raised);
    QFont f = font();
    f.setBold(true);
    struct ButtonRow {
        const char* name;
        const char* caption;
        const char* hint;
    };
    const ButtonRow calculate{names.calculate, "Calcular", "Clique aqui para calcular"};
    const ButtonRow clear{names.clear, "Limpar", "Clique aqui para limpar"};
    const ButtonRow exit{names.exit, "Sair", "Clique aqui para sair"};
    // Created in the tab order; placed on the bar left to right.
    const auto add = [&](const ButtonRow& b) {
        QPushButton* pb = button(bar_, QString::fromLatin1(b.name), {0, 6, 80, 25}, utf8(b.caption), f);
        setColors(pb, QColor(), Colors::black);
        setHint(pb, utf8(b.hint));
        return pb;
    };
    QPushButton* calculateButton = add(calculate);
    // Buttons are created in tab order: Calcular, Sair, Limpar with exitBeforeClear, otherwise
    // Calcular, Limpar, Sair.
    QPushButton* clearButton = names.exitBeforeClear ? nullptr : add(clear);
    QPushButton* exitButton = add(exit);
    if (!clearButton)
        clearButton = add(clear);
    // Whatever the creation order, buttons_ holds display order, so the bar reads Calcular,
    // Limpar, Sair from left to right.
    buttons_ = {calculateButton, clearButton, exitButton};
    onClick(calculateButton, this, &CalculatorPanel::Calcular);
    // Sair closes the panel's top-level window, not just the panel.
    QObject::connect(exitButton, &QPushButton::clicked, this, [this] { window()->close(); });
    onClick(clearButton, this, &CalculatorPanel::Limpar);
    // Must follow every row, because naturalHeight reads y_; the resulting resize event places the
    // bar and its buttons.
    resize(width(), naturalHeight());
}

int CalculatorPanel::naturalHeight() const
{
    // The height is the rows down to y_, then 8 pixels, then the bar and its 4-pixel margin when
    // there is a bar.
    return y_ + 8 + (bar_ ? BarHeight + 4 : 0);
}

void CalculatorPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // Before addButtonBar there is nothing to place.
    if (!bar_)
        return;
    bar_->setGeometry(4, height() - BarHeight - 4, width() - 8, BarHeight);
    // Three buttons in the middle of the bar, narrower in a narrow panel.
    const int gap = 10;
    // Buttons are at most 80 pixels wide. A 200-pixel bar gives (200 − 20 − 12) ÷ 3 = 56 per
    // button, and the row starts at (200 − 168 − 20) ÷ 2 = 6.
    const int buttonWidth = std::min(80, (bar_->width() - 2 * gap - 12) / 3);
    int x = (bar_->width() - 3 * buttonWidth - 2 * gap) / 2;
    for (QPushButton* b : buttons_) {
        // Centred vertically by each button's own height, 25 as created.
        b->setGeometry(x, (BarHeight - b->height()) / 2, buttonWidth, b->height());
        x += buttonWidth + gap;
    }
}

void CalculatorPanel::setClearFocus(QWidget* target)
{
    clearFocus_ = target;
    // The flag separates a target set to nullptr, which makes Limpar focus nothing, from no target
    // set, which falls back to the first input.
    clearFocusSet_ = true;
}

void CalculatorPanel::Calcular()
{
    compute();
}

void CalculatorPanel::Limpar()
{
    for (QLineEdit* e : inputs_)
        e->clear();
    ClearResults();
    resetChoices();
    // With no target set and no inputs, focus stays where it was.
    QWidget* target = clearFocusSet_ ? clearFocus_ : (inputs_.empty() ? nullptr : inputs_.front());
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}

void CalculatorPanel::ClearResults()
{
    group_->clearResults();
}

QWidget* CalculatorPanel::focusTarget(int index) const
{
    // By default, index i is the i-th input created; any other index gives nullptr.
    return index >= 0 && index < static_cast<int>(inputs_.size()) ? inputs_[index] : nullptr;
}

double CalculatorPanel::read(const QLineEdit* input)
{
    return Calc::StrToFloat(input->text());
}

void CalculatorPanel::showOutcome(const SupportCalc::Outcome& outcome)
{
    group_->show(outcome);
}

// ---------------------------------------------------------------- FactorCalculator

FactorCalculator::FactorCalculator(QWidget* parent, const QString& name, int width,
                                   const FactorCalculatorLayout& layout, const CalculatorButtons& buttons,
                                   const QColor& barColour)
    : CalculatorPanel(parent, name, width), calculate_(layout.calculate)
{
    addHeading(utf8(layout.heading));
    if (layout.subheading) {
        Label* sub = addLine(utf8(layout.subheading), layout.subheadingColour);
        // Recentred across the panel's width, at the y that addLine gave it.
        sub->place({std::max(4, (width - sub->textSize().width()) / 2), sub->placed().y()});
    }
    skip(6);
    if (layout.resultsBeside) {
        // Two columns: the inputs on the left, the results on the right.
        const int column = (width - 36) / 2;
        const int top = y_;
        for (const auto& row : layout.inputs) {
            // Each column is half of what remains after 12 pixels at the left, between and at the
            // right. A caption room of column − EditWidth puts each edit's right edge at the
            // column's right edge, 12 + column.
            inputAt(this, row.name, row.caption, {12, y_}, column - EditWidth);
            y_ += RowStep + lastRowExtra_;
        }
        const int inputsBottom = y_;
        // The results column starts level with the first input.
        y_ = top;
        for (const auto& row : layout.results) {
            resultAt(this, row.name, row.caption, row.mask, {24 + column, y_}, column - EditWidth);
            y_ += RowStep + lastRowExtra_;
        }
        // Continues below whichever column ends lower.
        y_ = std::max(y_, inputsBottom);
    } else {
        for (const auto& row : layout.inputs)
            addInput(row.name, row.caption);
        skip(4);
        for (const auto& row : layout.results)
            addResult(row.name, row.caption, row.mask);
    }
    for (const char* line : layout.formula)
        addLine(utf8(line));
    addButtonBar(buttons, barColour);
}

void FactorCalculator::compute()
{
    // Values follow inputs(), which is the order of layout.inputs. For timeUpdate, v[0] is
    // therefore the months t and v[1] the rate i.
    std::vector<double> values;
    for (const QLineEdit* input : inputs())
        values.push_back(read(input));
    showOutcome(calculate_(values));
}

// ---------------------------------------------------------------- shared layouts

namespace SharedCalculators {

const FactorCalculatorLayout& timeUpdate()
{
    // Built on the first call; every later call returns the same object.
    static const FactorCalculatorLayout layout{
        "FATOR DE ATUALIZAÇÃO DE NEGÓCIOS REALIZADOS",
        "(Transações à vista)",
        Colors::maroon,
        {{"Ed15", {"Tempo decorrido da transação (t)", "(meses):"}, nullptr},
         {"Ed16", {"Taxa mensal de juros (i)", "(%):"}, nullptr}},
        {{"Ed17", {"Fator de atualização (At)", "(decimal):"}, ResultMask::FourDecimals}},
        {"Onde:  At = (( 1 +  i / 100 ) ^ t)"},
        false,
        [](const std::vector<double>& v) { return SupportCalc::timeUpdate(v[0], v[1]); },
    };
    return layout;
}

const FactorCalculatorLayout& forcedSale()
{
    static const FactorCalculatorLayout layout{
        "FATOR DE VENDA FORÇADA",
        nullptr,
        QColor(),
        {{"EdFv1", {"Prazo estimado para absorção do imóvel pelo mercado (n)", "(anos):"}, nullptr},
         {"EdFv2", {"Taxa SELIC anual (i)", "(%):"}, nullptr}},
        {{"EdFv3", {"Fator de Venda Forçada (Fvf)", "(decimal):"}, ResultMask::FourDecimals}},
        {"Onde:  Fvf = 1 / (( 1 +  i / 100 ) ^ n)"},
        false,
        [](const std::vector<double>& v) { return SupportCalc::forcedSale(v[0], v[1]); },
    };
    return layout;
}

// Returned by value, so each caller gets the same texts and formula with its own control names and
// unit caption.
FactorCalculatorLayout areaFactor(const char* sa, const char* sp, const char* fa, const char* unit)
{
    return FactorCalculatorLayout{
        "FATOR DE ÁREA",
        nullptr,
        QColor(),
        {{sa, {"Área do imóvel avaliando (Sa)", unit}, nullptr}, {sp, {"Área da amostra (Sp)", unit}, nullptr}},
        {{fa, {"Fator de área (Fa)", "(decimal):"}, ResultMask::FourDecimals}},
        {"Para diferença entre as áreas <= 30%, adotado: ", "          Fa = (Sp/Sa) ^ (1/4)",
         "Para diferença entre as áreas > 30%, adotado: ", "          Fa = (Sp/Sa) ^ (1/8)"},
        false,
        [](const std::vector<double>& v) { return SupportCalc::area(v[0], v[1]); },
    };
}

} // namespace SharedCalculators

// ---------------------------------------------------------------- EquivalentAreaCalculator

EquivalentAreaCalculator::EquivalentAreaCalculator(QWidget* parent, const QString& name, int width,
                                                   const CalculatorButtons& buttons, const QColor& barColour)
    : CalculatorPanel(parent, name, width)
{
    addHeading(QStringLiteral("CÁLCULO - ÁREA EQUIVALENTE"));
    skip(4);
    addLine(QStringLiteral("1) Área PADRÃO:"), Colors::maroon);
    // Two equal columns, with 12 pixels at each side and between them.
    const int column = (width - 36) / 2;
    EaVx = inputAt(this, "EaVx", {"Área (m2 ou ha):", nullptr}, {12, y_}, column - EditWidth);
    lineAt(this, QStringLiteral("Peso (decimal):"), {24 + column, y_ + 3});
    // The standard area's weight is fixed at 1,00, read-only and out of Tab order. It is made
    // directly, so it is registered with neither the group nor inputs_.
    Edit1 = edit(this, QStringLiteral("Edit1"), {24 + column + column - EditWidth, y_, EditWidth, EditHeight}, font());
    setColors(Edit1, Colors::face, Colors::black);
    Edit1->setReadOnly(true);
    Edit1->setText(QStringLiteral("1,00"));
    setTabStop(Edit1, false);
    y_ += RowStep + 6;

    addLine(QStringLiteral("2) Áreas DIFERENTES da área padrão:"), Colors::maroon);
    // Two columns, a) to e) and f) to j), each a letter, an area and its weight; the column
    // heads, in a small type, centred over their edits. In a narrow panel the type is smaller
    // still, so that two heads side by side keep a gap between them.
    const int areaLeft = 30;
    // Weights end at the column's right edge; areas start 30 pixels in, after the letter.
    const int weightLeft = column - EditWidth;
    const QString areaHead = QStringLiteral("Áreas (m2 ou ha):");
    const QString weightHead = QStringLiteral("Pesos (decimal):");
    // From one edit's centre to the next one's: an area to its weight, a weight to the next
    // column's area.
    const int headPitch = std::min(weightLeft - areaLeft, column + 12 + areaLeft - weightLeft);
    // headPitch takes the smaller of the two centre-to-centre distances, the tighter space that
    // two neighbouring heads must share.
    const int headGap = 8;
    QFont small = font();
    small.setPixelSize(std::min(small.pixelSize(), 11));
    while (small.pixelSize() > 8) {
        // Two neighbouring heads, each centred, reach toward each other by half their widths, so
        // half the sum plus the gap must fit in the pitch. 8 pixels is the floor even when they
        // don't fit.
        const QFontMetrics m(small);
        if ((m.horizontalAdvance(areaHead) + m.horizontalAdvance(weightHead)) / 2 + headGap <= headPitch)
            break;
        small.setPixelSize(small.pixelSize() - 1);
    }
    for (int c = 0; c < 2; ++c) {
        const int x = 12 + c * (column + 12);
        for (const auto& [text, left] : {std::pair{areaHead, areaLeft}, std::pair{weightHead, weightLeft}}) {
            Label* head = label(this, nextName("Label"), {0, y_}, text, small);
            // Centred over the edit it names.
            head->place({x + left + (EditWidth - head->textSize().width()) / 2, y_});
        }
    }
    y_ += 18;
    const int top = y_;
    // i from 0 to 4 fills the left column, a) to e), and 5 to 9 the right, f) to j). The names run
    // E1x to E10x and Ep1x to Ep10x.
    for (int i = 0; i < 10; ++i) {
        const int c = i / 5;
        const int x = 12 + c * (column + 12);
        const int y = top + (i % 5) * RowStep;
        lineAt(this, QString(QChar(u'a' + i)) + QStringLiteral(")"), {x + 4, y + 3});
        const QByteArray areaName = "E" + QByteArray::number(i + 1) + "x";
        const QByteArray weightName = "Ep" + QByteArray::number(i + 1) + "x";
        // Each letter creates its area and then its weight, so inputs_ interleaves them: EaVx,
        // E1x, Ep1x, E2x and so on. focusTarget below maps indexes differently.
        areas[i] = inputAt(this, areaName.constData(), {nullptr, nullptr}, {x + areaLeft, y}, 0);
        weights[i] = inputAt(this, weightName.constData(), {nullptr, nullptr}, {x + weightLeft, y}, 0);
    }
    // Moves past the five rows plus a gap, since the grid placed its edits without moving y_.
    y_ = top + 5 * RowStep + 6;
    EAex = resultAt(this, "EAex", {"Área equivalente ( Ae )", "(m2 ou ha):"}, ResultMask::TwoDecimals, {12, y_},
                    editLeft_ - 12);
    y_ += RowStep;
    addLine(QStringLiteral("Onde:  Ae:= Ap x P + ( Sa x Pa + Sb x Pb +.....+ Sn x Pn)"));
    // Limpar moves focus nowhere on this panel.
    setClearFocus(nullptr);
    addButtonBar(buttons, barColour);
}

QWidget* EquivalentAreaCalculator::focusTarget(int index) const
{
    // Index 0 is the standard area, 1 to 10 are the areas a) to j), and 11 to 20 are their
    // weights, unlike the interleaved order of inputs_.
    if (index == 0)
        return EaVx;
    if (index >= 1 && index <= 10)
        return areas[index - 1];
    if (index >= 11 && index <= 20)
        return weights[index - 11];
    return nullptr;
}

void EquivalentAreaCalculator::compute()
{
    // Empty inputs count as zero, and say so.
    for (QLineEdit* e : inputs())
        if (e->text().trimmed().isEmpty())
            e->setText(QStringLiteral("0"));
    // Areas and weights are read into separate arrays in letter order, regardless of creation
    // order.
    const double standard = read(EaVx);
    std::array<double, 10> a{};
    std::array<double, 10> w{};
    for (int i = 0; i < 10; ++i)
        a[i] = read(areas[i]);
    for (int i = 0; i < 10; ++i)
        w[i] = read(weights[i]);
    showOutcome(SupportCalc::equivalentArea(standard, a, w));
}

// ---------------------------------------------------------------- SalubrityCalculator

SalubrityCalculator::SalubrityCalculator(QWidget* parent, const QString& name, int width,
                                         const CalculatorButtons& buttons, const QColor& barColour)
    : CalculatorPanel(parent, name, width)
{
    addHeading(QStringLiteral("FATOR DE SALUBRIDADE"));
    skip(4);
    const int rows = static_cast<int>(SupportCalc::TerrainTable.size());
    // Each radio row takes 21 pixels, starting 22 below the side box's top, with 4 spare at the
    // bottom. With 5 rows, for example, the side box is 24 + 105 + 4 = 133 high.
    const int sideHeight = 24 + rows * 21 + 4;
    // The outer box adds 20 at the top for its title, where the side boxes start, and 8 below
    // them.
    const int groupHeight = 20 + sideHeight + 8;
    QGroupBox* group = groupBox(this, objectName() + QStringLiteral("Terreno"), {8, y_, width - 16, groupHeight},
                                QStringLiteral("Selecione o Tipo de Terreno:"), font());
    // Two side boxes of equal width, 8 pixels apart and 8 from each edge.
    const int inner = (group->width() - 24) / 2;
    const struct {
        const char* caption;
        const char* prefix;
        std::vector<QRadioButton*>* radios;
    } sides[] = {{"Avaliando", "Rbv", &subject}, {"Amostra", "Rba", &sample}};
    for (int s = 0; s < 2; ++s) {
        QGroupBox* side = groupBox(group, objectName() + QString::fromLatin1(sides[s].caption),
                                   {8 + s * (inner + 8), 20, inner, sideHeight}, utf8(sides[s].caption),
                                   font());
        for (int i = 0; i < rows; ++i) {
            const QByteArray radioName = sides[s].prefix + QByteArray::number(i + 1);
            // Radios join the group through radioAt but not inputs_, so Limpar's loop does not
            // touch them; resetChoices unchecks them.
            sides[s].radios->push_back(radioAt(side, radioName.constData(), utf8(SupportCalc::TerrainTable[i].name),
                                               {8, 22 + i * 21, inner - 12, 20}));
        }
    }
    y_ += groupHeight + 8;
    Edfs = addResult("Edfs", {"Fator de Salubridade (Fs)", "(decimal):"}, ResultMask::FourDecimals);
    addLine(QStringLiteral("Onde:  Fs = Coeficiente do avaliando /"));
    addLine(QStringLiteral("                 Coeficiente da amostra"));
    setClearFocus(nullptr);
    addButtonBar(buttons, barColour);
}

void SalubrityCalculator::compute()
{
    // Each side's checked row index in TerrainTable order, or -1 for a side with nothing checked.
    showOutcome(SupportCalc::salubrity(checkedIndex(subject), checkedIndex(sample)));
}

void SalubrityCalculator::resetChoices()
{
    uncheckRadios(subject);
    uncheckRadios(sample);
}

// ---------------------------------------------------------------- SlopeCalculator

SlopeCalculator::SlopeCalculator(QWidget* parent, const QString& name, int width, const CalculatorButtons& buttons,
                                 const QColor& barColour)
    : CalculatorPanel(parent, name, width)
{
    addHeading(QStringLiteral("FATOR DE INCLINAÇÃO"));
    skip(4);
    const int inner = (width - 36) / 2;
    // Pointers to the member pointers, so the loop stores each side's pair into RbInc1 to RbInc4.
    QRadioButton** radios[2][2] = {{&RbInc1, &RbInc2}, {&RbInc3, &RbInc4}};
    const char* names[2][2] = {{"RbInc1", "RbInc2"}, {"RbInc3", "RbInc4"}};
    const char* captions[2] = {"Avaliando", "Amostra"};
    for (int s = 0; s < 2; ++s) {
        QGroupBox* side = groupBox(this, objectName() + QString::fromLatin1(captions[s]),
                                   {12 + s * (inner + 12), y_, inner, 46}, utf8(captions[s]), font());
        *radios[s][0] = radioAt(side, names[s][0], QStringLiteral("Aclive"), {10, 20, inner / 2 - 10, 20});
        *radios[s][1] = radioAt(side, names[s][1], QStringLiteral("Declive"), {inner / 2, 20, inner / 2 - 6, 20});
    }
    // The side boxes' height of 46 plus an 8-pixel gap.
    y_ += 54;
    EdFincV = addInput("EdFincV", {"Inclinação do avaliando (iav)", "(%):"});
    EdFincA = addInput("EdFincA", {"Inclinação da amostra (iam)", "(%):"});
    skip(4);
    EdFincF = addResult("EdFincF", {"Fator de inclinação (Fi)", "(decimal):"}, ResultMask::FourDecimals);
    addLine(QStringLiteral("Aclive: F = 1 até 10%; F = 1,1 - 0,01 x i acima de 10%"));
    addLine(QStringLiteral("Declive: F = 1 - 0,01 x i"));
    addLine(QStringLiteral("Onde:  Fi = | F do avaliando / F da amostra |"));
    addLine(QStringLiteral("Inclinação máxima: 60%"));
    // After Limpar, the cursor goes to the sample's slope rather than the first input.
    setClearFocus(EdFincA);
    addButtonBar(buttons, barColour);
}

void SlopeCalculator::compute()
{
    const double iav = read(EdFincV);
    const double iam = read(EdFincA);
    // Aclive is tested first; with neither radio checked, the kind is None.
    const auto kind = [](QRadioButton* up, QRadioButton* down) {
        return up->isChecked()     ? SupportCalc::SlopeKind::Uphill
               : down->isChecked() ? SupportCalc::SlopeKind::Downhill
                                   : SupportCalc::SlopeKind::None;
    };
    showOutcome(SupportCalc::slope(kind(RbInc1, RbInc2), kind(RbInc3, RbInc4), iav, iam));
}

void SlopeCalculator::resetChoices()
{
    uncheckRadios({RbInc1, RbInc2, RbInc3, RbInc4});
}

// ---------------------------------------------------------------- RossHeideckeCalculator

RossHeideckeCalculator::RossHeideckeCalculator(QWidget* parent, const QString& name, int width,
                                               const CalculatorButtons& buttons, const QColor& barColour)
    : CalculatorPanel(parent, name, width)
{
    addHeading(QStringLiteral("FATOR DE CONSERVAÇÃO"));
    Label* sub = addLine(QStringLiteral("(Depreciação - Método de Ross - Heidecke)"), Colors::blue);
    sub->place({std::max(4, (width - sub->textSize().width()) / 2), sub->placed().y()});
    skip(6);

    const int inner = (width - 36) / 2;
    const int states = Depreciation::StandAloneRossHeideckeStateCount;
    // Where the result rows begin in each box: the title's 20, two input rows, 20 for the "Estado
    // de conservação:" line, 21 per state radio and a 6-pixel gap.
    const int resultsTop = 20 + 2 * RowStep + 20 + states * 21 + 6;
    // Adds two result rows and 4 pixels below them.
    const int groupHeight = resultsTop + 2 * RowStep + 4;
    const int resultEdit = 70;
    const struct Side {
        const char* caption;
        const char* age;
        const char* life;
        DottedCaption ageCaption;
        DottedCaption lifeCaption;
        const char* radioSuffix;
    } sides[2] = {
        {"1) Dados do Imóvel Avaliando:", "EDT1", "EDT2", {"Idade do avaliando (Ia)", "(anos):"},
         {"Vida útil do avaliando (Na)", "(anos):"}, ""},
        {"2) Dados da Amostra:", "EDT1A", "EDT2A", {"Idade da amostra (Ip)", "(anos):"},
         {"Vida útil da amostra (Np)", "(anos):"}, "A"},
    };
    QGroupBox* groups[2];
    QLineEdit** ages[2] = {&EDT1, &EDT1A};
    QLineEdit** lives[2] = {&EDT2, &EDT2A};
    std::vector<QRadioButton*>* radios[2] = {&subjectStates, &sampleStates};
    for (int s = 0; s < 2; ++s) {
        groups[s] = groupBox(this, objectName() + (s == 0 ? QStringLiteral("Avaliando") : QStringLiteral("Amostra")),
                             {12 + s * (inner + 12), y_, inner, groupHeight}, utf8(sides[s].caption), font());
        // The 60-pixel edits then end 10 pixels short of the box's right edge, since 10 + room +
        // 60 = inner − 10; each takes at most 5 characters.
        const int room = inner - 20 - 60;
        *ages[s] = inputAt(groups[s], sides[s].age, sides[s].ageCaption, {10, 20}, room, 5, 60);
        *lives[s] = inputAt(groups[s], sides[s].life, sides[s].lifeCaption, {10, 20 + RowStep}, room, 5, 60);
        lineAt(groups[s], QStringLiteral("Estado de conservação:"), {10, 20 + 2 * RowStep + 2}, Colors::navy);
        for (int i = 0; i < states; ++i) {
            // Named RB1, RB2 and so on for the subject's side, and RB1A, RB2A and so on for the
            // sample's.
            const QByteArray radioName = "RB" + QByteArray::number(i + 1) + sides[s].radioSuffix;
            radios[s]->push_back(radioAt(groups[s], radioName.constData(), utf8(Depreciation::RossHeideckeStateTable[i].caption),
                                         {10, 20 + 2 * RowStep + 20 + i * 21, inner - 16, 20}));
        }
    }
    subjectGroup = groups[0];
    sampleGroup = groups[1];
    // The results in the order the calculation gives them: D of both, then F of both, then d.
    const int room = inner - 20 - resultEdit;
    resultAt(subjectGroup, "EDT3", {"K para o avaliando ( Ross-Heidecke )", "(%):"}, ResultMask::ThreeDecimals,
             {10, resultsTop}, room, resultEdit);
    resultAt(sampleGroup, "EDT3A", {"K para a Amostra ( Ross-Heidecke )", "(%):"}, ResultMask::ThreeDecimals,
             {10, resultsTop}, room, resultEdit);
    resultAt(subjectGroup, "EDT4", {"Fator do avaliando (Fa)", "(decimal):"}, ResultMask::ThreeDecimals,
             {10, resultsTop + RowStep}, room, resultEdit);
    resultAt(sampleGroup, "EDT4A", {"Fator da amostra (Fp)", "(decimal):"}, ResultMask::ThreeDecimals,
             {10, resultsTop + RowStep}, room, resultEdit);
    // Continues below both boxes; d is the only result placed on the panel itself.
    y_ += groupHeight + 8;
    addResult("EDT7", {"Fator de conservação ( d = Fa / Fp )", "(decimal):"}, ResultMask::ThreeDecimals);
    addLine(QStringLiteral("Onde:  x = idade / vida útil;  K = 0,5 x ( x + x² );  "
                           "D = ( 100 - 100 x K ) / 100 x C + 100 x K;  F = ( 100 - D ) / 100"));
    // The same reset that Limpar runs.
    resetChoices();
    addButtonBar(buttons, barColour);
}

void RossHeideckeCalculator::compute()
{
    // All four ages and lives are checked for emptiness before any is read, and each empty one is
    // passed to fail with the message.
    for (QLineEdit* e : {EDT1, EDT2, EDT1A, EDT2A})
        if (e->text().trimmed().isEmpty())
            fail(e, QStringLiteral("Atenção !!!\rCampo de Preenchimento Obrigatório!!!!"));
    const double ia = read(EDT1);
    const double na = read(EDT2);
    const double ip = read(EDT1A);
    const double np = read(EDT2A);
    showOutcome(
        SupportCalc::rossHeidecke(ia, na, checkedIndex(subjectStates), ip, np, checkedIndex(sampleStates)));
}

void RossHeideckeCalculator::resetChoices()
{
    // "Limpar" and every opening start from "Novo".
    subjectStates.front()->setChecked(true);
    // front() needs at least one state radio on each side; the constructor makes
    // StandAloneRossHeideckeStateCount of them.
    sampleStates.front()->setChecked(true);
}
