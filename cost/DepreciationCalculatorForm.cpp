/*
 * Builds the frame that both depreciation calculators share. The constructor sets up the window,
 * the tool bar and the bordered Panel1, centres the heading and the subheading in it, and connects
 * only the calculator and calendar buttons. A derived calculator sets editLeft_ and then calls
 * inputRow and resultRow for its rows, which registers each edit with group_. It calls
 * calculateBar last, because the bar takes its place from Panel1's height at that moment.
 */
#include "cost/DepreciationCalculatorForm.h"

#include "common/ResultGroup.h"
#include "common/UCalendario.h"
#include "common/UFuncao.h"
#include "platform/Controls.h"
#include "platform/Guard.h"
#include "platform/Icons.h"
#include "platform/KeyFilters.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

using namespace platform;

namespace {

constexpr int PanelLeft = 4;
// Panel1 starts below the 29-pixel tool bar, which the constructor places at y 0.
constexpr int PanelTop = 34;
constexpr int EditWidth = 60;
constexpr int EditHeight = 21;
// The calculate bar's height. calculateBar keeps a 6-pixel margin around it inside Panel1.
constexpr int BarHeight = 41;

// The captions are in regular type; the form's own font, that of the edits, is bold.
QFont captionFont()
{
    QFont f = Font::arial(11);
    f.setBold(false);
    return f;
}

// Pads the caption with a count of dots that the caller chooses per row. For example,
// dotted("Idade", 3, "( anos ):") gives "Idade...( anos ):".
QString dotted(const QString& text, int dots, const QString& unit)
{
    return text + QString(dots, u'.') + unit;
}

} // namespace

// The content width is the outer width less 16. It is used by the tool bar and, less the two
// 4-pixel margins, by Panel1. For example, an outer width of 400 gives a 384-pixel tool bar and a
// 376-pixel Panel1 at x 4.
DepreciationCalculatorForm::DepreciationCalculatorForm(const QString& formName, QSize outer, int panelHeight,
                                                       const char* subheadingName, const QString& subheading)
    : Form(formName), group_(new ResultGroup(this))
{
    setCaption(QStringLiteral("Quintor 6.0 - Avaliação de Imóveis"));
    setBorderIcons(BorderIcons::SystemMenu);
    setColor(Colors::face);
    setFont(Font::arial(11).bold());
    setOuterSize(outer.width(), outer.height());
    // This runs after setOuterSize, so the centring uses the final size.
    centreOnScreen();

    QWidget* c = client();
    const int width = outer.width() - 16;
    ToolBar1 = toolBar(c, QStringLiteral("ToolBar1"), {0, 0, width, 29});
    toolButtons(ToolBar1, {{&ToolButton2, "ToolButton2", Icons::newFile(), "Novo"},
                           {&ToolButton4, "ToolButton4", Icons::exit(), "Sair"},
                           {&ToolButton6, "ToolButton6", Icons::calculator(), "Calculadora"},
                           {&ToolButton8, "ToolButton8", Icons::calendar(), "Calendário"}});

    Panel1 = panel(c, QStringLiteral("Panel1"), {PanelLeft, PanelTop, width - 2 * PanelLeft, panelHeight},
                   Colors::face, Bevel::Raised);
    // The label is made at x 0 and placed again once its text width is known.
    Label* heading = label(Panel1, QStringLiteral("Label42"), {0, 10}, QStringLiteral("FATOR DE CONSERVAÇÃO"),
                           Font::arial(16).bold().underline());
    // Centred: (panel width − text width) / 2. For example, 376 − 200 gives x 88.
    heading->place({(Panel1->width() - heading->textSize().width()) / 2, 10});
    // Each calculator names its own subheading label, so the name comes in as a Latin-1 C string.
    Label* sub = label(Panel1, QString::fromLatin1(subheadingName), {0, 36}, subheading, Font::arial(12).bold(),
                       Colors::blue);
    sub->place({(Panel1->width() - sub->textSize().width()) / 2, 36});

    // "Novo" and "Sair" get no handler in this class.
    onClick(ToolButton6, this, &DepreciationCalculatorForm::ToolButton6Click);
    onClick(ToolButton8, this, &DepreciationCalculatorForm::ToolButton8Click);
}

// The caption sits 3 pixels below the row's top y, and the edit sits at editLeft_. A subclass that
// leaves editLeft_ at 0 puts the edits over the captions. The edit that addInput returns is what
// the caller gets.
QLineEdit* DepreciationCalculatorForm::inputRow(QWidget* parent, const char* labelName, const QString& text, int dots,
                                                const QString& unit, const char* editName, int y, int maxLength)
{
    label(parent, QString::fromLatin1(labelName), {10, y + 3}, dotted(text, dots, unit), captionFont());
    QLineEdit* e = edit(parent, QString::fromLatin1(editName), {editLeft_, y, EditWidth, EditHeight}, font());
    // The cream colour marks the boxes that the user types into; result boxes use the face colour.
    setColors(e, Colors::cream, Colors::black);
    e->setMaxLength(maxLength);
    installNumericKeyFilter(e);
    return group_->addInput(e);
}

// A result box is skipped by Tab, so tabbing walks only the inputs. The mask goes to the group,
// which formats the value it writes.
QLineEdit* DepreciationCalculatorForm::resultRow(QWidget* parent, const char* labelName, const QString& text, int dots,
                                                 const QString& unit, const char* editName, int y, const char* mask)
{
    label(parent, QString::fromLatin1(labelName), {10, y + 3}, dotted(text, dots, unit), captionFont());
    QLineEdit* e = edit(parent, QString::fromLatin1(editName), {editLeft_, y, EditWidth, EditHeight}, font());
    setColors(e, Colors::face, Colors::black);
    e->setReadOnly(true);
    setTabStop(e, false);
    return group_->addResult(e, QString::fromLatin1(mask));
}

// The bar's y is Panel1's height − 41 − 6. For example, a 300-pixel panel puts the bar at 253,
// ending at 294. The 90-pixel button is centred in the bar at (bar width − 90) / 2.
QPushButton* DepreciationCalculatorForm::calculateBar(const char* buttonName)
{
    QFrame* bar = panel(Panel1, QStringLiteral("PanelBar"),
                        {6, Panel1->height() - BarHeight - 6, Panel1->width() - 12, BarHeight}, Colors::navy,
                        Bevel::Raised);
    QPushButton* b = button(bar, QString::fromLatin1(buttonName), {(bar->width() - 90) / 2, 8, 90, 25},
                            QStringLiteral("Calcular"), font(), Colors::black);
    setHint(b, QStringLiteral("Calcular"));
    return b;
}

void DepreciationCalculatorForm::ToolButton6Click()
{
    UFuncao::LaunchCalculator();
}

void DepreciationCalculatorForm::ToolButton8Click()
{
    // Opens a new TFormCalendario through the platform helper.
    platform::createShowFree<TFormCalendario>();
}
