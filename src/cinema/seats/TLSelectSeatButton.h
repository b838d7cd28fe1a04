#pragma once

#include "platform/ui/CAAnimation.h"
#include "platform/ui/UIImageView.h"

class EmitterView;
class NSLock;
class TLBImageView;
class TLZuoWeiListItem;
class UIControl;

// What a couple-seat button asks of the seat canvas.
class TLSelectSeatButtonDelegate {
public:
    virtual ~TLSelectSeatButtonDelegate() = default;
    virtual void addButtonLeftZuoWei(const Ref<TLZuoWeiListItem>& left, const Ref<TLZuoWeiListItem>& right) = 0;
    virtual void cancelButtonLeftZuoWei(const Ref<TLZuoWeiListItem>& left, const Ref<TLZuoWeiListItem>& right) = 0;
    // The seats chosen on the map.
    virtual long getSeatnums() = 0;
    // Zooms the map to its natural scale.
    virtual void enlargeScllorView() = 0;
};

// One couple seat: two neighbouring seats sold together, with its own tap area, images and hearts. Judged on its
// left seat: on sale (type 2) or sold or locked (type 3, taking no taps). Main thread.
class TLSelectSeatButton : public UIImageView, public CAAnimationDelegate {
    TULO_OBJECT(TLSelectSeatButton, UIImageView)
public:
    // The seat width in points: 80 on a tablet, 40 otherwise.
    static double getZuoWeiWidth();

    // The frame is the left seat's cell; the button widens to both cells and the gap between them.
    void initWithFrame(const CGRect& cell, const Ref<TLZuoWeiListItem>& left, const Ref<TLZuoWeiListItem>& right,
        const WeakRef<TLSelectSeatButtonDelegate>& delegate);
    using UIImageView::initWithFrame;
    // 1 chosen, 0 not chosen.
    void setButtonImage(int chosen, bool animation);
    // The tap area's action.
    void appendHighlightedColor(UIControl& sender);

    void animationDidStop(CAAnimation& animation, bool finished) override;

    Ref<TLZuoWeiListItem> leftZuoWei;
    Ref<TLZuoWeiListItem> rightZuoWei;
    int type { 2 };
    Ref<UIControl> actionView; // Tag 1 while chosen.
    Ref<UIImageView> backImageView;
    Ref<TLBImageView> leftImageView;
    Ref<TLBImageView> centerImageView;
    Ref<TLBImageView> rightImageView;
    Ref<EmitterView> emitterView;
    Ref<NSLock> btnLock;
    WeakRef<TLSelectSeatButtonDelegate> delegate;

private:
    void showChosen(bool animation);
    void showNotChosen(bool animation);
    void pulseCentreHeart();
};

// The most seats one order may take, from the module's site settings; 0 without them.
namespace SeatLimit {
long maximum(const UIView& insideScreen);
// "亲！最多选%ld个座位呦^_^" for a second on the app's window.
void showRefusal(long maximum);
// Whether this is the first tap on the map just built; the answer turns it off.
bool takeFirstTap();
}
