// The how-to guides and the factor rule: which guides can be opened, how a guide's window
// looks and that its text can be read but not changed.
#include "common/HowToUseForm.h"
#include "common/URegraFator.h"
#include "platform/Controls.h"
#include "tests/support/FormTest.h"
#include "tests/support/WindowFit.h"

#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QToolBar>

using namespace testing_support;

namespace {

using HowToUseFormTest = FormTest;

TEST_F(HowToUseFormTest, OnlyTheWrittenGuidesCanBeOpened)
{
    QSet<QString> names;
    QList<HowTo> written;
    // Walks every guide value: each one's member must name that same guide, and its form name is
    // collected to check that no two guides share a window.
    for (int i = 0; i < HowToCount; ++i) {
        const HowTo guide = static_cast<HowTo>(i);
        const HowToUseMember& m = howToUseMember(guide);
        EXPECT_EQ(m.guide, guide);
        names << m.formName;
        if (HowToUseForm::hasText(guide))
            written << guide;
    }
    EXPECT_EQ(names.size(), HowToCount) << "every guide has a window of its own";
    // FormUtArea is one of those window names.
    EXPECT_TRUE(names.contains(QStringLiteral("FormUtArea")));
    // Guides are written as their forms are built: these are there, and each written one opens.
    // One guide a line, so forms built side by side add theirs apart.
    for (HowTo guide : {
             HowTo::Area,
             HowTo::BApartamento,
             HowTo::BApartamentoV,
             HowTo::Benf,
             HowTo::BenfR,
             HowTo::Bdi,
             HowTo::Comparativo,
             HowTo::Concreto,
             HowTo::ComparativoR,
             HowTo::ComparativoRpt,
             HowTo::Comparativopt,
             HowTo::Conversor,
             HowTo::CParticulares,
             HowTo::Custo1,
             HowTo::Custo1R,
             HowTo::Custo2,
             HowTo::Custol,
             HowTo::Depreciacao,
             HowTo::Desenho,
             HowTo::FComercio,
             HowTo::Fideal,
             HowTo::Financeiro,
             HowTo::Foto,
             HowTo::Fundacao,
             HowTo::Galpao,
             HowTo::GalpaoV,
             HowTo::InvCompleto,
             HowTo::InvSimplificado,
             HowTo::Isolada,
             HowTo::IsoladaV,
             HowTo::Locativo,
             HowTo::Lote,
             HowTo::LoteV,
             HowTo::Materiais,
             HowTo::Peticao,
             HowTo::PontoComercial,
             HowTo::Traco,
             HowTo::Trigo,
             HowTo::Venal,
             HowTo::Volume,
         })
        EXPECT_TRUE(written.contains(guide)) << howToUseMember(guide).formName.toStdString();
    // Every guide that has text can be built without an exception.
    for (HowTo guide : written)
        EXPECT_NO_THROW(HowToUseForm{guide}) << howToUseMember(guide).formName.toStdString();
    // The first guide without text must throw std::logic_error; the loop stops there, so only that
    // one guide is tried.
    for (int i = 0; i < HowToCount; ++i)
        if (!written.contains(static_cast<HowTo>(i))) {
            EXPECT_THROW(HowToUseForm{static_cast<HowTo>(i)}, std::logic_error);
            break;
        }
}

TEST_F(HowToUseFormTest, AGuideShowsItsTextFromTheTopAndCannotBeChanged)
{
    struct Row {
        HowTo guide;
        QSize outer;
        const char* firstLine;
        const char* fileType;
    };
    // Each row gives a guide, its outer window size, the first line of its text and a file
    // extension the text must mention.
    const Row rows[] = {
        {HowTo::Comparativo, {768, 509}, "MÉTODO COMPARATIVO DE DADOS DE MERCADO COM FATORES - IMÓVEIS URBANOS", ".CMP"},
        {HowTo::ComparativoR, {750, 509}, "MÉTODO COMPARATIVO DE DADOS DE MERCADO COM FATORES - IMÓVEIS RURAIS", ".CMR"},
        {HowTo::Foto, {766, 579}, "ANEXO FOTOGRÁFICO", ".FTG"},
        {HowTo::Custo1, {834, 500}, "MÉTODO EVOLUTIVO - VALOR TOTAL DO IMÓVEL", ".QCB"},
        {HowTo::Custol, {829, 496}, "MÉTODO EVOLUTIVO - VALOR DO TERRENO = ( VALOR TOTAL DO IMÓVEL - BENFEITORIAS )",
         ".ICB"},
        {HowTo::Locativo, {768, 496}, "MÉTODO DA RENDA - IMÓVEIS URBANOS", ".VLC"},
        {HowTo::Venal, {768, 496}, "MÉTODO DA RENDA - IMÓVEIS URBANOS", ".VVN"},
        {HowTo::CParticulares, {768, 496}, "MÉTODO DA RENDA - IMÓVEIS URBANOS", ".CPT"},
        {HowTo::FComercio, {768, 496}, "MÉTODO DA RENDA - IMÓVEIS URBANOS", ".FCM"},
        {HowTo::PontoComercial, {768, 496}, "MÉTODO DA RENDA - IMÓVEIS URBANOS", ".PTC"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.firstLine);
        HowToUseForm guide(r.guide);
        EXPECT_EQ(guide.caption(), QStringLiteral("Quintor 6.0 - Como Utilizar"));
        // Adding 16 by 38 turns the client size into the outer window size listed in the row.
        EXPECT_EQ(guide.size() + QSize(16, 38), r.outer);
        const QString text = guide.Memo1->toPlainText();
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(r.firstLine)));
        EXPECT_TRUE(text.contains(QString::fromLatin1(r.fileType)));
        EXPECT_TRUE(guide.Memo1->isReadOnly());
        // In the modal run the memo has the focus, is scrolled to the top with the cursor at 0,
        // and ignores typing. The handler then scrolls to the bottom so the next showing can prove
        // it starts at the top again.
        host.onModal<HowToUseForm>([&](HowToUseForm& g) {
            EXPECT_EQ(focusName(&g), QStringLiteral("Memo1"));
            EXPECT_EQ(g.Memo1->verticalScrollBar()->value(), 0);
            EXPECT_EQ(g.Memo1->textCursor().position(), 0);
            type(&g, QStringLiteral("Memo1"), QStringLiteral("xyz"));
            EXPECT_EQ(g.Memo1->toPlainText(), text);
            // Scrolled down and shown again: from the first line once more.
            g.Memo1->verticalScrollBar()->setValue(g.Memo1->verticalScrollBar()->maximum());
        });
        guide.showModal();
        host.onModal<HowToUseForm>([&](HowToUseForm& g) { EXPECT_EQ(g.Memo1->verticalScrollBar()->value(), 0); });
        guide.showModal();
    }
    // The rural guide's other file type never leaks into the urban one, nor the reverse.
    EXPECT_FALSE(HowToUseForm(HowTo::Comparativo).Memo1->toPlainText().contains(QStringLiteral(".CMR")));
    EXPECT_FALSE(HowToUseForm(HowTo::ComparativoR).Memo1->toPlainText().contains(QStringLiteral(".CMP")));
}

// Every guide shows all its text: within its memo's own scroll range, or, where the window
// scrolls, in a memo that reaches down to its last line.
TEST_F(HowToUseFormTest, EveryGuideShowsItsWholeText)
{
    // Only guides with text are checked; windowFitFaults must find nothing, so each one shows its
    // whole text.
    for (int i = 0; i < HowToCount; ++i) {
        const HowTo guide = static_cast<HowTo>(i);
        if (!HowToUseForm::hasText(guide))
            continue;
        HowToUseForm g(guide);
        g.show();
        drainEvents();
        EXPECT_EQ(windowFitFaults(g).join(u'\n').toStdString(), "");
    }
    // The Horas guide is the case where the window scrolls: the memo is taller than the window and
    // has no scroll range of its own.
    HowToUseForm hours(HowTo::Horas);
    hours.show();
    drainEvents();
    EXPECT_EQ(hours.size() + QSize(16, 38), QSize(707, 395));
    EXPECT_GT(hours.Memo1->height(), 457);
    EXPECT_EQ(hours.Memo1->verticalScrollBar()->maximum(), 0);
    // Scrolled to the end, the visible part reaches the client's bottom, and the client reaches
    // past the memo's last pixel.
    hours.setScrollPosition(hours.client()->height());
    EXPECT_EQ(hours.scrollPosition() + hours.scrollArea()->viewport()->height(), hours.client()->height());
    EXPECT_GE(hours.client()->height(), hours.Memo1->geometry().bottom() + 1);
}

TEST_F(HowToUseFormTest, TheFactorRuleGivesTheThreeRulesAndCloses)
{
    TFormRegraFator rule;
    // The outer size again includes the 16 by 38 frame.
    EXPECT_EQ(rule.size() + QSize(16, 38), QSize(639, 319));
    const QString text = rule.MGrad->toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("REGRA PARA UTILIZAÇÃO DOS FATORES DE HOMOGENEIZAÇÃO")));
    EXPECT_TRUE(text.contains(QStringLiteral("Fator IGUAL a 1,00")));
    EXPECT_TRUE(text.contains(QStringLiteral("Fator MENOR que 1,00 ( Ex: 0,95 - 0,90 - 0,70 )")));
    EXPECT_TRUE(text.contains(QStringLiteral("Fator MAIOR que 1,00 ( Ex: 1,05 - 1,10 - 1,35 )")));
    // BtnFechar1 hides the window, which ends the modal run started below.
    host.onModal<TFormRegraFator>([](TFormRegraFator& f) {
        click(&f, QStringLiteral("BtnFechar1"));
        EXPECT_FALSE(f.isVisible());
    });
    rule.showModal();
}

TEST(PlatformToolBar, ItsFaceTakesTheColourItWasGiven)
{
    QWidget window;
    window.resize(200, 40);
    // The bar covers 0–200 by 0–29, so pixel (150, 14) lies well inside its face.
    platform::toolBar(&window, QStringLiteral("ToolBar1"), {0, 0, 200, 29}, platform::Colors::mediumGray);
    window.show();
    QImage shot(window.size(), QImage::Format_RGB32);
    window.render(&shot);
    EXPECT_EQ(QColor(shot.pixel(150, 14)), platform::Colors::mediumGray);
}

} // namespace
