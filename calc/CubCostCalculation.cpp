/*
 * Runs the CUB cost calculation for a cost form as one fixed sequence of steps over a Run object.
 * Steps run in this order: identification and rates, the chosen depreciation method, the
 * predominant area, the other areas, the non-CUB costs, and the result. Each step reads its fields
 * and fills part of ResultadoBenf. The first failed check throws Stop with the control and
 * message. The entry point catches it and returns that check instead of the result, so later steps
 * never run.
 */
#include "calc/CubCostCalculation.h"

#include "calc/Depreciation.h"
#include "calc/Errors.h"
#include "calc/Numbers.h"

namespace CubCost {

namespace {

const QString Required = QStringLiteral("Campo de preenchimento obrigatório\r");
const QString ChooseOne = QStringLiteral("Campo de preenchimento obrigatório\rSelecione uma das opções");

// Thrown inside the run; the run returns its check.
struct Stop {
    CostCheck check;
};

[[noreturn]] void fail(const Field& f, const QString& message)
{
    throw Stop{{f.control, message}};
}

[[noreturn]] void fail(const QString& control, const QString& message)
{
    throw Stop{{control, message}};
}

void requireText(const Field& f, const QString& message)
{
    if (f.text.isEmpty())
        fail(f, message);
}

// A conversion error yields an empty control, so the focus stays where it is and only the
// conversion's own text is shown.
double read(const Field& f)
{
    try {
        return Calc::StrToFloat(f.text);
    } catch (const Calc::ConversionError& e) {
        fail(QString(), e.text());
    }
}

// Holds the inputs and the variant by reference, so the snapshot must outlive the run. The rates
// pA, pF, pP and pL and the area ap are kept as read here and used again in result().
struct Run {
    const CostInputs& in;
    const CostCalculationVariant& variant;
    ResultadoBenf r;
    double landInput = 0, ap = 0, pL = 0, pA = 0, pF = 0, pP = 0;

    // Every emptiness check runs before any text is read as a number, so an empty field is
    // reported before a malformed one.
    void identificationAndBase()
    {
        requireText(in.grade, ChooseOne);                                           // 1
        int grade = 0;
        try {
            grade = Calc::StrToInt(in.grade.text);
        } catch (const Calc::ConversionError& e) {
            fail(QString(), e.text());
        }
        // The grade is an index of three options; 0, 1 and 2 pass and anything else is refused.
        if (grade < 0 || grade > 2)                                                 // 2
            fail(in.grade, QStringLiteral("Valor inválido\rSelecione uma das opções!!!"));
        requireText(in.reportType, ChooseOne);                                      // 3
        requireText(in.federalState, ChooseOne);                                           // 4
        if (variant.landChecked)                                                    // 5
            requireText(in.land, Required + QStringLiteral("Valor do terreno >= 0"));
        requireText(in.landFinancing, Required + QStringLiteral("Custo financeiro do terreno >= 0")); // 6
        requireText(in.period, Required + QStringLiteral("Prazo estimado para conclusão da obra > 0"));
        requireText(in.administration, Required + QStringLiteral("Taxa de administração > = 0"));
        requireText(in.financing, Required + QStringLiteral("Percentual relativo aos custos financeiros > = 0"));
        requireText(in.profit, Required + QStringLiteral("Lucro ou remuneração da construtora > = 0"));
        requireText(in.cubSource, Required + QStringLiteral("Preencha a Fonte CUB"));
        requireText(in.cubDate, Required + QStringLiteral("Preencha a data de referência do CUB"));
        requireText(in.finish, ChooseOne);
        requireText(in.area, Required + QStringLiteral("Área construída predominante > 0"));
        requireText(in.cub, Required + QStringLiteral("CUB da área predominante > 0"));  // 15

        // The land is read even when the variant does not check it.
        landInput = read(in.land);                                                  // 16
        pL = read(in.landFinancing);
        const double period = read(in.period);
        pP = read(in.profit);
        pF = read(in.financing);
        pA = read(in.administration);
        ap = read(in.area);
        r.PredominantCub = read(in.cub);

        if (variant.landChecked && landInput < 0)                                   // 17
            fail(in.land, QStringLiteral("O valor do terreno terreno é inválido !!!\rValor do terreno >= 0"));
        if (pL < 0)
            fail(in.landFinancing,
                 QStringLiteral("O Custo financeiro do terreno é inválido\rCusto financeiro do terreno >= 0"));
        if (period <= 0)
            fail(in.period, QStringLiteral("O prazo estimado para conclusão da obra é inválido\r"
                                           "Prazo estimado para conclusão da obra > 0"));
        if (pA < 0)
            fail(in.administration, QStringLiteral("A taxa de administração é inválida\rTaxa de administração > = 0"));
        if (pF < 0)
            fail(in.financing, QStringLiteral("O percentual do custo financeiro é inválido\r"
                                              "Percentual relativo aos custos financeiros > = 0"));
        if (pP < 0)                                                                 // 22
            fail(in.profit, QStringLiteral("O lucro ou remuneração da construtora é inválido\r"
                                           "Lucro ou remuneração da construtora > = 0"));
    }

    // The checks run in a set order: ia < 0, then n < ia, then n <= 0. So with ia = 5 and n = 3
    // the message is about n being below the age.
    void straightLine()
    {
        requireText(in.apparentAge, Required + QStringLiteral("Idade aparente > = 0"));              // 23
        requireText(in.usefulLife, Required + QStringLiteral("Vida útil total > = Idade aparente")); // 24
        requireText(in.residual, Required + QStringLiteral("0 <= Residual <= 100"));                // 25
        const double ia = read(in.apparentAge);                                                      // 26
        const double n = read(in.usefulLife);
        const double residual = read(in.residual);
        if (ia < 0)                                                                                   // 27
            fail(in.apparentAge, QStringLiteral("A Idade aparente do imóvel é inválida\rIdade aparente > = 0"));
        if (n < ia)                                                                                   // 28
            fail(in.usefulLife,
                 QStringLiteral("A Previsão de vida útil total é inválida\rVida útil total >Idade aparente"));
        // A useful life of 0 passes when the age is 0 as well; the line has no slope then.
        if (n <= 0)
            fail(in.usefulLife, QStringLiteral("A Previsão de vida útil total é inválida\rVida útil total > 0"));
        if (residual < 0 || residual > 100)                                                           // 29
            fail(in.residual, QStringLiteral("O valor residual é inválido\r0 <= Residual <= 100"));
        r.DepreciationFd = Depreciation::Factor::straightLine(ia, n, residual);                                      // 30
    }

    // The real age and life come from their own fields, not from the straight line's apparent age
    // and useful life.
    void rossHeidecke()
    {
        const QString attention = QStringLiteral("Atenção !!!\r");
        requireText(in.realAge, attention + QStringLiteral("Campo de Preenchimento Obrigatório!!!!")); // 31
        requireText(in.realLife, attention + QStringLiteral("Campo de Preenchimento Obrigatório!!!!"));
        const double age = read(in.realAge);                                                           // 33
        const double life = read(in.realLife);
        if (age < 0)
            fail(in.realAge, attention + QStringLiteral("Ia >= 0"));
        if (life <= 0)
            fail(in.realLife, attention + QStringLiteral("Na > 0"));
        // Unlike Depreciation::RossHeideckeCalculation, a life equal to the age passes here and
        // gives Fd = 0.
        if (life < age)
            fail(in.realLife, attention + QStringLiteral("Na > Ia"));
        // No repair state chosen (-1) or an index past the table sends the focus to the first
        // state's control.
        if (in.repairState < 0 || in.repairState >= int(Depreciation::RossHeideckeStateTable.size()))                          // 37
            fail(in.firstStateControl, ChooseOne);
        r.DepreciationFd = Depreciation::Factor::rossHeidecke(age, life, in.repairState);         // 38
    }

    // Runs after the depreciation step, so an invalid age is reported before an invalid
    // predominant area or CUB.
    void predominantArea()
    {
        if (ap <= 0)                                                                     // 39
            fail(in.area, QStringLiteral("O valor da área predominante é inválido\rÁrea predominante > 0"));
        if (r.PredominantCub <= 0)                                                                     // 40
            fail(in.cub, QStringLiteral("O valor do CUB da área predominante é inválido\rCUB predominante > 0"));
    }

    // All rows are checked for emptiness first, then all areas are read, then all CUBs. The
    // equivalent area is summed before the sign checks, using the predominant CUB already known to
    // be above zero. Example: ap = 100 and one row of 50 m2 at CUB 800 against a predominant CUB
    // of 1000 gives an equivalent area of 140 and a total of 150.
    void otherAreas()
    {
        const int m = in.areaCount;
        for (int i = 0; i < m; ++i) {                                                                  // 41
            const OtherAreaRow& row = in.areas[i];
            requireText(row.identification, Required + QStringLiteral("Preencha a identificação"));
            requireText(row.finish, ChooseOne);
            requireText(row.area, Required + QStringLiteral("Área > 0"));
            requireText(row.cub, Required + QStringLiteral("CUB > 0"));
        }
        std::array<double, 9> areas{}, cubs{};
        for (int i = 0; i < m; ++i)                                                                    // 42
            areas[i] = read(in.areas[i].area);
        for (int i = 0; i < m; ++i)
            cubs[i] = read(in.areas[i].cub);
        double equivalent = ap, total = ap;                                                      // 43
        for (int i = 0; i < m; ++i) {
            equivalent += areas[i] * (cubs[i] / r.PredominantCub);
            total += areas[i];
        }
        for (int i = 0; i < m; ++i) {                                                                  // 44
            if (areas[i] <= 0)
                fail(in.areas[i].area, QStringLiteral("Valor inválido\rÁrea > 0"));
            if (cubs[i] <= 0)
                fail(in.areas[i].cub, QStringLiteral("Valor inválido\rCUB > 0"));
        }
        r.EquivalentBuiltArea = equivalent;
        r.TotalBuiltArea = total;
    }

    // The empty-item message comes from the variant, so each method can word it.
    void nonCubCosts()
    {
        const int q = in.costCount;
        for (int j = 0; j < q; ++j) {                                                                  // 45
            requireText(in.costs[j].item, variant.emptyItemMessage);
            requireText(in.costs[j].value, Required + QStringLiteral("Valor total >= 0"));
        }
        std::array<double, 18> values{};
        double sum = 0;
        for (int j = 0; j < q; ++j) {                                                                  // 46
            values[j] = read(in.costs[j].value);
            sum += values[j];
        }
        // The sum is formed before the sign check, but a negative value still stops the run before
        // the sum is stored.
        for (int j = 0; j < q; ++j)                                                                    // 47
            if (values[j] < 0)
                fail(in.costs[j].value, QStringLiteral("Valor inválido\rValor total >= 0"));
        r.NonCubCosts = sum;
    }

    // The mark-ups compound. c1 adds administration to c0, and c2 adds financing to c1. Each
    // amount is its rate times the stage before it, scaled by Fd. Example: c0 = 1000, pA = 10, pF
    // = 5, pP = 20 and Fd = 0.8 give c1 = 1100, c2 = 1155 and BuildingCost = 1108.8. The amounts
    // are 80, 44 and 184.8, which add to BuildingCost together with c0 x Fd = 800.
    void result()
    {
        const double fd = r.DepreciationFd;
        const double c0 = r.PredominantCub * r.EquivalentBuiltArea + r.NonCubCosts;                    // 49
        const double c1 = (pA / 100 + 1) * c0;                                                         // 50
        const double c2 = (pF / 100 + 1) * c1;                                                         // 51
        r.BuildingCost = (pA / 100 + 1) * c0 * (pF / 100 + 1) * (pP / 100 + 1) * fd;                   // 52
        r.AdministrationAmount = pA / 100 * c0 * fd;                                                   // 53
        r.FinancingAmount = pF / 100 * c1 * fd;                                                        // 54
        r.ProfitAmount = pP / 100 * c2 * fd;                                                           // 55
        // With the Residual variant the land input is the total value V, and the land is what
        // remains after the buildings, net of its financing rate. Example: V = 300000, Cc = 200000
        // and pL = 25 give 80000.
        if (variant.land == CostCalculationVariant::Land::Added) {
            r.LandCost = (pL / 100 + 1) * landInput;                                                   // 48
            r.PropertyTotal = r.LandCost + r.BuildingCost;                                             // 56
        } else {
            r.LandCost = landInput;
            r.PropertyTotal = (landInput - r.BuildingCost) / (pL / 100 + 1);
        }
    }
};

} // namespace

// The result is only built when every step returns normally. Any Stop ends the run at once.
CostOutcome CubCostCalculation(const CostInputs& inputs, const CostCalculationVariant& variant)
{
    Run run{inputs, variant, {}};
    try {
        run.identificationAndBase();
        // Only the chosen method's inputs are checked and read; the other method's fields may hold
        // anything.
        if (inputs.method == DepreciationMethod::StraightLine)
            run.straightLine();
        else
            run.rossHeidecke();
        run.predominantArea();
        run.otherAreas();
        run.nonCubCosts();
        run.result();
    } catch (const Stop& stop) {
        return stop.check;
    }
    return run.r;
}

} // namespace CubCost
