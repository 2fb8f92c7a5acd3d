// What every printing form puts on paper, read as a reader reads it (tests/support/PrintedText):
// one table of documents, each filled as a user fills its form, with numbers large enough to
// need their thousands points; none may print a word under 8 pt or a number without its points.
#include "app/Startup.h"
#include "common/UImPFoto.h"
#include "income/UCParticulares.h"
#include "income/UFComercio.h"
#include "income/ULocativo.h"
#include "income/UPontoComercial.h"
#include "income/UVenal.h"
#include "tests/support/FormTest.h"
#include "tests/support/PrintedText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

using namespace testing_support;

namespace {

// ----- filling the forms -----------------------------------------------------------------

// The report handed to the print dialog of class Dialog that trigger opens.
template <class Dialog>
printing::Report reportOf(ScriptedHost& host, const std::function<void()>& trigger)
{
    printing::Report report;
    host.onModal<Dialog>([&](Dialog& dialog) { report = dialog.report(); });
    trigger();
    return report;
}

// An income form with its identification and inputs, calculated.
template <class F>
printing::Report income(ScriptedHost& host, const QString& chosenCase,
                        const std::vector<std::pair<const char*, const char*>>& inputs, const char* calculate,
                        const char* print)
{
    F form;
    form.show();
    drainEvents();
    if (!chosenCase.isEmpty())
        choose(&form, QStringLiteral("CBox4"), chosenCase);
    form.Ed1->setText(QStringLiteral("Laudo 7"));
    form.MaskEdit1->setText(QStringLiteral("14/12/2026"));
    choose(&form, QStringLiteral("CBox2"), QStringLiteral("Laudo completo"));
    form.Ed2->setText(QStringLiteral("Maria da Silva"));
    form.Ed3->setText(QStringLiteral("Rua das Acácias"));
    form.Ed7->setText(QStringLiteral("Campinas"));
    choose(&form, QStringLiteral("CBox1"), QStringLiteral("São Paulo"));
    for (const auto& [name, text] : inputs)
        find<QLineEdit>(&form, QString::fromLatin1(name))->setText(QString::fromLatin1(text));
    click(&form, QString::fromLatin1(calculate));
    const printing::Report report =
        reportOf<TFormImpFoto>(host, [&] { click(&form, QString::fromLatin1(print)); });
    form.TbSalvar->setEnabled(false);
    form.close();
    return report;
}

// ----- the table of documents --------------------------------------------------------------

struct Family {
    const char* name;
    std::function<printing::Report(ScriptedHost&)> build;
};

const Family Families[] = {
    {"RendaValorLocativo",
     [](ScriptedHost& h) {
         return income<TFormLocativo>(h, {}, {{"E1", "385000"}, {"E2", "0,6"}}, "BtnCalcular", "Button1");
     }},
    {"RendaValorVenal",
     [](ScriptedHost& h) {
         return income<TFormVenal>(h, {}, {{"E1", "2750"}, {"E2", "0,5"}}, "BtnCalcular", "Button1");
     }},
    {"RendaHotel",
     [](ScriptedHost& h) {
         return income<TFormCParticulares>(h, {}, {{"E1", "1200"}, {"E2", "180"}, {"E3", "5"}, {"E4", "65"}, {"E5", "20"}},
                                           "BtnCalcularHotel", "Button1");
     }},
    {"RendaEstacionamento",
     [](ScriptedHost& h) {
         return income<TFormCParticulares>(
             h, QStringLiteral("2 - Estacionamento de Veículos e afins"),
             {{"E1A", "1500"}, {"E2A", "12"}, {"E3A", "26"}, {"E4A", "40"}, {"E5A", "60"}, {"E6A", "25"}},
             "BtnCalcularVeiculo", "TbImprimir");
     }},
    {"RendaCinema",
     [](ScriptedHost& h) {
         return income<TFormCParticulares>(h, QStringLiteral("3 - Cinemas, Teatros, Casas de Shows e afins"),
                                           {{"E1B", "20"}, {"E2B", "1200"}, {"E3B", "30"}, {"E4B", "40"}, {"E5B", "10"}},
                                           "BtnCalcularCinema", "TbImprimir");
     }},
    {"RendaFundoDeComercio",
     [](ScriptedHost& h) {
         return income<TFormFComercio>(
             h, {}, {{"E1", "150000"}, {"E2", "1"}, {"E3", "165000"}, {"E4", "1"}, {"E5", "181500"}, {"E6", "1"}},
             "BtnCalcular", "Button1");
     }},
    {"RendaPontoComercial",
     [](ScriptedHost& h) {
         return income<TFormPontoComercial>(h, {}, {{"E1", "4500"}, {"E2", "2"}, {"E3", "12"}}, "BtnCalcular",
                                            "Button1");
     }},
};

class PrintedDocuments : public FormTest, public ::testing::WithParamInterface<Family> {
protected:
    static void SetUpTestSuite() { CreateStartupForms(); }
    static void TearDownTestSuite() { DestroyStartupForms(); }
};

TEST_P(PrintedDocuments, NoWordUnderEightPointsAndEveryNumberWithItsThousandsPoints)
{
    const printing::Report report = GetParam().build(host);
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
    ASSERT_GT(report.pageCount(), 0);
    const PrintedDocument printed =
        readPrinted(report, {QStringLiteral("14/12/2026"), QStringLiteral("João Perito"), QStringLiteral("CREA 123456/D")});
    const QStringList small = smallWords(printed);
    EXPECT_TRUE(small.isEmpty()) << small.join(u'\n').toStdString();
    const QStringList numbers = numbersWithoutThousandsPoints(printed);
    EXPECT_TRUE(numbers.isEmpty()) << numbers.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(PrintedText, PrintedDocuments, ::testing::ValuesIn(Families),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
