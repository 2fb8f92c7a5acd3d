// Where the full report's input forms, urban and rural, meet forms of other units: the result
// pages they write and show, and the forms their tool bars and main menus open.
#pragma once
#include "comparison/ComparisonInputDescriptor.h"

#include <functional>
#include <memory>
#include <vector>

class ResultPage1;
class ResultPage3;

// The result pages of one side of the full report as its input form sees them: it writes the
// statistics into page 1 and shows it, and empties fields of page 3.
class FullReportPages : public ComparisonResultPages {
public:
    FullReportPages(std::function<ResultPage1*()> page1, std::function<ResultPage3*()> page3);
    void showFirstPage(const FirstPageTexts& texts) override;
    void clearTotalValue() override;
    void clearComputedResults() override;
    void clearSubjectArea() override;
    void clearReportInputs() override;
    QStringList reportFields() const override;
    void setReportFields(const QStringList& fields) override;

private:
    std::function<ResultPage1*()> page1_;
    std::function<ResultPage3*()> page3_;
};

std::unique_ptr<ComparisonResultPages> UrbanFullReportPages();
std::vector<MenuEntry> UrbanFullReportMenu();

std::unique_ptr<ComparisonResultPages> RuralFullReportPages();
std::vector<MenuEntry> RuralFullReportMenu();

// What the menus and tool bars of the comparison input forms open: full report and technical
// opinion, urban and rural. Each item is named as its form names it.
namespace ComparisonMenuItems {
// "Funções de Apoio": the support calculators TFormRotina (rural TFormRotinaR).
MenuEntry SupportCalculators(const QString& name);
MenuEntry RuralSupportCalculators(const QString& name);
// "Anexo Fotográfico": the photo annex TFormFoto.
MenuEntry PhotoAnnex();
// "Tabelas de Apoio": the reference tables TFormTabImov (rural TFormTabImovR1).
MenuEntry UrbanReferenceTables();
MenuEntry RuralReferenceTables();
// "Módulo Suporte": the support menu FormPrincipalSP.
MenuEntry SupportModule();
// "Regra Fator": the factor rule TFormRegraFator.
MenuEntry FactorRule(const QString& name);
} // namespace ComparisonMenuItems
