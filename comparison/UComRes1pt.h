// Result page 1 of the urban technical opinion.
#pragma once
#include "comparison/OpinionPage1.h"

class TFormComRes1pt final : public OpinionPage1 {
    Q_OBJECT
public:
    TFormComRes1pt();

protected:
    OpinionPage2* nextPage() const override;
};

extern TFormComRes1pt* FormComRes1pt;
