#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UIView.h"

class TLBButton;
class TLBlueCreditsView;
class UIImageView;

// Told when a blue-coupon tile is tapped.
class TLBlueCreditsDelegate {
public:
    virtual ~TLBlueCreditsDelegate() = default;
    virtual void blueCreditsChooseForView(TLBlueCreditsView& view, const Json& entry) = 0;
};

// A blue coupon of a points activity: its points price, value, description and exchanged count, and the
// "立即兑换" button. Only an exchangeable coupon ("isAllowedSelect" "Y") takes taps.
class TLBlueCreditsView : public UIView {
    TULO_OBJECT(TLBlueCreditsView, UIView)
public:
    static constexpr double width = 147;
    static constexpr double height = 156;

    void initWithFrame(const CGRect& frame, const Json& blueCreditsInfo);
    void updateView();
    void itemTap(UIGestureRecognizer& sender);
    void duiHuanBtnClick(UIControl& sender);
    bool isExchangeable() const;

    Json dataDict;
    WeakRef<TLBlueCreditsDelegate> delegate;
    Ref<UIImageView> background;
    Ref<TLBButton> duiHuanButton;
};
