// What every printing form puts on paper, read as a reader reads it (tests/support/PrintedText):
// one table of documents, each filled as a user fills its form, with numbers large enough to
// need their thousands points; none may print a word under 8 pt or a number without its points.
#include "app/Startup.h"
#include "common/ItemCountSelector.h"
#include "common/SheetPrintDialog.h"
#include "common/UFoto.h"
#include "common/UImPFoto.h"
#include "datasheets/PropertyDataSheet.h"
#include "datasheets/UBPersonalizado.h"
#include "datasheets/UBPersonalizadoV.h"
#include "income/UCParticulares.h"
#include "income/UFComercio.h"
#include "income/ULocativo.h"
#include "income/UPontoComercial.h"
#include "income/UVenal.h"
#include "platform/DateMask.h"
#include "tests/support/FormTest.h"
#include "tests/support/PrintedText.h"
#include "tools/PetitionFields.h"
#include "tools/UCaixa.h"
#include "tools/UHoras.h"
#include "tools/UImpCaixa.h"
#include "tools/UImpHoras.h"
#include "tools/UModeloPeticao1.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>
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
    host.answerNext(false); // the work is not saved
    form.close();
    return report;
}

// The data sheets, the petitions and the tools' sheets.

// Labels of the data sheets' edits that hold texts (names, addresses, codes), not quantities.
const QStringList SheetTextLabels{
    "Acabamento Fachada:", "Bairro / Região:", "Bairro:", "Celular:", "Cidade:", "Complemento:", "Empresa:",
    "Fechamento Frontal:", "Fechamento Fundos:", "Fechamento Lateral:", "Informante:",
    "Localização (Rua, Av, Estrada, Rodovia etc):", "Logradouro (Rua, Av, Praça etc):", "Nº Identificação:",
    "Nº do Lote:", "Nº do Registro / Cartório:", "Nº:", "Quadra:", "Relação Frente:Fundos:", "Telefone:",
    "Zoneamento:", "km / Nº:"};

// A data sheet filled in: every quantity with a number that needs its thousands points.
void fillDataSheet(PropertyDataSheet& sheet)
{
    QHash<QString, sheets::Field> fields;
    for (const sheets::Group* g : sheets::roleGroups(sheet.descriptor(), sheet.role()))
        for (const sheets::Field& f : g->fields)
            fields.insert(f.name, f);
    sheets::SheetValues v;
    for (const QString& name : sheets::storedTextFields(sheet.descriptor(), sheet.role())) {
        const sheets::Field f = fields.value(name);
        if (f.kind == sheets::FieldKind::Note)
            v.texts << QStringLiteral("Imóvel em bom estado, com 3.250,00 m2 de área construída.");
        else if (f.kind == sheets::FieldKind::Edit)
            v.texts << (SheetTextLabels.contains(f.label) ? QStringLiteral("Setor Oeste") : QStringLiteral("12500,5"));
        else
            v.texts << (f.items.isEmpty() ? QStringLiteral("Goiás") : f.items.last());
    }
    for (int i = 0; i < sheets::dateFields(sheet.descriptor(), sheet.role()).size(); ++i)
        v.dates << QStringLiteral("05/03/2026");
    for (int i = 0; i < sheets::boxFields(sheet.descriptor(), sheet.role()).size(); ++i)
        v.boxes << (i % 2 == 0);
    sheet.setValues(v);
}

printing::Report dataSheet(ScriptedHost& host, sheets::SheetType type, sheets::SheetRole role)
{
    PropertyDataSheet sheet(type, role);
    sheet.show();
    drainEvents();
    fillDataSheet(sheet);
    return reportOf<SheetPrintDialog>(host, [&] { sheet.TbImprimir->click(); });
}

template <class Sheet>
printing::Report customSheet(ScriptedHost& host)
{
    Sheet sheet;
    sheet.show();
    drainEvents();
    fillDataSheet(sheet);
    sheet.Items->choose(3);
    const char* titles[] = {"Área de lazer (m2)", "Valor do condomínio (R$)", "Nº de Vagas"};
    for (int i = 0; i < 3; ++i) {
        sheet.T[i]->setText(QString::fromUtf8(titles[i]));
        sheet.E[i]->setText(QStringLiteral("1250"));
    }
    return reportOf<SheetPrintDialog>(host, [&] { sheet.TbImprimir->click(); });
}

printing::Report photoAnnex(ScriptedHost& host)
{
    TFormFoto annex;
    annex.show();
    drainEvents();
    for (QTextEdit* caption : annex.Re)
        caption->setPlainText(QStringLiteral("Fachada principal, vista da Rua das Acácias"));
    return reportOf<TFormImpFoto>(host, [&] { click(&annex, QStringLiteral("TBtnImprimir")); });
}

// A petition of kind filled in as an expert fills it, fee 8500, 1250 sheets of report.
printing::Report petition(ScriptedHost& host, PetitionLetters::Kind kind)
{
    TFormPeticao1 form;
    form.show();
    drainEvents();
    choose(&form, QStringLiteral("CBox4"), form.CBox4->itemText(static_cast<int>(kind)));
    for (const PetitionFields::FieldRow& row : PetitionFields::rows()) {
        QWidget* w = form.field(QString::fromLatin1(row.names[static_cast<std::size_t>(kind)] ? row.names[static_cast<std::size_t>(kind)] : ""));
        if (!w)
            continue;
        if (auto* combo = qobject_cast<QComboBox*>(w))
            combo->setCurrentIndex(combo->count() - 1);
        else if (row.input == PetitionFields::Input::Date)
            platform::setMaskedText(static_cast<QLineEdit*>(w), QStringLiteral("14/12/2026"));
        else if (row.input == PetitionFields::Input::Cpf)
            platform::setMaskedText(static_cast<QLineEdit*>(w), QStringLiteral("123.456.789-09"));
        else if (row.input == PetitionFields::Input::Amount)
            static_cast<QLineEdit*>(w)->setText(kind == PetitionLetters::Kind::FeeProposal ? QStringLiteral("8500")
                                                                                          : QStringLiteral("1250"));
        else
            static_cast<QLineEdit*>(w)->setText(QStringLiteral("Texto"));
    }
    static_cast<QLineEdit*>(form.field(QStringLiteral("Ed11A")))->setText(QStringLiteral("Planta baixa"));
    click(&form, QStringLiteral("BtnPreencher"));
    return reportOf<TFormImpFoto>(host, [&] { click(&form, QStringLiteral("BtnImprimir")); });
}

printing::Report cashBook(ScriptedHost& host)
{
    TFormCaixa book;
    book.show();
    drainEvents();
    book.Ed1->setText(QStringLiteral("12"));
    choose(&book, QStringLiteral("CBox1"), QStringLiteral("Março"));
    book.Ed2->setText(QStringLiteral("2026"));
    const char* rows[][4] = {{"2", "Aporte", "", "45000"}, {"5", "Cimento", "1850", ""}, {"9", "Areia", "1325,8", ""}};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 4; ++k)
            book.cell(i, TFormCaixa::Dia + k)->setText(QString::fromUtf8(rows[i][k]));
    return reportOf<TFormImpCaixa>(host, [&] { click(&book, QStringLiteral("BtnAvancar")); });
}

printing::Report timesheet(ScriptedHost& host)
{
    TFormHoras sheet;
    sheet.show();
    drainEvents();
    sheet.Edd3->setText(QStringLiteral("1"));
    sheet.Edd4->setText(QStringLiteral("31"));
    click(&sheet, QStringLiteral("BtnAvancar"));
    // A month of long days, the minutes typed as "0", "00" and "5".
    for (int day = 0; day < sheet.rowCount(); ++day) {
        const char* times[] = {"0", "0", "12", "00", "12", "0", "22", "5"};
        for (int k = 0; k < 8; ++k)
            sheet.input(day, k + 1)->setText(QString::fromLatin1(times[k]));
    }
    return reportOf<TFormImpRelHoras>(host, [&] { sheet.toolButton(ToolAction::Imprimir)->click(); });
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
    // The data sheets, sample and subject of each type, the custom ones and the photo annex.
#define QUINTOR_SHEET(Name, Type)                                                                              \
    {"Ficha" Name "Amostra",                                                                                    \
     [](ScriptedHost& h) { return dataSheet(h, sheets::SheetType::Type, sheets::SheetRole::Sample); }},        \
    {"Ficha" Name "Avaliando",                                                                                  \
     [](ScriptedHost& h) { return dataSheet(h, sheets::SheetType::Type, sheets::SheetRole::Subject); }},
    // clang-format off
    QUINTOR_SHEET("Galpao", Galpao)
    QUINTOR_SHEET("Lote", Lote)
    QUINTOR_SHEET("Apartamento", Apartamento)
    QUINTOR_SHEET("CasaIsolada", CasaIsolada)
    QUINTOR_SHEET("Gleba", Gleba)
    QUINTOR_SHEET("Loja", Loja)
    QUINTOR_SHEET("CasaGeminada", CasaGeminada)
    QUINTOR_SHEET("Sala", Sala)
    // clang-format on
#undef QUINTOR_SHEET
    {"FichaPersonalizadaAmostra", [](ScriptedHost& h) { return customSheet<TFormBPersonalizado>(h); }},
    {"FichaPersonalizadaAvaliando", [](ScriptedHost& h) { return customSheet<TFormBPersonalizadoV>(h); }},
    {"AnexoFotografico", photoAnnex},
    // The petitions and the tools' sheets.
    {"PeticaoHonorarios", [](ScriptedHost& h) { return petition(h, PetitionLetters::Kind::FeeProposal); }},
    {"PeticaoJuntadaDoLaudo", [](ScriptedHost& h) { return petition(h, PetitionLetters::Kind::ReportFiling); }},
    {"PeticaoDocumentos", [](ScriptedHost& h) { return petition(h, PetitionLetters::Kind::FurtherDocuments); }},
    {"LivroCaixa", cashBook},
    {"CalculoDeHoras", timesheet},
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
