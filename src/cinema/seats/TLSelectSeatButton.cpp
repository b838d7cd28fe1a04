/*
 * Runs the button for a couple seat, and holds the SeatLimit helpers that the seat canvas shares
 * with it. A tap on actionView reaches appendHighlightedColor, which checks the limit, flips the
 * chosen state kept in actionView's tag and tells the delegate; the pictures follow later through
 * setButtonImage. Choosing starts a chain: the hearts slide together, the centre heart pulses, and
 * animationDidStop lets taps in again.
 */
#include "src/cinema/seats/TLSelectSeatButton.h"

#include "src/cinema/api/JSON.h"
#include "src/cinema/api/TLZuoWeiListModel.h"
#include "src/cinema/core/TLMovieTabBarC.h"
#include "src/cinema/films/MovieToast.h"
#include "src/cinema/orders/EmitterView.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/ui/base/ViewController.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSLock.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <cstdio>

TULO_REGISTER_CLASS(TLSelectSeatButton, TULO_PROPERTY(type))

namespace {

constexpr const char* firstTapKey = "FirstSelectSeatForCiname";

Ref<UIImage> capped(const char* name, long left, long top)
{
    auto image = UIImage::imageNamed(name);
    return image ? image->stretchableImageWithLeftCapWidth(left, top) : nullptr;
}

}

namespace SeatLimit {

// The tab bar controller's settings come first. If a link on the way to it is missing, or its
// settings are empty, the stored copy is read instead. Nothing is cached, so a changed limit
// counts from the next tap.
long maximum(const UIView& insideScreen)
{
    Json settings;
    auto screen = ViewController::viewController(insideScreen);
    auto navigation = screen ? screen->navigationController() : nullptr;
    if (auto root = std::dynamic_pointer_cast<TLMovieTabBarC>(navigation ? navigation->tabBarController() : nullptr))
        settings = root->movieShareMessageSetDic;
    if (!settings.is_object() || settings.empty())
        settings = TLBTool::getNSUserDefaultsValueForKey("MovieTotailSystemSet");
    return JsonField::longLongValue(settings, "MovieShareMessage_SeatMaxKey");
}

void showRefusal(long maximum)
{
    // The words take 30 bytes in UTF-8 and a long at most 20 more, so 96 bytes hold the text and
    // its terminator.
    char text[96];
    std::snprintf(text, sizeof text, "亲！最多选%ld个座位呦^_^", maximum);
    MovieToast::show(text);
}

bool takeFirstTap()
{
    if (!JSON::tlfunBoolForKey({ { "v", TLBTool::getNSUserDefaultsValueForKey(firstTapKey) } }, "v"))
        return false;
    TLBTool::setNSUserDefaultsValue("0", firstTapKey);
    return true;
}

}

// Without app info the phone size is used. The canvas's layout and its tap sums rely on this same
// figure, so it must not change while a canvas is up.
double TLSelectSeatButton::getZuoWeiWidth()
{
    auto info = TLBAppInfo::shared();
    return info && info->baseInfo && info->baseInfo->isPad ? 80 : 40;
}

void TLSelectSeatButton::initWithFrame(const CGRect& cell, const Ref<TLZuoWeiListItem>& left,
    const Ref<TLZuoWeiListItem>& right, const WeakRef<TLSelectSeatButtonDelegate>& seatDelegate)
{
    UIImageView::initWithFrame(cell);
    // The cell passed in is one seat wide; the button covers two seats and the gap between them,
    // 83 points when a seat is 40.
    double w = getZuoWeiWidth();
    double width = 2 * w + 3;
    backImageView = std::make_shared<UIImageView>();
    backImageView->initWithFrame(CGRectMake((width - 81) / 2, 0, 81, 40));
    addSubview(backImageView);
    btnLock = std::make_shared<NSLock>();
    delegate = seatDelegate;
    leftZuoWei = left;
    rightZuoWei = right;
    userInteractionEnabled = true;

    actionView = std::make_shared<UIControl>();
    actionView->initWithFrame(CGRectMake(0, 0, width, w));
    actionView->tag = 0;
    actionView->setBackgroundColor(UIColor::clearColor());
    actionView->addTarget(
        self<TLSelectSeatButton>(), &TLSelectSeatButton::appendHighlightedColor, UIControlEvents::TouchUpInside);
    // Placed at the bottom so the pictures show above it. Being a UIControl, it is also what makes
    // the canvas's tap recognizers leave the touch alone.
    insertSubview(actionView, 0);
    auto frame = cell;
    frame.size.width = width;
    setFrame(frame);

    // For a 40-point seat the hearts are 10 points square at y 12, with x 20 for the left one,
    // about 53.4 for the right and 36.5 for the centre.
    auto heart = [&](double x) {
        auto view = TLBImageView::getWithFrame(CGRectMake(x, 3 * w / 10, w / 4, w / 4), nullptr);
        addSubview(view);
        return view;
    };
    leftImageView = heart(w / 2);
    rightImageView = heart(width * 27 / 42);
    centerImageView = heart(width / 2 - w / 8);
    centerImageView->setImage(capped("movie_xin3.png", 5, 5));
    centerImageView->setHidden(true);
    // Type 2 can be chosen and type 3 can't. It is set before the call to setButtonImage, which
    // picks its pictures by it.
    type = left && left->canPick() ? 2 : 3;
    if (type == 3)
        userInteractionEnabled = false;
    setButtonImage(0, false);
}

void TLSelectSeatButton::appendHighlightedColor(UIControl&)
{
    auto protectedSelf = self<TLSelectSeatButton>();
    auto seatDelegate = delegate.lock();
    if (seatDelegate && SeatLimit::takeFirstTap())
        seatDelegate->enlargeScllorView();
    // The lock is held through the delegate's calls and NSLock isn't recursive, so the delegate
    // must not run this handler again from inside them.
    btnLock->lock();
    bool changed = false;
    int chosen = 0;
    if (actionView->tag == 1) {
        actionView->tag = 0;
        changed = true;
        if (seatDelegate)
            seatDelegate->cancelButtonLeftZuoWei(leftZuoWei, rightZuoWei);
    } else {
        long maximum = SeatLimit::maximum(*this);
        // A pair needs two free places: with a limit of 4, two chosen seats let it through and
        // three refuse it. The early return has to release the lock itself.
        if (seatDelegate && seatDelegate->getSeatnums() >= maximum - 1) {
            btnLock->unlock();
            SeatLimit::showRefusal(maximum);
            return;
        }
        actionView->tag = 1;
        chosen = 1;
        changed = true;
        if (seatDelegate)
            seatDelegate->addButtonLeftZuoWei(leftZuoWei, rightZuoWei);
    }
    btnLock->unlock();
    if (!changed)
        return;
    // The images change on a later turn of the main queue, after the delegate has been told.
    WeakRef<TLSelectSeatButton> weakSelf = self<TLSelectSeatButton>();
    // chosen is copied so that the pictures match this tap, and the weak reference lets the button
    // go away in the meantime.
    DispatchQueue::global()->async([weakSelf, chosen] {
        DispatchQueue::main()->async([weakSelf, chosen] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->setButtonImage(chosen, true);
        });
    });
}

void TLSelectSeatButton::setButtonImage(int chosen, bool animation)
{
    if (type != 2) {
        backImageView->setImage(capped("movie_qinglv02.png", 40, 20));
        leftImageView->setImage(capped("movie_xin2.png", 5, 5));
        rightImageView->setImage(capped("movie_xin2.png", 5, 5));
        return;
    }
    if (chosen == 1)
        showChosen(animation);
    else
        showNotChosen(animation);
}

void TLSelectSeatButton::showChosen(bool)
{
    double w = getZuoWeiWidth();
    double width = frame().size.width;
    // Taps stay off until the pulse ends, about 1.1 seconds later: 0.5 for the slide and 0.6 for
    // the pulse.
    actionView->setEnabled(false);
    backImageView->setImage(capped("movie_qinglv03.png", 40, 20));
    if (emitterView)
        emitterView->removeFromSuperview();
    emitterView = std::make_shared<EmitterView>();
    emitterView->initWithFrame(CGRectMake(width / 2, w / 2, width, w));
    addSubview(emitterView);
    for (auto& heart : { leftImageView, centerImageView, rightImageView })
        heart->layer()->removeAllAnimations();
    WeakRef<TLSelectSeatButton> weakSelf = self<TLSelectSeatButton>();
    UIView::animateWithDuration(
        0.5,
        [weakSelf, width] {
            if (auto strongSelf = weakSelf.lock())
                for (auto& heart : { strongSelf->leftImageView, strongSelf->rightImageView })
                    heart->setCenter(CGPointMake(width / 2, heart->center().y));
        },
        [weakSelf](bool) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            if (strongSelf->emitterView) {
                strongSelf->emitterView->removeFromSuperview();
                strongSelf->emitterView = nullptr;
            }
            strongSelf->leftImageView->setHidden(true);
            strongSelf->rightImageView->setHidden(true);
            strongSelf->centerImageView->setHidden(false);
            strongSelf->pulseCentreHeart();
        });
}

void TLSelectSeatButton::pulseCentreHeart()
{
    auto scale = CABasicAnimation::animationWithKeyPath("transform.scale");
    scale->fromValue = Value(Json(1));
    scale->toValue = Value(Json(1.5));
    scale->duration = 0.1;
    scale->timingFunction = kCAMediaTimingFunctionEaseInEaseOut;
    // Running 0.1 seconds out and 0.1 back, three times, makes 0.6. The group's delegate is how
    // animationDidStop hears of the end.
    auto group = CAAnimationGroup::animation();
    group->duration = 0.1;
    group->autoreverses = true;
    group->repeatCount = 3;
    group->animations = { scale };
    group->delegate = std::static_pointer_cast<CAAnimationDelegate>(self<TLSelectSeatButton>());
    centerImageView->layer()->addAnimation(group, "aa");
}

// The finished flag is ignored, so a pulse that is cut short gives the control back too.
void TLSelectSeatButton::animationDidStop(CAAnimation&, bool) { actionView->setEnabled(true); }

void TLSelectSeatButton::showNotChosen(bool animation)
{
    double w = getZuoWeiWidth();
    double width = frame().size.width;
    backImageView->setImage(capped("movie_qinglv01.png", 40, 20));
    leftImageView->setImage(capped("movie_xin1.png", 5, 5));
    rightImageView->setImage(capped("movie_xin1.png", 5, 5));
    // These frames repeat the ones in initWithFrame and must stay equal to them, because
    // showChosen has moved the hearts to the middle. The closure holds a bare this, so the
    // animated path checks the weak reference before running it.
    auto settle = [this, w, width] {
        leftImageView->setHidden(false);
        rightImageView->setHidden(false);
        centerImageView->setHidden(true);
        leftImageView->setFrame(CGRectMake(w / 2, 3 * w / 10, w / 4, w / 4));
        rightImageView->setFrame(CGRectMake(width * 27 / 42, 3 * w / 10, w / 4, w / 4));
    };
    if (!animation) {
        settle();
        return;
    }
    for (auto& heart : { leftImageView, centerImageView, rightImageView })
        heart->layer()->removeAllAnimations();
    WeakRef<TLSelectSeatButton> weakSelf = self<TLSelectSeatButton>();
    UIView::animateWithDuration(0.5, [weakSelf, settle] {
        if (weakSelf.lock())
            settle();
    });
}
