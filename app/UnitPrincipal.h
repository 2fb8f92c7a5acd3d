// The main window: the urban or rural choice, the two bars of module buttons, the backdrop
// with the title ticker, the caption clock and the program's exit.
#pragma once
#include "platform/Form.h"

class QAction;
class QFrame;
class QPushButton;
class QRadioButton;
class QTimer;
namespace platform {
class CaptionClock;
class Label;
}

// The backdrop: a picture of a city skyline in a frame, which opens out from its centre.
class Backdrop : public QWidget {
    Q_OBJECT
public:
    explicit Backdrop(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

class TFormPrincipal : public platform::Form {
    Q_OBJECT
public:
    TFormPrincipal();

    QFrame* Panel4;
    QRadioButton* RD1;
    QRadioButton* RD2;
    QFrame* Panel2;
    QPushButton* BBtnComparativo;
    QPushButton* BBtnBenfeitorias;
    QPushButton* BBtnInvolutivo;
    QPushButton* BbtnRenda;
    QPushButton* BBtnSuporte;
    QPushButton* BBtnSair;
    QFrame* Panel3;
    QPushButton* BbtnCpRural;
    QPushButton* BbtnBenfRural;
    QPushButton* BBtnInvolutivoRural;
    QPushButton* BbtnSupRural;
    QPushButton* BbtnSairRural;
    QFrame* Panel1;
    Backdrop* Chart1;
    platform::Label* Label1;
    QAction* MenuSair;
    QAction* MenuVersao;
    QAction* ParmetrosdeUtilizao1;
    QTimer* Timer1;
    QTimer* Timer2;
    platform::CaptionClock* Clock;

    void FormActivate() override;
    void FormClose() override;
    void Timer2Timer();
    void RD1Click();
    void RD2Click();
    void BBtnSairClick();
    // The module buttons: each shows its module menu modally.
    void BBtnComparativoClick();
    void BBtnBenfeitoriasClick();
    void BBtnInvolutivoClick();
    void BbtnRendaClick();
    void BBtnSuporteClick();
    void BbtnCpRuralClick();
    void BbtnBenfRuralClick();
    void BBtnInvolutivoRuralClick();
    // "Versão" and "Parâmetros de Utilização".
    void MenuVersaoClick();
    void ParmetrosdeUtilizao1Click();

    // The text the ticker types, one more character each tick.
    QString tickerText() const { return tickerText_; }

private:
    QString tickerText_;
    int tickerCount_ = 0;
    bool firstActivation_ = true;
};

extern TFormPrincipal* FormPrincipal;
