/*
 * Holds the support calculators: each function runs its checks in a fixed order and returns at the
 * first one that fails, through refuse with the index of the input to focus (or NoFocus for a
 * choice list), and otherwise hands its values, in the calculator's result order, to results.
 * areaExponent, slopeFactor and depthCoefficient are the shared pieces behind area, slope and
 * depth. salubrity and landUse read the header's tables, and rossHeidecke reads the depreciation
 * state table.
 */
#include "calc/SupportCalculations.h"

#include "calc/RossHeideckeStateTable.h"

#include <cmath>

namespace SupportCalc {

namespace {

// Results from 10^15 up do not fit the result edits (nor a double's cents).
constexpr double ResultLimit = 1e15;

// A typed difference of exactly 30 % may come out of the binary quotient a few units of the
// last place above 0,3; a tolerance far below anything typed in ten characters absorbs them.
constexpr double AreaLimit = 0.3;
constexpr double AreaTolerance = 1e-12;

// Decodes the UTF-8 literals so the accented messages reach the screen intact.
QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

// Measures the difference against the subject's area sa, which area has already checked is
// positive. For sa = 100, both sp = 130 and sp = 70 give 0,3 and so 1/4, while sp = 131 gives 0,31
// and so 1/8.
double areaExponent(double sa, double sp)
{
    const double difference = std::fabs(sa - sp) / sa;
    return difference <= AreaLimit + AreaTolerance ? 0.25 : 0.125;
}

// The uphill branch is continuous at 10 %: 1,1 - 0,01 x 10 = 1. Uphill 20 % gives 0,9, downhill 20
// % gives 0,8, and None gives 1.
double slopeFactor(SlopeKind kind, double i)
{
    // The constants are taken in extended precision, as the factor always was.
    const long double slope = i;
    switch (kind) {
    case SlopeKind::Uphill:
        return i <= 10 ? 1.0 : static_cast<double>(1.1L - 0.01L * slope);
    case SlopeKind::Downhill:
        return static_cast<double>(1.0L - 0.01L * slope);
    case SlopeKind::None:
        break;
    }
    return 1.0;
}

// The band Mi = pa/2 to Ma = 2 pa scores 1. Below or above it the coefficient falls as a square
// root, and it is held at sqrt(0,5) = 0,7071 below Mi/2 and above 2 Ma, so it always lies between
// 0,7071 and 1. With pa = 30 the band is 15 to 60, pe = 10 gives sqrt(10/15) = 0,8165, and pe = 90
// gives sqrt(60/90) = 0,8165.
double depthCoefficient(double pe, double pa)
{
    const double mi = pa / 2;
    const double ma = 2 * pa;
    if (pe < 0.5 * mi)
        return power(0.5, 0.5);
    if (pe < mi)
        return power(pe / mi, 0.5);
    if (pe <= ma)
        return 1.0;
    if (pe <= 2 * ma)
        return power(ma / pe, 0.5);
    return power(0.5, 0.5);
}

// Every area is checked before any weight, so when an area and a weight are both negative the
// focus goes to the area.
Outcome equivalentArea(double standardArea, const std::array<double, 10>& areas,
                       const std::array<double, 10>& weights)
{
    // inputs: 0 the standard area, 1 to 10 the areas a) to j), 11 to 20 their weights
    if (standardArea < 0)
        return refuse(0, text("O valor de Aav é inválido: Aav >= 0 !!!!"));
    for (int i = 0; i < 10; ++i)
        if (areas[i] < 0) {
            // Index 0 to 9 gives the letters a to j; arg fills both %1 markers of the message.
            const QChar letter(u'a' + i);
            return refuse(1 + i, text("O valor de S%1 é inválido: S%1 >= 0 !!!!").arg(letter));
        }
    for (int i = 0; i < 10; ++i)
        if (weights[i] < 0) {
            const QChar letter(u'a' + i);
            return refuse(11 + i, text("O valor de P%1 é inválido: P%1 >= 0 !!!!").arg(letter));
        }
    double ae = standardArea;
    for (int i = 0; i < 10; ++i)
        ae += areas[i] * weights[i];
    // The sum of finite inputs can still overflow to infinity, so that case is caught together
    // with the limit.
    if (!std::isfinite(ae) || ae >= ResultLimit)
        return refuse(NoFocus, text("Área equivalente (Ae) > 999999999999999,99 !!!!"));
    return results({ae});
}

// For n = 2 and i = 10 the factor is 1 / 1,1^2 = 0,8264.
Outcome forcedSale(double n, double i)
{
    if (n <= 0)
        return refuse(0, text("O valor de n é inválido: n > 0 !!!!"));
    if (i <= 0)
        return refuse(1, text("O valor de i é inválido: i > 0 !!!!"));
    // A growth too large for a double gives a factor of zero, which is what it rounds to.
    return results({1.0 / power(1.0 + i / 100.0, n)});
}

// Indexes outside the table, such as -1 for no choice, are refused before the lookup. Every
// coefficient is positive, so the quotient is defined; Úmido (0,8) against Alagado (0,4) gives 2.
Outcome salubrity(int subjectTerrain, int sampleTerrain)
{
    const int count = static_cast<int>(TerrainTable.size());
    if (subjectTerrain < 0 || subjectTerrain >= count)
        return refuse(NoFocus, QStringLiteral("Selecione o Tipo de Terreno do Avaliando"));
    if (sampleTerrain < 0 || sampleTerrain >= count)
        return refuse(NoFocus, QStringLiteral("Selecione o Tipo de Terreno da Amostra"));
    return results({TerrainTable[subjectTerrain].coefficient / TerrainTable[sampleTerrain].coefficient});
}

// The sample's factor is worked out and checked before the subject's. A subject uphill 5 % (1)
// against a sample downhill 20 % (0,8) gives 1,25.
Outcome slope(SlopeKind subject, SlopeKind sample, double iav, double iam)
{
    if (subject == SlopeKind::None)
        return refuse(NoFocus, text("Selecione o Tipo de Inclinação do Avaliando"));
    if (sample == SlopeKind::None)
        return refuse(NoFocus, text("Selecione o Tipo de Inclinação da Amostra"));
    if (iav > 60)
        return refuse(0, text("Inclinação Máxima Permitida = 60%"));
    if (iam > 60)
        return refuse(1, text("Inclinação Máxima Permitida = 60%"));
    const double sampleFactor = slopeFactor(sample, iam);
    // Up to 60 % no lot's factor reaches zero; a negative slope typed in would.
    if (sampleFactor == 0)
        return refuse(1, text("O valor de iam é inválido: o fator da amostra é zero !!!!"));
    return results({std::fabs(slopeFactor(subject, iav) / sampleFactor)});
}

// The positivity checks keep the divisor nonzero, as they do in location and finish.
Outcome zoning(double czA, double czP)
{
    if (czA <= 0)
        return refuse(0, text("O valor de CzA é inválido: CzA > 0 !!!!"));
    if (czP <= 0)
        return refuse(1, text("O valor de CzP é inválido: CzP > 0 !!!!"));
    return results({czA / czP});
}

// For sa = 100 and sp = 120 the difference is 0,2, so the exponent is 1/4 and the factor is
// 1,2^0,25 = 1,0466.
Outcome area(double sa, double sp)
{
    if (sa <= 0)
        return refuse(0, text("O valor de Sa é inválido: Sa > 0 !!!!"));
    if (sp <= 0)
        return refuse(1, text("O valor de Sp é inválido: Sp > 0 !!!!"));
    return results({power(sp / sa, areaExponent(sa, sp))});
}

// The held values are 2^0,25 and 0,5^0,25. So ta = 30, tp = 10 gives 1,1892, and ta = 12, tp = 10
// gives 1,2^0,25 = 1,0466.
Outcome frontage(double ta, double tp)
{
    if (ta <= 0)
        return refuse(0, text("O valor de Ta é inválido: Ta > 0 !!!!"));
    if (tp <= 0)
        return refuse(1, text("O valor de Tp é inválido: Tp > 0 !!!!"));
    double ft = power(ta / tp, 0.25);
    if (ta > 2 * tp)
        ft = 1.1892;
    if (ta < tp / 2)
        ft = 0.8409;
    return results({ft});
}

// The effective depth is the area over the frontage. Because depthCoefficient never goes below
// 0,7071, the divisor cpp is never zero. For aa = 300, ta = 10, ap = 900, tp = 10 and pa = 30: Pea
// = 30, Pep = 90, Cpa = 1, Cpp = 0,8165 and Fpr = 1,2247.
Outcome depth(double aa, double ta, double pa, double ap, double tp)
{
    // inputs: 0 Aa, 1 Ta, 2 Pa, 3 Ap, 4 Tp; checked in the order Aa, Ap, Ta, Tp, Pa
    if (aa <= 0)
        return refuse(0, text("O valor de Aa é inválido: Aa > 0 !!!!"));
    if (ap <= 0)
        return refuse(3, text("O valor de Ap é inválido: Ap > 0 !!!!"));
    if (ta <= 0)
        return refuse(1, text("O valor de Ta é inválido: Ta > 0 !!!!"));
    if (tp <= 0)
        return refuse(4, text("O valor de Tp é inválido: Tp > 0 !!!!"));
    if (pa <= 0)
        return refuse(2, text("O valor de Pa é inválido: Pa > 0 !!!!"));
    const double pea = aa / ta;
    const double pep = ap / tp;
    const double cpa = depthCoefficient(pea, pa);
    const double cpp = depthCoefficient(pep, pa);
    return results({pea, pep, pa / 2, 2 * pa, cpa, cpp, cpa / cpp});
}

// For vp = 100, cav = 90 and cam = 80 the factor is 10 / 20 = 0,5.
Outcome topography(double vp, double cav, double cam)
{
    if (vp <= 0)
        return refuse(0, text("O valor de Vp é inválido: Vp > 0 !!!!"));
    if (cav <= 0)
        return refuse(1, text("O valor de Cav é inválido: Cav > 0 !!!!"));
    if (cam <= 0)
        return refuse(2, text("O valor de Cam é inválido: Cam > 0 !!!!"));
    if (vp == cam)
        return refuse(2, text("O valor de Cam é inválido: Cam <> Vp !!!!\r"
                               "Com Cam = Vp o denominador (Vp - Cam) é zero."));
    return results({(vp - cav) / (vp - cam)});
}

Outcome location(double voA, double voP)
{
    if (voA <= 0)
        return refuse(0, text("O valor de VoA é inválido: VoA > 0 !!!!"));
    if (voP <= 0)
        return refuse(1, text("O valor de VoS é inválido: VoS > 0 !!!!"));
    return results({voA / voP});
}

Outcome finish(double ca, double cp)
{
    if (ca <= 0)
        return refuse(0, text("O valor de Ca é inválido: Ca > 0 !!!!"));
    if (cp <= 0)
        return refuse(1, text("O valor de Cp é inválido: Cp > 0 !!!!"));
    return results({ca / cp});
}

// For t = 12 months at i = 1 % the factor is 1,01^12 = 1,1268.
Outcome timeUpdate(double t, double i)
{
    if (t <= 0)
        return refuse(0, text("O valor de t é inválido: t > 0 !!!!"));
    if (i <= 0)
        return refuse(1, text("O valor de i é inválido: i > 0 !!!!"));
    const double at = power(1.0 + i / 100.0, t);
    if (!std::isfinite(at) || at >= ResultLimit)
        return refuse(0, text("Fator de atualização (At) > 999999999999999,99 !!!!"));
    return results({at});
}

// The life n is checked to be positive before it is compared with the ages, so the zero-life
// message comes first. When the subject is the older one, for example ia = 20, ip = 10, n = 50 and
// r = 20, d = 1 - 10 x 0,8 / 50 = 0,84. The reverse case, ia = 10 and ip = 20, gives the
// reciprocal 1 / 0,84 = 1,1905.
Outcome straightLine(double ia, double ip, double n, double r)
{
    if (ia < 0)
        return refuse(0, text("O valor de ia é inválido: ia >= 0 !!!!"));
    if (ip < 0)
        return refuse(1, text("O valor de ip é inválido: ip >= 0 !!!!"));
    if (n <= 0)
        return refuse(2, text("O valor de n é inválido: n > 0 !!!!"));
    if (n < ia)
        return refuse(2, text("O valor de n é inválido: n >= ia !!!!"));
    if (n < ip)
        return refuse(2, text("O valor de n é inválido: n >= ip !!!!"));
    if (r < 0 || r > 100)
        return refuse(3, text("O valor de r é inválido:  0 <= r <= 100 !!!!"));
    if (ia >= ip)
        return results({1.0 - (ia - ip) * (1.0 - r / 100.0) / n});
    const double denominator = 1.0 - (ip - ia) * (1.0 - r / 100.0) / n;
    // Only a new subject (ia = 0) against a sample at the end of its life (ip = n) with no
    // residual value (r = 0) gets here: the sample is worth nothing.
    if (denominator <= 0)
        return refuse(1, text("O fator d não pode ser calculado: com ia = 0, ip = n e r = 0 "
                              "o denominador 1 - (ip - ia) x (1 - r/100) / n é zero !!!!"));
    return results({1.0 / denominator});
}

// Signs are checked before ages against lives, so a negative Ia is reported even when Na <= Ia
// too.
Outcome rossHeidecke(double ia, double na, int subjectState, double ip, double np, int sampleState)
{
    // inputs: 0 Ia, 1 Na, 2 Ip, 3 Np
    if (ia < 0)
        return refuse(0, text("Atenção !!!\rIa >= 0"));
    if (na <= 0)
        return refuse(1, text("Atenção !!!\rNa > 0"));
    if (ip < 0)
        return refuse(2, text("Atenção !!!\rIp >= 0"));
    if (np <= 0)
        return refuse(3, text("Atenção !!!\rNp > 0"));
    if (na <= ia)
        return refuse(1, text("Atenção !!!\rNa > Ia"));
    if (np <= ip)
        return refuse(3, text("Atenção !!!\rNp > Ip"));
    // An index outside the state table, -1 included, gives the coefficient 0.
    const auto coefficient = [](int state) {
        return state >= 0 && state < static_cast<int>(Depreciation::RossHeideckeStateTable.size())
                   ? Depreciation::RossHeideckeStateTable[state].c
                   : 0.0;
    };
    const double da = Depreciation::RossHeideckeDepreciation(ia, na, coefficient(subjectState));
    const double dp = Depreciation::RossHeideckeDepreciation(ip, np, coefficient(sampleState));
    // D is taken as a percentage, so the factor is the fraction of value left: D = 20 gives 0,8,
    // and with a sample D of 36, Fp = 0,64 and d = 1,25.
    const double fa = (100.0 - da) / 100.0;
    const double fp = (100.0 - dp) / 100.0;
    // Below its life a building in any of the offered states keeps some value; "Sem Valor"
    // would leave none.
    if (fp <= 0)
        return refuse(NoFocus, text("Atenção !!!\rA amostra não tem valor: Fp = 0"));
    return results({da, dp, fa, fp, fa / fp});
}

Outcome landUse(int subjectClass, int subjectSituation, int sampleClass, int sampleSituation)
{
    const auto inRange = [](int index, std::size_t size) { return index >= 0 && index < static_cast<int>(size); };
    // All four choices are checked before anything is computed.
    if (!inRange(subjectClass, LandUseClassTable.size()))
        return refuse(NoFocus, text("Atenção !!!\rSelecione uma das Opções de Classe do Avaliando!!!!"));
    if (!inRange(subjectSituation, SituationTable.size()))
        return refuse(NoFocus, text("Atenção !!!\rSelecione uma das Opções de Situação do Avaliando!!!!"));
    if (!inRange(sampleClass, LandUseClassTable.size()))
        return refuse(NoFocus, text("Atenção !!!\rSelecione uma das Opções de Classe da Amostra!!!!"));
    if (!inRange(sampleSituation, SituationTable.size()))
        return refuse(NoFocus, text("Atenção !!!\rSelecione uma das Opções de Situação da Amostra!!!!"));
    // Each side's factor is the class factor times the situation factor. Subject II/Boa gives 0,95
    // x 0,9 = 0,855, and against sample IV/Ótima (0,55) the result is 1,5545.
    const double subject = LandUseClassTable[subjectClass].factor * SituationTable[subjectSituation].factor;
    const double sample = LandUseClassTable[sampleClass].factor * SituationTable[sampleSituation].factor;
    return results({subject, sample, subject / sample});
}

} // namespace SupportCalc
