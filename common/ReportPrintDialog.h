// The print dialog of a multi-page method report: printer, the whole report or one page (the
// last page box also takes the sheets after its own), copies, and the signature data printed
// on the report's last sheet. Its members differ only in the data of ReportPrintMember; each is
// a thin class of its own unit beside its family (comparison/UImpressaoComparativo.h holds
// TFormImpComparativo, and so on).
//
// The opener hands the report's pages in (see common/Printing.h) and shows the dialog:
//
//     std::unique_ptr<TFormImpComparativo> dialog(new TFormImpComparativo(report));
//     dialog->showModal();
#pragma once
#include "common/PrintDialogSupport.h"
#include "common/Printing.h"
#include "platform/Form.h"

#include <QList>
#include <QPoint>
#include <QString>

class QAction;
class QCheckBox;
class QFrame;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSpinBox;
namespace platform {
class Label;
}

// A page box: "Página 0n" with its name and place on the page panel.
struct ReportPageBox {
    QString name;   // "CheckBox2"
    int page;       // n of "Página 0n"
    QPoint pos;
};

// The members of the family, in the order of their rows in reportPrintMember(); Count is their
// number.
enum class ReportPrintKind {
    Comparativo, ComparativoR, Comparativopt, ComparativoRpt, ICusto, Benf, Ivs, Ivc, BenfR,
    Count
};

// What tells one member of the family from another. A row leaves out what most members share:
// the field's value here.
struct ReportPrintMember {
    ReportPrintKind kind;
    QString formName;              // "FormImpComparativo"
    QString caption = QStringLiteral("Quintor 6.0 - Avaliação de Imóveis");
    platform::BorderIcons borderIcons = platform::BorderIcons::SystemMenu;
    int allTop = 8;                // top of "Tudo" on the page panel
    QList<ReportPageBox> pageBoxes;
    // The panel holding the copies: "Panel3" or "Panel5".
    QString copiesPanelName = QStringLiteral("Panel5");
    QString nameHint = QStringLiteral("Digite o nome"); // hint of the name edit
    // The tab order from the date on, by control name ("PageBoxes": "Tudo" and the page boxes;
    // "SpinEdit1": the copies); empty: the order of creation.
    QStringList tabOrder{};
    // "Voltar" only resets the dialog (the window's close box closes it).
    bool backResetsOnly = false;
};

const ReportPrintMember& reportPrintMember(ReportPrintKind kind);

class ReportPrintDialog : public PrintDialogFrame {
    Q_OBJECT
public:
    ReportPrintDialog(const ReportPrintMember& member, printing::Report report);

    QFrame* Panel4;
    platform::Label* Label4;
    platform::Label* Label5;
    platform::Label* Label6;
    platform::Label* Label7;
    platform::Label* Label8;
    QLineEdit* Mk1;
    QLineEdit* Ed1;
    QLineEdit* Ed2;
    platform::Label* Label2;
    platform::Label* Label3;
    QFrame* Panel2;
    QCheckBox* CheckBox1;
    // The page boxes; those a member does not have stay null.
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox3B = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QCheckBox* CheckBox7 = nullptr;
    QCheckBox* CheckBox8 = nullptr;
    QFrame* CopiesPanel; // "Panel3" or "Panel5"
    QSpinBox* SpinEdit1;
    QListWidget* ListBox1;
    QPushButton* BtnOK;
    QPushButton* BtnVsL;
    QPushButton* BtnSair;
    QProgressBar* ProgressBar1;

    // The page boxes in the order of their pages.
    const QList<QCheckBox*>& pageBoxes() const { return pageBoxes_; }
    // The signature data as typed.
    printing::Signature signature() const;

    void FormShow() override;
    void FormClose() override;
    void CheckBox1Click();
    void CheckBox2Click() { PageBoxClick(CheckBox2); }
    void CheckBox3Click() { PageBoxClick(CheckBox3); }
    void CheckBox3BClick() { PageBoxClick(CheckBox3B); }
    void CheckBox4Click() { PageBoxClick(CheckBox4); }
    void CheckBox5Click() { PageBoxClick(CheckBox5); }
    void CheckBox6Click() { PageBoxClick(CheckBox6); }
    void CheckBox7Click() { PageBoxClick(CheckBox7); }
    void CheckBox8Click() { PageBoxClick(CheckBox8); }
    void BtnOKClick();
    void BtnVsLClick();
    void BtnSairClick();

private:
    void PageBoxClick(QCheckBox* box);
    void Reset();
    printing::PrintChoice choice(const QList<int>& pages) const;
    // The sheets the box of page prints (0-based): its own, and the last box every sheet after it.
    QList<int> sheetsOf(int page) const;

    SignaturePanel signature_;
    QList<QCheckBox*> pageBoxes_;
    QList<int> pageOfBox_;
    // The page of the box ticked last: what "Visualizar" shows.
    int lastChosenPage_ = -1;
    bool backResetsOnly_;
};
