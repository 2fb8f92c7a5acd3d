// Where the technical opinion's input forms, urban and rural, meet forms of other units: the
// result pages they write and show, and the forms their tool bars and main menus open.
#pragma once
#include "comparison/ComparisonInputDescriptor.h"

#include <functional>
#include <memory>
#include <vector>

class OpinionPage1;
class OpinionPage2;

// The result pages of one side of the technical opinion as its input form sees them: it writes
// the sum and the mean into page 1 and shows it; a change of its table clears page 1's
// screening and page 2's total; new counts and closing clear page 2's field and words.
class OpinionPages : public ComparisonResultPages {
public:
    OpinionPages(std::function<OpinionPage1*()> page1, std::function<OpinionPage2*()> page2);
    void showFirstPage(const FirstPageTexts& texts) override;
    void clearTotalValue() override;
    void clearComputedResults() override;
    void clearSubjectArea() override;
    void clearReportInputs() override;
    void clearFirstPage() override;
    // Page 2's area (Ed5a), arbitrated value (Ed6a1) and notes (RE1).
    QStringList reportFields() const override;
    void setReportFields(const QStringList& fields) override;
    // Page 1's factor: its radio, or the mirror an opened work wrote while page 1 was not shown.
    QString weightingFactor() const override;
    void setWeightingFactor(const QString& factor) override;

private:
    std::function<OpinionPage1*()> page1_;
    std::function<OpinionPage2*()> page2_;
};

std::unique_ptr<ComparisonResultPages> UrbanOpinionPages();
std::vector<MenuEntry> UrbanOpinionMenu();

std::unique_ptr<ComparisonResultPages> RuralOpinionPages();
std::vector<MenuEntry> RuralOpinionMenu();
