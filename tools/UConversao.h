// TFormConversao: the "Conversor de Unidades" support tool. One value converted from one unit
// into another, for thirteen quantities, one tab each in alphabetical order, every tab built
// from its row of calc/UnitConversion.h by tools/ConversionPage.h.
#pragma once
#include "tools/ConversionPage.h"
#include "tools/SupportTool.h"

#include <vector>

namespace platform {
class PageControl;
}

class TFormConversao : public SupportTool {
    Q_OBJECT
public:
    TFormConversao();

    platform::PageControl* PageControl1 = nullptr;
    const std::vector<ConversionPage*>& pages() const { return pages_; }

    // Whenever "Aceleração" shows, the value to convert takes the focus.
    void TS1Show();

private:
    std::vector<ConversionPage*> pages_;
};

extern TFormConversao* FormConversao;
