// One tab of the unit converter, built from its quantity's row (calc/UnitConversion.h): the
// "De:" units in a blue group at the left with the value typed under them and "Calcular" below,
// the "Para:" units in a maroon group at the right with the result under them and "Limpar" below.
// Tab order: the value, "Calcular", "Limpar", the "De:" units, the "Para:" units.
//
// Typing in the value or checking another unit empties the result. "Limpar", which also runs
// when the page is left, empties the result, the value too unless the quantity keeps it, and
// checks unit 1 on both sides.
#pragma once
#include "calc/UnitConversion.h"

#include <QObject>

#include <vector>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class ResultGroup;

namespace platform {
class PageControl;
}

class ConversionPage : public QObject {
    Q_OBJECT
public:
    ConversionPage(platform::PageControl* pages, const UnitConversion::Quantity& quantity);

    const UnitConversion::Quantity& quantity() const { return quantity_; }
    QWidget* page() const { return page_; }
    QLineEdit* input() const { return input_; }
    QLineEdit* result() const { return result_; }

    // "Calcular" and "Limpar".
    void Calcular();
    void Limpar();

private:
    static int checked(const std::vector<QRadioButton*>& units);

    const UnitConversion::Quantity& quantity_;
    QWidget* page_ = nullptr;
    QLineEdit* input_ = nullptr;
    QLineEdit* result_ = nullptr;
    std::vector<QRadioButton*> from_;
    std::vector<QRadioButton*> to_;
    ResultGroup* group_ = nullptr;
};
