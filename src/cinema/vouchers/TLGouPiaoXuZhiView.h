#pragma once

#include "platform/ui/UIGestureRecognizer.h"
#include "platform/ui/UIView.h"

class UIButton;
class UIScrollView;

// "购票须知" of cinema vouchers: hidden above the screen with only its tab showing under the navigation bar; the
// tab drops it over a dark backdrop and a tap on it, the backdrop or the tab pulls it back. The owner's navigation
// bar stays in front. Main thread.
class TLGouPiaoXuZhiView : public UIView, public UIGestureRecognizerDelegate {
    TULO_OBJECT(TLGouPiaoXuZhiView, UIView)
public:
    static const char* noticeText();

    // The frame given is not used: the panel places itself.
    void initWithFrame(const CGRect& frame) override;
    void showView();
    void hiddenView();
    void descriptionBtnClicked(UIControl& sender);
    void tapClick(UIGestureRecognizer& recognizer);
    std::optional<bool> gestureRecognizerShouldReceiveTouch(UIGestureRecognizer&, UITouch& touch) override;
    // The y of the closed panel: all but its 50-point strip above the screen.
    static double closedY();

    Ref<UIScrollView> scllorView;
    Ref<UIButton> descriptionBtn;
    Ref<UIView> backView;

private:
    void bringBarToFront();
    void toggle();
};
