// Result page 1 of the rural technical opinion.
#pragma once
#include "comparison/OpinionPage1.h"

class TFormComRes1Rpt final : public OpinionPage1 {
    Q_OBJECT
public:
    TFormComRes1Rpt();

protected:
    OpinionPage2* nextPage() const override;
};

extern TFormComRes1Rpt* FormComRes1Rpt;
