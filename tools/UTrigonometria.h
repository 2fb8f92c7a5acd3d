// TFormTrigonometria: the "Trigonometria" support tool. Group a) gives a function of an angle in
// degrees (Seno ... Cossecante), group b) an inverse function of a value, as an angle in degrees.
// Each group is a ResultGroup of its input and radio buttons; the arithmetic is
// calc/Trigonometry.h.
#pragma once
#include "tools/SupportTool.h"

#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ResultGroup;

class TFormTrigonometria : public SupportTool {
    Q_OBJECT
public:
    TFormTrigonometria();

    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    std::array<QRadioButton*, 6> functionRadios{}; // RB1 to RB6
    std::array<QRadioButton*, 6> inverseRadios{};  // RB7 to RB12
    QLineEdit* Ed1 = nullptr;
    QLineEdit* Ed2 = nullptr;
    QLineEdit* Ed3 = nullptr;
    QLineEdit* Ed4 = nullptr;
    QPushButton* CalcularTrigonA = nullptr;
    QPushButton* LimparTrignA = nullptr;
    QPushButton* CalcularTrignB = nullptr;
    QPushButton* LimparTrignB = nullptr;

    void CalcularTrigonAClick();
    void CalcularTrignBClick();
    void LimparTrignAClick();
    void LimparTrignBClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    struct Group {
        QGroupBox* box;
        std::array<QRadioButton*, 6> radios;
        QLineEdit* input;
        QLineEdit* result;
        QPushButton* calculate;
        QPushButton* clear;
        ResultGroup* results;
    };
    struct GroupLayout;
    Group buildGroup(const GroupLayout& layout, QRect rect);
    static int selected(const std::array<QRadioButton*, 6>& radios);

    ResultGroup* functionGroup_ = nullptr;
    ResultGroup* inverseGroup_ = nullptr;
};

extern TFormTrigonometria* FormTrigonometria;
