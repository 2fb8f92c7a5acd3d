// The values of a data sheet as they go on paper: quantities in the form of their kind, every
// other text as typed.
#include "datasheets/SheetPrinting.h"

#include <gtest/gtest.h>

namespace {

TEST(SheetPrintedValues, QuantitiesGetThousandsPointsAndCodesStayAsTyped)
{
    const struct {
        const char* label;
        const char* typed;
        const char* printed;
    } cases[] = {
        {"Área Total (m2):", "1250,5", "1.250,50"},
        {"Áreas Não Averbadas (m2):", "12000", "12.000,00"},
        {"Frente Principal (m):", "1200,25", "1.200,25"},
        {"Valor (R$):", "150000", "150.000,00"},
        {"Valor Unitário Médio dos Lotes no Entorno (R$/m2):", "1850,5", "1.850,50"},
        {"Idade Real (Anos):", "1250", "1.250"},
        {"Nº de Unidades:", "1200", "1.200"},
        {"Nº Garagens Cobertas:", "2", "2"},
        {"Fração Ideal:", "0,012345", "0,012345"},
        {"Coef. de Aproveitamento (%):", "1500", "1.500,00"},
        {"área construída", "2500", "2.500,00"},        // a custom sheet's title
        {"Área Total (m2):", "1.250,50", "1.250,50"},   // already in Brazilian form
        {"Área Total (m2):", "cerca de 1250", "cerca de 1250"},
        {"Nº:", "1250", "1250"},                        // a street number
        {"Nº do Registro / Cartório:", "12345", "12345"},
        {"Nº Identificação:", "2026", "2026"},
        {"Telefone:", "32415566", "32415566"},
        {"Ano de Construção", "1998", "1998"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sheets::printedValue(QString::fromUtf8(c.label), QString::fromUtf8(c.typed)),
                  QString::fromUtf8(c.printed))
            << c.label << " " << c.typed;
}

} // namespace
