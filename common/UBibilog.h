// The bibliography, from the "Bibliografia" menu of the support calculators and reference tables.
#pragma once
#include "platform/Form.h"

#include <QStringList>

#include <vector>

class QFrame;
namespace platform {
class Label;
}

// The references, in the order shown: the books, then the standards.
QStringList bibliographyReferences();

class TFormBibilog : public platform::Form {
    Q_OBJECT
public:
    TFormBibilog();

    QFrame* Panel1;
    platform::Label* Label1;                  // "Bibliografia"
    std::vector<platform::Label*> references; // top to bottom
};

extern TFormBibilog* FormBibilog;
