// The property data sheets: every sheet's heading, groups, stored fields and outlets; the key
// rules and their exceptions; unsaved work; stored work; printing; and the walk from the
// support menu.
#include "app/UnitPrincipalSP.h"
#include "common/HowToUseForm.h"
#include "common/SheetPrintDialog.h"
#include "common/StoredWork.h"
#include "datasheets/PropertyDataSheet.h"
#include "datasheets/SheetStoredWork.h"
#include "datasheets/UGalpao.h"
#include "platform/DateMask.h"
#include "platform/KeyFilters.h"
#include "tests/support/FormTest.h"
#include "tests/support/PrintTestSupport.h"
#include "tests/support/PrintedText.h"
#include "tests/support/StoredWorkFiles.h"

#include <QAction>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <memory>

using namespace testing_support;
using namespace sheets;
using platform::ForbiddenCharacterMessage;
using platform::maskedText;

namespace {

// Eight sheet types; the tests that walk AllTypes against BothRoles open sixteen sheets, one for
// each type and role.
const SheetType AllTypes[] = {SheetType::Galpao, SheetType::Lote,         SheetType::Apartamento,
                              SheetType::CasaIsolada, SheetType::Gleba, SheetType::Loja,
                              SheetType::CasaGeminada, SheetType::Sala};
// Sample comes first. The table test states each expectation for the sample and works out the
// subject's from it, for example storedCount - 9 and cleared - 11.
const SheetRole BothRoles[] = {SheetRole::Sample, SheetRole::Subject};

// "ED", 20, 23 gives ED20, ED21, ED22, ED23.
QStringList range(const char* prefix, int first, int last)
{
    // Both ends are included, so the list holds last - first + 1 names. A first greater than last
    // gives an empty list.
    QStringList names;
    for (int n = first; n <= last; ++n)
        names << QString::fromLatin1(prefix) + QString::number(n);
    return names;
}

// The list comes in by value, so the caller's copy is untouched. removeAll drops every copy of
// each removed name, and a name that is not in the list is ignored.
QStringList without(QStringList names, const QStringList& removed)
{
    for (const QString& r : removed)
        names.removeAll(r);
    return names;
}

// The family's header groups in their stored order (36 fields) and the sample-only ones.
QStringList familyHeader()
{
    // The counts add up as follows: Ed1-Ed6 give 6, Cb1 gives 1, Ed7-Ed10 give 4 and the next five
    // names give 5, for 16. CB5 to RE2 add 6 (22), CB9-CB14 add 6 (28), ED13-ED19 add 7 (35), and
    // RE3 makes 36.
    return range("Ed", 1, 6) + QStringList{"Cb1"} + range("Ed", 7, 10) + QStringList{"Cb2", "Cb3", "Ed11", "Cb4", "RE1"} +
           QStringList{"CB5", "CB6", "CB7", "CB8", "Ed12", "RE2"} + range("CB", 9, 14) + range("ED", 13, 19) +
           QStringList{"RE3"};
}
// Ed7-Ed11 give five names and four more follow, so there are nine. That is the "nine fewer" the
// table expects on every family subject. All nine sit inside familyHeader, so without() turns a
// family sample's list into its subject's.
const QStringList FamilySources = range("Ed", 7, 11) + QStringList{"Cb2", "Cb3", "Cb4", "RE1"};

// The shop's building group in stored order (its "Idade Aparente" after "Padrão Construtivo:"),
// its general part and one of the three like parts, the first numbered from ED35, CB29, RE5.
QStringList shopBuilding()
{
    // Six ED names, seven CB names and five more give 18 names.
    return range("ED", 20, 25) + range("CB", 17, 23) + QStringList{"ED26", "CB24", "CB25", "ED27", "RE4"};
}
// Each part takes 8 ED, 12 CB and 2 RE numbers, so part k+1 starts right where part k ended. For k
// = 2: ed = 51, cb = 53, re = 9. So the third part ends at RE10, the last field the Enter test
// expects on the shop sheet.
QStringList shopPart(int k)
{
    // For k = 0 the part is ED35-ED37, CB29-CB40, ED38-ED42 and RE5-RE6: 3 + 12 + 5 + 2 = 22
    // names. With 36 header names, 18 building names and 10 more, the shop sample reaches 36 + 18
    // + 10 + 66 = 130 stored fields.
    const int ed = 35 + 8 * k, cb = 29 + 12 * k, re = 5 + 2 * k;
    return range("ED", ed, ed + 2) + range("CB", cb, cb + 11) + range("ED", ed + 3, ed + 7) +
           range("RE", re, re + 1);
}

// A sheet put on screen without blocking, so that focus and keys work as for the user.
std::unique_ptr<PropertyDataSheet> openSheet(SheetType type, SheetRole role)
{
    // drainEvents runs after show so that the pending show and focus events are handled before the
    // test types. The unique_ptr gives the caller ownership, and the sheet is destroyed when it
    // goes out of scope.
    auto sheet = std::make_unique<PropertyDataSheet>(type, role);
    sheet->show();
    drainEvents();
    return sheet;
}

// These four helpers use qobject_cast, so each returns nullptr when the name is unknown or the
// control is of another kind. A test that dereferences the result relies on the name and the kind
// matching.
QLineEdit* lineEdit(const PropertyDataSheet& s, const char* name)
{
    return qobject_cast<QLineEdit*>(s.control(QString::fromLatin1(name)));
}
QComboBox* comboBox(const PropertyDataSheet& s, const char* name)
{
    return qobject_cast<QComboBox*>(s.control(QString::fromLatin1(name)));
}
QTextEdit* noteBox(const PropertyDataSheet& s, const char* name)
{
    return qobject_cast<QTextEdit*>(s.control(QString::fromLatin1(name)));
}
QCheckBox* checkBox(const PropertyDataSheet& s, const char* name)
{
    return qobject_cast<QCheckBox*>(s.control(QString::fromLatin1(name)));
}

// Values of every kind a sheet holds: accents, two-line notes, dates typed in part, ticks.
SheetValues filledValues(const PropertyDataSheet& s, const QString& mark)
{
    // The values are filled to match what the sheet stores: one text per stored text field, then
    // the dates, then the boxes. setValues and values() compare them index by index.
    SheetValues v;
    // Walking the stored text fields in their stored order keeps v.texts[i] lined up with
    // storedTextFields(...)[i], and other tests index into it that way.
    for (const QString& name : storedTextFields(s.descriptor(), s.role())) {
        QWidget* w = s.control(name);
        // A missing sheetLimit property converts to 0, and 0 is taken to mean no limit.
        const int limit = w->property("sheetLimit").toInt();
        QString text;
        // A list that cannot be edited shows only its own items, so it gets one fixed text with no
        // mark or field name in it.
        if (auto* cb = qobject_cast<QComboBox*>(w); cb && !cb->isEditable())
            text = QStringLiteral("São Paulo");
        else if (qobject_cast<QTextEdit*>(w))
            text = QStringLiteral("Observação %1 de ação\nsegunda linha, à vista").arg(mark);
        else
            text = QStringLiteral("Çã%1 %2 é").arg(mark, name);
        // Cutting each text to the control's limit lets values() read back exactly what setValues
        // wrote.
        v.texts << (limit > 0 ? text.left(limit) : text);
    }
    // One full date and one typed only in part. A third date field or any after it gets an empty
    // text from value(i).
    const QStringList dates{QStringLiteral("05/03/2026"), QStringLiteral(" 1/  /2025")};
    for (int i = 0; i < dateFields(s.descriptor(), s.role()).size(); ++i)
        v.dates << dates.value(i);
    const int boxes = static_cast<int>(boxFields(s.descriptor(), s.role()).size());
    // The boxes at positions 0, 3, 6 and so on are ticked. With the shop's 44 boxes that ticks 15
    // of them, from 0 to 42.
    for (int i = 0; i < boxes; ++i)
        v.boxes << (i % 3 == 0);
    return v;
}

// ----- every sheet --------------------------------------------------------------------------------

using SheetFamilyTest = FormTest;

// One table row per sheet type, each checked in both roles. Every count in a row is consistent
// with its list. For the warehouse: 36 header names + ED20 + 13 CB + 6 ED + 2 CB + 7 ED + 2 RE =
// 67 stored fields.
TEST_F(SheetFamilyTest, EachSheetHasItsHeadingGroupsStoredFieldsAndOutlets)
{
    const QStringList header = familyHeader();
    // How each sheet's how-to-use text differs from the shared one: an extra blank line before the
    // "new sheet" section is absent, or the support section is left out.
    enum class Guide { Family, OneBlankLineBeforeNew, WithoutSupportSection };
    struct Row {
        SheetType type;
        const char* form;
        const char* heading; // "- Amostra" / "- Avaliando" follow
        QStringList ownTitles; // the groups after the surroundings group
        QStringList stored;  // the sample's stored text fields
        QStringList sources; // what the subject sheet lacks
        int storedCount;     // sample; the subject has nine fewer
        int cleared;         // sample; the subject has eleven fewer
        const char* printForm;
        const char* guideCaption;
        const char* fileTypes[2];
        Guide guide = Guide::Family;
    };
    // Every sheet except the tract has this group, so the caption is shared.
    const QString lot = QStringLiteral("Características do Lote:");
    const Row rows[] = {
        {SheetType::Galpao, "FormBGalpao", "Formulário de Galpão", {lot, "Características do Galpão:"},
         header + QStringList{"ED20"} + range("CB", 15, 27) + range("ED", 21, 26) + QStringList{"CB28", "CB29"} +
             range("ED", 27, 33) + QStringList{"RE4", "RE5"},
         FamilySources, 67, 105, "FormImpBGalpao", "Quintor 6.0 - Como Utilizar", {"FGP", "FGY"}},
        {SheetType::Lote, "FormBLote", "Formulário de Lote", {lot},
         range("Ed", 1, 7) + QStringList{"Cb1"} + range("Ed", 8, 11) + QStringList{"Cb2", "Cb3", "Ed12", "Cb4", "RE1"} +
             QStringList{"Cb5", "Ed13", "Cb6", "Ed14", "CB7", "Ed15", "RE2"} + range("CB", 8, 18) +
             range("ED", 16, 25) + QStringList{"CB19", "ED26", "ED27", "ED28", "RE3"},
         range("Ed", 8, 12) + QStringList{"Cb2", "Cb3", "Cb4", "RE1"}, 50, 88, "FormImpBLote",
         "Quintor 5.1 - Como Utilizar", {"FLT", "FLV"}},
        {SheetType::Apartamento, "FormBApartamento", "Formulário de Apartamento",
         {lot, "Características do Prédio:", "Características do Apartamento:"},
         header + range("ED", 20, 25) + range("CB", 15, 21) + QStringList{"ED26", "ED27", "CB22", "CB23", "RE4", "ED28"} +
             range("CB", 24, 36) + QStringList{"ED29", "ED30", "CB37", "CB38"} + range("ED", 31, 39) +
             QStringList{"RE5", "RE6"},
         FamilySources, 83, 177, "FormImpBApartamento", "Quintor 6.0 - Como Utilizar", {"FPT", "FPV"}},
        {SheetType::CasaIsolada, "FormBCasaIsol", "Formulário de Casa Isolada", {lot, "Características da Casa:"},
         header + QStringList{"ED20"} + range("CB", 15, 26) + QStringList{"ED21", "ED22", "CB27", "CB28"} +
             range("ED", 23, 33) + QStringList{"RE4", "RE5"},
         FamilySources, 66, 132, "FormImpBCasaIsolada", "Quintor 6.0 - Como Utilizar", {"FIS", "FIV"}},
        {SheetType::Gleba, "FormBGleba", "Formulário de Gleba Urbanizável", {"Características da Gleba:"},
         QStringList{"Ed1", "Ed2", "Ed3", "ED4", "ED5", "Cb1"} + range("Ed", 6, 9) +
             QStringList{"Cb2", "Cb3", "Ed10", "Cb4", "RE1", "CB5", "ED11", "CB6", "ED12", "CB7", "ED13", "ED14", "RE2"} +
             range("CB", 8, 11) + QStringList{"ED15", "ED16", "ED17", "CB12", "CB13", "ED18", "CB14"} +
             range("ED", 19, 21) + QStringList{"RE3"},
         range("Ed", 6, 10) + QStringList{"Cb2", "Cb3", "Cb4", "RE1"}, 38, 76, "FormImpBGleba",
         "Quintor 6.0 - Como Utilizar", {"FGL", "FGK"}},
        {SheetType::Loja, "FormBLoja", "Formulário de Loja", {lot, "Características do Prédio:", "Características da Loja:"},
         header + shopBuilding() + QStringList{"ED28", "ED29", "CB26", "CB27", "CB28"} + range("ED", 30, 34) +
             shopPart(0) + shopPart(1) + shopPart(2),
         FamilySources, 130, 220, "FormImpBLoja", "Quintor 6.0 - Como Utilizar", {"FLJ", "FLC"}},
        {SheetType::CasaGeminada, "FormBDCasaGeminada", "Formulário de Casa Geminada",
         {lot, "Características do Conjunto:", "Características da Unidade:"},
         header + range("ED", 20, 23) + range("CB", 15, 18) + QStringList{"ED24", "CB19", "CB20", "RE4", "ED25"} +
             range("CB", 21, 32) + QStringList{"ED26", "ED27", "CB33", "CB34"} + range("ED", 28, 38) +
             QStringList{"RE5", "RE6"},
         FamilySources, 78, 184, "FormImpBCasaGeminada", "Quintor 6.0 - Como Utilizar", {"FGM", "FGW"},
         Guide::OneBlankLineBeforeNew},
        {SheetType::Sala, "FormBDSala", "Formulário de Sala", {lot, "Características do Prédio:", "Características da Sala:"},
         header + range("ED", 20, 25) + range("CB", 15, 21) + QStringList{"ED26", "ED27", "CB22", "CB23", "RE4", "ED28"} +
             range("CB", 24, 36) + QStringList{"ED29", "ED30", "CB37", "CB38"} + range("ED", 31, 39) +
             QStringList{"RE5", "RE6"},
         FamilySources, 83, 157, "FormImpBSala", "Quintor 6.0 - Como Utilizar", {"FSL", "FSV"},
         Guide::WithoutSupportSection},
    };
    for (const Row& r : rows) {
        for (const SheetRole role : BothRoles) {
            const bool sample = role == SheetRole::Sample;
            // The trace names the sheet as its objectName does, with "V" added for the subject.
            SCOPED_TRACE(std::string(r.form) + (sample ? "" : "V"));
            PropertyDataSheet sheet(r.type, role);
            EXPECT_EQ(sheet.objectName(), QString::fromLatin1(r.form) + (sample ? "" : "V"));
            EXPECT_EQ(sheet.caption(), QStringLiteral("Quintor 6.0 - Avaliação de Imóveis"));
            // The check adds 16 by 38 to the widget's size and expects 815 by 635, so the sheet
            // itself measures 799 by 597.
            EXPECT_EQ(sheet.size() + QSize(16, 38), QSize(815, 635));
            EXPECT_EQ(sheet.Heading->text().trimmed(),
                      QString::fromUtf8(r.heading) + (sample ? QStringLiteral(" - Amostra") : QStringLiteral(" - Avaliando")));

            // Group numbers depend on the role. Only the sample has the sources group, so on the
            // warehouse the surroundings group is 3 for the sample and 2 for the subject. The own
            // groups follow it: 4 for the lot and 5 for the warehouse.
            QStringList captions{QStringLiteral("1) Identificação:")};
            if (sample)
                captions << QStringLiteral("2) Fontes de Informações:");
            // arg reads captions.size() before the new caption is appended, so the number is the
            // position the new caption will take.
            captions << QStringLiteral("%1) Características do Entorno:").arg(captions.size() + 1);
            for (const QString& own : r.ownTitles)
                captions << QStringLiteral("%1) %2").arg(captions.size() + 1).arg(own);
            QStringList shown;
            for (QGroupBox* g : sheet.Groups)
                shown << g->title();
            EXPECT_EQ(shown, captions);

            const QStringList stored = storedTextFields(sheet.descriptor(), role);
            EXPECT_EQ(stored, sample ? r.stored : without(r.stored, r.sources));
            EXPECT_EQ(stored.size(), sample ? r.storedCount : r.storedCount - 9);
            // The cleared controls are more than the stored texts. The shop test's breakdown of
            // them counts the mirror controls and the boxes as well.
            EXPECT_EQ(sheet.clearedControls().size(), sample ? r.cleared : r.cleared - 11);
            EXPECT_EQ(sheetFileKind(sheet.descriptor(), role).type, QString::fromLatin1(r.fileTypes[sample ? 0 : 1]));

            // The handler is registered before the click at the next step that opens the dialog.
            // The guide's handler below is set up the same way before ToolButton4 is clicked.
            host.onModal<SheetPrintDialog>([&](SheetPrintDialog& d) {
                EXPECT_EQ(d.objectName(), QString::fromLatin1(r.printForm) + (sample ? "" : "V"));
                // The dialog's class name is its object name with a "T" in front.
                EXPECT_EQ(QString::fromLatin1(d.metaObject()->className()),
                          QStringLiteral("T") + d.objectName());
                EXPECT_EQ(d.CheckBox1->text(), QStringLiteral("Ficha"));
                EXPECT_NE(d.BtnVsL, nullptr) << "a preview of the sheet";
            });
            // Only the subject room sheet names its print button "V". Every other sheet calls it
            // TbImprimir.
            EXPECT_EQ(sheet.TbImprimir->objectName(),
                      r.type == SheetType::Sala && !sample ? QStringLiteral("V") : QStringLiteral("TbImprimir"));
            sheet.TbImprimir->click();
            host.onModal<HowToUseForm>([&](HowToUseForm& g) {
                EXPECT_EQ(g.caption(), QString::fromLatin1(r.guideCaption));
                const QString text = g.Memo1->toPlainText();
                EXPECT_TRUE(text.startsWith(QStringLiteral("PARA PREENCHER:")));
                for (const QString& section : {QStringLiteral("PARA SALVAR:"), QStringLiteral("PARA IMPRIMIR:")})
                    EXPECT_TRUE(text.contains(section)) << section.toStdString();
                EXPECT_EQ(text.contains(QStringLiteral("PARA ACESSAR O MÓDULO SUPORTE:")),
                          r.guide != Guide::WithoutSupportSection);
                // The three-newline form is missing only where the guide has one blank line fewer.
                // The next check confirms that two newlines still come before the section.
                EXPECT_EQ(text.contains(QStringLiteral("\n\n\nPARA CRIAR UMA NOVA FICHA:")),
                          r.guide != Guide::OneBlankLineBeforeNew);
                EXPECT_TRUE(text.contains(QStringLiteral("\n\nPARA CRIAR UMA NOVA FICHA:")));
                const QString line = QStringLiteral("- Os arquivos gravados terão a extensão *.%1;");
                // The guide names this role's file extension and not the other role's, so a guide
                // shared by both roles must be filled in for each one.
                EXPECT_TRUE(text.contains(line.arg(QLatin1String(r.fileTypes[sample ? 0 : 1]))));
                EXPECT_FALSE(text.contains(line.arg(QLatin1String(r.fileTypes[sample ? 1 : 0]))));
                // A brace left in the text would show a placeholder of the shared guide that was
                // never filled.
                EXPECT_FALSE(text.contains(u'{')) << "every place of the shared text filled";
            });
            sheet.ToolButton4->click();
        }
    }
}

// Every label stands over its own input, short of the next one and within its group's frame,
// however full its row ("Coef. de Aproveitamento (%):" last in a row of six on the tract sheets).
TEST_F(SheetFamilyTest, EveryLabelStandsOverItsInputInsideItsGroup)
{
    for (SheetType type : AllTypes)
        for (SheetRole role : BothRoles) {
            const auto sheet = openSheet(type, role);
            SCOPED_TRACE(sheet->objectName().toStdString());
            for (const Group* group : roleGroups(sheet->descriptor(), role))
                for (const Field& field : group->fields) {
                    // Notes, boxes and subheadings are skipped; each of the other fields must have
                    // a label named "Label" plus its own name.
                    if (field.kind == FieldKind::Note || field.kind == FieldKind::Box
                        || field.kind == FieldKind::Subheading)
                        continue;
                    SCOPED_TRACE(field.name.toStdString());
                    const QWidget* input = sheet->control(field.name);
                    const auto* label = sheet->findChild<QLabel*>(QStringLiteral("Label") + field.name);
                    ASSERT_TRUE(input && label);
                    // Both widgets must share a parent, so that their geometries are measured in
                    // the same coordinates and the next two comparisons mean something.
                    ASSERT_EQ(label->parentWidget(), input->parentWidget());
                    // Short of the next input (8 px on) and of the frame (2 px in from the edge).
                    EXPECT_LT(label->geometry().right(), input->geometry().right() + 8);
                    EXPECT_LT(label->geometry().right(), input->parentWidget()->width() - 2);
                }
        }
}

// The walk covers all sixteen sheets. An unmodified sheet is what later lets "Novo" and "Sair" go
// ahead without asking.
TEST_F(SheetFamilyTest, ANewSheetIsEmptyWithGravarDisabledAndTheFocusInTheFirstField)
{
    for (const SheetType type : AllTypes)
        for (const SheetRole role : BothRoles) {
            auto sheet = openSheet(type, role);
            SCOPED_TRACE(sheet->objectName().toStdString());
            EXPECT_FALSE(sheet->isModified());
            // Focus starts on Ed1, the first field of every sheet.
            EXPECT_EQ(focusName(sheet.get()), QStringLiteral("Ed1"));
            const SheetValues v = sheet->values();
            // Only the shop subject's "Rev. Paredes:" of the main hall opens with a text.
            const QStringList texts = storedTextFields(sheet->descriptor(), role);
            for (int i = 0; i < texts.size(); ++i)
                EXPECT_EQ(v.texts[i], type == SheetType::Loja && role == SheetRole::Subject && texts[i] == "CB34"
                                          ? QStringLiteral("Azulejos")
                                          : QString())
                    << texts[i].toStdString();
            // An empty date shows only the mask's separators and blanks, never an empty string.
            EXPECT_TRUE(std::all_of(v.dates.begin(), v.dates.end(),
                                    [](const QString& d) { return d == QLatin1String("  /  /    "); }));
            EXPECT_FALSE(v.boxes.contains(true));
            // The ET and EK controls are the ones the shop test counts as mirrors. None of them
            // may be visible on a new sheet.
            for (QWidget* w : sheet->clearedControls())
                if (w->objectName().startsWith(QLatin1String("ET")) || w->objectName().startsWith(QLatin1String("EK")))
                    EXPECT_FALSE(w->isVisibleTo(sheet.get())) << w->objectName().toStdString();
        }
}

// The cipher runs on an apartment sample filled with accented texts. Only the stored texts may
// change, and they must come back exactly.
TEST_F(SheetFamilyTest, TheCipherPairEnciphersTheStoredTextsInPlaceAndBack)
{
    auto sheet = openSheet(SheetType::Apartamento, SheetRole::Sample);
    const SheetValues filled = filledValues(*sheet, QStringLiteral("c"));
    sheet->setValues(filled);
    sheet->Criptografia();
    const SheetValues enciphered = sheet->values();
    // Each enciphered text must be a non-empty run of upper-case hexadecimal pairs. An empty text
    // fails, because the group must appear at least once.
    const QRegularExpression hexPairs(QStringLiteral("^([0-9A-F]{2})+$"));
    for (int i = 0; i < filled.texts.size(); ++i) {
        SCOPED_TRACE(storedTextFields(sheet->descriptor(), SheetRole::Sample)[i].toStdString());
        // The state list holds only its items: an enciphered state cannot show there.
        if (i != 6)
            EXPECT_TRUE(hexPairs.match(enciphered.texts[i]).hasMatch()) << enciphered.texts[i].toStdString();
    }
    // The cipher leaves dates and boxes as they were.
    EXPECT_EQ(enciphered.dates, filled.dates);
    EXPECT_EQ(enciphered.boxes, filled.boxes);
    sheet->Descriptografia();
    SheetValues back = sheet->values();
    // The state is put back by hand before the comparison, because the round trip cannot bring it
    // back through the list.
    back.texts[6] = filled.texts[6];
    EXPECT_EQ(back, filled);
}

// The cleared controls are sorted by kind. The sample's 58 + 62 + 2 + 10 + 44 + 44 = 220 matches
// its table row, and the subject's 53 + 59 + 0 + 9 + 44 + 44 = 209 is eleven fewer.
TEST_F(SheetFamilyTest, TheShopSheetsHoldTheirInventoryAndNumberTheirShopPartsByTheirGroup)
{
    for (const SheetRole role : BothRoles) {
        const bool sample = role == SheetRole::Sample;
        PropertyDataSheet sheet(SheetType::Loja, role);
        SCOPED_TRACE(sheet.objectName().toStdString());
        int edits = 0, combos = 0, dates = 0, notes = 0, mirrors = 0, boxes = 0;
        for (QWidget* w : sheet.clearedControls()) {
            if (auto* e = qobject_cast<QLineEdit*>(w)) {
                // An edit counts as a mirror if its name starts with ET or EK. Otherwise it counts
                // as a date if it has an input mask, and as a plain edit if it has none.
                const bool mirror = e->objectName().startsWith("ET") || e->objectName().startsWith("EK");
                (mirror ? mirrors : e->inputMask().isEmpty() ? edits : dates)++;
            }
            combos += qobject_cast<QComboBox*>(w) != nullptr;
            notes += qobject_cast<QTextEdit*>(w) != nullptr;
            boxes += qobject_cast<QCheckBox*>(w) != nullptr;
        }
        EXPECT_EQ(edits, sample ? 58 : 53);
        EXPECT_EQ(combos, sample ? 62 : 59);
        EXPECT_EQ(dates, sample ? 2 : 0);
        EXPECT_EQ(notes, sample ? 10 : 9);
        EXPECT_EQ(boxes, 44);
        EXPECT_EQ(mirrors, 44);
        // The shop's building group starts its lists at CB17, so there is no CB15 on this sheet.
        EXPECT_EQ(sheet.control("CB15"), nullptr);
        // The member called Panel1 carries the object name Panel2.
        EXPECT_EQ(sheet.Panel1->objectName(), QStringLiteral("Panel2"));

        // The shop group is the sixth on the sample and the fifth on the subject, which has no
        // sources group. Its subheadings are numbered under that group.
        const QString n = sample ? QStringLiteral("6") : QStringLiteral("5");
        QStringList subheadings;
        const PrintedSheet printed = sheet.printed();
        for (const PrintedItem& item : printed.groups.last().items)
            if (item.kind == PrintedItem::Kind::Subheading)
                subheadings << item.caption;
        EXPECT_EQ(subheadings, (QStringList{n + ".1) Características Gerais:", n + ".2) Características do Salão Principal:",
                                            n + ".3) Características da Subloja:",
                                            n + ".4) Características da Sobreloja:"}));
        QStringList shown;
        for (QLabel* l : sheet.Groups.last()->findChildren<QLabel*>())
            if (l->text().startsWith(n + "."))
                shown << l->text();
        // The labels on screen that start with the group number must match the printed
        // subheadings, in the same order.
        EXPECT_EQ(shown, subheadings) << "the blue lines on the sheet";
    }
}

// ----- key rules -------------------------------------------------------------------------------------

using SheetKeysTest = FormTest;

// The last field of each sheet is given per type. The shop's RE10 is the end of its third part,
// and the sample room ends on a box, CH18.
TEST_F(SheetKeysTest, EnterWalksTheFieldsAndWrapsFromTheLastToTheFirst)
{
    const struct {
        SheetType type;
        const char* last;
    } rows[] = {{SheetType::Galpao, "RE5"}, {SheetType::Lote, "RE3"},       {SheetType::Apartamento, "RE6"},
                {SheetType::CasaIsolada, "RE5"}, {SheetType::Gleba, "RE3"}, {SheetType::Loja, "RE10"},
                {SheetType::CasaGeminada, "RE6"}, {SheetType::Sala, "CH18"}};
    for (const auto& r : rows) {
        auto sheet = openSheet(r.type, SheetRole::Sample);
        SCOPED_TRACE(sheet->objectName().toStdString());
        type(sheet.get(), QStringLiteral("Ed1"), QStringLiteral("\n"));
        EXPECT_EQ(focusName(sheet.get()), QStringLiteral("Ed2"));
        type(sheet.get(), QString::fromLatin1(r.last), QStringLiteral("\n"));
        EXPECT_EQ(focusName(sheet.get()), QStringLiteral("Ed1"));
    }
    // The surroundings boxes follow the group's note, and Enter on a box moves on.
    auto sheet = openSheet(SheetType::Galpao, SheetRole::Sample);
    type(sheet.get(), QStringLiteral("RE2"), QStringLiteral("\n"));
    EXPECT_EQ(focusName(sheet.get()), QStringLiteral("CBox1"));
    type(sheet.get(), QStringLiteral("CBox18"), QStringLiteral("\n"));
    EXPECT_EQ(focusName(sheet.get()), QStringLiteral("CB9"));
    // The office room's box of equipment, drawn beside the register, comes after the notes.
    auto room = openSheet(SheetType::Sala, SheetRole::Subject);
    type(room.get(), QStringLiteral("ED39"), QStringLiteral("\n"));
    EXPECT_EQ(focusName(room.get()), QStringLiteral("RE5"));
    type(room.get(), QStringLiteral("RE6"), QStringLiteral("\n"));
    EXPECT_EQ(focusName(room.get()), QStringLiteral("CH15"));
}

TEST_F(SheetKeysTest, StateListDatesNotesAndTypedLimits)
{
    auto sheet = openSheet(SheetType::Galpao, SheetRole::Sample);
    PropertyDataSheet& s = *sheet;

    // "Estado:" takes no typed letter; Enter moves on.
    type(&s, QStringLiteral("Cb1"), QStringLiteral("São"));
    // Letters typed into the state list are dropped and its text stays empty.
    EXPECT_EQ(comboBox(s, "Cb1")->currentText(), QString());
    type(&s, QStringLiteral("Cb1"), QStringLiteral("\n"));
    EXPECT_EQ(focusName(&s), QStringLiteral("Ed7"));

    // A date takes digits only, place by place; a point does not reach it.
    type(&s, QStringLiteral("ME1"), QStringLiteral("1a2.05x2026"));
    // Only digits reach the mask and each fills the next place. "1a2.05x2026" gives the digits
    // 12052026, which fill 12/05/2026.
    EXPECT_EQ(maskedText(lineEdit(s, "ME1")), QStringLiteral("12/05/2026"));

    // A note keeps two lines: the key pressed over them removes the third and is lost.
    QTextEdit* re2 = noteBox(s, "RE2");
    // Three lines are put in directly. The key typed in the note then trims it to two, and the key
    // itself does not appear.
    re2->setPlainText(QStringLiteral("primeira\nsegunda\nterceira"));
    type(&s, QStringLiteral("RE2"), QStringLiteral("x"));
    EXPECT_EQ(re2->toPlainText(), QStringLiteral("primeira\nsegunda"));
    // Tab in a note types a tab.
    QTest::keyClick(re2, Qt::Key_Tab);
    EXPECT_TRUE(re2->toPlainText().contains(u'\t'));

    // The header fields stop at their limits; the warehouse's own fields take any length.
    type(&s, QStringLiteral("Ed1"), QStringLiteral("1234567"));
    // Ed1 stops at five characters: "1234567" leaves "12345".
    EXPECT_EQ(lineEdit(s, "Ed1")->text(), QStringLiteral("12345"));
    // Sixty characters, well past the header's limits, still go in whole on the warehouse's own
    // fields.
    const QString longText(60, u'a');
    type(&s, QStringLiteral("ED20"), longText);
    EXPECT_EQ(lineEdit(s, "ED20")->text(), longText);
    type(&s, QStringLiteral("CB15"), longText);
    EXPECT_EQ(comboBox(s, "CB15")->currentText(), longText);
}

// Down moves the selection only on the lists marked arrowsStep. Alt+Down opens the popup on every
// list.
TEST_F(SheetKeysTest, ArrowGuardsAndCompletionFollowEachSheet)
{
    const struct {
        SheetType type;
        SheetRole role;
        const char* combo;
        bool arrowsStep;
    } arrows[] = {
        {SheetType::Galpao, SheetRole::Sample, "CB20", true},       {SheetType::Galpao, SheetRole::Sample, "CB26", true},
        {SheetType::Galpao, SheetRole::Sample, "CB21", false},      {SheetType::Galpao, SheetRole::Subject, "Cb1", false},
        {SheetType::Lote, SheetRole::Sample, "CB19", true},         {SheetType::Lote, SheetRole::Sample, "CB18", false},
        {SheetType::Apartamento, SheetRole::Sample, "Cb1", true},   {SheetType::Apartamento, SheetRole::Sample, "CB36", true},
        {SheetType::Apartamento, SheetRole::Subject, "Cb1", false}, {SheetType::Apartamento, SheetRole::Subject, "CB36", false},
        {SheetType::CasaIsolada, SheetRole::Sample, "CB25", true},  {SheetType::CasaIsolada, SheetRole::Subject, "CB25", false},
        {SheetType::CasaIsolada, SheetRole::Subject, "CB26", true},
        {SheetType::Gleba, SheetRole::Sample, "CB5", true},         {SheetType::Gleba, SheetRole::Subject, "CB5", true},
        {SheetType::Gleba, SheetRole::Sample, "CB6", false},        {SheetType::Gleba, SheetRole::Sample, "Cb1", false},
        {SheetType::Loja, SheetRole::Sample, "CB53", true},         {SheetType::Loja, SheetRole::Subject, "CB53", true},
        {SheetType::Loja, SheetRole::Sample, "CB41", false},        {SheetType::Loja, SheetRole::Sample, "CB29", false},
        {SheetType::Sala, SheetRole::Sample, "CB20", true},         {SheetType::Sala, SheetRole::Subject, "CB20", true},
        {SheetType::Sala, SheetRole::Sample, "CB22", false},        {SheetType::Sala, SheetRole::Sample, "CB35", false},
        {SheetType::CasaGeminada, SheetRole::Sample, "Cb1", true},  {SheetType::CasaGeminada, SheetRole::Sample, "CB34", true},
        {SheetType::CasaGeminada, SheetRole::Subject, "CB34", false}, {SheetType::CasaGeminada, SheetRole::Subject, "Cb1", false},
    };
    for (const auto& a : arrows) {
        auto sheet = openSheet(a.type, a.role);
        SCOPED_TRACE(sheet->objectName().toStdString() + " " + a.combo);
        QComboBox* cb = comboBox(*sheet, a.combo);
        // Starting at index 0 makes a step show up as index 1.
        cb->setCurrentIndex(0);
        cb->setFocus();
        QTest::keyClick(cb, Qt::Key_Down);
        EXPECT_EQ(cb->currentIndex(), a.arrowsStep ? 1 : 0);
        QTest::keyClick(cb, Qt::Key_Down, Qt::AltModifier); // Alt+Down opens the list on any
        EXPECT_TRUE(cb->view()->isVisible());
        // The popup is closed so that each row starts with its list shut.
        cb->hidePopup();
    }

    const struct {
        SheetType type;
        SheetRole role;
        const char* combo;
        const char* typed;
        const char* shown;
    } completion[] = {
        {SheetType::Lote, SheetRole::Sample, "CB18", "N", "No Nível da Rua"},
        {SheetType::Lote, SheetRole::Subject, "CB14", "Pan", "Pan"},
        {SheetType::CasaIsolada, SheetRole::Sample, "CB26", "Panorâmica P", "Panorâmica Permanente"},
        {SheetType::CasaIsolada, SheetRole::Subject, "CB20", "Lam", "Lam"},
        // Typing stops short of "Multifamiliar"; the list gives it whole.
        {SheetType::Lote, SheetRole::Sample, "Cb6", "Multifamiliar", "Multifamilia"},
        {SheetType::Gleba, SheetRole::Sample, "CB14", "N", "Não"},
        {SheetType::Gleba, SheetRole::Subject, "CB14", "Sim, com", "Sim"},
        {SheetType::Gleba, SheetRole::Sample, "CB6", "Multifamiliar", "Multifamili"},
        {SheetType::Gleba, SheetRole::Sample, "CB13", "Alto luxo / Alto", "Alto luxo / Al"},
        {SheetType::Loja, SheetRole::Sample, "CB63", "Alto luxo / Alto", "Alto luxo / Al"},
        {SheetType::Loja, SheetRole::Sample, "ED35", "12345", "1234"},
        {SheetType::Sala, SheetRole::Subject, "CB35", "Laterais", "Laterai"},
    };
    // The shown text is what the typing limit lets in. "Multifamiliar" becomes 12 characters on
    // the lot and 11 on the tract, and "12345" becomes "1234" in ED35.
    for (const auto& c : completion) {
        auto sheet = openSheet(c.type, c.role);
        SCOPED_TRACE(c.combo);
        type(sheet.get(), QString::fromLatin1(c.combo), QString::fromUtf8(c.typed));
        EXPECT_EQ(textOf(sheet.get(), QString::fromLatin1(c.combo)), QString::fromUtf8(c.shown));
    }
    // A picked item shows whole past the typing limit.
    const struct {
        SheetType type;
        const char* combo;
        const char* item;
    } picked[] = {{SheetType::Lote, "Cb6", "Multifamiliar"},
                  {SheetType::Gleba, "CB6", "Multifamiliar"},
                  {SheetType::Gleba, "CB13", "Alto luxo / Alto"},
                  {SheetType::Loja, "CB39", "Alto luxo / Alto"},
                  {SheetType::Loja, "CB51", "Alto luxo / Alto"},
                  {SheetType::Sala, "Cb1", "Tocantins"}};
    // An item picked from the list is shown whole even past the typing limit, and the pick counts
    // as a change.
    for (const auto& p : picked) {
        auto sheet = openSheet(p.type, SheetRole::Sample);
        SCOPED_TRACE(p.combo);
        choose(sheet.get(), QString::fromLatin1(p.combo), QString::fromUtf8(p.item));
        EXPECT_EQ(comboBox(*sheet, p.combo)->currentText(), QString::fromUtf8(p.item));
        EXPECT_TRUE(sheet->isModified());
    }
    auto room = openSheet(SheetType::Sala, SheetRole::Subject);
    // The subject room's state list has 27 items, with Tocantins last at index 26.
    EXPECT_EQ(comboBox(*room, "Cb1")->count(), 27);
    EXPECT_EQ(comboBox(*room, "Cb1")->itemText(26), QStringLiteral("Tocantins"));
}

TEST_F(SheetKeysTest, TheApartmentSubjectRefusesTheCharactersOfFileNames)
{
    auto sheet = openSheet(SheetType::Apartamento, SheetRole::Subject);
    PropertyDataSheet& s = *sheet;
    // ED39 gets a text first, so "unchanged" is checked against a non-empty value.
    lineEdit(s, "ED39")->setText(QStringLiteral("Livro 2"));
    const struct {
        const char* control;
        const char* key;
    } refused[] = {{"ED39", "/"}, {"CB36", "<"}, {"CH3", ":"}, {"Ed2", "\""}};
    // Each refused key must give exactly the forbidden-character message and send focus back to
    // Ed1. The control must keep the text it had before.
    for (const auto& r : refused) {
        SCOPED_TRACE(r.control);
        host.errors.clear();
        const QString before = textOf(&s, QString::fromLatin1(r.control));
        type(&s, QString::fromLatin1(r.control), QString::fromLatin1(r.key));
        EXPECT_EQ(host.errors, QStringList{ForbiddenCharacterMessage});
        EXPECT_EQ(focusName(&s), QStringLiteral("Ed1"));
        EXPECT_EQ(textOf(&s, QString::fromLatin1(r.control)), before);
    }
    // A note takes them, and the sample sheet anywhere.
    host.errors.clear();
    // A note takes the characters that the subject's fields refuse.
    type(&s, QStringLiteral("RE6"), QStringLiteral("a/b"));
    EXPECT_EQ(noteBox(s, "RE6")->toPlainText(), QStringLiteral("a/b"));
    // The sample apartment takes them anywhere. The error list has been empty since the last
    // clear, so no message came from either sheet.
    auto sample = openSheet(SheetType::Apartamento, SheetRole::Sample);
    type(sample.get(), QStringLiteral("ED39"), QStringLiteral("12/3"));
    EXPECT_EQ(lineEdit(*sample, "ED39")->text(), QStringLiteral("12/3"));
    EXPECT_TRUE(host.errors.isEmpty());
}

// PageDown typed in a field scrolls the apartment sheets by 10 and leaves the other sheets still.
// Focus stays on the field in every case.
TEST_F(SheetKeysTest, PageKeysScrollOnlyTheApartmentSheetsFromAField)
{
    const struct {
        SheetType type;
        SheetRole role;
        int moved;
    } rows[] = {{SheetType::Apartamento, SheetRole::Sample, 10}, {SheetType::Apartamento, SheetRole::Subject, 10},
                {SheetType::Galpao, SheetRole::Sample, 0},       {SheetType::Lote, SheetRole::Subject, 0},
                {SheetType::CasaIsolada, SheetRole::Sample, 0},  {SheetType::CasaGeminada, SheetRole::Sample, 0},
                {SheetType::CasaGeminada, SheetRole::Subject, 0}, {SheetType::Sala, SheetRole::Sample, 0},
                {SheetType::Sala, SheetRole::Subject, 0}};
    for (const auto& r : rows) {
        auto sheet = openSheet(r.type, r.role);
        SCOPED_TRACE(sheet->objectName().toStdString());
        lineEdit(*sheet, "Ed2")->setFocus();
        // Events are drained after setFocus so that the scroll position read before the key is
        // final.
        drainEvents();
        const int before = sheet->scrollPosition();
        QTest::keyClick(lineEdit(*sheet, "Ed2"), Qt::Key_PageDown);
        EXPECT_EQ(sheet->scrollPosition(), before + r.moved);
        EXPECT_EQ(focusName(sheet.get()), QStringLiteral("Ed2"));
    }
}

// ----- unsaved work -------------------------------------------------------------------------------------

using SheetFlagTest = FormTest;

TEST_F(SheetFlagTest, EveryInputMakesUnsavedWorkAndNovoGravarAndAbrirEndIt)
{
    QTemporaryDir dir;
    auto sheet = openSheet(SheetType::Galpao, SheetRole::Sample);
    PropertyDataSheet& s = *sheet;
    // One change of each kind of input: a typed field, an editable list, the state list, a box, a
    // date and a note.
    const std::function<void()> changes[] = {
        [&] { type(&s, QStringLiteral("Ed2"), QStringLiteral("R")); },
        [&] { choose(&s, QStringLiteral("CB15"), QStringLiteral("Industrial")); },
        [&] { choose(&s, QStringLiteral("Cb1"), QStringLiteral("Paraná")); },
        [&] { QTest::mouseClick(checkBox(s, "CBox4"), Qt::LeftButton); },
        [&] { type(&s, QStringLiteral("ME2"), QStringLiteral("1")); },
        [&] { type(&s, QStringLiteral("RE5"), QStringLiteral("o")); },
    };
    int n = 0;
    for (const auto& change : changes) {
        SCOPED_TRACE(n++);
        ASSERT_FALSE(s.isModified());
        change();
        EXPECT_TRUE(s.isModified());
        // This answers no to the question "Novo" asks, so the sheet is emptied without being
        // saved.
        host.answerNext(false); // "Deseja gravar antes de sair?": no
        s.TbNovo->click();
        EXPECT_EQ(host.questions.last(), StoredWork::SaveQuestion);
        EXPECT_FALSE(s.isModified());
        EXPECT_EQ(focusName(&s), QStringLiteral("Ed1"));
        // After "Novo" the values equal those of a freshly built warehouse sample.
        EXPECT_EQ(s.values(), PropertyDataSheet(SheetType::Galpao, SheetRole::Sample).values());
    }

    // Saving clears the modified flag. The box ticked after the save is then lost when the same
    // file is opened, because it was saved unticked.
    type(&s, QStringLiteral("Ed1"), QStringLiteral("7"));
    const QString file = dir.filePath(QStringLiteral("galpao"));
    host.nextSaveFileName(file);
    s.TbSalvar->click();
    EXPECT_FALSE(s.isModified());
    QTest::mouseClick(checkBox(s, "CBox1"), Qt::LeftButton);
    EXPECT_TRUE(s.isModified());
    host.answerNext(false);
    // The file was saved as "galpao" and is opened with the .FGP extension, so the save adds the
    // extension.
    host.nextOpenFileName(file + QStringLiteral(".FGP"));
    s.TbAbrir->click();
    EXPECT_FALSE(s.isModified());
    EXPECT_FALSE(checkBox(s, "CBox1")->isChecked());

    // A click that types nothing changes nothing: no question, "Gravar" stays off.
    auto house = openSheet(SheetType::CasaIsolada, SheetRole::Subject);
    // A click that types nothing leaves the sheet unmodified, and "Gravar" stays disabled.
    QTest::mouseClick(lineEdit(*house, "ED29"), Qt::LeftButton);
    drainEvents();
    EXPECT_FALSE(house->isModified());
    EXPECT_FALSE(house->TbSalvar->isEnabled());

    // A click on a list's arrow opens it, and changes nothing either.
    for (const char* list : {"Cb1", "CB15"}) {
        auto plain = openSheet(SheetType::Galpao, SheetRole::Sample);
        SCOPED_TRACE(list);
        QComboBox* combo = comboBox(*plain, list);
        // The click lands 6 px in from the right edge, over the list's arrow.
        QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(combo->width() - 6, combo->height() / 2));
        EXPECT_TRUE(combo->view()->isVisible());
        QTest::keyClick(combo->view(), Qt::Key_Escape);
        EXPECT_FALSE(combo->view()->isVisible());
        EXPECT_FALSE(plain->isModified());
    }
}

TEST_F(SheetFlagTest, TheShopSubjectOpensWithAzulejosAndTheSemiDetachedSurroundingsSetTheFlag)
{
    // The Azulejos default on the subject shop does not count as a change. "Novo" then empties
    // CB34 without asking, while the sample shop has nothing there from the start.
    auto shop = openSheet(SheetType::Loja, SheetRole::Subject);
    EXPECT_EQ(comboBox(*shop, "CB34")->currentText(), QStringLiteral("Azulejos"));
    EXPECT_TRUE(comboBox(*shop, "CB46")->currentText().isEmpty());
    EXPECT_FALSE(shop->isModified());
    shop->TbNovo->click();
    EXPECT_TRUE(comboBox(*shop, "CB34")->currentText().isEmpty());
    EXPECT_FALSE(shop->isModified());
    EXPECT_TRUE(host.questions.isEmpty());
    auto shopSample = openSheet(SheetType::Loja, SheetRole::Sample);
    EXPECT_TRUE(comboBox(*shopSample, "CB34")->currentText().isEmpty());

    // Every box of the semi-detached sheets counts as a change, the surroundings' too.
    for (const SheetRole role : BothRoles)
        for (const char* box : {"CBox3", "CH20", "CH34"}) {
            auto sheet = openSheet(SheetType::CasaGeminada, role);
            SCOPED_TRACE(box);
            QCheckBox* check = checkBox(*sheet, box);
            // The click lands 6 px in from the left edge, on the box's square. Every box of the
            // semi-detached sheets must set the flag.
            QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2)); // on its square
            EXPECT_TRUE(check->isChecked());
            EXPECT_TRUE(sheet->isModified());
        }
}

// ----- stored work -------------------------------------------------------------------------------------

class SheetStoredWorkTest : public FormTest {
protected:
    // The file is saved under the fixture's temporary directory with the sheet's own extension,
    // and the path saveAs gives back is returned.
    QString save(PropertyDataSheet& s, const QString& name)
    {
        return saveAs(host, &s, dir.filePath(name), sheetFileKind(s.descriptor(), s.role()).type);
    }
    // The directory lives as long as the fixture, so each test's files are removed when it ends.
    QTemporaryDir dir;
};

// Every sheet in both roles is filled, saved, read back in a new sheet and compared.
TEST_F(SheetStoredWorkTest, EverySheetComesBackAsItWasSaved)
{
    for (const SheetType type : AllTypes)
        for (const SheetRole role : BothRoles) {
            auto first = openSheet(type, role);
            SCOPED_TRACE(first->objectName().toStdString());
            const SheetValues filled = filledValues(*first, QStringLiteral("1"));
            first->setValues(filled);
            // This fails when a value does not fit its control, as when a list cannot show the
            // text it was given.
            ASSERT_EQ(first->values(), filled) << "every value fits its control";
            const QString file = save(*first, first->objectName());
            ASSERT_TRUE(QFile::exists(file)) << file.toStdString();
            EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
            EXPECT_FALSE(first->isModified());
            QFile stored(file);
            ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
            // The file's first line holds a fixed word, the file kind and 1, separated by spaces.
            EXPECT_EQ(stored.readLine().trimmed(),
                      QByteArray("Quintor ") + sheetFileKind(first->descriptor(), role).type.toLatin1() + " 1");

            auto second = openSheet(type, role);
            host.nextOpenFileName(file);
            second->TbAbrir->click();
            EXPECT_EQ(second->values(), filled);
            // Sample sheets have ME2, the second date, which was filled with the date typed in
            // part; its blanks must come back as they were. The subject has no ME2 and falls back
            // to Ed1.
            EXPECT_EQ(maskedText(lineEdit(*second, "ME2") ? lineEdit(*second, "ME2") : lineEdit(*second, "Ed1")),
                      role == SheetRole::Sample ? QStringLiteral(" 1/  /2025") : filled.texts.value(0));
            EXPECT_FALSE(second->isModified());
            EXPECT_EQ(second->fileName(), file);
        }
}

TEST_F(SheetStoredWorkTest, AFileTheSheetCannotShowIsRefusedAndTheSheetStaysAsItWas)
{
    auto source = openSheet(SheetType::Galpao, SheetRole::Sample);
    source->setValues(filledValues(*source, QStringLiteral("2")));
    const QString good = save(*source, QStringLiteral("bom"));
    QFile f(good);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();

    auto subject = openSheet(SheetType::Galpao, SheetRole::Subject);
    subject->setValues(filledValues(*subject, QStringLiteral("3")));
    const QString otherRole = save(*subject, QStringLiteral("avaliando"));

    const StoredWork::FileKind kind = sheetFileKind(source->descriptor(), SheetRole::Sample);
    const StoredWork::Record record = sheetRecord(source->values());
    // The record holds the texts, then the two dates, then the boxes. With the warehouse's 67
    // texts, the dates sit at 67 and 68 and the first box at 69.
    const int firstDate = static_cast<int>(storedTextFields(source->descriptor(), SheetRole::Sample).size());
    const int firstBox = firstDate + 2;
    struct Bad {
        const char* what;
        QByteArray bytes; // empty: a record written unchecked
        StoredWork::Record record;
        QString file;
    };
    // Index 6 is the state list Cb1, index 15 is the note RE1 and index 0 is Ed1, whose limit is
    // five. The hexadecimal case replaces the fourth line's bytes with ZZ wherever those bytes
    // occur.
    const Bad bad[] = {
        {"truncated", bytes.left(bytes.size() / 2), {}, {}},
        {"not hexadecimal", QByteArray(bytes).replace(bytes.split('\n')[3], "ZZ"), {}, {}},
        {"the subject sheet's", {}, {}, otherRole},
        {"a date that is not one", {}, withField(record, firstDate, QStringLiteral("ab/cd/efgh")), {}},
        {"a box neither ticked nor not", {}, withField(record, firstBox, QStringLiteral("2")), {}},
        {"a state not in the list", {}, withField(record, 6, QStringLiteral("Guanabara")), {}},
        {"a third note line", {}, withField(record, 15, QStringLiteral("a\nb\nc")), {}},
        {"Nº past its limit", {}, withField(record, 0, QStringLiteral("123456")), {}},
    };

    auto sheet = openSheet(SheetType::Galpao, SheetRole::Sample);
    const SheetValues before = filledValues(*sheet, QStringLiteral("4"));
    sheet->setValues(before);
    int n = 0;
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.what);
        QString file = b.file;
        // A bad file without a ready path is written under a numbered name, ruim0.FGP and on,
        // either as raw bytes or as a record written without checks.
        if (file.isEmpty()) {
            file = dir.filePath(QStringLiteral("ruim%1.FGP").arg(n++));
            if (!b.bytes.isEmpty()) {
                QFile out(file);
                ASSERT_TRUE(out.open(QIODevice::WriteOnly));
                out.write(b.bytes);
            } else {
                writeUncheckedStoredWork(kind, file, b.record);
            }
        }
        host.errors.clear();
        // The sheet holds unsaved values from setValues, so opening a file first asks about them,
        // and the answer is no.
        host.answerNext(false); // unsaved changes: not saved
        host.nextOpenFileName(file);
        sheet->TbAbrir->click();
        // Exactly one error, and the sheet keeps both its values and its unsaved flag, as if the
        // file had never been opened.
        ASSERT_EQ(host.errors.size(), 1);
        EXPECT_TRUE(host.errors[0].startsWith(QStringLiteral("Arquivo inválido ou corrompido.")));
        EXPECT_EQ(sheet->values(), before);
        EXPECT_TRUE(sheet->isModified());
    }
}

TEST_F(SheetStoredWorkTest, ClosingWithUnsavedWorkAsksAndSimSaves)
{
    // A yes saves the file under the name given before the question. A no closes without saving.
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        const QString file = dir.filePath(yes ? QStringLiteral("sim") : QStringLiteral("nao"));
        TFormBGalpao sheet;
        // The handler is set before showModal, which runs it once the sheet is shown.
        host.onModal<TFormBGalpao>([&](TFormBGalpao& s) {
            type(&s, QStringLiteral("Ed2"), QStringLiteral("Rua das Acácias"));
            host.answerNext(yes);
            if (yes)
                host.nextSaveFileName(file);
            s.TbSair->click();
        });
        sheet.showModal();
        EXPECT_EQ(host.questions.last(), StoredWork::SaveQuestion);
        EXPECT_EQ(QFile::exists(file + QStringLiteral(".FGP")), yes);
        // After closing, the same object shows an empty Ed2.
        EXPECT_TRUE(lineEdit(sheet, "Ed2")->text().isEmpty()) << "closing empties the sheet";
    }
    // Closing right after opening, or after "Novo", asks nothing.
    const int asked = static_cast<int>(host.questions.size());
    TFormBGalpao sheet;
    host.onModal<TFormBGalpao>([&](TFormBGalpao& s) { s.TbSair->click(); });
    sheet.showModal();
    EXPECT_EQ(host.questions.size(), asked);
}

// ----- printing ---------------------------------------------------------------------------------------

using SheetPrintingTest = FormTest;

TEST_F(SheetPrintingTest, AFilledSheetPrintsToPdfAndPreviewsWithEveryGroupWhole)
{
    QTemporaryDir dir;
    auto sheet = openSheet(SheetType::Galpao, SheetRole::Sample);
    const SheetValues filled = filledValues(*sheet, QStringLiteral("5"));
    sheet->setValues(filled);

    const PrintedSheet printed = sheet->printed();
    // Five groups, numbered as on screen; the warehouse group is the fifth.
    ASSERT_EQ(printed.groups.size(), 5);
    EXPECT_EQ(printed.groups[4].caption, QStringLiteral("5) Características do Galpão:"));
    // Every group fits on a page, so none is split.
    const auto pages = sheetPages(printed);
    QList<int> groupsSeen;
    for (const auto& page : pages)
        for (const GroupPart& part : page) {
            groupsSeen << part.group;
            EXPECT_EQ(part.first, 0);
            EXPECT_EQ(part.count, printed.groups[part.group].items.size());
        }
    EXPECT_EQ(groupsSeen, (QList<int>{0, 1, 2, 3, 4}));
    // The printed rows are the sheet's, with what was typed.
    const PrintedItem& firstRow = printed.groups[0].items[0];
    // The first printed row has three fields. The second field is Ed2, the street, so its value is
    // texts[1].
    ASSERT_EQ(firstRow.fields.size(), 3);
    EXPECT_EQ(firstRow.fields[1].label, QStringLiteral("Logradouro (Rua, Av, Praça etc):"));
    EXPECT_EQ(firstRow.fields[1].value, filled.texts[1]);

    const QString pdf = dir.filePath(QStringLiteral("ficha.pdf"));
    // Inside the dialog the sheet is printed to the PDF first. The preview button is then pressed,
    // which the preview count below checks.
    host.onModal<SheetPrintDialog>([&](SheetPrintDialog& d) {
        printToPdf(host, d, pdf);
        click(&d, QStringLiteral("BtnVsL"));
    });
    sheet->TbImprimir->click();
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
    EXPECT_EQ(pdfPageCount(pdf), pages.size());
    ASSERT_EQ(host.previews.size(), 1);
    EXPECT_EQ(host.previews[0].sheets.size(), pages.size());
    // The pages are painted, not blank.
    for (const QImage& page : host.previews[0].sheets) {
        int ink = 0;
        for (int y = 0; y < page.height(); y += 2)
            for (int x = 0; x < page.width(); x += 2)
                ink += page.pixelColor(x, y).lightness() < 128;
        EXPECT_GT(ink, 2000);
    }
}

// The sheet is filled, so the printed captions sit beside real values.
TEST_F(SheetPrintingTest, EveryCaptionOfEverySheetIsPrintedWhole)
{
    for (SheetType type : AllTypes)
        for (SheetRole role : BothRoles) {
            auto sheet = openSheet(type, role);
            SCOPED_TRACE(sheet->objectName().toStdString());
            sheet->setValues(filledValues(*sheet, QStringLiteral("1")));
            // The captions on screen: the groups' and panels' titles, the fields' labels and
            // the boxes' captions.
            QStringList captions;
            // The titles come from every group box on the sheet. The labels and box captions come
            // only from the sheet's Groups.
            for (const QGroupBox* g : sheet->findChildren<QGroupBox*>())
                captions << g->title();
            for (const QGroupBox* g : sheet->Groups) {
                for (const QLabel* l : g->findChildren<QLabel*>())
                    captions << l->text();
                for (const QCheckBox* b : g->findChildren<QCheckBox*>())
                    captions << b->text();
            }
            // Empty captions are dropped, because QString::contains finds an empty string in any
            // text and the check would prove nothing.
            captions.removeAll(QString());
            const PrintedDocument printed = readPrinted(sheetReport(sheet->printed()));
            // A label that wraps is printed as its lines, one after the other.
            const QString text = printed.text().simplified();
            // U+2026 is the ellipsis that an elided text ends with.
            EXPECT_FALSE(text.contains(QChar(0x2026))) << "an elided caption";
            for (const QString& caption : captions)
                EXPECT_TRUE(text.contains(caption.simplified())) << caption.toStdString();
            // smallWords is called without a size, so its default bound decides which words are
            // too small.
            const QStringList small = smallWords(printed);
            EXPECT_TRUE(small.isEmpty()) << small.join(u'\n').toStdString();
        }
}

TEST_F(SheetPrintingTest, TheFilledShopSamplePrintsEveryPartOfItsGroups)
{
    QTemporaryDir dir;
    auto sheet = openSheet(SheetType::Loja, SheetRole::Sample);
    const SheetValues filled = filledValues(*sheet, QStringLiteral("6"));
    sheet->setValues(filled);

    const PrintedSheet printed = sheet->printed();
    ASSERT_EQ(printed.groups.size(), 6);
    // Every value typed is printed, once.
    QStringList values;
    int ticked = 0, boxes = 0;
    for (const PrintedGroup& g : printed.groups)
        for (const PrintedItem& item : g.items) {
            for (const PrintedField& f : item.fields)
                if (!f.value.isEmpty() && !f.value.contains(u'/'))
                    values << f.value;
            for (const PrintedBox& b : item.boxes) {
                ++boxes;
                ticked += b.ticked;
            }
        }
    QStringList texts = filled.texts;
    texts.sort();
    values.sort();
    EXPECT_EQ(values, texts);
    EXPECT_EQ(boxes, 44);
    // With 44 boxes and every third one ticked, 15 are ticked.
    EXPECT_EQ(ticked, static_cast<int>(filled.boxes.count(true)));

    // Each group is printed whole: split only when it is taller than a page, in order, nothing left out.
    const auto pages = sheetPages(printed);
    // next[g] is the index of the first item of group g not yet printed. Each part must start
    // there, and at the end the count must equal the group's size.
    QList<int> next(printed.groups.size(), 0);
    for (const auto& page : pages)
        for (const GroupPart& part : page) {
            EXPECT_EQ(part.first, next[part.group]);
            // A part of the shop goes on over the next page only from its blue heading.
            if (part.first > 0 && part.group == 5)
                EXPECT_EQ(printed.groups[5].items[part.first].kind, PrintedItem::Kind::Subheading);
            next[part.group] += part.count;
        }
    for (int g = 0; g < printed.groups.size(); ++g)
        EXPECT_EQ(next[g], printed.groups[g].items.size()) << g;

    const QString pdf = dir.filePath(QStringLiteral("loja.pdf"));
    host.onModal<SheetPrintDialog>([&](SheetPrintDialog& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("FormImpBLoja"));
        printToPdf(host, d, pdf);
    });
    sheet->TbImprimir->click();
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
    EXPECT_EQ(pdfPageCount(pdf), pages.size());
}

// ----- the walk from the support menu ----------------------------------------------------------------

class SheetWalkTest : public WithStartupForms {};

TEST_F(SheetWalkTest, FromTheSupportMenuASheetIsFilledSavedAndClosedAndASecondOneStaysApart)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("galpao-amostra"));
    host.onModal<TFormPrincipalSP>([&](TFormPrincipalSP& menu) {
        // The menu has nine sheet buttons.
        EXPECT_EQ(menu.sheetButtons.size(), 9u);
        // The handlers are nested: the sheet's handler is registered inside the menu's, before the
        // button that opens the sheet is clicked.
        host.onModal<TFormBGalpao>([&](TFormBGalpao& s) {
            type(&s, QStringLiteral("Ed1"), QStringLiteral("A-12"));
            type(&s, QStringLiteral("Ed2"), QStringLiteral("Av. Brasil"));
            // The support menu lies beneath: "Módulo Suporte" does nothing.
            s.MduloSuporte1->trigger();
            EXPECT_TRUE(host.errors.isEmpty());
            host.nextSaveFileName(file);
            s.TbSalvar->click();
            s.TbSair->click();
        });
        click(&menu, QStringLiteral("BtnGalpao"));
    });
    FormPrincipalSP->showModal();
    // The modal forms are recorded in the order they opened: the menu, then the warehouse sheet.
    EXPECT_EQ(host.modalForms, (QStringList{QStringLiteral("FormPrincipalSP"), QStringLiteral("FormBGalpao")}));
    EXPECT_TRUE(host.questions.isEmpty()) << "saved before closing";
    EXPECT_TRUE(QFile::exists(file + QStringLiteral(".FGP")));

    // A sheet opened over another of its type: each its own, each freed by its opener.
    TFormBGalpao first;
    // The outer sheet reaches the menu through its support action. The inner sheet opened from the
    // menu must be another object, with its own empty Ed1.
    host.onModal<TFormBGalpao>([&](TFormBGalpao& outer) {
        type(&outer, QStringLiteral("Ed1"), QStringLiteral("A"));
        host.onModal<TFormPrincipalSP>([&](TFormPrincipalSP& menu) {
            host.onModal<TFormBGalpao>([&](TFormBGalpao& inner) {
                EXPECT_NE(&inner, &outer);
                EXPECT_TRUE(lineEdit(inner, "Ed1")->text().isEmpty());
                type(&inner, QStringLiteral("Ed1"), QStringLiteral("B"));
                // This answers no to the inner sheet's question about the "B" it was given.
                host.answerNext(false);
            });
            click(&menu, QStringLiteral("BtnGalpao"));
        });
        outer.MduloSuporte1->trigger();
        // When the menu returns, the outer sheet still holds its own text and the focus is back on
        // Ed1.
        EXPECT_EQ(lineEdit(outer, "Ed1")->text(), QStringLiteral("A"));
        EXPECT_EQ(focusName(&outer), QStringLiteral("Ed1"));
        const int before = outer.scrollPosition();
        // One wheel notch downward, a delta of -120, sent to a field scrolls the sheet by 30.
        QWheelEvent wheel(QPointF(100, 100), outer.mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(lineEdit(outer, "Ed2"), &wheel);
        EXPECT_EQ(outer.scrollPosition(), before + 30);
        // This answers no to the outer sheet's question about its unsaved "A".
        host.answerNext(false);
    });
    first.showModal();
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
}

} // namespace
