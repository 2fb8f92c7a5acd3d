#include "tests/support/WorkForms.h"

#include "app/UnitPrincipalBF.h"
#include "app/UnitPrincipalBFR.h"
#include "app/UnitPrincipalCP.h"
#include "app/UnitPrincipalCPR.h"
#include "app/UnitPrincipalIV.h"
#include "app/UnitPrincipalRD.h"
#include "app/UnitPrincipalSP.h"
#include "calc/PrintedNumbers.h"
#include "common/StoredWorkController.h"
#include "common/UFoto.h"
#include "comparison/ComparisonInputForm.h"
#include "comparison/OpinionPage1.h"
#include "cost/CostMethodForm.h"
#include "cost/ImprovementsCostList.h"
#include "datasheets/CustomDataSheet.h"
#include "datasheets/DataSheetOpeners.h"
#include "datasheets/PropertyDataSheet.h"
#include "income/IncomeForm.h"
#include "platform/Host.h"
#include "tests/support/FormTest.h"
#include "tests/support/ScriptedHost.h"
#include "tools/PetitionFields.h"
#include "tools/UHoras.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QValidator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>

namespace testing_support {

// ----- typing --------------------------------------------------------------------------------

QString Filling::text()
{
    if (!wellFilled())
        return QStringLiteral("12");
    // A numeric edit keeps the digits only: each field its own number.
    static const char* const Texts[] = {"Rua São João",   "Conceição",    "Avaliação técnica", "Paraná",
                                        "Antônio Luís",    "Ribeirão Preto", "Perícia judicial",  "Jardim América",
                                        "Édson Gonçalves", "Goiânia"};
    const int n = typed_++;
    return QString::fromUtf8(Texts[n % std::size(Texts)]) + u' ' + QString::number(12 + n);
}

QString Filling::dateDigits()
{
    if (!wellFilled())
        return QStringLiteral("14122026");
    // Days 10 to 27 of January to November: dates every form takes.
    const int n = typed_++;
    const auto twoDigits = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    return twoDigits(10 + n % 18) + twoDigits(1 + n % 11) + QStringLiteral("2026");
}

namespace {

// The decimals of the n-th number with decimals: ",5", ",25", ",75" in turn.
QString decimals(int n)
{
    static const char* const Decimals[] = {",5", ",25", ",75"};
    return QLatin1String(Decimals[n % 3]);
}

} // namespace

QString Filling::number(PrintedNumbers::NumberKind kind, bool negative)
{
    // Each field its own number, as text() gives it; money's cents never ",00".
    const int n = typed_++;
    const QString whole = QString::number(12 + n);
    QString typed;
    switch (kind) {
    case PrintedNumbers::NumberKind::Whole: typed = whole; break;
    case PrintedNumbers::NumberKind::Money:
        typed = whole + QStringLiteral(",%1").arg((5 + 45 * (n % 10)) % 100, 2, 10, QLatin1Char('0'));
        break;
    case PrintedNumbers::NumberKind::Decimal: typed = whole + decimals(n); break;
    }
    return negative ? u'-' + typed : typed;
}

QString Filling::note()
{
    if (!wellFilled())
        return QStringLiteral("nota");
    return QStringLiteral("Observação nº %1: imóvel vistoriado em dezembro.\n"
                          "Acesso pela Rua São João, à direita.")
        .arg(12 + typed_++);
}

// ----- filling a form through its controls -----------------------------------------------------

std::vector<QWidget*> reachable(QWidget* form)
{
    std::vector<QWidget*> controls;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || !w->isEnabled() ||
            !w->isVisibleTo(form) || qobject_cast<QComboBox*>(w->parentWidget()))
            continue;
        controls.push_back(w);
    }
    return controls;
}

void typeInto(QWidget* control, const QString& text)
{
    control->setFocus(Qt::OtherFocusReason);
    for (QChar ch : text) {
        const int key = ch == u'\n' ? Qt::Key_Return : 0;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(control, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(control, &release);
    }
}

void typeNote(QWidget* note, const QString& text)
{
    // The Enter key moves on in most notes: the lines after the first are pasted, as users do.
    const QString first = text.section(u'\n', 0, 0);
    typeInto(note, first);
    if (first.size() == text.size())
        return;
    QGuiApplication::clipboard()->setText(text.mid(first.size()));
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::sendEvent(note, &paste);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::sendEvent(note, &release);
}

void chooseItem(QComboBox* combo, int index)
{
    combo->setFocus(Qt::OtherFocusReason);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

namespace {

// A masked edit is empty while no digit is typed into it (its separators show).
bool isEmpty(const QLineEdit* e)
{
    const QString typed = e->text();
    if (e->inputMask().isEmpty())
        return typed.isEmpty();
    return std::none_of(typed.begin(), typed.end(), [](QChar c) { return c.isDigit(); });
}

// Whether the edit holds text as its key filter lets it be typed (a numeric edit: digits and
// commas, a minus where it takes one).
bool holds(const QLineEdit* e, QString text)
{
    int at = 0;
    return !e->validator() || e->validator()->validate(text, at) != QValidator::Invalid;
}

// The label the form shows for an edit: the one that ends just left of it on its row, its unit
// ("( R$ ):", "(Ud):"), else the caption just above it ("Ano:"); empty where there is none (a
// table's cell).
QString captionOf(const QLineEdit* e)
{
    const QRect r = e->geometry();
    const QLabel* beside = nullptr;
    const QLabel* above = nullptr;
    for (const QLabel* l : e->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const QRect u = l->geometry();
        const int gap = r.left() - u.right();
        if (u.center().y() >= r.top() && u.center().y() <= r.bottom() && gap >= -2 && gap <= 20
            && (!beside || u.right() > beside->geometry().right()))
            beside = l;
        if (r.top() - u.bottom() >= 0 && r.top() - u.bottom() <= 8 && std::abs(u.left() - r.left()) <= 4)
            above = l;
    }
    return beside ? beside->text() : above ? above->text() : QString();
}

// What the fill types into an empty edit without a mask.
QString typedText(const QLineEdit* e, Filling& filling)
{
    if (!filling.withDecimals())
        return filling.text();
    const bool numeric = !holds(e, QStringLiteral("a"));
    const bool negative = numeric && holds(e, QStringLiteral("-"));
    if (const auto kind = filling.declared ? filling.declared(e) : std::nullopt)
        return filling.number(*kind, negative);
    if (!numeric)
        return filling.text();
    const QString caption = captionOf(e);
    if (caption == QLatin1String("Ano:"))
        return QStringLiteral("2026");
    // The unit is the caption's last bracket ("Taxa média mensal de valorização dos lotes....(%):").
    const qsizetype unit = caption.lastIndexOf(u'(');
    return filling.number(PrintedNumbers::numberKindOfUnit(caption.mid(std::max<qsizetype>(unit, 0))), negative);
}

// Fills one control as the user would; false when there was nothing to do.
bool fillControl(QWidget* w, Filling& filling)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (e->isReadOnly() || !isEmpty(e))
            return false;
        if (e->inputMask().isEmpty()) {
            typeInto(e, typedText(e, filling));
        } else {
            e->setCursorPosition(0);
            // A date, or a taxpayer number.
            typeInto(e, e->inputMask().contains(u'/') ? filling.dateDigits() : QStringLiteral("12345678901"));
        }
        return true;
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->count() < 2 || c->currentIndex() == c->count() - 1)
            return false;
        chooseItem(c, c->count() - 1);
        return true;
    }
    if (auto* t = qobject_cast<QTextEdit*>(w)) {
        if (t->isReadOnly() || !t->toPlainText().isEmpty())
            return false;
        typeNote(t, filling.note());
        return true;
    }
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        if (!filling.wellFilled() || m->isReadOnly() || !m->toPlainText().isEmpty())
            return false;
        typeNote(m, filling.note());
        return true;
    }
    if (auto* b = qobject_cast<QCheckBox*>(w)) {
        if (filling.wellFilled() && b->isChecked())
            return false;
        b->click();
        return true;
    }
    return false;
}

// One pass over the controls the user can reach; the number of controls it changed.
int fillOnce(QWidget* form, Filling& filling)
{
    int changed = 0;
    for (QWidget* w : reachable(form))
        // A choice before it may have taken the control out of use.
        if (w->isEnabled() && w->isVisibleTo(form) && !filling.untouched.contains(w->objectName()))
            changed += fillControl(w, filling) ? 1 : 0;
    return changed;
}

} // namespace

void fillReachable(QWidget* form, Filling& filling)
{
    // Well filled, again while a choice brings more controls into use.
    for (int pass = 0; pass < (filling.wellFilled() ? 6 : 1); ++pass)
        if (fillOnce(form, filling) == 0)
            break;
}

void fillHidden(QWidget* panel, Filling& filling)
{
    for (QWidget* w : panel->findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && !qobject_cast<QComboBox*>(w->parentWidget()))
            fillControl(w, filling);
}

void pressIfEnabled(QWidget* form, const char* name)
{
    if (auto* b = form->findChild<QAbstractButton*>(QString::fromLatin1(name)); b && b->isEnabled())
        b->click();
}

// ----- the forms that keep work ----------------------------------------------------------------

void fromMenu(QWidget* menu, const char* name)
{
    if (auto* b = menu->findChild<QAbstractButton*>(QString::fromLatin1(name)))
        b->click();
    else
        ADD_FAILURE() << "no " << name;
}

namespace {

// The kinds of number a form's declaration says its inputs store.
Filling::Declared numbersOf(const StoredFields::Declaration& fields)
{
    std::map<const QWidget*, PrintedNumbers::NumberKind> kinds;
    for (const StoredFields::Declared& d : fields.fields())
        if (d.kind == StoredFields::Kind::Number)
            kinds[d.control.widget()] = d.printedAs;
    return [kinds](const QWidget* w) {
        const auto it = kinds.find(w);
        return it == kinds.end() ? std::nullopt : std::optional(it->second);
    };
}

// A data sheet's quantities: free text, which the sheet prints as a number of the kind its
// descriptor gives.
void sheetQuantities(platform::Form& form, Filling& filling)
{
    const sheets::SheetDescriptor& d = dynamic_cast<PropertyDataSheet&>(form).descriptor();
    filling.declared = [&d](const QWidget* w) {
        const sheets::Field* f = sheets::fieldNamed(d, w->objectName());
        return f ? f->quantity : std::nullopt;
    };
}

// Samples a report can use, each its own: prices 200.000 + 1.250 x i on 400 + i m², every factor
// within the limits ("1,02" where i + j is a multiple of 4, else "1"). With decimals, prices with
// cents, areas with decimals and factors "0,98" and "1,01".
void typeSamples(ComparisonInputForm& f, const Filling& filling)
{
    const int samples = f.Ed20->currentText().toInt();
    const int factors = f.Ed21->currentText().toInt();
    const bool withDecimals = filling.withDecimals();
    for (int i = 1; i <= samples; ++i) {
        const QString price = QString::number(200000 + 1250 * i);
        const QString area = QString::number(400 + i);
        typeInto(f.table().price(i), withDecimals ? price + QStringLiteral(",%1").arg(10 + 3 * i) : price);
        typeInto(f.table().area(i), withDecimals ? area + decimals(i) : area);
        const QString usual = withDecimals ? QStringLiteral("1,01") : QStringLiteral("1");
        const QString fourth = withDecimals ? QStringLiteral("0,98") : QStringLiteral("1,02");
        for (int j = 1; j <= factors; ++j)
            typeInto(f.table().factor(i, j), (i + j) % 4 ? usual : fourth);
    }
}

// "Próxima" from page to page, on the opinion's first page a weighting factor other than the
// first; on the last page what the user types there, then "Calcular".
void throughTheResultPages(ComparisonInputForm& f, Filling& filling)
{
    auto& host = dynamic_cast<ScriptedHost&>(platform::host());
    std::function<void(platform::Form&)> page = [&](platform::Form& p) {
        drainEvents();
        if (auto* first = dynamic_cast<OpinionPage1*>(&p))
            first->Pd[3]->click();
        auto* next = p.findChild<QAbstractButton*>(QStringLiteral("BtnAvancar"));
        if (next && next->isEnabled() && next->isVisibleTo(&p)) {
            host.onModal<platform::Form>(page);
            next->click();
        } else {
            fillReachable(&p, filling);
            pressIfEnabled(&p, "BtnCalcular");
        }
    };
    host.onModal<platform::Form>(page);
    pressIfEnabled(&f, "BtnAvancar1");
}

void comparison(platform::Form& form, Filling& filling)
{
    auto& f = dynamic_cast<ComparisonInputForm&>(form);
    fillReachable(&f, filling);
    // The last items: grade 3 and 24 samples where the form has grades; ten factors.
    if (f.RBMA)
        f.RBMA->click();
    pressIfEnabled(&f, "BtnAvancar");
    ASSERT_TRUE(f.table().isBuilt());
    if (filling.wellFilled())
        typeSamples(f, filling);
    fillReachable(&f, filling); // the table and the factor names
    pressIfEnabled(&f, "BtnCalcularVu");
    if (filling.wellFilled())
        throughTheResultPages(f, filling);
}

void cost(platform::Form& form, Filling& filling)
{
    auto& f = dynamic_cast<CostMethodForm&>(form);
    filling.declared = numbersOf(f.storedFields());
    f.AreaCountRadios.back()->click();
    f.CostCountRadios.back()->click();
    f.RB2D->click();
    f.RX[4]->click();
    fillReachable(&f, filling);
}

void income(platform::Form& form, Filling& filling)
{
    auto& f = dynamic_cast<IncomeForm&>(form);
    // With decimals, every case of the special businesses: the cinemas chosen and shown, the
    // hotels and the car park filled in their panels out of sight (choosing a case empties them
    // all, so no choice follows).
    const bool everyCase = f.CBox4 && filling.withDecimals();
    if (everyCase) {
        chooseItem(f.CBox4, 2);
        filling.untouched << f.CBox4->objectName();
    }
    fillReachable(&f, filling);
    for (const IncomeCalculationControls& c : f.Calculations) {
        if (everyCase)
            fillHidden(c.panel, filling);
        if (everyCase || c.calculate->isVisibleTo(&f)) {
            c.calculate->click();
            EXPECT_FALSE(c.result->text().isEmpty()) << c.result->objectName().toStdString();
        }
    }
}

void custom(platform::Form& form, Filling& filling)
{
    auto& f = dynamic_cast<CustomDataSheet&>(form);
    sheetQuantities(f, filling);
    f.R[6]->click();
    fillReachable(&f, filling);
}

void photos(platform::Form& form, Filling& filling)
{
    auto& f = dynamic_cast<TFormFoto&>(form);
    fillReachable(&f, filling);
    // Well filled, a second picture, upright, in the fifth frame.
    struct Picture {
        int frame, width, height;
        Qt::GlobalColor colour;
    };
    std::vector<Picture> pictures{{2, 64, 48, Qt::darkGreen}};
    if (filling.wellFilled())
        pictures.push_back({4, 40, 56, Qt::darkRed});
    for (const Picture& p : pictures) {
        const QString jpeg = filling.dir().filePath(QStringLiteral("foto%1.jpg").arg(p.frame));
        QImage picture(p.width, p.height, QImage::Format_RGB32);
        picture.fill(p.colour);
        ASSERT_TRUE(picture.save(jpeg, "JPG"));
        dynamic_cast<ScriptedHost&>(platform::host()).nextOpenFileName(jpeg);
        f.FotoClick(p.frame);
    }
}

void petition(platform::Form& form, Filling& filling)
{
    // Its amounts: the fee in reais, the report's number of sheets.
    filling.declared = [](const QWidget* w) -> std::optional<PrintedNumbers::NumberKind> {
        for (const PetitionFields::FieldRow& row : PetitionFields::rows())
            for (const char* name : row.names)
                if (row.input == PetitionFields::Input::Amount && name && w->objectName() == QLatin1String(name))
                    return row.letter ? PrintedNumbers::NumberKind::Whole : PrintedNumbers::NumberKind::Money;
        return std::nullopt;
    };
    // Well filled, the fee proposal: a choice of kind empties every panel, and this one holds the
    // most kinds of field (the taxpayer number, the fee and the fee in words).
    if (filling.wellFilled())
        filling.untouched << QStringLiteral("CBox4");
    fillReachable(&form, filling);
    pressIfEnabled(&form, "BtnPreencher");
}

void typedOnly(platform::Form& form, Filling& filling)
{
    fillReachable(&form, filling);
}

void plainFill(platform::Form& form, Filling& filling)
{
    fillReachable(&form, filling);
    pressIfEnabled(&form, "BtnCalcular");
}

void sheet(platform::Form& form, Filling& filling)
{
    sheetQuantities(form, filling);
    plainFill(form, filling);
}

QStringList onPage(const char* page, const QStringList& controls)
{
    QStringList qualified;
    for (const QString& c : controls)
        qualified << QString::fromLatin1(page) + u'.' + c;
    return qualified;
}

// The opinion's first page keeps the chosen weighting factor as an "S" beside it.
QStringList opinionFactors()
{
    QStringList names;
    for (int k = 1; k <= OpinionPage1::Factors; ++k)
        names << QStringLiteral("ET%1").arg(k);
    return names;
}

std::vector<WorkForm> makeWorkForms()
{
    std::vector<WorkForm> forms{
        // "Restaurar Padrões" is a command that writes the grade's limits, not a stored choice.
        {"LaudoUrbano", [] { fromMenu(FormPrincipalCP, "BBtnComp"); }, comparison, {"CheckBox1"}, {},
         onPage("FormComRes3", {"CBox5b", "Ed1", "Cbox4", "Ed5a", "Ed6xa", "Edit1", "Edit2", "Edit3", "RE1"})},
        {"ParecerUrbano", [] { fromMenu(FormPrincipalCP, "BtnPtam"); }, comparison, {}, {},
         onPage("FormComRes3pt", {"Ed5a", "Ed6a1", "RE1"}) + onPage("FormComRes1pt", opinionFactors())},
        {"LaudoRural", [] { fromMenu(FormPrincipalCPR, "BBtnComp"); }, comparison, {"CheckBox1"}, {},
         onPage("FormComRes3R", {"CBox5b", "Ed1", "Cbox4", "Ed5a", "Ed6a1", "Edit1", "Edit2", "Edit3", "RE1"})},
        {"ParecerRural", [] { fromMenu(FormPrincipalCPR, "BtnPtam"); }, comparison, {}, {},
         onPage("FormComRes3Rpt", {"Ed5a", "Ed6a1", "RE1"}) + onPage("FormComRes1Rpt", opinionFactors())},
        {"EvolutivoValorTotal", [] { fromMenu(FormPrincipalBF, "BBtnCusto"); }, cost, {}, {}, {}},
        {"EvolutivoValorTerreno", [] { fromMenu(FormPrincipalBF, "BBtnIBenf"); }, cost, {}, {}, {}},
        {"CustoDeEdificacoes", [] { fromMenu(FormPrincipalBF, "BBtnEdif"); }, cost, {}, {}, {}},
        {"CustoDeEdificacoesRural", [] { fromMenu(FormPrincipalBFR, "BBtnCusto1R"); }, cost, {}, {}, {}},
        {"EvolutivoValorTotalRural", [] { fromMenu(FormPrincipalBFR, "BBtnCustoR"); }, cost, {}, {}, {}},
        {"CustoDeBenfeitorias", [] { fromMenu(FormPrincipalBF, "BBtnBenf"); }, fillImprovements, {}, {}, {}},
        {"CustoDeBenfeitoriasRural", [] { fromMenu(FormPrincipalBFR, "BBtnBenfR"); }, fillImprovements, {}, {}, {}},
        // Their "Calcular" shows the result page; nothing of it is stored.
        {"InvolutivoSimplificado", [] { fromMenu(FormPrincipalIV, "BBtnInvSim"); }, typedOnly, {}, {}, {}},
        {"InvolutivoCompleto", [] { fromMenu(FormPrincipalIV, "BBtnInvCom"); }, typedOnly, {}, {}, {}},
        {"ValorLocativo", [] { fromMenu(FormPrincipalRD, "BBtnLocativo"); }, income, {}, {}, {}},
        {"ValorVenal", [] { fromMenu(FormPrincipalRD, "BbtnVenal"); }, income, {}, {}, {}},
        {"CasosParticulares", [] { fromMenu(FormPrincipalRD, "BbtnParticular"); }, income, {}, {}, {}},
        {"FundoDeComercio", [] { fromMenu(FormPrincipalRD, "BbtnPonto"); }, income, {}, {}, {}},
        {"PontoComercial", [] { fromMenu(FormPrincipalRD, "BBtnPComercial"); }, income, {}, {}, {}},
        {"AnexoFotografico", [] { fromMenu(FormPrincipalSP, "BtnAnexoFoto"); }, photos, {},
         {"Img1", "Img2", "Img3", "Img4", "Img5", "Img6"}, {}},
        {"Hidraulica", [] { fromMenu(FormPrincipalSP, "BBtnHid"); }, plainFill, {}, {}, {}},
        {"LivroCaixa", [] { fromMenu(FormPrincipalSP, "BbtnCaixa"); }, plainFill, {}, {}, {}},
        {"CalculoDeHoras", [] { fromMenu(FormPrincipalSP, "BbtnHoras"); }, fillTimesheet, {}, {}, {}},
        // The letter, the fee in figures and the judge's form of address are written anew by
        // "Preencher" from the fields.
        {"Peticoes", [] { fromMenu(FormPrincipalSP, "BbtnPeticoes"); }, petition,
         {"RichEdit1", "BtnImprimir", "TbImprimir", "EdApoio3", "EdApoio3B", "EdApoio4A", "Ed24"}, {}, {}},
    };
    using sheets::SheetRole;
    using sheets::SheetType;
    const struct {
        const char* name;
        SheetType type;
    } dataSheets[] = {{"Apartamento", SheetType::Apartamento}, {"CasaGeminada", SheetType::CasaGeminada},
                      {"CasaIsolada", SheetType::CasaIsolada}, {"Galpao", SheetType::Galpao},
                      {"Gleba", SheetType::Gleba},             {"Loja", SheetType::Loja},
                      {"Lote", SheetType::Lote},               {"Sala", SheetType::Sala},
                      {"Personalizado", SheetType::Personalizado}};
    // The names live as long as the forms' list.
    static std::vector<std::string> names;
    for (const auto& s : dataSheets)
        for (const char* role : {"Amostra", "Avaliando"})
            names.push_back(std::string("Ficha") + s.name + role);
    std::size_t n = 0;
    for (const auto& s : dataSheets)
        for (SheetRole role : {SheetRole::Sample, SheetRole::Subject})
            forms.push_back({names[n++].c_str(), [type = s.type, role] { OpenDataSheet(type, role); },
                             s.type == SheetType::Personalizado ? custom : sheet, {}, {}, {}});
    return forms;
}

QAbstractButton* toolButtonHinted(platform::Form& form, const QStringList& hints)
{
    for (QAbstractButton* b : form.findChildren<QAbstractButton*>())
        if (hints.contains(b->toolTip()))
            return b;
    ADD_FAILURE() << "no button " << hints.join(u'|').toStdString() << " in " << form.objectName().toStdString();
    return nullptr;
}

} // namespace

void fillImprovements(platform::Form& form, Filling& filling)
{
    auto& f = dynamic_cast<ImprovementsCostList&>(form);
    filling.declared = numbersOf(f.storedFields());
    f.Rbt[5]->click();
    fillReachable(&f, filling);
    pressIfEnabled(&f, "BtnCalcular");
    EXPECT_FALSE(f.Ed12->text().isEmpty()); // the total
}

void fillTimesheet(platform::Form& form, Filling& filling)
{
    auto& f = dynamic_cast<TFormHoras&>(form);
    f.Edd3->setText(QStringLiteral("3"));
    f.Edd4->setText(QStringLiteral("5"));
    pressIfEnabled(&f, "BtnAvancar");
    ASSERT_EQ(f.rowCount(), 3);
    if (filling.wellFilled()) {
        // A day's times: arrival, out to lunch, back, leaving (hours and minutes), each day its own.
        for (int row = 0; row < f.rowCount(); ++row) {
            const QStringList times{QStringLiteral("7"),  QString::number(40 + 5 * row), QStringLiteral("12"),
                                    QStringLiteral("0"),  QStringLiteral("13"),           QString::number(15 * row),
                                    QStringLiteral("17"), QString::number(20 + row)};
            for (int cell = 0; cell < times.size(); ++cell)
                typeInto(f.input(row, cell + 1), times[cell]);
        }
    }
    fillReachable(&f, filling);
    pressIfEnabled(&f, "BtnCalcular");
    EXPECT_FALSE(f.result(2, 3)->text().isEmpty());
}

const std::vector<WorkForm>& workForms()
{
    static const std::vector<WorkForm> forms = makeWorkForms();
    return forms;
}

const WorkForm& workForm(const char* name)
{
    for (const WorkForm& w : workForms())
        if (std::string(w.name) == name)
            return w;
    throw std::logic_error(name);
}

StoredWorkController& storedWorkOf(platform::Form& form)
{
    auto* stored = form.findChild<StoredWorkController*>();
    EXPECT_NE(stored, nullptr) << form.objectName().toStdString();
    return *stored;
}

QAbstractButton* openButton(platform::Form& form)
{
    return toolButtonHinted(form, {QStringLiteral("Abrir"), QStringLiteral("Clique aqui para abrir um arquivo")});
}

QAbstractButton* saveButton(platform::Form& form)
{
    return toolButtonHinted(form, {QStringLiteral("Gravar"), QStringLiteral("Clique aqui para salvar")});
}

} // namespace testing_support
