// The one helper that reads and writes a control's stored text, over every class of control a
// form stores, and the declaration of a form's stored fields built on it.
#include "common/ItemCountSelector.h"
#include "common/StoredFields.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "tests/support/FormTest.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextEdit>

#include <functional>
#include <stdexcept>

using namespace platform;
using namespace testing_support;
using StoredFields::Control;
using StoredWork::Field;

namespace {

// One form holding a control of each class the stored-field helper handles, plus a radio group and
// a count selector with two rows.
struct Controls {
    Form form{QStringLiteral("FormStoredFields")};
    // The client area that every control is placed on.
    QWidget* c = nullptr;
    QLineEdit* line = nullptr;
    QLineEdit* date = nullptr;
    QComboBox* editable = nullptr;
    QComboBox* listOnly = nullptr;
    QCheckBox* box = nullptr;
    QRadioButton* first = nullptr;
    QRadioButton* second = nullptr;
    QTextEdit* notes = nullptr;
    QPlainTextEdit* words = nullptr;
    QTableWidget* grid = nullptr;
    QList<QRadioButton*> countRadios;
    QList<QLineEdit*> rows;
    ItemCountSelector* counter = nullptr;

    Controls()
    {
        form.setClientSize(600, 400);
        c = form.client();
        line = edit(c, QStringLiteral("Ed1"), {10, 10, 100, 21});
        // Twelve characters at most: the declaration's text field for it refuses the 13 of "treze
        // letras!".
        line->setMaxLength(12);
        date = maskEdit(c, QStringLiteral("MaskEdit1"), {10, 40, 100, 21}, QStringLiteral("!99/99/0000;1;_"));
        // One editable combo with a single item and one list-only combo with two; the list-only
        // one later shows what becomes of a text that is none of its items.
        editable = combo(c, QStringLiteral("CBox4"), {10, 70, 100, 21}, {QStringLiteral("Alto")}, ComboKind::Editable);
        listOnly = combo(c, QStringLiteral("CBox1"), {10, 100, 100, 21},
                         {QStringLiteral("Bahia"), QStringLiteral("Tocantins")}, ComboKind::ListOnly);
        box = checkBox(c, QStringLiteral("CheckBox1"), {10, 130, 100, 17}, QStringLiteral("Piscina"));
        // Each group of radios on a panel of its own, as in the forms: a radio unchecks its siblings.
        auto* method = new QWidget(c);
        first = radio(method, QStringLiteral("RB1"), {10, 150, 100, 17}, QStringLiteral("Linha Reta"));
        second = radio(method, QStringLiteral("RB2"), {120, 150, 100, 17}, QStringLiteral("Ross"));
        notes = richEdit(c, QStringLiteral("RE1"), {10, 170, 200, 40});
        words = memo(c, QStringLiteral("Memo1"), {220, 170, 200, 40});
        grid = new QTableWidget(3, 2, c);
        grid->setObjectName(QStringLiteral("Stg1"));
        auto* counts = new QWidget(c);
        // Three count radios, RC0 to RC2, captioned 0, 1 and 2, on a panel of their own.
        for (int n = 0; n <= 2; ++n)
            countRadios << radio(counts, QStringLiteral("RC%1").arg(n), {10 + 40 * n, 220, 36, 17}, QString::number(n));
        // The selector ties the radios to the two rows; with count 1 only the first row is
        // enabled, which is why that case shows "10".
        counter = new ItemCountSelector(&form);
        counter->setRadios(0, countRadios);
        for (int k = 1; k <= 2; ++k) {
            rows << edit(c, QStringLiteral("Row%1").arg(k), {10, 240 + 22 * k, 100, 21});
            counter->addRow({rows.back()});
        }
    }
    // Stored "1" checks RB1 and "2" checks RB2; the values must be as many as the radios, or
    // building the control throws.
    Control radios() const { return Control::radios({first, second}, {QStringLiteral("1"), QStringLiteral("2")}); }
};

using StoredFieldsTest = FormTest;

// Each class of control: what it stores, and that text written back shows the same.
TEST_F(StoredFieldsTest, EveryControlClassStoresItsTextAndTakesItBack)
{
    Controls f;
    // Read and written by the value control below through its getter and setter lambdas.
    QString shownCase; // a value the form keeps beyond its controls
    struct Case {
        const char* name;
        Control control;
        QString stored; // written, then read back the same
        std::function<QString()> shown;
    };
    // The cases run in order on the same controls, so each write replaces the earlier one on its
    // control: "Médio" follows "Alto" on the editable combo.
    const std::vector<Case> cases{
        {"line edit", f.line, QStringLiteral("Rua Chile"), [&] { return f.line->text(); }},
        {"masked date", f.date, QStringLiteral("14/12/2026"), [&] { return f.date->text(); }},
        {"masked date, day place blank", f.date, QStringLiteral(" 5/03/2026"), [&] { return f.date->displayText(); }},
        {"editable combo, an item", f.editable, QStringLiteral("Alto"), [&] { return f.editable->currentText(); }},
        {"editable combo, typed", f.editable, QStringLiteral("Médio"), [&] { return f.editable->currentText(); }},
        {"list-only combo", f.listOnly, QStringLiteral("Tocantins"),
         [&] { return QString::number(f.listOnly->currentIndex()); }},
        {"list-only combo, a text of its own", f.listOnly, QStringLiteral("7A2F"),
         [&] { return f.listOnly->currentText(); }},
        {"check box, checked", f.box, QStringLiteral("1"), [&] { return QString::number(f.box->isChecked()); }},
        {"check box, not checked", f.box, QStringLiteral("0"), [&] { return QString::number(f.box->isChecked()); }},
        {"radio group", f.radios(), QStringLiteral("2"), [&] { return QString::number(f.second->isChecked()); }},
        {"radio group, none", f.radios(), QString(),
         [&] { return QString::number(f.first->isChecked() || f.second->isChecked()); }},
        {"rich edit", f.notes, QStringLiteral("linha 1\nlinha 2"), [&] { return f.notes->toPlainText(); }},
        {"plain-text memo", f.words, QStringLiteral("cem reais"), [&] { return f.words->toPlainText(); }},
        {"grid cell", Control::cell(f.grid, 1, 1), QStringLiteral("12,5"),
         [&] { return f.grid->item(1, 1)->text(); }},
        {"count of rows", Control::counter(f.counter), QStringLiteral("1"),
         [&] { return QString::number(f.rows[0]->isEnabled()) + QString::number(f.rows[1]->isEnabled()); }},
        {"a value of the form's own",
         Control::value([&] { return shownCase; }, [&](const QString& t) { shownCase = t; }), QStringLiteral("3"),
         [&] { return shownCase; }},
        {"masked edit kept as it shows", Control::shownMask(f.date), QStringLiteral(" 5/ 3/2026"),
         [&] { return f.date->displayText(); }},
        {"masked edit kept as it shows, nothing typed", Control::shownMask(f.date), QStringLiteral("  /  /    "),
         [&] { return f.date->displayText(); }},
        {"masked edit kept as it shows, its mask taken off", Control::shownMask(f.line), QStringLiteral("7A2F/"),
         [&] { return f.line->text(); }},
    };
    // What each case's control shows, in case order: a blank place in a date shows as "_", the
    // list-only combo shows index 1 for "Tocantins", and a text of its own shows as written.
    const QStringList shownAfter{QStringLiteral("Rua Chile"), QStringLiteral("14/12/2026"),
                                 QStringLiteral("_5/03/2026"),     QStringLiteral("Alto"),
                                 QStringLiteral("Médio"),          QStringLiteral("1"),
                                 QStringLiteral("7A2F"),           QStringLiteral("1"),
                                 QStringLiteral("0"),              QStringLiteral("1"),
                                 QStringLiteral("0"),              QStringLiteral("linha 1\nlinha 2"),
                                 QStringLiteral("cem reais"),      QStringLiteral("12,5"),
                                 QStringLiteral("10"),             QStringLiteral("3"),
                                 QStringLiteral("_5/_3/2026"),     QStringLiteral("__/__/____"),
                                 QStringLiteral("7A2F/")};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& k = cases[i];
        SCOPED_TRACE(k.name);
        // Writing then reading must give back the very text written, even where the control shows
        // it otherwise, as " 5/03/2026" shows as "_5/03/2026".
        StoredFields::setTextOf(k.control, k.stored);
        EXPECT_EQ(StoredFields::textOf(k.control).toStdString(), k.stored.toStdString());
        EXPECT_EQ(k.shown().toStdString(), shownAfter[static_cast<qsizetype>(i)].toStdString());
    }
}

// Empty controls store empty texts (a date with nothing typed too), but for a check box and a
// count; a list-only combo's own text goes once one of its items is written.
TEST_F(StoredFieldsTest, EmptyControlsAndTheListOnlyCombosOwnText)
{
    Controls f;
    // Each of these reads as an empty string before anything is written.
    for (const Control& c : {Control(f.line), Control(f.date), Control(f.editable), Control(f.listOnly), f.radios(),
                             Control(f.notes), Control(f.words), Control::cell(f.grid, 0, 0)})
        EXPECT_EQ(StoredFields::textOf(c), QString());
    // Unchecked, the box stores "0", and a fresh count selector also stores "0".
    EXPECT_EQ(StoredFields::textOf(f.box), QStringLiteral("0"));
    EXPECT_EQ(StoredFields::textOf(Control::counter(f.counter)), QStringLiteral("0"));

    // Writing an empty text after a date clears the control back to the all-blank display, with
    // nothing left of the earlier date.
    StoredFields::setTextOf(f.date, QStringLiteral("14/12/2026"));
    StoredFields::setTextOf(f.date, QString());
    EXPECT_EQ(f.date->displayText(), QStringLiteral("__/__/____"));

    // A text that is none of its items is added as a third item; writing a real item drops it
    // again (count 2, index 0), and an empty text selects nothing, index -1.
    StoredFields::setTextOf(f.listOnly, QStringLiteral("7A2F"));
    EXPECT_EQ(f.listOnly->count(), 3);
    StoredFields::setTextOf(f.listOnly, QStringLiteral("Bahia"));
    EXPECT_EQ(f.listOnly->count(), 2);
    EXPECT_EQ(f.listOnly->currentIndex(), 0);
    StoredFields::setTextOf(f.listOnly, QString());
    EXPECT_EQ(f.listOnly->currentIndex(), -1);
}

// A control the helper does not know is a fault of the program, whether declared or read.
TEST_F(StoredFieldsTest, AControlOfAnUnknownClassIsAFaultNotAnEmptyField)
{
    Controls f;
    QLabel* caption = label(f.c, QStringLiteral("Label1"), {300, 10}, QStringLiteral("Área:"));
    QPushButton* press = button(f.c, QStringLiteral("BtnCalcular"), {300, 40, 80, 25}, QStringLiteral("Calcular"));
    // Wrapping a label, a button or a null pointer as a Control throws std::logic_error rather
    // than giving an empty field.
    EXPECT_THROW(Control{caption}, std::logic_error);
    EXPECT_THROW(Control{press}, std::logic_error);
    EXPECT_THROW(Control{nullptr}, std::logic_error);
    StoredFields::Declaration d;
    // The declaration refuses a label, an item on a line edit and a number on a combo, and each
    // refused call adds nothing, so its size stays 0.
    EXPECT_THROW(d.text(caption), std::logic_error);
    EXPECT_THROW(d.item(f.line), std::logic_error);
    EXPECT_THROW(d.number(f.editable, PrintedNumbers::NumberKind::Money), std::logic_error);
    EXPECT_EQ(d.size(), 0);
    // Two radios with only one value throw.
    EXPECT_THROW(Control::radios({f.first, f.second}, {QStringLiteral("1")}), std::logic_error);
}

// A declaration gives the file kind, the record, the filling (counts and choices first, results
// last), the control of a place and each field as printed.
TEST_F(StoredFieldsTest, ADeclarationGivesKindRecordFillingAndPrintedFields)
{
    Controls f;
    QLineEdit* result = edit(f.c, QStringLiteral("Ed12"), {300, 10, 100, 21});
    // Read-only, as a result field is.
    result->setReadOnly(true);
    // Writing an input empties the result, and the rows are emptied when the count is chosen.
    QObject::connect(f.line, &QLineEdit::textChanged, result, &QLineEdit::clear);
    StoredFields::Declaration d;
    // Ten fields in this order, indexed 0 to 9: text, two numbers, date, list item, check, radio
    // item, count from 0 to 2, result, and an unused place.
    d.text(f.line)
        .number(f.rows[0], PrintedNumbers::NumberKind::Money)
        .number(f.rows[1], PrintedNumbers::NumberKind::Whole)
        .date(f.date)
        .item(f.listOnly)
        .check(f.box)
        .item(f.radios(), Field::item({QStringLiteral("1"), QStringLiteral("2")}))
        .count(Control::counter(f.counter), 0, 2)
        .result(result, PrintedNumbers::NumberKind::Money)
        .unused();
    const StoredWork::FileKind kind = d.fileKind(QStringLiteral("TST"), QStringLiteral("Teste"));
    ASSERT_EQ(kind.fields.size(), 10u);
    EXPECT_FALSE(kind.fields[0].accepts(QStringLiteral("treze letras!")));
    // A list-only item accepts only the combo's own items, "Bahia" but not "Acre"; the unused
    // place accepts nothing, not even "1".
    EXPECT_TRUE(kind.fields[4].accepts(QStringLiteral("Bahia")));
    EXPECT_FALSE(kind.fields[4].accepts(QStringLiteral("Acre")));
    EXPECT_FALSE(kind.fields[9].accepts(QStringLiteral("1")));

    // Ten field texts in declaration order, and an empty second part.
    const StoredWork::Record stored{{QStringLiteral("Lote 5"), QStringLiteral("150000"), QStringLiteral("1500"),
                                     QStringLiteral(" 5/03/2026"), QStringLiteral("Bahia"), QStringLiteral("1"),
                                     QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("1.234,56"), QString()},
                                    {}};
    // Filling writes the result last: had "Lote 5" gone into Ed1 after it, the textChanged link
    // would have emptied "1.234,56"; the count "2" enables the second row.
    d.fill(stored);
    // Reading the record back after filling gives exactly the fields that were written.
    EXPECT_EQ(d.record().fields, stored.fields);
    EXPECT_TRUE(f.rows[1]->isEnabled());
    EXPECT_EQ(result->text(), QStringLiteral("1.234,56"));

    // A place is given as a list of numbers: {3} is the date, {6}, the radio group, gives its
    // first radio, and a place starting with -1 has no control.
    EXPECT_EQ(d.controlAt({3}), f.date);
    EXPECT_EQ(d.controlAt({6}), f.first);
    EXPECT_EQ(d.controlAt({-1, 0, 0, 0}), nullptr);
    // Printing formats by kind: money 150000 as "150.000,00" and a whole 1500 as "1.500"; a
    // control can also be named by its object name, as "Row2".
    EXPECT_EQ(d.printed(stored, f.rows[0]), QStringLiteral("150.000,00"));
    EXPECT_EQ(d.printed(stored, QStringLiteral("Row2")), QStringLiteral("1.500"));
    EXPECT_EQ(d.printed(stored, f.date), QStringLiteral("5/03/2026")); // as the print dialogs write a date
    EXPECT_EQ(StoredFields::printedValue(StoredFields::Kind::Date, PrintedNumbers::NumberKind::Decimal,
                                         QStringLiteral("  /  /    ")),
              QString()); // nothing typed prints nothing, not "//"
    // Field 8, the result, printed by its index, keeps its money text.
    EXPECT_EQ(d.printed(stored, 8), QStringLiteral("1.234,56"));
    // A control that is not declared, such as the notes, throws rather than printing empty.
    EXPECT_THROW(d.printed(stored, f.notes), std::logic_error);
}

} // namespace
