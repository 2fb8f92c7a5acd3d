// Captions as the user reads them: the words as they were corrected, and captions that stand side
// by side or in a band keeping apart from each other and from the band's edges.
#include "common/UFoto.h"
#include "comparison/UCom1.h"
#include "comparison/UCom1R.h"
#include "comparison/URotina.h"
#include "comparison/URotinaR.h"
#include "datasheets/PropertyDataSheet.h"
#include "income/UFComercio.h"
#include "income/UPontoComercial.h"
#include "involutive/UInvCom.h"
#include "involutive/URotinaInv.h"
#include "platform/Controls.h"
#include "platform/PageControl.h"
#include "tests/support/FormTest.h"
#include "tools/UCaixa.h"
#include "tools/UDepreciacao.h"
#include "tools/UFundacao.h"
#include "tools/UHidraulica.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <memory>

using namespace testing_support;

namespace {

class Captions : public WithStartupForms {};

// Every caption the form shows: its labels and its group boxes' titles.
QStringList captionsOf(QWidget* form)
{
    QStringList texts;
    for (const QLabel* l : form->findChildren<QLabel*>())
        texts << l->text();
    for (const QGroupBox* g : form->findChildren<QGroupBox*>())
        texts << g->title();
    return texts;
}

template <class F>
std::function<std::unique_ptr<QWidget>()> make()
{
    return [] { return std::make_unique<F>(); };
}

std::function<std::unique_ptr<QWidget>()> sheet(sheets::SheetType type, sheets::SheetRole role)
{
    return [=] { return std::make_unique<PropertyDataSheet>(type, role); };
}

// The labels of parent whose text is text, left to right.
std::vector<QLabel*> labelsReading(QWidget* parent, const QString& text)
{
    std::vector<QLabel*> found;
    for (QLabel* l : parent->findChildren<QLabel*>())
        if (l->text() == text)
            found.push_back(l);
    std::sort(found.begin(), found.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
    return found;
}

// The room between a text's ink and the next widget's left edge.
int gapAfterText(const QLabel* label, const QWidget* next)
{
    const int inkRight = label->mapTo(label->window(), QPoint(label->fontMetrics().horizontalAdvance(label->text()), 0)).x();
    return next->mapTo(next->window(), QPoint(0, 0)).x() - inkRight;
}

} // namespace

TEST_F(Captions, CorrectedWordsAreShownAndTheFormerOnesNowhere)
{
    using sheets::SheetRole;
    using sheets::SheetType;
    // Each form shows the corrected caption, and no caption of it holds the former fault.
    const struct {
        const char* form;
        std::function<std::unique_ptr<QWidget>()> create;
        const char* now;
        const char* former;
    } rows[] = {
        {"FormBDSala", sheet(SheetType::Sala, SheetRole::Sample), "6) Características da Sala:", "do Sala"},
        {"FormBDSalaV", sheet(SheetType::Sala, SheetRole::Subject), "5) Características da Sala:", "do Sala"},
        {"FormDepreciacao", make<TFormDepreciacao>(), "Obs: A depreciação é em relação à benfeitoria nova.",
         "relação a benfeitoria"},
        {"FormInvolutivoCompleto", make<TFormInvolutivoCompleto>(),
         "Alíquota anual de imposto territorial sobre a gleba bruta p/ pagamento à vista", "pagamento a vista"},
        {"FormRotina", make<TFormRotina>(), "(Transações à vista)", "Transações a vista"},
        {"FormRotinaR", make<TFormRotinaR>(), "(Transações à vista)", "Transações a vista"},
        {"FormRotinaInv", make<TFormRotinaInv>(), "(Transações à vista)", "Transações a vista"},
        {"FormPontoComercial", make<TFormPontoComercial>(), "Número de aluguéis mensais remanescentes.",
         "remanescente."},
        {"FormComparativo1", make<TFormComparativo1>(), "Mín.", "Min."},
        {"FormComparativo1R", make<TFormComparativo1R>(), "Mín.", "Min."},
        {"FormHidraulica", make<TFormHidraulica>(), "Vazão Requerida no Sistema .", "Requerida  no"},
        {"FormHidraulica", make<TFormHidraulica>(), "Comprimento Real da Tubulação de Recalque.", "Real  da"},
        {"FormFoto", make<TFormFoto>(), "Foto 05 - Arquivo.jpg - Clique aqui", " -Arquivo"},
        {"FormFundacao", make<TFormFundacao>(), "fck Concreto ( kgf/cm²):", "Concreto("},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.now);
        const std::unique_ptr<QWidget> form = r.create();
        ASSERT_EQ(form->objectName(), QLatin1String(r.form));
        const QStringList texts = captionsOf(form.get());
        const QString now = QString::fromUtf8(r.now);
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const QString& t) { return t.startsWith(now); }));
        for (const QString& t : texts)
            EXPECT_FALSE(t.contains(QString::fromUtf8(r.former))) << t.toStdString();
    }
}

TEST_F(Captions, NeighbouringCaptionsKeepApart)
{
    // The cash book's column headings, left to right.
    {
        TFormCaixa book;
        book.show();
        drainEvents();
        for (int col = 1; col < TFormCaixa::Columns; ++col) {
            const auto* left = find<QLabel>(&book, QStringLiteral("LbCol%1").arg(col));
            const auto* right = find<QLabel>(&book, QStringLiteral("LbCol%1").arg(col + 1));
            EXPECT_GE(gapAfterText(left, right), 3) << left->text().toStdString();
        }
    }
    // The equivalent area's column heads, in the narrow panel of the involutive calculators and
    // in the wide one of the comparison's.
    for (const std::function<std::unique_ptr<QWidget>()>& create : {make<TFormRotinaInv>(), make<TFormRotina>()}) {
        const std::unique_ptr<QWidget> form = create();
        auto* panel = find<QWidget>(form.get(), QStringLiteral("PanelAe"));
        std::vector<QLabel*> heads = labelsReading(panel, QStringLiteral("Áreas (m2 ou ha):"));
        const std::vector<QLabel*> weights = labelsReading(panel, QStringLiteral("Pesos (decimal):"));
        heads.insert(heads.end(), weights.begin(), weights.end());
        std::sort(heads.begin(), heads.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
        ASSERT_EQ(heads.size(), 4u) << form->objectName().toStdString();
        for (std::size_t i = 0; i + 1 < heads.size(); ++i)
            EXPECT_GE(gapAfterText(heads[i], heads[i + 1]), 6) << form->objectName().toStdString() << " " << i;
    }
    // The foundations' results: every caption clear of its edit, every edit and button well
    // inside its page.
    {
        TFormFundacao tool;
        tool.show();
        drainEvents();
        const int pageWidth = tool.TabSheet1->width(); // the page in front; the others take its size when shown
        for (const char* result : {"Ed6", "Ed9", "Edd7", "Edit3", "EdS8", "EdS10"}) {
            SCOPED_TRACE(result);
            auto* edit = find<QWidget>(&tool, QString::fromLatin1(result));
            const auto* caption = find<QLabel>(&tool, QStringLiteral("L%1_0").arg(QLatin1String(result)));
            EXPECT_GE(gapAfterText(caption, edit), 5);
            EXPECT_GE(pageWidth - edit->geometry().right(), 12);
        }
        for (const char* button : {"LimparTCirc", "LimparTSElipse", "LimparSIsolada"}) {
            auto* b = find<QPushButton>(&tool, QString::fromLatin1(button));
            EXPECT_GE(pageWidth - b->geometry().right(), 12) << button;
        }
    }
}

TEST_F(Captions, ALongTitleStaysInsideItsBand)
{
    TFormFComercio form;
    const QLabel* title = form.Title;
    const QWidget* band = title->parentWidget();
    const int ink = title->fontMetrics().horizontalAdvance(title->text());
    const int left = title->x() + (title->width() - ink) / 2;
    EXPECT_GE(left, 8);
    EXPECT_GE(band->width() - (left + ink), 8);
    // A title that fits keeps its type.
    TFormPontoComercial other;
    EXPECT_EQ(other.Title->font().pixelSize(), 19);
}
