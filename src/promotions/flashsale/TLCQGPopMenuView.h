#pragma once

#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBView.h"

#include <functional>

// One entry of the rush-buy pop menu: the icon at the left and a bold title beside it.
class TLCQGPopMenuButton : public TLBButton {
    TULO_OBJECT(TLCQGPopMenuButton, TLBButton)
public:
    static Ref<TLCQGPopMenuButton> qgPopMenuButtonWithFrame(const CGRect& frame, const TLBControlAction& action);

    // The icon always in (9, 8, 21, 21) and the title in (40, 8, content width − 50, 21).
    CGRect imageRectForContentRect(const CGRect& contentRect) const override;
    CGRect titleRectForContentRect(const CGRect& contentRect) const override;
};

// The small menu the "more" button of the rush-buy and group-buy goods pages drops under itself: "首页",
// "我的途洛" and "分享", each running its callback before the menu closes. One menu shows at a time. Main thread.
class TLCQGPopMenuView : public TLBView {
    TULO_OBJECT(TLCQGPopMenuView, TLBView)
public:
    using Callback = std::function<void()>;

    static constexpr double menuWidth = 105; // Points.
    static constexpr double menuHeight = 117;

    // Shows a new menu below the anchor in the host; ignored while a menu shows. The callbacks must not hold the
    // opening screen strongly.
    static void qgPopMenuFromView(
        const Ref<UIView>& anchor, const Ref<UIView>& host, Callback shouYe, Callback myTulo, Callback share);
    void setupQGPopMenu();
    void btnClick2ShouYe(UIControl& sender);
    void btnClick2MyTulo(UIControl& sender);
    void btnClick2Share(UIControl& sender);

    Callback blockBtnClick2ShouYe;
    Callback blockBtnClick2MyTulo;
    Callback blockBtnClick2Share;

private:
    void runThenClose(const Callback& callback);
};
