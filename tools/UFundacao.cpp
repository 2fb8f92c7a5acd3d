/*
 * Builds the foundation tool on three pages: a caisson with circular bell base, a caisson with
 * false-ellipse base and an isolated footing. One buildPage lambda lays out each page: a painted
 * figure, a blue input column with a load-factor combo after the first input, a red result column,
 * two buttons and notes. A ResultGroup per page joins its inputs, combo and results. Each
 * "Calcular" checks the first input, then the combo, then the remaining inputs, reads them and
 * passes them with the combo's factor to a Foundations function; showOutcome writes results even
 * when the outcome is refused. Showing a page focuses its first input, leaving it clears it, and
 * closing returns to the first page and clears all three.
 */
#include "tools/UFundacao.h"

#include "calc/Foundations.h"
#include "calc/Numbers.h"
#include "common/ResultGroup.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "platform/PageControl.h"
#include "tools/ToolControls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

using namespace platform;
namespace TC = ToolControls;

TFormFundacao* FormFundacao = nullptr;

namespace {

// The factors are texts with a decimal comma, turned into numbers by Calc::StrToFloat when
// "Calcular" runs.
const QStringList Factors = {"1,0", "1,1", "1,2", "1,3", "1,4", "1,5", "1,6", "1,7", "1,8", "1,9", "2,0", "2,5", "3,0"};
const char* const DefaultAngle = "60,00";
// The results' column: captions, then edits that end well inside the page, clear of the
// longest caption ("Área Total da Base ( m²):"); the buttons under them end where the edits do.
constexpr int ResultCaptionLeft = 546;
constexpr int ResultLeft = 682;
constexpr int ResultWidth = 72;
constexpr int ButtonWidth = 96;
// The clear button ends where the results end (682 + 72 = 754), so it starts at 658 and the
// calculate button at 552.
constexpr int ClearLeft = ResultLeft + ResultWidth - ButtonWidth;
constexpr int CalculateLeft = ClearLeft - 10 - ButtonWidth;

enum class Figure { CircularBell, FalseEllipse, Footing };

// The page's figure: an elevation of the foundation under its centred load, and
// its plan.
class FigureView : public QWidget {
public:
    // The figure takes a fixed 230 by 330 at the page's top left, which is why the captions start
    // at x 250.
    FigureView(QWidget* parent, Figure figure) : QWidget(parent), figure_(figure)
    {
        setGeometry(8, 8, 230, 330);
        setObjectName(QStringLiteral("Image1"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), Qt::white);
        p.setPen(QPen(Qt::black, 1.5));
        p.setFont(Font::arial(11).bold());
        // The load.
        p.drawLine(115, 6, 115, 34);
        p.drawLine(109, 26, 115, 34);
        p.drawLine(121, 26, 115, 34);
        p.drawText(124, 20, QStringLiteral("N"));
        if (figure_ == Figure::Footing) {
            p.drawRect(95, 36, 40, 60); // column
            // The footing's elevation: straight 20-high ends at x 25 and 205, faces sloping up to
            // the column's foot.
            p.drawPolygon(QPolygon({{95, 96}, {135, 96}, {205, 130}, {205, 150}, {25, 150}, {25, 130}}));
            p.drawText(210, 146, QStringLiteral("H"));
            p.drawRect(35, 190, 160, 120); // plan: footing A by B
            p.drawRect(95, 235, 40, 30);   // column C by D
            p.drawText(105, 186, QStringLiteral("A"));
            p.drawText(200, 255, QStringLiteral("B"));
            p.drawText(108, 256, QStringLiteral("C"));
            p.drawText(140, 254, QStringLiteral("D"));
            p.drawText(60, 226, QStringLiteral("A/2"));
            p.drawText(150, 290, QStringLiteral("B/2"));
            return;
        }
        // Shaft DF over the bell: height HB, face at A° with the horizontal, base
        // DB.
        p.drawLine(95, 36, 95, 120);
        p.drawLine(135, 36, 135, 120);
        p.drawLine(95, 36, 135, 36);
        p.drawLine(95, 120, 40, 160);
        p.drawLine(135, 120, 190, 160);
        p.drawLine(40, 160, 40, 172);
        p.drawLine(190, 160, 190, 172);
        p.drawLine(40, 172, 190, 172);
        p.drawText(100, 80, QStringLiteral("DF"));
        p.drawText(196, 146, QStringLiteral("HB"));
        // The angle at the bell's corner: an arc from the horizontal up to the face, its
        // name beside it, below the face.
        p.save();
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.drawLine(40, 160, 84, 160);
        p.setPen(QPen(Qt::black, 1));
        // Qt measures arcs in sixteenths of a degree, so this draws 0° to 36° around the bell
        // corner (40, 160) at radius 18.
        p.drawArc(QRect(22, 142, 36, 36), 0, 36 * 16);
        p.restore();
        p.drawText(64, 157, QStringLiteral("Aº"));
        p.drawText(100, 190, figure_ == Figure::CircularBell ? QStringLiteral("DB") : QStringLiteral("D"));
        if (figure_ == Figure::CircularBell) {
            p.drawEllipse(QPoint(115, 260), 70, 70);
            p.drawEllipse(QPoint(115, 260), 22, 22);
            p.drawText(106, 264, QStringLiteral("DF"));
            p.drawText(106, 318, QStringLiteral("DB"));
        } else {
            // Left half-circle from 90° over 180°, right half-circle from −90° over 180°; the
            // lines between them close the rounded plan.
            p.drawArc(QRect(20, 225, 70, 70), 90 * 16, 180 * 16);
            p.drawArc(QRect(140, 225, 70, 70), -90 * 16, 180 * 16);
            p.drawLine(55, 225, 175, 225);
            p.drawLine(55, 295, 175, 295);
            p.drawLine(55, 225, 55, 295);
            p.drawLine(175, 225, 175, 295);
            p.drawText(106, 264, QStringLiteral("Da"));
            p.drawText(24, 264, QStringLiteral("Db"));
            p.drawText(110, 318, QStringLiteral("D"));
        }
    }

private:
    Figure figure_;
};

struct Field {
    // A pointer to the form's member, so buildPage can store the created edit in it.
    QLineEdit** edit;
    const char* name;
    const char* caption; // two lines joined by "\n"
    const char* text;
    int maxLength;
};

} // namespace

TFormFundacao::TFormFundacao() : SupportTool(toolFrame("FormFundacao"))
{
    const int top = bodyTop();
    PageControl1 =
        pageControl(client(), QStringLiteral("PageControl1"), {0, top, client()->width(), client()->height() - top});
    TabSheet1 = PageControl1->addPage(QStringLiteral("TabSheet1"), QStringLiteral("Tubulões Base Circular"));
    TabSheet2 = PageControl1->addPage(QStringLiteral("TabSheet2"), QStringLiteral("Tubulão Base Falsa Elipse"));
    TabSheet3 = PageControl1->addPage(QStringLiteral("TabSheet3"), QStringLiteral("Sapatas Isoladas"));

    const QFont bold = Font::arial(11).bold();
    // One page: its figure, inputs (a combo after the first), results, buttons
    // and notes.
    const auto buildPage = [&](QWidget* page, Figure figure, const std::vector<Field>& inputs, const char* comboName,
                               QComboBox** combo, const std::vector<Field>& outputs, const char* calcName,
                               QPushButton** calc, const char* clearName, QPushButton** clear,
                               const std::vector<const char*>& notes) {
        new FigureView(page, figure);
        int y = 10;
        // A caption's lines are 14 apart and centred on y: two lines stand at y − 7 and y + 7.
        const auto caption = [&](QWidget* parent, const Field& f, int x, const QColor& colour) {
            const QStringList lines = QString::fromUtf8(f.caption).split(u'\n');
            const int count = static_cast<int>(lines.size());
            for (int i = 0; i < count; ++i) {
                const QPoint at{x, y + 14 * i - (count - 1) * 7};
                label(parent, QStringLiteral("L%1_%2").arg(QLatin1String(f.name)).arg(i), at, lines[i], bold, colour);
            }
        };
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            const Field& f = inputs[i];
            caption(page, f, 250, Colors::blue);
            *f.edit = TC::input(page, f.name, {440, y - 3, 90, 21}, f.maxLength, QString::fromUtf8(f.text));
            setColors(*f.edit, Colors::cream, Colors::blue);
            y += 30;
            // The combo takes the row right after the first input, so every later input is pushed
            // down by 30.
            if (i == 0) {
                caption(page, {nullptr, comboName, "Coef. Majoração da\nForça Normal:", nullptr, 0}, 250,
                        Colors::blue);
                *combo = TC::choice(page, comboName, {440, y - 3, 90, 21}, Factors);
                setColors(*combo, Colors::cream, Colors::blue);
                y += 30;
            }
        }
        // Results keep their own row counter; caption reads y by reference, so y is set to ry for
        // the call and then restored for the input column.
        int ry = 10;
        for (const Field& f : outputs) {
            const int saved = y;
            y = ry;
            caption(page, f, ResultCaptionLeft, Colors::red);
            y = saved;
            *f.edit = TC::result(page, f.name, {ResultLeft, ry - 3, ResultWidth, 21});
            setColors(*f.edit, Colors::face, Colors::red);
            ry += 30;
        }
        *calc = TC::command(page, calcName, {CalculateLeft, ry + 10, ButtonWidth, 28}, TC::Command::Calcular, nullptr,
                            bold);
        (*calc)->setText(QStringLiteral("&Calcular"));
        *clear = TC::command(page, clearName, {ClearLeft, ry + 10, ButtonWidth, 28}, TC::Command::Limpar, nullptr,
                             bold);
        (*clear)->setText(QStringLiteral("&Limpar"));
        // Notes start below the lower column: page 1 has five input rows (y = 160) and four
        // results (ry + 50 = 180), so the notes start at 190.
        int ny = std::max(y, ry + 50) + 10;
        for (std::size_t i = 0; i < notes.size(); ++i)
            label(page, QStringLiteral("LabelObs%1").arg(i), {250, ny + 16 * static_cast<int>(i)},
                  QString::fromUtf8(notes[i]), Font::arial(10));
    };

    const std::vector<const char*> caissonNotes = {"Obs:", "* Desprezado o Atrito Lateral e o Peso Próprio do Tubulão;",
                                                   "* Adotado Coef. de Minoração do fck ( Yc ) = 1,40;",
                                                   "* Diâmetro mínimo do Fuste = 60,00 cm;",
                                                   "* Centro de carga do pilar = Centro de gravidade do tubulão."};
    buildPage(TabSheet1, Figure::CircularBell,
              {{&Ed2, "Ed2", "Força Normal N ( tf ):", "100", 10},
               {&Ed3, "Ed3", "fck Concreto ( kgf/cm²):", "150", 10},
               {&Ed4, "Ed4", "Tensão Admissível\nTerreno ( kgf/cm²):", "3", 10},
               {&Ed5, "Ed5", "Ângulo Aº:", DefaultAngle, 5}},
              "CBox1", &CBox1,
              {{&Ed6, "Ed6", "DF (cm):", nullptr, 0},
               {&Ed7, "Ed7", "DB (cm):", nullptr, 0},
               {&Ed8, "Ed8", "HB (cm):", nullptr, 0},
               {&Ed9, "Ed9", "Área Total da Base ( m²):", nullptr, 0}},
              "BtnCalcularTCirc", &BtnCalcularTCirc, "LimparTCirc", &LimparTCirc, caissonNotes);
    buildPage(TabSheet2, Figure::FalseEllipse,
              {{&Edd2, "Edd2", "Força Normal N ( tf ):", "100", 10},
               {&Edd3, "Edd3", "fck Concreto ( kgf/cm²):", "150", 10},
               {&Edd4, "Edd4", "Tensão Admissível\nTerreno ( kgf/cm²):", "3", 10},
               {&Edd5, "Edd5", "Ângulo Aº:", DefaultAngle, 5},
               {&Edd6, "Edd6", "Dimensão Db ( cm ):", "150", 10}},
              "CBox2", &CBox2,
              {{&Edd7, "Edd7", "DF ( cm ):", nullptr, 0},
               {&Edd8, "Edd8", "D ( cm ):", nullptr, 0},
               {&Edd9, "Edd9", "Da ( cm ):", nullptr, 0},
               {&Edd10, "Edd10", "HB ( cm ):", nullptr, 0},
               {&Edit3, "Edit3", "Área Total da Base ( m²):", nullptr, 0}},
              "BtnCalcularTSElipse", &BtnCalcularTSElipse, "LimparTSElipse", &LimparTSElipse, caissonNotes);
    buildPage(TabSheet3, Figure::Footing,
              {{&EdS2, "EdS2", "Força Normal N ( tf ):", "", 10},
               {&EDS1, "EDS1", "Peso Próprio da Sapata\nEstimativa ( tf ):", "", 10},
               {&EdS4, "EdS4", "fck Concreto ( kgf/cm²):", "", 10},
               {&EdS5, "EdS5", "Tensão Admissível\nTerreno ( kgf/cm²):", "", 10},
               {&EdS6, "EdS6", "Maior Dimensão C ( cm ):", "", 10},
               {&EdS7, "EdS7", "Menor Dimensão D ( cm ):", "", 10},
               {&EdS12, "EdS12", "Cobrimento da\nArmadura ( cm ):", "", 10}},
              "CBox3", &CBox3,
              {{&EdS8, "EdS8", "A ( cm ):", nullptr, 0},
               {&EdS9, "EdS9", "B ( cm ):", nullptr, 0},
               {&EdS11, "EdS11", "H ( cm ):", nullptr, 0},
               {&EdS10, "EdS10", "Área Total da Base ( m²):", nullptr, 0}},
              "BtnCalcularSIsolada", &BtnCalcularSIsolada, "LimparSIsolada", &LimparSIsolada,
              {"Obs:", "* As armaduras deverão ser definidas no cálculo estrutural;",
               "* A menor dimensão da sapata >= 80,00 cm;",
               "* Centro de carga do pilar = Centro de gravidade da sapata."});
    // Both caisson combos start at "1,1"; the footing's starts with nothing chosen, so
    // requireChoice refuses it until the user picks one.
    CBox1->setCurrentIndex(1);
    CBox2->setCurrentIndex(1);
    CBox3->setCurrentIndex(-1);

    const QString two = QString::fromLatin1(ResultMask::TwoDecimals);
    // Combos go through the QComboBox overload; inputs are listed in checking order and results in
    // the order showOutcome writes them by index.
    const auto group = [&](std::initializer_list<QWidget*> inputs, std::initializer_list<QLineEdit*> outputs) {
        auto* g = new ResultGroup(this);
        for (QWidget* w : inputs) {
            if (auto* c = qobject_cast<QComboBox*>(w))
                g->addInput(c);
            else
                g->addInput(static_cast<QLineEdit*>(w));
        }
        for (QLineEdit* e : outputs)
            g->addResult(e, two);
        return g;
    };
    circular_ = group({Ed2, CBox1, Ed3, Ed4, Ed5}, {Ed6, Ed7, Ed8, Ed9});
    ellipse_ = group({Edd2, CBox2, Edd3, Edd4, Edd5, Edd6}, {Edd7, Edd8, Edd9, Edd10, Edit3});
    // The footing's results are grouped A, B, area, H, so results()[2] is the area field EdS10 and
    // results()[3] is EdS11.
    footing_ = group({EdS2, CBox3, EDS1, EdS4, EdS5, EdS6, EdS7, EdS12}, {EdS8, EdS9, EdS10, EdS11});

    PageControl1->onShow(TabSheet1, [this] { Ed2->setFocus(Qt::OtherFocusReason); });
    PageControl1->onShow(TabSheet2, [this] { Edd2->setFocus(Qt::OtherFocusReason); });
    PageControl1->onShow(TabSheet3, [this] { EdS2->setFocus(Qt::OtherFocusReason); });
    PageControl1->onLeave(TabSheet1, [this] { LimparTCircClick(); });
    PageControl1->onLeave(TabSheet2, [this] { LimparTSElipseClick(); });
    PageControl1->onLeave(TabSheet3, [this] { LimparSIsoladaClick(); });
    onClick(BtnCalcularTCirc, this, &TFormFundacao::BtnCalcularTCircClick);
    onClick(BtnCalcularTSElipse, this, &TFormFundacao::BtnCalcularTSElipseClick);
    onClick(BtnCalcularSIsolada, this, &TFormFundacao::BtnCalcularSIsoladaClick);
    onClick(LimparTCirc, this, &TFormFundacao::LimparTCircClick);
    onClick(LimparTSElipse, this, &TFormFundacao::LimparTSElipseClick);
    onClick(LimparSIsolada, this, &TFormFundacao::LimparSIsoladaClick);
}

namespace {

QString chooseMessage()
{
    return QStringLiteral("Atenção !!!! \rSelecione uma das Opções");
}

// An empty text, as with index −1, counts as no choice.
void requireChoice(QComboBox* combo, const QString& message)
{
    if (combo->currentText().isEmpty())
        fail(combo, message);
}

// Writes the results the outcome carries (those shown before a check that
// stopped it), then raises its refusal, or writes them all.
void showOutcome(ResultGroup* group, const Calc::Outcome& outcome)
{
    if (!outcome.refused()) {
        group->show(outcome);
        return;
    }
    // Value i goes to the group's i-th result, so with a refusal only the leading results are
    // filled and the rest stay as they were.
    const Calc::Outcome shown = Calc::results(outcome.values);
    for (std::size_t i = 0; i < shown.values.size(); ++i)
        group->results()[i]->setText(Calc::FormatFloat(QString::fromLatin1(ResultMask::TwoDecimals), shown.values[i]));
    // The refusal is shown again with the same focus input and message, after the partial values
    // are written.
    group->show(Calc::refuse(outcome.focusInput, outcome.refusal));
}

} // namespace

void TFormFundacao::BtnCalcularTCircClick()
{
    // The first input is checked before the combo and the rest after, so the first gap in the
    // page's order is the one reported.
    TC::requireFilled({Ed2});
    requireChoice(CBox1, chooseMessage());
    TC::requireFilled({Ed3, Ed4, Ed5});
    const auto v = TC::read({Ed2, Ed3, Ed4, Ed5});
    const double factor = Calc::StrToFloat(CBox1->currentText());
    // The last member is 0 here; the ellipse page puts Db in that place.
    showOutcome(circular_, Foundations::circularCaisson({v[0], factor, v[1], v[2], v[3], 0}));
}

void TFormFundacao::BtnCalcularTSElipseClick()
{
    TC::requireFilled({Edd2});
    requireChoice(CBox2, chooseMessage());
    TC::requireFilled({Edd3, Edd4, Edd5, Edd6});
    const auto v = TC::read({Edd2, Edd3, Edd4, Edd5, Edd6});
    const double factor = Calc::StrToFloat(CBox2->currentText());
    showOutcome(ellipse_, Foundations::falseEllipseCaisson({v[0], factor, v[1], v[2], v[3], v[4]}));
}

void TFormFundacao::BtnCalcularSIsoladaClick()
{
    TC::requireFilled({EdS2});
    // The footing's combo is refused with the tool's standard required-field message instead of
    // chooseMessage.
    requireChoice(CBox3, TC::requiredMessage());
    TC::requireFilled({EDS1, EdS4, EdS5, EdS6, EdS7, EdS12});
    const auto v = TC::read({EdS2, EDS1, EdS4, EdS5, EdS6, EdS7, EdS12});
    const double factor = Calc::StrToFloat(CBox3->currentText());
    showOutcome(footing_, Foundations::isolatedFooting({v[0], factor, v[1], v[2], v[3], v[4], v[5], v[6]}));
}

void TFormFundacao::LimparTCircClick()
{
    // clearAll empties the angle too, so its default is written back and the results are cleared
    // once more after that write.
    circular_->clearAll();
    Ed5->setText(QString::fromLatin1(DefaultAngle));
    circular_->clearResults();
}

void TFormFundacao::LimparTSElipseClick()
{
    ellipse_->clearAll();
    Edd5->setText(QString::fromLatin1(DefaultAngle));
    ellipse_->clearResults();
}

void TFormFundacao::LimparSIsoladaClick()
{
    // The footing has no default inputs, so clearAll alone brings it back to its start.
    footing_->clearAll();
}

void TFormFundacao::FormClose()
{
    // The first page is made active first, then all three pages are cleared, whichever page was
    // open.
    PageControl1->setActivePage(TabSheet1);
    LimparTCircClick();
    LimparTSElipseClick();
    LimparSIsoladaClick();
}

void OpenFormFundacao()
{
    platform::createShowFree(FormFundacao);
}
