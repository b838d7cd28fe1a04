#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UISearchBar.h"

// The system search bar restyled for the app: no background image, a clear button while editing, and a cancel
// button titled "取消" without background, in the chosen colour (RGB 73/77/85 by default) and the system font of
// 15. Main thread only.
class TLSearchBar : public UISearchBar {
    TULO_OBJECT(TLSearchBar, UISearchBar)
public:
    void initWithFrame(const CGRect& frame) override;
    void setShowsCancelButton(bool showsCancelButton, bool animated) override;

    const Ref<UIColor>& cancelBtnColor() const { return _cancelBtnColor; }
    // Also restyles the app-wide cancel title; nothing when the colour is the one set.
    void setCancelBtnColor(const Ref<UIColor>& color);

private:
    Ref<UIColor> titleColor() const;
    // The app-wide title attributes of bar button items in search bars, in the colour of the moment.
    void applyCancelTitleAttributes() const;

    Ref<UIColor> _cancelBtnColor;
};
