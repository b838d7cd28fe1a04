#pragma once

#include "src/ui/controls/TLBButton.h"

#include <string>

class TLMWdtlTHHApplyDetailAddressOverall;

// The after-sales type choice: its title centred over the whole face, its image a corner mark at the top left.
class TLBButtonTHHType31 : public TLBButton {
    TULO_OBJECT(TLBButtonTHHType31, TLBButton)
public:
    CGRect titleRectForContentRect(const CGRect& contentRect) const override;
    CGRect imageRectForContentRect(const CGRect& contentRect) const override;
};

// The button styles of the returns screens; each returns a new button that the caller places and adds.
Ref<TLBButton> THHGetDropDownButton(const TLBControlAction& action, const CGRect& frame);
Ref<TLBButton> THHGetTickButton(const TLBControlAction& action, const CGRect& frame);
Ref<TLBButton> THHGetRadioButton(const TLBControlAction& action, const CGRect& frame);
Ref<TLBButton> THHGetRedTickButton(const TLBControlAction& action, const CGRect& frame);
Ref<TLBButton> THHGetFoldButton(const TLBControlAction& action, const CGRect& frame);
Ref<TLBButtonTHHType31> THHGetType31Button(
    const TLBControlAction& action, const std::string& title, const CGRect& frame);

// The height of one line of text in the system font of that size ("测试字体" and the size, within the screen width).
double THHLineHeight(double size);

// The region text of an address on a drop-down: province and city in grey, county and town in dark grey.
void THHSetAddressAreaTitle(const TLMWdtlTHHApplyDetailAddressOverall* address, TLBButton& button);
