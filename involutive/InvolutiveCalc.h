// The arithmetic of the involutive method, simplified and complete: the checks of the input
// form's texts, and the value of the raw tract with the shares of the sales value that land,
// expenses and profit take. No widgets: texts and numbers in, numbers out.
#pragma once
#include "common/ReportSheets.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace Involutive {

// ===== CHECKS =========================================================================

// A value rule of a numeric input, with the message it gives when the value breaks it.
struct ValueRule {
    enum class Kind {
        Positive,    // fails for v <= 0
        NonNegative, // fails for v < 0
        NonZero,     // fails for v == 0
        Below,       // fails for v >= the value of input `other`
    };
    Kind kind;
    QString message;
    int other = -1; // Below: index of the input compared with
};

// A numeric input as the checks see it: its control, the message when it is empty, and its
// value rules in the order they are tried.
struct InputCheck {
    QString control;                // "Ed10"
    QString emptyMessage;
    std::vector<ValueRule> rules;
};

// Everything the checks of one method need: the three choices that must be made, the numeric
// inputs in screen order, and the order in which their texts are converted.
struct CheckTable {
    QString gradeControl;           // "CBox3"
    QString typeControl;            // "CBox2"
    QString stateControl;           // "CBox1"
    QString choiceMessage;          // an empty grade, type or state
    QString gradeMessage;           // a grade other than 0 to 3
    std::vector<InputCheck> inputs; // screen order
    std::vector<int> conversionOrder; // indices into inputs; empty: screen order
};

// The texts the checks read.
struct CheckTexts {
    QString grade;
    QString reportType;
    QString state;
    QStringList inputs; // screen order, one per CheckTable::inputs
};

// The first failure of the checks: a field check names its control (the focus goes there);
// a text that is no number names none (the conversion error leaves the focus alone).
struct CheckFailure {
    QString control; // empty for a conversion error
    QString message;
    bool isConversion() const { return control.isEmpty(); }
};

struct CheckedInputs {
    int grade = 0;
    std::vector<double> values; // screen order
};

// The checks in order: grade (empty, then no integer, then out of 0 to 3), report type,
// state, every empty input, every conversion (in the table's conversion order), every value
// rule (screen order). The first that fails ends them.
struct CheckOutcome {
    std::optional<CheckFailure> failure;
    CheckedInputs inputs; // meaningful only without failure
};
CheckOutcome CheckInputs(const CheckTable& table, const CheckTexts& texts);

// ===== SIMPLIFIED METHOD ================================================================

struct SimplifiedInputs {
    double Ag = 0, Fu = 0, Lu = 0, Dc = 0;
    // The fourteen urbanisation rates, R$ per m2 of useful area.
    double Pr = 0, Ad = 0, Sg = 0, TLe = 0, Tm = 0, Tp = 0, Rp = 0, Re = 0, Pl = 0, Gs = 0, Af = 0, IL = 0, Oc = 0,
           Di = 0;
    double Dv = 0, L = 0;
    // From the values in the form's screen order, which is the order of the members above.
    static SimplifiedInputs fromScreen(const std::vector<double>& values);
};

// The shares of the sales value, in the legend's and the pie's order.
enum SimplifiedShare { LandShare, PurchaseShare, UrbanisationShare, SalesShare, ProfitShare, SimplifiedShareCount };

struct SimplifiedInvolutiveResult {
    SimplifiedInputs inputs;
    double usefulArea = 0;
    double salesValue = 0;
    double urbanisationRate = 0; // the sum of the fourteen rates
    double urbanisationCost = 0;
    double salesExpenses = 0;
    double profit = 0;
    double landValue = 0;
    double landUnitValue = 0;
    double purchaseExpenses = 0;
    double totalExpenses = 0;
    std::array<double, SimplifiedShareCount> shares{};
    double expenseShareSum = 0; // the last four shares
};

// The values of the simplified method. Fu must be above zero (the checks see to it): the
// shares divide by the sales value.
SimplifiedInvolutiveResult ComputeSimplified(const SimplifiedInputs& in);

// ===== COMPLETE METHOD ==================================================================

struct CompleteInputs {
    double Ra = 0, Rb = 0, Ia = 0, M = 0, V = 0; // rates, %
    double Ta = 0, Na = 0;                       // terms, months
    double Ag = 0, Fu = 0, Lu = 0, Dc = 0;
    double Pr = 0, Ad = 0, Sg = 0, TLe = 0, Tm = 0, Tp = 0, Rp = 0, Re = 0, Pl = 0, Gs = 0, Af = 0, IL = 0, Oc = 0,
           Di = 0;
    double Dv = 0, L = 0;
    // From the values in the form's screen order, which is the order of the members above.
    static CompleteInputs fromScreen(const std::vector<double>& values);
};

// CostShares: the seven shares of the realisable value, in this order.
enum CompleteShare {
    CostLand, CostPurchase, CostUrbanisation, CostSales, CostTaxUrbanisation, CostTaxSales, CostProfit,
    CompleteShareCount
};
using CostShares = std::array<double, CompleteShareCount>;

struct CompleteInvolutiveResult {
    CompleteInputs inputs;
    // The intermediate quantities, in the order they are computed.
    double T2 = 0, Au = 0, C = 0, Urb = 0, VGV = 0, SaT2 = 0, UrbF = 0, SaNa = 0, G = 0, E = 0;
    double K1 = 0, K2 = 0, t = 0, K3 = 0, TaxSales = 0, Sb = 0, P = 0, Y = 0;
    double Vg = 0, Vu = 0;
    double LandCost = 0, PurchaseExp = 0, TaxUrb = 0;
    CostShares shares{};
};

// The values of the complete method. Empty when a power overflows (a term or a rate too large
// for the calculation): nothing of it may reach a page. Fu must be above zero (the checks see
// to it): the shares divide by the realisable value.
std::optional<CompleteInvolutiveResult> ComputeComplete(const CompleteInputs& in);

// ===== WHAT A CALCULATION KEEPS FOR THE PAGE AND THE PRINTED REPORT =======================

// The identification as the input form held it, the grade, the numeric inputs as printed, each
// by the kind of number it holds (screen order), and the general notes.
struct InvolutiveReportData {
    ReportHeader texts;
    int grade = 0;
    QStringList inputs;
    QString notes;
};

} // namespace Involutive
