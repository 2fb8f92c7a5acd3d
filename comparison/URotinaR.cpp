/*
 * Builds the rural support-calculator form on a scrolling client, all at fixed coordinates: five
 * shared calculator panels, a land-use capability and situation calculator defined here, and two
 * read-only memos of reference text. LandUseCalculator has two sides, subject and sample, each
 * with a class group and a situation group of radio buttons, followed by three result edits.
 * Choosing a radio or editing a coefficient clears the results that depend on it, and compute
 * passes the four chosen indices to SupportCalc::landUse. The memo texts are assembled from local
 * description tables and SupportCalc's class and situation tables, with columns padded in pixels
 * for the memo's own font.
 */
#include "comparison/URotinaR.h"

#include "platform/Controls.h"
#include "platform/Guard.h"
#include "platform/TextFit.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace platform;

namespace {

// Decodes the accented literals as UTF-8; plain ASCII names go through fromLatin1 instead.
QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// ---------------------------------------------------------------- the reference texts

// The land-use capability classes: the first line of each description, and its continuation.
struct ClassDescription {
    const char* text;
    const char* continued; // nullptr for none
};
// Must stay at eight entries, because classText pairs each one with the next entry of its
// eight-element numerals array; a continuation is printed as an indented second line.
const ClassDescription ClassDescriptions[] = {
    {"Terras cultiváveis aparentemente sem problemas especiais de conservação.", nullptr},
    {"Terras cultiváveis com problemas simples de conservação.", nullptr},
    {"Terras cultiváveis com problemas complexos de conservação.", nullptr},
    {"Terras cultiváveis apenas ocasionalmente ou em extensão limitada com sérios problemas de conservação.", nullptr},
    {"Terras cultiváveis apenas em casos especiais de algumas culturas permanentes e adaptadas em geral para pastagens",
     "ou reflorestamento, sem necessidade de práticas especiais de conservação."},
    {"Terras cultiváveis apenas em casos especiais de algumas culturas permanentes e adaptadas em geral para reflores-",
     "tamento com problemas simples de conservação."},
    {"Terras cultiváveis apenas em casos especiais de algumas culturas permanentes e adaptadas em geral para pastagens e ",
     "reflorestamento com problemas complexos de conservação."},
    {"Terras impróprias para cultura, pastagem ou reflorestamento, podendo servir apenas como abrigo da fauna silvestre, ",
     "como ambiente para recreação ou para fins de armazenamento de água. -"},
};
// Printed as the memo's last two lines, with the continuation indented by 12 blanks; both members
// are read unconditionally.
const ClassDescription ClassSource{
    "In: Manual Brasileiro para Levantamento da Capacidade de Uso de Terra. Escritório Técnico de Agricultura Brasil "
    "- Estados Unidos, ",
    "1971, III - Aproximação."};

// The situations' characteristics, in the order of SituationTable.
const ClassDescription SituationCharacteristics[] = {
    {"Imóvel com face para rodovia asfaltada, importância limitada das distâncias", nullptr},
    {"Imóvel servido por rodovia de 1ª classe, não pavimentada, importância relativa das", "distâncias"},
    {"Imóvel servido por rodovia não pavimentada mas que ofereça seguras condições de",
     "praticabilidade durante todo o ano, importância significativa das distâncias."},
    {"Imóvel servido por estradas e servidões de passagem,  que não ofereçam satisfatórias",
     "condições de praticabilidade, vias e distâncias se equivalendo."},
    {"Como a anterior, porém interceptada por fechos de servidões e com sérios problemas",
     "de praticabilidade na estação chuvosa, distância e classe de estrada se equivalendo."},
    {"Como a anterior, sérios problemas de praticabilidade mesmo na  estação seca, inter-",
     "ceptada por córregos  e ribeirões,sem pontes com vão cativo ao volume de água."},
};

// text followed by fill characters up to x pixels (at least one when fill is a dot).
QString padTo(const QFontMetrics& metrics, QString text, int x, QChar fill)
{
    // Widths are measured with the given metrics, so the columns line up only in the font those
    // metrics describe.
    return platform::fillTo(metrics, text, fill, QString(), x, fill == u'.' ? 1 : 0);
}

QString blanks(int count)
{
    return QString(count, u' ');
}

// Heading indented by 60 blanks, then for each class "Classe <numeral> - text", its indented
// continuation if any, and a blank line.
QString classText()
{
    QStringList lines{QString(), blanks(60) + QStringLiteral("CAPACIDADE DE USO DA TERRA:"), QString()};
    // Indexed in step with ClassDescriptions by the counter i.
    const char* const numerals[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII"};
    int i = 0;
    for (const ClassDescription& d : ClassDescriptions) {
        lines << blanks(5) + QStringLiteral("Classe ") + QString::fromLatin1(numerals[i++]) + QStringLiteral(" - ")
                     + utf8(d.text);
        if (d.continued)
            lines << blanks(24) + utf8(d.continued);
        lines << QString();
    }
    lines << blanks(5) + utf8(ClassSource.text) << blanks(12) + utf8(ClassSource.continued);
    // The lines are joined with newlines, with no trailing newline.
    return lines.join(u'\n');
}

// Loops over SupportCalc::SituationTable and reads SituationCharacteristics at the same index, so
// that array needs at least as many entries, in the same order.
QString situationText(const QFont& font)
{
    // Three columns lined up in pixels: the situation, its characteristics, the factor in per cent.
    const QFontMetrics m(font);
    // Pixel x where the characteristics column starts.
    const int characteristics = 150;
    // Pixel x of the percentage column; the header "ESCALA DE VALORES" starts 40 pixels before it
    // and the "%" line reaches 8 pixels past it.
    const int scale = 770;
    QStringList lines{QString(),
                      blanks(30)
                          + QStringLiteral("SITUAÇÃO DOS PRÉDIOS RÚSTICOS E SUA INFLUÊNCIA SOBRE O VALOR DA TERRA"),
                      QString()};
    lines << padTo(m, padTo(m, blanks(5) + QStringLiteral("SITUAÇÃO"), characteristics, u' ')
                          + QStringLiteral("CARACTERÍSTICAS"),
                   scale - 40, u' ')
                 + QStringLiteral("ESCALA DE VALORES");
    lines << padTo(m, QString(), scale + 8, u' ') + QStringLiteral("%");
    lines << QString();
    for (std::size_t i = 0; i < SupportCalc::SituationTable.size(); ++i) {
        const ClassDescription& d = SituationCharacteristics[i];
        const QString name = utf8(SupportCalc::SituationTable[i].name);
        // The factor is multiplied by 100 and rounded, so 0.85 would print as 85.
        const QString percent = QString::number(qRound(SupportCalc::SituationTable[i].factor * 100));
        // The name is dotted out to 146 pixels, then the characteristics text is dotted out to 770
        // before the percentage.
        lines << padTo(m, padTo(m, blanks(5) + name, characteristics - 4, u'.') + utf8(d.text), scale, u'.')
                     + percent;
        if (d.continued)
            lines << padTo(m, QString(), characteristics, u' ') + utf8(d.continued);
        lines << QString();
    }
    return lines.join(u'\n');
}

// Read-only cream memo in bold Arial 13; situationText pads its columns using this memo's font.
QPlainTextEdit* referenceMemo(QWidget* parent, const char* name, QRect rect)
{
    QPlainTextEdit* m = memo(parent, QString::fromLatin1(name), rect, Font::arial(13).bold());
    setColors(m, Colors::cream, Colors::black);
    m->setReadOnly(true);
    return m;
}

} // namespace

// ---------------------------------------------------------------- LandUseCalculator

LandUseCalculator::LandUseCalculator(QWidget* parent, const QString& name, int width)
    : CalculatorPanel(parent, name, width)
{
    // Navy panel with a white heading, then 10 pixels of space before the radio groups.
    setColors(this, Colors::navy);
    addHeading(QStringLiteral("FATOR DE CAPACIDADE DE USO E SITUAÇÃO (CIRCULAÇÃO)"), Colors::white);
    skip(10);

    // Two pairs of radio panels, the subject's on the left, the sample's on the right.
    const int pairWidth = (width - 60) / 2;
    const int groupWidth = (pairWidth - 10) / 2;
    const int classes = static_cast<int>(SupportCalc::LandUseClassTable.size());
    const int situations = static_cast<int>(SupportCalc::SituationTable.size());
    // Sized for a 30-pixel heading strip, 22 pixels per class row and 4 spare; the situation
    // groups share this height.
    const int groupHeight = 30 + classes * 22 + 4;
    // Per-side settings: title and its label name, colours, radio-name prefix, panel names, the
    // vectors that collect the radios, and the handler that clears that side's results.
    const struct Side {
        const char* title;
        const char* titleName;
        QColor titleColour;
        QColor groupColour;
        const char* prefix;
        const char* classPanel;
        const char* situationPanel;
        std::vector<QRadioButton*>* classes;
        std::vector<QRadioButton*>* situations;
        void (LandUseCalculator::*clicked)();
    } sides[] = {
        {"AVALIANDO", "Label4", Colors::aqua, Colors::skyBlue, "RA", "Panel1", "Panel2", &subjectClass,
         &subjectSituation, &LandUseCalculator::RA1Click},
        {"AMOSTRA", "Label6", Colors::lime, Colors::moneyGreen, "RP", "Panel3", "Panel5", &sampleClass,
         &sampleSituation, &LandUseCalculator::RP1Click},
    };
    // Both sides start at this y and have the same heights, so y_ after the loop is the same
    // whichever side set it last.
    const int top = y_;
    for (int s = 0; s < 2; ++s) {
        const Side& side = sides[s];
        // Left edges are 20 and 20 + pairWidth + 20, for example 20 and 454 when width is 889.
        const int x = 20 + s * (pairWidth + 20);
        Label* title = label(this, QString::fromLatin1(side.titleName), {x, top}, utf8(side.title), font(),
                             side.titleColour);
        // The title is created first so its text size is known, then moved to centre over its
        // pair.
        title->place({x + (pairWidth - title->textSize().width()) / 2, top});
        const int groupTop = top + title->textSize().height() + 6;
        QFrame* classGroup = panel(this, QString::fromLatin1(side.classPanel), {x, groupTop, groupWidth, groupHeight},
                                   side.groupColour, Bevel::Raised);
        QFrame* situationGroup =
            panel(this, QString::fromLatin1(side.situationPanel), {x + groupWidth + 10, groupTop, groupWidth, groupHeight},
                  side.groupColour, Bevel::Raised);
        for (QFrame* group : {classGroup, situationGroup}) {
            Label* heading = lineAt(group, group == classGroup ? QStringLiteral("CLASSE") : QStringLiteral("SITUAÇÃO"),
                                    {0, 6}, Colors::navy);
            heading->place({(groupWidth - heading->textSize().width()) / 2, 6});
        }
        // One loop fills both groups: indices below classes make class radios, and the rest make
        // situation radios. The names are the prefix plus a 1-based running number, so situation
        // radios continue the class numbering.
        for (int i = 0; i < classes + situations; ++i) {
            const bool isClass = i < classes;
            const QString caption = isClass ? utf8(SupportCalc::LandUseClassTable[i].name)
                                            : utf8(SupportCalc::SituationTable[i - classes].name);
            const QString radioName = QString::fromLatin1(side.prefix) + QString::number(i + 1);
            const int row = isClass ? i : i - classes;
            QRadioButton* r = radio(isClass ? classGroup : situationGroup, radioName,
                                    {14, 30 + row * 22, groupWidth - 20, 20}, caption, font());
            setColors(r, QColor(), Colors::black);
            // Any selection on a side runs that side's handler, which clears that side's
            // coefficient and the factor ED3.
            onSelected(r, this, side.clicked);
            (isClass ? side.classes : side.situations)->push_back(r);
        }
        // The note under the groups is centred like the title; y_ then moves 16 pixels past its
        // bottom.
        Label* see = label(this, QString::fromLatin1(side.titleName) + QStringLiteral("Tabelas"),
                           {x, groupTop + groupHeight + 6}, QStringLiteral("Vide Tabelas Abaixo"), font(),
                           side.titleColour);
        see->place({x + (pairWidth - see->textSize().width()) / 2, see->placed().y()});
        y_ = see->placed().y() + see->textSize().height() + 16;
    }

    resultCaptionColour_ = Colors::white;
    // Room for the dotted caption: the panel width less its margins, the edit and a gap.
    const int room = width - 24 - EditWidth - 20;
    const struct {
        QLineEdit** edit;
        const char* name;
        DottedCaption caption;
    } rows[] = {
        {&Ed1, "Ed1", {"Coeficiente de Capacidade de Uso e Situação do Imóvel Avaliando ( FAcs )", "(decimal):"}},
        {&ED2, "ED2", {"Coeficiente de Capacidade de Uso e Situação da Amostra  ( FPcs )", "(decimal):"}},
        {&ED3, "ED3", {"Fator de Capacidade de Uso e Situação ( Fcs )", "(decimal):"}},
    };
    for (const auto& row : rows) {
        *row.edit = resultAt(this, row.name, row.caption, "#,####0.0000;(#,####0.0000);#,####0.0000", {20, y_}, room);
        y_ += RowStep + 4;
    }
    addLine(QStringLiteral("Onde: Fcs = FAcs / FPcs"), Colors::yellow, 20);
    // Editing either coefficient runs Ed1Change, which clears Fcs so an old factor never stands
    // beside new inputs.
    onChange(Ed1, this, &LandUseCalculator::Ed1Change);
    onChange(ED2, this, &LandUseCalculator::Ed1Change);
    setClearFocus(nullptr);
    // The button bar is blue, unlike the navy bars that TFormRotinaR passes to its other panels.
    addButtonBar({"BtnCalcular2", "BtnLimpar2", "BtnSair2"}, Colors::blue);
}

// A new subject class or situation clears FAcs and Fcs.
void LandUseCalculator::RA1Click()
{
    Ed1->clear();
    ED3->clear();
}

// A new sample class or situation clears FPcs and Fcs.
void LandUseCalculator::RP1Click()
{
    ED2->clear();
    ED3->clear();
}

void LandUseCalculator::Ed1Change()
{
    ED3->clear();
}

// Passes the checked index of each group to SupportCalc::landUse, or -1 where none is checked, in
// the order subject class, subject situation, sample class, sample situation, then shows the
// outcome.
void LandUseCalculator::compute()
{
    // Returns the index of the first checked radio in the group, or -1 if none is checked.
    const auto chosen = [](const std::vector<QRadioButton*>& radios) {
        for (std::size_t i = 0; i < radios.size(); ++i)
            if (radios[i]->isChecked())
                return static_cast<int>(i);
        return -1;
    };
    showOutcome(SupportCalc::landUse(chosen(subjectClass), chosen(subjectSituation), chosen(sampleClass),
                                     chosen(sampleSituation)));
}

// Unchecks every radio in all four groups.
void LandUseCalculator::resetChoices()
{
    for (const auto* group : {&subjectClass, &subjectSituation, &sampleClass, &sampleSituation})
        uncheckRadios(*group);
}

// ---------------------------------------------------------------- TFormRotinaR

namespace {

// Frame settings: larger 949 x 647 size, bold Arial 13, blue text, tools listed as name then role,
// and no pageKeys setting.
PageFrameLayout frame()
{
    PageFrameLayout f;
    f.caption = QStringLiteral("Quintor 6.0 - Avaliação de Imóveis");
    f.outerSize = {949, 647};
    f.font = Font::arial(13).bold();
    f.clientText = Colors::blue;
    f.scrollStep = 30;
    f.toolBarWidth = 917;
    f.toolBarHeight = 30;
    f.toolBarColour = Colors::mediumGray;
    f.tools = {{QStringLiteral("ToolButton2"), PageTool::Calculator}};
    return f;
}

} // namespace

// ToolButton2 is looked up by the name given in frame()'s tool list, so the two strings must
// match.
TFormRotinaR::TFormRotinaR()
    : SupportCalculatorFrame(QStringLiteral("FormRotinaR"), frame()), ToolButton2(tool(QStringLiteral("ToolButton2")))
{
    QWidget* c = client();

    const QColor barColour = Colors::navy;
    // Panels here are placed at absolute coordinates, with fixed heights rather than natural
    // heights; each width passed at construction equals its setGeometry width.
    Panel21 = new EquivalentAreaCalculator(c, QStringLiteral("Panel21"), 528,
                                           {"BtnCalcularAe", "BtnLimparAe", "BtnSairAeR"}, barColour);
    Panel21->setGeometry(17, 42, 528, 501);
    Panel6 = new FactorCalculator(c, QStringLiteral("Panel6"), 353, SharedCalculators::timeUpdate(),
                                  {"BtnCalcularAtR", "BtnLimparAtR", "BtnSairAtR"}, barColour);
    Panel6->setGeometry(552, 42, 353, 233);
    Panel7 = new FactorCalculator(c, QStringLiteral("Panel7"), 352,
                                  SharedCalculators::areaFactor("Ed1Ar", "Ed2Ar", "Ed3Ar", "(ha):"),
                                  {"BtnCalcularArR", "BtnLimparArR", "BtnSairArR"}, barColour);
    Panel7->setGeometry(553, 281, 352, 264);
    Panel23 = new FactorCalculator(c, QStringLiteral("Panel23"), 528, SharedCalculators::forcedSale(),
                                   {"BtnCalcularFvf", "BtnLimparFvf", "BtnSairFvf"}, barColour);
    // The forced-sale and salubrity panels share the row at y = 549, both 382 pixels tall.
    Panel23->setGeometry(17, 549, 528, 382);
    Panel27 = new SalubrityCalculator(c, QStringLiteral("Panel27"), 352, {"BtnCalcuilarFS", "BtnLimparFS", "BtnSaisFS"},
                                      barColour);
    Panel27->setGeometry(553, 549, 352, 382);
    // The land-use calculator spans both columns beneath the upper panels.
    Panel4 = new LandUseCalculator(c, QStringLiteral("Panel4"), 889);
    Panel4->setGeometry(17, 940, 889, 527);

    // Each memo sits 8 pixels below the item above it: 940 + 527 + 8 = 1475, and 1475 + 437 + 8 =
    // 1920.
    Memo1 = referenceMemo(c, "Memo1", {17, 1475, 889, 437});
    Memo1->setPlainText(classText());
    Memo2 = referenceMemo(c, "Memo2", {17, 1920, 889, 501});
    // The situation text is padded with Memo2's own font, so it can only be built after the memo
    // exists.
    Memo2->setPlainText(situationText(Memo2->font()));
    // Called after every panel and memo is placed, so the scroll range reaches the second memo's
    // bottom.
    updateScrollRange();
}

void TFormRotinaR::FormActivate()
{
    Panel21->EaVx->setFocus(Qt::OtherFocusReason);
}

void TFormRotinaR::FormClose()
{
    // Only the land-use and equivalent-area panels are cleared here, and the scroll position is
    // not reset.
    Panel4->Limpar();
    Panel21->Limpar();
}
