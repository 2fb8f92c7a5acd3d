// What every printing form puts on paper, read as a reader reads it (tests/support/PrintedText):
// one table of documents, each filled as a user fills its form, with numbers large enough to
// need their thousands points; none may print a word under 8 pt or a number without its points,
// end a sheet with a heading or head a sheet "(continuação)" where nothing goes on. Then what
// single documents must hold: the full report its market data and grade, long tables their
// heading row on every sheet, a short list one sheet, data sheets filled beyond a page their
// headings with their fields.
#include "app/UnitPrincipalBF.h"
#include "app/UnitPrincipalBFR.h"
#include "app/UnitPrincipalCP.h"
#include "app/UnitPrincipalCPR.h"
#include "common/ItemCountSelector.h"
#include "common/ReportSheets.h"
#include "common/SheetPrintDialog.h"
#include "common/UFoto.h"
#include "common/UImPFoto.h"
#include "comparison/UCom1.h"
#include "comparison/UCom1R.h"
#include "comparison/UCom1Rpt.h"
#include "comparison/UCom1pt.h"
#include "comparison/UComRes1.h"
#include "comparison/UComRes1R.h"
#include "comparison/UComRes1Rpt.h"
#include "comparison/UComRes1pt.h"
#include "comparison/UComRes2.h"
#include "comparison/UComRes2R.h"
#include "comparison/UComRes3.h"
#include "comparison/UComRes3R.h"
#include "comparison/UComRes3Rpt.h"
#include "comparison/UComRes3pt.h"
#include "comparison/UImpressaoComparativo.h"
#include "comparison/UImpressaoComparativoR.h"
#include "comparison/UImpressaoComparativoRpt.h"
#include "comparison/UImpressaoComparativopt.h"
#include "cost/UBenf.h"
#include "cost/UBenfR.h"
#include "cost/UBenfRes.h"
#include "cost/UBenfResR.h"
#include "cost/UCusto1.h"
#include "cost/UCusto1R.h"
#include "cost/UCusto1Res.h"
#include "cost/UCusto2.h"
#include "cost/UICusto.h"
#include "cost/UICustoRes.h"
#include "cost/UImpressaoBenf.h"
#include "cost/UImpressaoBenfR.h"
#include "cost/UImpressaoCusto1R.h"
#include "cost/UImpressaoCusto2.h"
#include "cost/UImpressaoICusto.h"
#include "datasheets/PropertyDataSheet.h"
#include "datasheets/UBPersonalizado.h"
#include "datasheets/UBPersonalizadoV.h"
#include "income/UCParticulares.h"
#include "income/UFComercio.h"
#include "income/UImpressaoCParticulares.h"
#include "income/UImpressaoFComercio.h"
#include "income/UImpressaoPontoComercial.h"
#include "income/UImpressaoVLocativo.h"
#include "income/UImpressaoVVenal.h"
#include "income/ULocativo.h"
#include "income/UPontoComercial.h"
#include "income/UVenal.h"
#include "involutive/UImpressao.h"
#include "involutive/UImpressaoIvc.h"
#include "involutive/UInvCom.h"
#include "involutive/UInvSim.h"
#include "involutive/UResInvCom.h"
#include "involutive/UResInvSim.h"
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
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>

using namespace testing_support;

namespace {

// ----- filling the forms -----------------------------------------------------------------

// What a test does in every print dialog the documents open, once their report is taken;
// nothing when empty.
std::function<void(QWidget& dialog)> inPrintDialog;

// The report handed to the print dialog of class Dialog that trigger opens.
template <class Dialog>
printing::Report reportOf(ScriptedHost& host, const std::function<void()>& trigger)
{
    // Stays default-constructed if trigger never opens a Dialog modally.
    printing::Report report;
    host.onModal<Dialog>([&](Dialog& dialog) {
        // The report is taken before inPrintDialog acts. Whatever that callback then does, such as
        // printing, does not change what is returned.
        report = dialog.report();
        if (inPrintDialog)
            inPrintDialog(dialog);
    });
    trigger();
    return report;
}

// Opens form F with menu's button, runs fill while it is on screen, then leaves it without saving.
template <class Menu, class F>
void throughMenu(ScriptedHost& host, Menu* menu, const char* button, const std::function<void(F&)>& fill)
{
    // The menu runs modally. Inside it, the form's handler is registered before the button click
    // that opens the form.
    host.onModal<Menu>([&](Menu& m) {
        host.onModal<F>([&](F& form) {
            fill(form);
            // The save question is answered only when the work changed. An answer queued for a
            // form that asks nothing would be left over for a later question.
            if (form.isModified())
                host.answerNext(false); // the work is not saved
        });
        click(&m, QString::fromLatin1(button));
    });
    menu->showModal();
}

// A comparison's samples: prices, areas and one row of factors per sample, as typed.
struct Samples {
    QStringList prices;
    QStringList areas;
    QList<QStringList> factors;
    // The number of samples comes from the prices. The number of factors comes from the first row,
    // and is 0 when there are no rows, because value(0) then gives an empty list.
    int count() const { return static_cast<int>(prices.size()); }
    int factorCount() const { return static_cast<int>(factors.value(0).size()); }
};

// Six urban lots of about 250 m2 valued from 185.000 to 260.000 reais, three factors each.
Samples urbanSamples()
{
    // The values are written as typed in the form: a decimal comma, no thousands points, and one
    // price with a fractional part.
    return {{"185000", "198500", "210000", "224750,5", "239900", "260000"},
            {"250", "248,5", "262", "255", "251,75", "270"},
            {{"0,9", "1", "1,1"},
             {"0,95", "1", "1"},
             {"1", "0,9", "1,05"},
             {"1", "1", "0,95"},
             {"0,9", "1,05", "1"},
             {"0,9", "0,95", "0,9"}}};
}

// Six farms of about 48 ha valued from 1.150.000 to 1.480.000 reais, two factors each.
Samples ruralSamples()
{
    return {{"1150000", "1235000", "1280000", "1325500", "1400000", "1480000"},
            {"48,5", "50", "46,25", "49", "51,5", "52"},
            {{"0,9", "1"}, {"1", "1,1"}, {"0,95", "1"}, {"1", "0,9"}, {"0,9", "0,95"}, {"1", "1"}}};
}

// Fifteen samples of ten factors.
Samples fifteenByTen()
{
    // Prices go from 320000 to 495000 in steps of 12500, and areas from "120,5" to "134,5". Each
    // factor is 1, 0,98 or 1,02, depending on (i + j) % 3. For example, sample 0 has factor 1 at j
    // 0 and 0,98 at j 1.
    Samples s;
    for (int i = 0; i < 15; ++i) {
        s.prices << QString::number(320000 + 12500 * i);
        s.areas << QStringLiteral("1%1,5").arg(20 + i);
        QStringList row;
        for (int j = 0; j < 10; ++j)
            row << ((i + j) % 3 == 0 ? QStringLiteral("1") : (i + j) % 3 == 1 ? QStringLiteral("0,98") : QStringLiteral("1,02"));
        s.factors << row;
    }
    return s;
}

void fillTable(ComparisonInputForm& form, const Samples& s)
{
    // The table is addressed from 1, for both samples and factors, so the list index is one less.
    for (int i = 1; i <= s.count(); ++i) {
        form.table().price(i)->setText(s.prices[i - 1]);
        form.table().area(i)->setText(s.areas[i - 1]);
        for (int j = 1; j <= s.factorCount(); ++j)
            form.table().factor(i, j)->setText(s.factors[i - 1][j - 1]);
    }
}

// The identification, the counts, the factor names and the samples; "Avançar" built the table.
void fillComparison(ComparisonInputForm& form, const Samples& s, const QStringList& names)
{
    form.Ed11->setText(QStringLiteral("Laudo 2026-118"));
    form.MaskEdit1->setText(QStringLiteral("14/12/2026"));
    // The side-specific controls are optional: they are null on input forms that lack them, so
    // each one is tested before use.
    if (form.CBox3)
        choose(&form, QStringLiteral("CBox3"), QStringLiteral("2"));
    if (form.CBox2)
        choose(&form, QStringLiteral("CBox2"), QStringLiteral("Laudo completo"));
    form.Ed13->setText(QStringLiteral("Maria da Silva"));
    form.Ed14->setText(QStringLiteral("Rua das Acácias"));
    if (form.Ed15)
        form.Ed15->setText(QStringLiteral("120"));
    if (form.Ed17)
        form.Ed17->setText(QStringLiteral("Jardim América"));
    form.Ed18->setText(QStringLiteral("Campinas"));
    choose(&form, QStringLiteral("CBox1"), QStringLiteral("São Paulo"));
    // The counts are chosen before "Avançar", which builds the table from them. The factor names
    // and cells exist only after the click.
    choose(&form, QStringLiteral("Ed20"), QString::number(s.count()));
    choose(&form, QStringLiteral("Ed21"), QString::number(s.factorCount()));
    if (form.RBMA)
        form.RBMA->click();
    click(&form, QStringLiteral("BtnAvancar"));
    for (int j = 0; j < s.factorCount(); ++j)
        form.FactorNames[static_cast<size_t>(j)]->setEditText(names.value(j));
    fillTable(form, s);
}

// The full report of one side, from its input form to its print dialog.
template <class Menu, class Input, class P1, class P2, class P3, class Dialog>
printing::Report fullReport(ScriptedHost& host, Menu* menu, const Samples& s, const QStringList& names,
                            const char* area, const char* unitValue)
{
    printing::Report report;
    // The nested handlers are registered from the outside in, each one before the click that opens
    // its form. The input form's "Avançar" opens P1, P1's opens P2, and P2's opens P3.
    throughMenu<Menu, Input>(host, menu, "BBtnComp", [&](Input& form) {
        fillComparison(form, s, names);
        host.onModal<P1>([&](P1& p1) {
            host.onModal<P2>([&](P2& p2) {
                host.onModal<P3>([&](P3& p3) {
                    // The unit value goes to a different edit on the rural side than on the urban
                    // side, as the side reported by P3 decides.
                    find<QLineEdit>(&p3, QStringLiteral("Ed5a"))->setText(QString::fromLatin1(area));
                    find<QLineEdit>(&p3, QString::fromLatin1(p3.side() == ReportSide::Rural ? "Ed6a1" : "Ed6xa"))
                        ->setText(QString::fromLatin1(unitValue));
                    click(&p3, QStringLiteral("BtnCalcular"));
                    p3.RE1->setPlainText(QStringLiteral("Amostras colhidas em dezembro."));
                    // The report is captured from the print dialog that P3's "Próxima" opens. The
                    // handler only registers, then leaves it.
                    report = reportOf<Dialog>(host, [&] { click(&p3, QStringLiteral("BtnProxima")); });
                });
                click(&p2, QStringLiteral("BtnAvancar"));
            });
            click(&p1, QStringLiteral("BtnAvancar"));
        });
        click(&form, QStringLiteral("BtnAvancar1"));
    });
    return report;
}

printing::Report urbanFullReport(ScriptedHost& host)
{
    // Urban: six samples, three named factors, an area of 300 and a unit value of 815,5.
    return fullReport<TFormPrincipalCP, TFormComparativo1, TFormComRes1, TFormComRes2, TFormComRes3,
                      TFormImpComparativo>(host, FormPrincipalCP, urbanSamples(),
                                           {"Oferta", "Localização", "Testada"}, "300", "815,5");
}

printing::Report ruralFullReport(ScriptedHost& host)
{
    // Rural: the farm samples, two factors, an area of 1250,5 and a unit value of 25800.
    return fullReport<TFormPrincipalCPR, TFormComparativo1R, TFormComRes1R, TFormComRes2R, TFormComRes3R,
                      TFormImpComparativoR>(host, FormPrincipalCPR, ruralSamples(), {"Oferta", "Capacidade de Uso"},
                                            "1250,5", "25800");
}

// The technical opinion of one side, from its input form to its print dialog.
template <class Menu, class Input, class P1, class P2, class Dialog>
printing::Report opinion(ScriptedHost& host, Menu* menu, const Samples& s)
{
    printing::Report report;
    QStringList names;
    // The opinion's factors are named "Fator 1" to "Fator n", n being the samples' factor count:
    // ten for the 15 by 10 case.
    for (int j = 1; j <= s.factorCount(); ++j)
        names << QStringLiteral("Fator %1").arg(j);
    throughMenu<Menu, Input>(host, menu, "BtnPtam", [&](Input& form) {
        fillComparison(form, s, names);
        host.onModal<P1>([&](P1& p1) {
            // The choice keeps every sample, so the printed tables hold all 15 rows.
            p1.Pd[4]->click(); // 50 %: every sample stays
            host.onModal<P2>([&](P2& p2) {
                p2.Ed5a->setText(QStringLiteral("1325,8"));
                p2.Ed6a1->setText(QStringLiteral("1850"));
                click(&p2, QStringLiteral("BtnCalcular"));
                report = reportOf<Dialog>(host, [&] { click(&p2, QStringLiteral("BtnProxima")); });
            });
            click(&p1, QStringLiteral("BtnAvancar"));
        });
        click(&form, QStringLiteral("BtnAvancar1"));
    });
    return report;
}

printing::Report urbanOpinion(ScriptedHost& host)
{
    return opinion<TFormPrincipalCP, TFormComparativo1pt, TFormComRes1pt, TFormComRes3pt, TFormImpComparativopt>(
        host, FormPrincipalCP, fifteenByTen());
}

printing::Report ruralOpinion(ScriptedHost& host)
{
    return opinion<TFormPrincipalCPR, TFormComparativo1Rpt, TFormComRes1Rpt, TFormComRes3Rpt, TFormImpComparativoRpt>(
        host, FormPrincipalCPR, ruralSamples());
}

// A cost method with the form's own example, calculated, its final value too.
template <class Menu, class F, class Page, class Dialog>
printing::Report costReport(ScriptedHost& host, Menu* menu, const char* button)
{
    printing::Report report;
    // The page is registered before the form's "Calcular" opens it. Inside, the optional final
    // calculation runs before "Button1" opens the print dialog.
    throughMenu<Menu, F>(host, menu, button, [&](F& form) {
        host.onModal<Page>([&](Page& page) {
            // This edit exists only on some cost pages, so it is set only when present.
            if (page.Ed11a)
                page.Ed11a->setText(QStringLiteral("1,1"));
            // The building cost has no final calculation of its own.
            if (page.template findChild<QPushButton*>(QStringLiteral("BtnCalcular")))
                click(&page, QStringLiteral("BtnCalcular"));
            // Every cost page in the table opens its print dialog with "Button1".
            report = reportOf<Dialog>(host, [&] { click(&page, QStringLiteral("Button1")); });
        });
        click(&form, QStringLiteral("BtnCalcular"));
    });
    return report;
}

// An improvements list of count rows with typed quantities and values, printed through its own
// dialog.
template <class Menu, class F, class Dialog>
printing::Report improvementsList(ScriptedHost& host, Menu* menu, const char* button, int count,
                                  const QString& notes = QStringLiteral("Valores de dezembro de 2026."))
{
    printing::Report report;
    throughMenu<Menu, F>(host, menu, button, [&](F& list) {
        // The count radio Rbt[count] shows that many rows. Only those rows get values.
        list.CBox3->setCurrentIndex(1);
        list.CBox2->setEditText(QStringLiteral("Laudo completo"));
        list.CBox1->setCurrentIndex(list.CBox1->findText(QStringLiteral("Minas Gerais")));
        list.Ed1->setText(QStringLiteral("Sítio Boa Vista"));
        list.Rbt[static_cast<size_t>(count)]->click();
        for (int k = 0; k < count; ++k) {
            ImprovementRow& r = list.Rows[static_cast<size_t>(k)];
            // Identification and unit cycle through each combo's items. The max(1, …) keeps the
            // modulo from dividing by zero on an empty combo.
            r.identification->setCurrentIndex(k % std::max(1, r.identification->count()));
            r.unit->setCurrentIndex(k % std::max(1, r.unit->count()));
            // Quantities run "45,9", "145,9" and so on up to "2445,9" for the 25th row. Unit
            // values run from 3200 to 3800, so the printed totals need thousands points.
            r.quantity->setText(QStringLiteral("%1,9").arg(45 + 100 * k));
            r.unitValue->setText(QString::number(3200 + 25 * k));
            r.depreciation->setText(QStringLiteral("12,5"));
        }
        list.RE1->setPlainText(notes);
        click(&list, QStringLiteral("BtnCalcular"));
        report = reportOf<Dialog>(host, [&] { click(&list, QStringLiteral("TbImprimir")); });
    });
    return report;
}

// A list of three rows with notes of three lines, as a short list is often printed.
const QStringList ShortListNotes{"Valores de dezembro de 2026.", "Benfeitorias vistoriadas em 10/12/2026.",
                                 "Depreciação pelo estado de conservação."};

template <class Menu, class F, class Dialog>
printing::Report shortList(ScriptedHost& host, Menu* menu, const char* button)
{
    // Three rows and the three note lines joined with newlines: the case that must fit on one
    // sheet.
    return improvementsList<Menu, F, Dialog>(host, menu, button, 3, ShortListNotes.join(u'\n'));
}

// An involutive method with its worked example.
template <class F, class Page, class Dialog>
printing::Report involutive(ScriptedHost& host, const std::vector<std::pair<const char*, const char*>>& inputs)
{
    // The form is built and shown directly, not through a menu. It is closed at the end, after the
    // save question, if any, has been answered.
    F form;
    form.show();
    drainEvents();
    choose(&form, QStringLiteral("CBox3"), QStringLiteral("1"));
    choose(&form, QStringLiteral("CBox2"), QStringLiteral("Laudo completo"));
    choose(&form, QStringLiteral("CBox1"), QStringLiteral("Bahia"));
    for (const auto& [name, value] : inputs)
        find<QLineEdit>(&form, QString::fromLatin1(name))->setText(QString::fromLatin1(value));
    form.RE1->setPlainText(QStringLiteral("Gleba sem benfeitorias."));
    printing::Report report;
    // The result page is registered before "Calcular" opens it. The report is taken from the
    // dialog that the page's print button opens.
    host.onModal<Page>([&](Page& page) {
        report = reportOf<Dialog>(host, [&] { click(&page, QStringLiteral("BtnImprimir")); });
    });
    click(&form, QStringLiteral("BtnCalcular"));
    if (form.isModified())
        host.answerNext(false); // the work is not saved
    form.close();
    return report;
}

printing::Report simplifiedInvolutive(ScriptedHost& host)
{
    // The worked example's inputs, by edit name. Some are zero.
    return involutive<TFormInvolutivoSimplificado, TFormResInvSim, TFormImpIvs>(
        host, {{"Ed10", "100000"}, {"Ed11", "60"}, {"Ed12", "150"}, {"Ed13", "5"},  {"Ed14", "3"},
               {"Ed15", "2"},      {"Ed16", "1"},  {"Ed17", "2"},   {"Ed18", "0"},  {"Ed19", "0"},
               {"Ed20", "4"},      {"Ed21", "3"},  {"Ed22", "2"},   {"Ed23", "1"},  {"Ed24", "6"},
               {"Ed25", "2"},      {"Ed26", "1"},  {"Ed27", "13"},  {"Ed28", "5"},  {"Ed29", "20"}});
}

printing::Report completeInvolutive(ScriptedHost& host)
{
    return involutive<TFormInvolutivoCompleto, TFormResInvCom, TFormImpIvc>(
        host, {{"Ed1", "1,2"},   {"Ed2", "1,5"}, {"Ed3", "1,5"},  {"Ed4", "20"}, {"Ed5", "0,8"}, {"Ed6", "24"},
               {"Ed7", "15"},    {"Ed8", "50000"}, {"Ed9", "55"}, {"Ed10", "300"}, {"Ed11", "4"}, {"Ed46", "3"},
               {"Ed47", "2"},    {"Ed12", "1"},  {"Ed13", "2"},   {"Ed14", "0"}, {"Ed15", "0"},  {"Ed16", "4"},
               {"Ed17", "3"},    {"Ed18", "2"},  {"Ed19", "1"},   {"Ed20", "6"}, {"Ed21", "2"},  {"Ed48", "1"},
               {"Ed35", "3"},    {"Ed22", "6"},  {"Ed23", "12"}});
}

// An income form with its identification and inputs, calculated, printed through its own dialog.
template <class F, class Dialog>
printing::Report income(ScriptedHost& host, const QString& chosenCase,
                        const std::vector<std::pair<const char*, const char*>>& inputs, const char* calculate,
                        const char* print)
{
    // Built directly, like the involutive forms. The case is chosen first because it decides which
    // inputs and buttons are used.
    F form;
    form.show();
    drainEvents();
    // An empty case means the form has no case combo to set.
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
    const printing::Report report = reportOf<Dialog>(host, [&] { click(&form, QString::fromLatin1(print)); });
    // Queued before closing, so the save question that closing raises is answered "no".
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
    // Fields are looked up by name across every group the role shows, to learn each stored field's
    // kind, label and items.
    QHash<QString, sheets::Field> fields;
    for (const sheets::Group* g : sheets::roleGroups(sheet.descriptor(), sheet.role()))
        for (const sheets::Field& f : g->fields)
            fields.insert(f.name, f);
    sheets::SheetValues v;
    for (const QString& name : sheets::storedTextFields(sheet.descriptor(), sheet.role())) {
        const sheets::Field f = fields.value(name);
        // A note gets a sentence holding a grouped number. An edit gets a place name when its
        // label holds text, and otherwise "12500,5", which must print as 12.500,5. A choice gets
        // its last item, or "Goiás" when it has none.
        if (f.kind == sheets::FieldKind::Note)
            v.texts << QStringLiteral("Imóvel em bom estado, com 3.250,00 m2 de área construída.");
        else if (f.kind == sheets::FieldKind::Edit)
            v.texts << (SheetTextLabels.contains(f.label) ? QStringLiteral("Setor Oeste") : QStringLiteral("12500,5"));
        else
            v.texts << (f.items.isEmpty() ? QStringLiteral("Goiás") : f.items.last());
    }
    // One date per date field, and boxes alternating ticked and clear, starting ticked.
    for (int i = 0; i < sheets::dateFields(sheet.descriptor(), sheet.role()).size(); ++i)
        v.dates << QStringLiteral("05/03/2026");
    for (int i = 0; i < sheets::boxFields(sheet.descriptor(), sheet.role()).size(); ++i)
        v.boxes << (i % 2 == 0);
    sheet.setValues(v);
}

printing::Report dataSheet(ScriptedHost& host, sheets::SheetType type, sheets::SheetRole role)
{
    // Shown and its events processed before it is filled, so setValues acts on a sheet already
    // laid out.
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
    // Three custom items are shown. Each gets a title and the value 1250, which must print with
    // its thousands point.
    sheet.Items->choose(3);
    const char* titles[] = {"Área de lazer (m2)", "Valor do condomínio (R$)", "Nº de Vagas"};
    for (int i = 0; i < 3; ++i) {
        sheet.T[i]->setText(QString::fromUtf8(titles[i]));
        sheet.E[i]->setText(QStringLiteral("1250"));
    }
    return reportOf<SheetPrintDialog>(host, [&] { sheet.TbImprimir->click(); });
}

// A data sheet filled beyond a page: long texts in every field that takes them, as long as it
// takes them, long notes.
printing::Report overflowingDataSheet(ScriptedHost& host, sheets::SheetType type, sheets::SheetRole role)
{
    PropertyDataSheet sheet(type, role);
    sheet.show();
    drainEvents();
    // Long text repeated: four times in one-line fields, and six lines of three repeats in
    // multi-line editors. A fixed list gets its last item instead.
    const QString words = QStringLiteral("Texto longo de preenchimento, com palavras de tamanhos variados, até o limite ");
    sheets::SheetValues v;
    for (const QString& name : sheets::storedTextFields(sheet.descriptor(), sheet.role())) {
        QWidget* w = sheet.control(name);
        // A missing or zero "sheetLimit" reads as 0 and leaves the text uncut. A positive one cuts
        // it to that many characters.
        const int limit = w->property("sheetLimit").toInt();
        QString text;
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && !combo->isEditable())
            text = combo->itemText(combo->count() - 1);
        else if (qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
            text = (words.repeated(3) + u'\n').repeated(6);
        else
            text = words.repeated(4);
        v.texts << (limit > 0 ? text.left(limit) : text);
    }
    for (int i = 0; i < sheets::dateFields(sheet.descriptor(), sheet.role()).size(); ++i)
        v.dates << QStringLiteral("05/03/2026");
    for (int i = 0; i < sheets::boxFields(sheet.descriptor(), sheet.role()).size(); ++i)
        v.boxes << (i % 2 == 0);
    sheet.setValues(v);
    return reportOf<SheetPrintDialog>(host, [&] { sheet.TbImprimir->click(); });
}

printing::Report photoAnnex(ScriptedHost& host)
{
    TFormFoto annex;
    annex.show();
    drainEvents();
    // Every caption gets the same long line, so each photo's caption is printed.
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
    // The kind's enum value picks both the combo item and each row's field name for that kind.
    choose(&form, QStringLiteral("CBox4"), form.CBox4->itemText(static_cast<int>(kind)));
    for (const PetitionFields::FieldRow& row : PetitionFields::rows()) {
        // A row with no name for this kind looks up an empty name. When no control comes back, the
        // row is skipped.
        QWidget* w = form.field(QString::fromLatin1(row.names[static_cast<std::size_t>(kind)] ? row.names[static_cast<std::size_t>(kind)] : ""));
        if (!w)
            continue;
        // Combos take their last item. Dates and the CPF go in through the mask helper. Amounts
        // are 8500 for the fee proposal and 1250 otherwise.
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
    // Set apart from the row loop, then "Preencher" builds the petition text before it is printed.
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
    // Each row gives the day, the description and two amount columns. The first row fills the last
    // column, and the others the one before it.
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
    // Days 1 to 31. "Avançar" builds one row per day, so the loop below depends on the click
    // before it.
    sheet.Edd3->setText(QStringLiteral("1"));
    sheet.Edd4->setText(QStringLiteral("31"));
    click(&sheet, QStringLiteral("BtnAvancar"));
    // A month of long days, the minutes typed as "0", "00" and "5".
    for (int day = 0; day < sheet.rowCount(); ++day) {
        // Eight inputs per day, filled through input(day, 1) to input(day, 8). The minutes appear
        // as "0", "00" and "5" to test how each prints.
        const char* times[] = {"0", "0", "12", "00", "12", "0", "22", "5"};
        for (int k = 0; k < 8; ++k)
            sheet.input(day, k + 1)->setText(QString::fromLatin1(times[k]));
    }
    return reportOf<TFormImpRelHoras>(host, [&] { sheet.toolButton(ToolRole::Imprimir)->click(); });
}

// ----- the table of documents --------------------------------------------------------------

struct Family {
    // Used both as the test name suffix and as the key that family() searches for.
    const char* name;
    std::function<printing::Report(ScriptedHost&)> build;
};

// The instantiation below builds one test per entry, named after its name field, so each name must
// be unique and made of letters and digits.
const Family Families[] = {
    {"LaudoUrbano", urbanFullReport},
    {"LaudoRural", ruralFullReport},
    {"ParecerUrbano15x10", urbanOpinion},
    {"ParecerRural", ruralOpinion},
    {"EvolutivoValorTotal",
     [](ScriptedHost& h) {
         // Cost methods are reached through a main form's menu button; each entry names its menu,
         // form, result page and print dialog.
         return costReport<TFormPrincipalBF, TFormCusto1, TFormCusto1Res, TFormImpICusto>(h, FormPrincipalBF,
                                                                                           "BBtnCusto");
     }},
    {"EvolutivoValorTotalRural",
     [](ScriptedHost& h) {
         return costReport<TFormPrincipalBFR, TFormCusto1, TFormCusto1Res, TFormImpICusto>(h, FormPrincipalBFR,
                                                                                            "BBtnCustoR");
     }},
    {"EvolutivoValorTerreno",
     [](ScriptedHost& h) {
         return costReport<TFormPrincipalBF, TFormICusto, TFormICustoRes, TFormImpICusto>(h, FormPrincipalBF,
                                                                                           "BBtnIBenf");
     }},
    {"CustoEdificacoes",
     [](ScriptedHost& h) {
         return costReport<TFormPrincipalBF, TFormBenf, TFormBenfRes, TFormImpBenf>(h, FormPrincipalBF, "BBtnEdif");
     }},
    {"CustoEdificacoesRural",
     [](ScriptedHost& h) {
         return costReport<TFormPrincipalBFR, TFormBenfR, TFormBenfResR, TFormImpBenfR>(h, FormPrincipalBFR,
                                                                                         "BBtnCusto1R");
     }},
    {"BenfeitoriasUrbano",
     [](ScriptedHost& h) { return shortList<TFormPrincipalBF, TFormCusto2, TFormImpCusto2>(h, FormPrincipalBF, "BBtnBenf"); }},
    {"BenfeitoriasRural",
     [](ScriptedHost& h) {
         return shortList<TFormPrincipalBFR, TFormCusto1R, TFormImpCusto1R>(h, FormPrincipalBFR, "BBtnBenfR");
     }},
    {"BenfeitoriasUrbano25",
     [](ScriptedHost& h) {
         return improvementsList<TFormPrincipalBF, TFormCusto2, TFormImpCusto2>(h, FormPrincipalBF, "BBtnBenf", 25);
     }},
    {"BenfeitoriasRural25",
     [](ScriptedHost& h) {
         return improvementsList<TFormPrincipalBFR, TFormCusto1R, TFormImpCusto1R>(h, FormPrincipalBFR, "BBtnBenfR",
                                                                                  25);
     }},
    {"InvolutivoSimplificado", simplifiedInvolutive},
    {"InvolutivoCompleto", completeInvolutive},
    {"RendaValorLocativo",
     [](ScriptedHost& h) {
         return income<TFormLocativo, TFormImpVLocativo>(h, {}, {{"E1", "385000"}, {"E2", "0,6"}}, "BtnCalcular",
                                                         "Button1");
     }},
    {"RendaValorVenal",
     [](ScriptedHost& h) {
         return income<TFormVenal, TFormImpVVenal>(h, {}, {{"E1", "2750"}, {"E2", "0,5"}}, "BtnCalcular", "Button1");
     }},
    {"RendaHotel",
     [](ScriptedHost& h) {
         return income<TFormCParticulares, TFormImpCParticulares>(
             h, {}, {{"E1", "1200"}, {"E2", "180"}, {"E3", "5"}, {"E4", "65"}, {"E5", "20"}}, "BtnCalcularHotel",
             "Button1");
     }},
    {"RendaEstacionamento",
     [](ScriptedHost& h) {
         return income<TFormCParticulares, TFormImpCParticulares>(
             h, QStringLiteral("2 - Estacionamento de Veículos e afins"),
             {{"E1A", "1500"}, {"E2A", "12"}, {"E3A", "26"}, {"E4A", "40"}, {"E5A", "60"}, {"E6A", "25"}},
             "BtnCalcularVeiculo", "TbImprimir");
     }},
    {"RendaCinema",
     [](ScriptedHost& h) {
         return income<TFormCParticulares, TFormImpCParticulares>(
             h, QStringLiteral("3 - Cinemas, Teatros, Casas de Shows e afins"),
             {{"E1B", "20"}, {"E2B", "1200"}, {"E3B", "30"}, {"E4B", "40"}, {"E5B", "10"}}, "BtnCalcularCinema",
             "TbImprimir");
     }},
    {"RendaFundoDeComercio",
     [](ScriptedHost& h) {
         return income<TFormFComercio, TFormImpFComercio>(
             h, {}, {{"E1", "150000"}, {"E2", "1"}, {"E3", "165000"}, {"E4", "1"}, {"E5", "181500"}, {"E6", "1"}},
             "BtnCalcular", "Button1");
     }},
    {"RendaPontoComercial",
     [](ScriptedHost& h) {
         return income<TFormPontoComercial, TFormImpPontoComercial>(
             h, {}, {{"E1", "4500"}, {"E2", "2"}, {"E3", "12"}}, "BtnCalcular", "Button1");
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

// Each parameter builds its document against the fixture's host.
class PrintedDocuments : public WithStartupForms, public ::testing::WithParamInterface<Family> {};

TEST_P(PrintedDocuments, NoSmallWordNoUngroupedNumberNoHeadingAlone)
{
    // The build must collect no errors and give at least one page before the printed text is read.
    const printing::Report report = GetParam().build(host);
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
    ASSERT_GT(report.pageCount(), 0);
    // Signs the document for the reading, so the signature block is part of what the checks see.
    const printing::Signature signature{QStringLiteral("14/12/2026"), QStringLiteral("João Perito"),
                                        QStringLiteral("CREA 123456/D")};
    const PrintedDocument printed = readPrinted(report, signature);
    // QUINTOR_PRINTED_DUMP=folder writes what each document prints, for comparing two versions.
    if (const QString folder = qEnvironmentVariable("QUINTOR_PRINTED_DUMP"); !folder.isEmpty()) {
        QFile out(folder + u'/' + QString::fromLatin1(GetParam().name) + QStringLiteral(".txt"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << out.fileName().toStdString();
        out.write(dump(printed, report, signature).toUtf8());
    }
    // Each check lists its offending texts, and each list is printed on failure.
    const QStringList small = smallWords(printed);
    EXPECT_TRUE(small.isEmpty()) << small.join(u'\n').toStdString();
    const QStringList numbers = numbersWithoutThousandsPoints(printed);
    EXPECT_TRUE(numbers.isEmpty()) << numbers.join(u'\n').toStdString();
    const QStringList flow = pageFlowFaults(printed);
    EXPECT_TRUE(flow.isEmpty()) << flow.join(u'\n').toStdString();
}

// The name lambda gives each instantiated test its entry name instead of an index.
INSTANTIATE_TEST_SUITE_P(PrintedText, PrintedDocuments, ::testing::ValuesIn(Families),
                         [](const auto& info) { return std::string(info.param.name); });

// ----- what single documents hold -----------------------------------------------------------

class PrintedReports : public WithStartupForms {};

// The document of Families called name.
const Family& family(const char* name)
{
    // A linear search by name. On a miss, the failure is recorded and the first entry is returned,
    // so the caller still holds a valid reference.
    for (const Family& f : Families)
        if (qstrcmp(f.name, name) == 0)
            return f;
    ADD_FAILURE() << "no document " << name;
    return Families[0];
}

// The improvements lists and the income reports, printed with a signer typed into their own
// dialogs: the last sheet holds the name, the professional identification and the date under
// the signature line, where a method report's signature block puts them, and no other sheet
// holds them.
TEST_F(PrintedReports, TheListsAndTheIncomeReportsPrintTheSignerUnderTheLineOfTheirLastSheet)
{
    const printing::Signature signer{QStringLiteral("14/12/2026"), QStringLiteral("João Araújo"),
                                     QStringLiteral("CREA 123456/D-SP")};
    const QStringList texts{signer.name, signer.professionalId, QStringLiteral("Data: ") + signer.date};
    // Where the signature block of a report's last sheet puts each text, on a sheet of orientation.
    const auto blockOf = [&](QPageLayout::Orientation orientation) {
        // A one-page reference document of the given orientation. Reading it with the signer shows
        // where the last sheet's signature block puts each text.
        ReportSheets::Document reference(QStringLiteral("Laudo"), QStringLiteral("Laudo"), {});
        reference.setOrientation(orientation);
        reference.addPage([](QPainter&, const QRectF&) {});
        const PrintedDocument printed = readPrinted(reference.report(), signer);
        QList<QRectF> boxes;
        for (const QString& text : texts)
            boxes << printed.find(printed.pageCount, text).value(0).box;
        return boxes;
    };
    const QList<QRectF> upright = blockOf(QPageLayout::Portrait), across = blockOf(QPageLayout::Landscape);

    // Set before the documents are built, so every print dialog they open is filled with the
    // signer and prints on the test printer.
    inPrintDialog = [&](QWidget& dialog) {
        // The date is typed as digits through the mask, which adds the slashes.
        type(&dialog, QStringLiteral("Mk1"), QStringLiteral("14122026"));
        type(&dialog, QStringLiteral("Ed1"), signer.name);
        type(&dialog, QStringLiteral("Ed2"), signer.professionalId);
        find<QListWidget>(&dialog, QStringLiteral("ListBox1"))->setCurrentRow(0); // the test printer
        click(&dialog, QStringLiteral("BtnOK"));
    };
    // Resets the global callback when the test leaves, even through a failed ASSERT, so later
    // tests run their dialogs untouched.
    const struct Clear {
        ~Clear() { inPrintDialog = nullptr; }
    } clear;
    for (const char* document : {"BenfeitoriasUrbano", "BenfeitoriasUrbano25", "BenfeitoriasRural25",
                                 "RendaValorLocativo", "RendaValorVenal", "RendaHotel", "RendaEstacionamento",
                                 "RendaCinema", "RendaFundoDeComercio", "RendaPontoComercial"}) {
        SCOPED_TRACE(document);
        // Cleared for each document, so the single job checked below is the one this document
        // printed.
        host.printJobs.clear();
        const printing::Report report = family(document).build(host);
        EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
        ASSERT_EQ(host.printJobs.size(), 1);
        ASSERT_EQ(host.printJobs[0].pages.size(), report.pageCount()) << "the one box prints every sheet";
        const PrintedDocument printed = readPrinted(host.printJobs[0].job);
        // Each sheet orientation has its own reference block.
        const QList<QRectF>& block = report.orientation == QPageLayout::Portrait ? upright : across;
        for (qsizetype k = 0; k < texts.size(); ++k) {
            const QList<PrintedRun> runs = printed.find(printed.pageCount, texts[k]);
            // Each text appears once on the last sheet, at the reference box, and on no earlier
            // sheet.
            ASSERT_EQ(runs.size(), 1) << texts[k].toStdString();
            EXPECT_EQ(runs[0].box, block[k]) << texts[k].toStdString();
            for (int page = 1; page < printed.pageCount; ++page)
                EXPECT_FALSE(printed.pageText(page).contains(texts[k])) << texts[k].toStdString() << ", sheet " << page;
        }
    }
}

struct FullReportCase {
    const char* name;
    std::function<printing::Report(ScriptedHost&)> build;
    Samples samples;
    QStringList factorNames;
};

// The full report prints the input form's market data before its statistics: every sample's
// offered price in Brazilian form, the names of the factors and the mode; and the grade in the
// header block.
TEST_F(PrintedReports, TheFullReportHoldsItsMarketDataAndItsGrade)
{
    const FullReportCase cases[] = {
        {"urbano", urbanFullReport, urbanSamples(), {"Oferta", "Localização", "Testada"}},
        {"rural", ruralFullReport, ruralSamples(), {"Oferta", "Capacidade de Uso"}},
    };
    for (const FullReportCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole printed text is searched for every typed price, written as money with
        // thousands points. For example, "185000" must print as 185.000,00 or in whatever money
        // form PrintedNumbers gives.
        const PrintedDocument printed = readPrinted(c.build(host));
        const QString text = printed.text();
        for (const QString& price : c.samples.prices)
            EXPECT_TRUE(text.contains(PrintedNumbers::printedNumber(price, PrintedNumbers::NumberKind::Money))) << price.toStdString();
        for (const QString& name : c.factorNames)
            EXPECT_FALSE(printed.find(1, name).isEmpty()) << name.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Multiplicação de Fatores")));
        // The sample listing comes before the treatment section.
        EXPECT_LT(text.indexOf(QStringLiteral("4.1) AMOSTRAS:")), text.indexOf(QStringLiteral("5) TRATAMENTO")));
        // "Grau de fundamentação:" and the grade chosen, on every sheet's header.
        const QStringList first = printed.runs(1);
        // The run after the label is the grade chosen in fillComparison, "2". The last sheet
        // repeats the label once, in its own header.
        const qsizetype grade = first.indexOf(QStringLiteral("Grau de fundamentação:"));
        ASSERT_GE(grade, 0);
        EXPECT_EQ(first.value(grade + 1), QStringLiteral("2"));
        EXPECT_EQ(printed.find(printed.pageCount, QStringLiteral("Grau de fundamentação:")).size(), 1);
    }
}

struct LongTableCase {
    const char* name;
    std::function<printing::Report(ScriptedHost&)> build;
    const char* head;  // a text of the table's heading row alone
    const char* row;   // what only the table's rows print
    int sheets;        // the sheets the table goes over
};

// A table that does not fit goes on over the next sheet, its heading row on every sheet.
TEST_F(PrintedReports, LongTablesRepeatTheirHeadingRowOnEverySheet)
{
    // head is a text printed only in the heading row. row matches only table rows: "12,50" for the
    // depreciation, and prices from 320.000,00 to 495.000,00 for the opinion's samples.
    const LongTableCase cases[] = {
        {"lista urbana de 25 itens", [](ScriptedHost& h) {
             return improvementsList<TFormPrincipalBF, TFormCusto2, TFormImpCusto2>(h, FormPrincipalBF, "BBtnBenf", 25);
         }, "Depreciação (%)", R"(^12,50$)", 2},
        {"parecer 15 x 10: amostras", urbanOpinion, "V.Ofert (R$)", R"(^[34]\d\d\.[05]00,00$)", 2},
        {"parecer 15 x 10: fatores", urbanOpinion, "F10", R"(^(0,98|1,02)$)", 1},
    };
    for (const LongTableCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PrintedDocument printed = readPrinted(c.build(host));
        EXPECT_GT(printed.pageCount, 1);
        // Pages without a matching row are skipped. Every page with one must also hold the heading
        // text, and the number of such pages must equal sheets.
        const QRegularExpression row(QString::fromUtf8(c.row));
        int sheets = 0;
        for (int page = 1; page <= printed.pageCount; ++page) {
            const QStringList runs = printed.runs(page);
            if (runs.filter(row).isEmpty())
                continue;
            ++sheets;
            EXPECT_TRUE(runs.contains(QString::fromUtf8(c.head))) << "p." << page;
        }
        EXPECT_EQ(sheets, c.sheets);
    }
}

// A list of three rows prints on one sheet: the rows, the total, the notes and the signature.
TEST_F(PrintedReports, AThreeRowListPrintsOnOneSheet)
{
    const printing::Signature signature{QStringLiteral("14/12/2026"), QStringLiteral("João Perito"),
                                        QStringLiteral("CREA 123456/D")};
    for (const char* name : {"BenfeitoriasUrbano", "BenfeitoriasRural"}) {
        SCOPED_TRACE(name);
        const PrintedDocument printed = readPrinted(family(name).build(host), signature);
        // All three notes, the total label and the signer appear exactly once on the single page,
        // and nothing says it goes on.
        ASSERT_EQ(printed.pageCount, 1);
        for (const QString& line : ShortListNotes + QStringList{"Valor final das Benfeitorias", "João Perito"})
            EXPECT_EQ(printed.find(1, line).size(), 1) << line.toStdString();
        EXPECT_FALSE(printed.pageText(1).contains(QStringLiteral("(continuação)")));
    }
}

// The sixteen data sheets filled beyond a page: no sheet ends with a heading, nor goes on with
// what did not.
TEST_F(PrintedReports, DataSheetsFilledBeyondAPageKeepTheirHeadingsWithTheirFields)
{
    int continued = 0;
    // Every sheet type before Personalizado, in both roles. The trace number is type * 2 + role,
    // which tells the cases apart.
    for (int type = 0; type < static_cast<int>(sheets::SheetType::Personalizado); ++type)
        for (sheets::SheetRole role : {sheets::SheetRole::Sample, sheets::SheetRole::Subject}) {
            SCOPED_TRACE(type * 2 + static_cast<int>(role));
            const PrintedDocument printed = readPrinted(overflowingDataSheet(host, sheets::SheetType(type), role));
            EXPECT_GT(printed.pageCount, 1);
            const QStringList flow = pageFlowFaults(printed);
            EXPECT_TRUE(flow.isEmpty()) << flow.join(u'\n').toStdString();
            // The count is summed over all sheets, so at least one sheet must continue a group.
            continued += printed.text().count(QStringLiteral("(continuação)"));
        }
    // Some group is taller than a page and goes on.
    EXPECT_GT(continued, 0);
}

// The numbered headings a report prints ("2.2) DA DEPRECIAÇÃO:"), in order.
QStringList numberedHeadings(const PrintedDocument& printed)
{
    // Matches "1) ", "2.2) " and the like at the start of a run. Runs ending in "(continuação)"
    // are left out, so a heading repeated on the next sheet counts once.
    static const QRegularExpression numbered(QStringLiteral(R"(^\d(\.\d)*\) )"));
    QStringList headings;
    for (int page = 1; page <= printed.pageCount; ++page)
        for (const QString& run : printed.runs(page))
            if (numbered.match(run).hasMatch() && !run.endsWith(QLatin1String("(continuação)")))
                headings << run;
    return headings;
}

// Every method report numbers its sections from 1), its identification box first, as its input
// form heads that block; no value in words puts a comma before the currency.
TEST_F(PrintedReports, MethodReportsNumberTheirSectionsFromTheIdentification)
{
    for (const char* name : {"LaudoUrbano", "LaudoRural", "ParecerUrbano15x10", "ParecerRural",
                             "EvolutivoValorTotal", "EvolutivoValorTotalRural", "EvolutivoValorTerreno",
                             "CustoEdificacoes", "CustoEdificacoesRural", "BenfeitoriasUrbano", "BenfeitoriasRural",
                             "BenfeitoriasUrbano25", "BenfeitoriasRural25", "InvolutivoSimplificado",
                             "InvolutivoCompleto", "RendaValorLocativo", "RendaValorVenal", "RendaHotel",
                             "RendaEstacionamento", "RendaCinema", "RendaFundoDeComercio", "RendaPontoComercial"}) {
        SCOPED_TRACE(name);
        const PrintedDocument printed = readPrinted(family(name).build(host));
        const QStringList headings = numberedHeadings(printed);
        // The first two numbered headings are checked. The identification heading appears only on
        // sheet 1.
        ASSERT_GE(headings.size(), 2);
        EXPECT_EQ(headings[0], QStringLiteral("1) IDENTIFICAÇÃO:"));
        EXPECT_TRUE(headings[1].startsWith(QStringLiteral("2) "))) << headings[1].toStdString();
        EXPECT_EQ(printed.find(1, QStringLiteral("1) IDENTIFICAÇÃO:")).size(), 1);
        for (int page = 2; page <= printed.pageCount; ++page)
            EXPECT_FALSE(printed.pageText(page).contains(QStringLiteral("1) IDENTIFICAÇÃO:"))) << "p." << page;
        // A value written in words must not put a comma before "reais".
        EXPECT_FALSE(printed.text().contains(QStringLiteral(", reais")));
    }
}

// Urban and rural twins print one heading each, naming their kind of property, and number their
// sections alike.
TEST_F(PrintedReports, UrbanAndRuralTwinsAreHeadedAndNumberedAlike)
{
    struct Twin {
        const char* family;
        const char* urbanHeading;
        const char* ruralHeading;
    };
    const Twin twins[] = {
        {"EvolutivoValorTotal", "Método Evolutivo - Valor Total do Imóvel - Imóveis Urbanos",
         "Método Evolutivo - Valor Total do Imóvel - Imóveis Rurais"},
        {"CustoEdificacoes", "Método da Quantificação do Custo de Edificações - Imóveis Urbanos",
         "Método da Quantificação do Custo de Edificações - Imóveis Rurais"},
        {"Benfeitorias", "Valor do Custo de Benfeitorias - Imóveis Urbanos",
         "Valor do Custo de Benfeitorias - Imóveis Rurais"},
        {"Laudo", "Método Comparativo de Dados de Mercado - Imóveis Urbanos",
         "Método Comparativo de Dados de Mercado - Imóveis Rurais"},
    };
    // Builds the named document through Families. An unknown name records a failure and gives an
    // empty document.
    const auto build = [&](const QString& name) {
        for (const Family& f : Families)
            if (QString::fromLatin1(f.name) == name)
                return readPrinted(f.build(host));
        ADD_FAILURE() << name.toStdString();
        return PrintedDocument();
    };
    // The "Benfeitorias" pair uses the 25-row lists, so that both sides span several sheets.
    const QStringList ruralNames{"EvolutivoValorTotalRural", "CustoEdificacoesRural", "BenfeitoriasRural25",
                                 "LaudoRural"};
    const QStringList urbanNames{"EvolutivoValorTotal", "CustoEdificacoes", "BenfeitoriasUrbano25", "LaudoUrbano"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(twins[i].family);
        const PrintedDocument urban = build(urbanNames[i]);
        const PrintedDocument rural = build(ruralNames[i]);
        // Each twin's first run on sheet 1 is its heading, naming urban or rural property.
        EXPECT_EQ(urban.runs(1).value(0), QString::fromUtf8(twins[i].urbanHeading));
        EXPECT_EQ(rural.runs(1).value(0), QString::fromUtf8(twins[i].ruralHeading));
        // The same numbers in the same order; the rural enterprise block has its own title.
        QStringList urbanNumbers;
        QStringList ruralNumbers;
        // Only the leading number of each heading is kept, for example "2.2)". The titles may
        // differ, but the numbers must match in order.
        for (const QString& h : numberedHeadings(urban))
            urbanNumbers << h.section(u' ', 0, 0);
        for (const QString& h : numberedHeadings(rural))
            ruralNumbers << h.section(u' ', 0, 0);
        EXPECT_EQ(urbanNumbers, ruralNumbers);
    }
}

} // namespace
