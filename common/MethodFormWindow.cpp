/*
 * Gives a method's data-entry form its shared window look, size and scrolling; centring comes
 * after the outer size so the final size is the one centred.
 */
#include "common/MethodFormWindow.h"

#include "platform/Controls.h"
#include "platform/Form.h"

void setUpMethodFormWindow(platform::Form& form, QSize outerSize, const QFont& font)
{
    using namespace platform;
    form.setBorderIcons(BorderIcons::SystemMenu);
    form.setColor(Colors::skyBlue);
    form.setFont(font);
    form.setOuterSize(outerSize.width(), outerSize.height());
    form.centreOnScreen();
    form.setScrollable(30);
    form.setWheelScroll(true);
    form.setPageKeyScroll(true);
    form.setKeyPreview(true);
}
