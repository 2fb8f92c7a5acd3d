// The support menu: the twenty support tools and the photo annex in a grid of five rows and four
// columns in alphabetical order, and above them the nine sample data sheets. Besides the main window's two "Módulo Suporte" buttons, the
// "Módulo Suporte" menu item of any form shows it through SupportMenuActions, to which the
// start-up hands it: the one start-up instance, never a copy. It keeps the focus between showings.
#pragma once
#include "app/ModuleMenu.h"

#include <QPointer>

class TFormPrincipalSP : public ModuleMenuFrame {
    Q_OBJECT
public:
    TFormPrincipalSP();

    QFrame* Panel1;
    platform::Label* Label2; // "Módulo Suporte"
    platform::Label* Label3; // "Quintor 6.0"
    platform::Label* Label4; // "Avaliação de Imóveis"
    QFrame* Panel3;          // the tool panel
    std::vector<QPushButton*> toolButtons; // row by row
    QPushButton* BtnAnexoFoto;
    QPushButton* BBtnSair;
    QFrame* PanelFichas;                    // the sample data sheets
    std::vector<QPushButton*> sheetButtons; // line by line

    // What the tool button named button opens.
    void ToolClick(const QString& button);
    // First showing: the focus on the photo annex; later: where it was when the menu closed.
    void FormShow() override;
    void FormClose() override;

private:
    FormOpeners openers_;
    QPointer<QWidget> lastFocus_;
};

extern TFormPrincipalSP* FormPrincipalSP;
