// The entry screen: the program's first window and its main form. "Avançar" runs the loading
// display and opens the main window.
#pragma once
#include "platform/Form.h"

class QFrame;
class QProgressBar;
class QPushButton;
class QTimer;
namespace platform {
class Gauge;
class Label;
}

class TFormEntrada : public platform::Form {
    Q_OBJECT
public:
    TFormEntrada();

    // Steps of the loading sequence: 0 to LastStep, one per turn of the message loop.
    static constexpr int LastStep = 15000;

    QFrame* Panel2;
    platform::Label* Label2;
    platform::Label* Label3;
    platform::Gauge* Gauge1;
    QProgressBar* ProgressBar1;
    platform::Label* Label1;
    QPushButton* Button1;

    void Button1Click();
    bool isLoading() const { return nextStep_ >= 0; }

    void FormClose() override;

private:
    void LoadingStep();

    QTimer* stepTimer_;
    int nextStep_ = -1;
};

extern TFormEntrada* FormEntrada;
