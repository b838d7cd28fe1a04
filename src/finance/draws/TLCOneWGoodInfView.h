#pragma once

#include "platform/ui/UIView.h"

#include <string>

class TLBButton;
class TLBImageView;
class TLBLabel;
class TLMOneWGoodInf;
class TLProgressView;
class UIControl;
class UIGestureRecognizer;
class UITapGestureRecognizer;

// One draw as a card: its square picture, title, sold share, total and remaining chances, and a state button
// whose look follows the draw's state. The card never calls the service: a tap on it, its button and the end of a
// reveal countdown go to the target by selector ("jumpToOneWinningGoodDetailVC:", "btnOneWinningBuy:",
// "updateModOneWinningGoodInf:index:"), each only when the target answers it. The target is held weakly. Main
// thread.
class TLCOneWGoodInfView : public UIView {
    TULO_OBJECT(TLCOneWGoodInfView, UIView)
public:
    // Points: the card's height for its width, the square picture and what lies below it.
    static double getGoodViewHeightWithWidth(double width) { return width + 115; }

    void initWithFrame(const CGRect& frame, const Ref<NSObject>& target);
    using UIView::initWithFrame;
    // Nothing hides the card (the empty half of a last row).
    void setModGoodInf(const Ref<TLMOneWGoodInf>& goods);
    // "HH:mm:ss" of the reveal countdown; only a draw waiting for its reveal ("030") shows it, and "00:00:00" turns
    // it into a draw whose result is to be fetched ("060").
    void setStrTime(const std::string& time);
    void setNumIndex(long index) { numIndex = index; }

    void btnWiningClick(UIControl& sender);
    void tapClick(UIGestureRecognizer& sender);

    WeakRef<NSObject> target;
    Ref<TLMOneWGoodInf> modGoodInf;
    std::string strTime;
    long numIndex { 0 };
    Ref<TLBImageView> imgvGood;
    Ref<TLBLabel> labTitle;
    Ref<TLProgressView> vProgress;
    Ref<TLBLabel> labTotal;
    Ref<TLBLabel> labLeft;
    Ref<TLBButton> btnWining;
    Ref<UITapGestureRecognizer> tap;

private:
    void applyBaseLook();
    void showResultLook();
    void sendToTarget(const char* selector, Values arguments);
};
