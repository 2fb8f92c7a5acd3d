// Result pages that a comparison input form writes, replaced by a log of what it did to them.
#pragma once
#include "comparison/ComparisonInputDescriptor.h"

#include <vector>

namespace testing_support {

// What the form did to its result pages.
struct PagesLog {
    std::vector<FirstPageTexts> shown;
    int totalClears = 0;
    int computedClears = 0;
    int areaClears = 0;
    int inputClears = 0;
    int firstPageClears = 0;
    QStringList reportFields = FreshReportFields();
};

class RecordingPages : public ComparisonResultPages {
public:
    explicit RecordingPages(PagesLog& log) : log_(log) {}
    void showFirstPage(const FirstPageTexts& texts) override { log_.shown.push_back(texts); }
    void clearTotalValue() override { ++log_.totalClears; }
    void clearComputedResults() override { ++log_.computedClears; }
    void clearSubjectArea() override { ++log_.areaClears; }
    void clearReportInputs() override { ++log_.inputClears; }
    void clearFirstPage() override { ++log_.firstPageClears; }
    QStringList reportFields() const override { return log_.reportFields; }
    void setReportFields(const QStringList& fields) override { log_.reportFields = fields; }

private:
    PagesLog& log_;
};

} // namespace testing_support
