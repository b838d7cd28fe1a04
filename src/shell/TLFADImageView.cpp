/*
 * Shows a full-screen picture and takes it away again after a countdown, a skip or a tap on the
 * picture. initWithImage builds the views and starts a repeating one-second timer, whose ticks
 * drive the button title and, at zero, the ending. The three ways out meet in removeAdImageView,
 * where _isEnding lets only the first one through. The tap also opens the stored link, so
 * strWapUrl and strWapTitle have to be set before it happens.
 */
#include "src/shell/TLFADImageView.h"

#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/shell/ShellSupport.h"
#include "src/shell/TPTabBarManager.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <nlohmann/json.hpp>

using ShellSupport::make;
using ShellSupport::makeAndPerform;
using ShellSupport::perform;

TULO_REGISTER_CLASS(TLFADImageView, TULO_PROPERTY(strWapUrl), TULO_PROPERTY(strWapTitle), TULO_PROPERTY(intTime),
    TULO_METHOD("initWithImage:",
        [](TLFADImageView& view, const Values& arguments) {
            // A call by name without arguments builds the view with a null image.
            view.initWithImage(arguments.empty() ? nullptr : arguments[0].objectAs<UIImage>());
            return Value();
        }),
    TULO_METHOD("removeAdImageView", [](TLFADImageView& view, const Values&) {
        view.removeAdImageView();
        return Value();
    }))

namespace {

// Points.
constexpr double skipWidth = 75;
constexpr double skipHeight = 30;
// Measured from the right screen edge to the left edge of the button, so the width is included: 90
// - 75 leaves a margin of 15. On a screen 375 wide the button starts at x = 285.
constexpr double skipRightInset = 90;
constexpr double skipBottomInset = 40;
// Half of skipHeight, which makes both ends half circles; change the two together.
constexpr double skipCornerRadius = 15;
constexpr double skipFontSize = 14;

std::string skipTitle(long seconds) { return std::to_string(seconds) + "  跳过"; }

}

TLFADImageView::~TLFADImageView()
{
    if (timer_)
        timer_->invalidate();
}

void TLFADImageView::initWithImage(const Ref<UIImage>& image)
{
    auto screen = UIScreen::mainScreen()->bounds();
    initWithFrame(screen);
    imageView_ = std::make_shared<TLBImageView>();
    imageView_->initWithFrame(bounds(), image);
    addSubview(imageView_);
    // The timer block holds the view weakly, so a running countdown does not keep the view alive;
    // the destructor then stops the timer.
    auto weakSelf = WeakRef<TLFADImageView>(self<TLFADImageView>());
    if (!TLBAppInfo::shared()->isHavePushOrThird) {
        imageView_->userInteractionEnabled = true;
        auto tap = std::make_shared<UITapGestureRecognizer>();
        tap->initWithTarget(self<TLFADImageView>(), &TLFADImageView::imageViewClicked);
        imageView_->addGestureRecognizer(tap);
        btnSkip_ = std::make_shared<TLBButton>();
        btnSkip_->initWithFrame(CGRectMake(screen.size.width - skipRightInset,
            screen.size.height - skipBottomInset - skipHeight, skipWidth, skipHeight));
        btnSkip_->setTitle(skipTitle(countdownStart), UIControlState::Normal);
        btnSkip_->setTitleColor(UIColor::whiteColor(), UIControlState::Normal);
        btnSkip_->titleLabel()->setFont(UIFont::systemFontOfSize(skipFontSize));
        btnSkip_->layer()->cornerRadius = skipCornerRadius;
        btnSkip_->layer()->borderWidth = TLBUITools::scaleAdaptWidth(1);
        btnSkip_->layer()->borderColor = UIColor::colorWithWhite(0.8, 0.5);
        btnSkip_->setBackgroundColor(UIColor::colorWithWhite(0, 0.3));
        btnSkip_->addTarget(self<TLFADImageView>(), &TLFADImageView::btnSkipClicked, UIControlEvents::TouchUpInside);
        addSubview(btnSkip_);
    }
    intTime = countdownStart;
    timer_ = NSTimer::scheduledTimerWithTimeInterval(1, true, [weakSelf](NSTimer& timer) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->adImageTimerStart(timer);
    });
}

// The title is written before the decrement: ticks one to three show 3, 2 and 1, and the fourth
// finds 0 and ends. The 3 set at creation therefore stays for about two seconds. Without a skip
// button the countdown runs just the same.
void TLFADImageView::adImageTimerStart(NSTimer&)
{
    if (intTime == 0) {
        removeAdImageView();
        return;
    }
    if (btnSkip_)
        btnSkip_->setTitle(skipTitle(intTime), UIControlState::Normal);
    --intTime;
}

void TLFADImageView::btnSkipClicked(UIControl&)
{
    if (_isEnding)
        return;
    perform("TLAppCount", "sendAction:data:", { Value("主页"), Value(Json { { "eVar38", "首页:启动页:跳过" } }) });
    removeAdImageView();
}

void TLFADImageView::imageViewClicked(UIGestureRecognizer&)
{
    if (_isEnding)
        return;
    // Keeps the view alive to the end of the method, since strWapUrl and strWapTitle are read
    // after the removal has begun.
    auto protectedSelf = self<TLFADImageView>();
    removeAdImageView();
    perform("TLAppCount", "sendAction:data:",
        { Value("主页"), Value(Json { { "eVar3", "首页:启动页:广告图" }, { "eVar38", "首页:启动页:广告图" } }) });
    auto model = make("TLFSchemeModel");
    if (model) {
        NamedSetters::setKey(*model, "strURL", Value(strWapUrl));
        NamedSetters::setKey(*model, "strTitle", Value(strWapTitle));
    }
    makeAndPerform("TLFSchemeVC", "initSchemeVC:schemeModel:dictData:",
        { Value(TPTabBarManager::share()->curNavController()), Value(model), Value() });
}

void TLFADImageView::removeAdImageView()
{
    if (timer_)
        timer_->invalidate();
    if (_isEnding)
        return;
    _isEnding = true;
    // Both animation blocks own the view, so it lives until the completion has run, even if
    // removeFromSuperview drops the last other owner.
    auto protectedSelf = self<TLFADImageView>();
    UIView::animateWithDuration(
        fadeSeconds,
        [protectedSelf] {
            protectedSelf->setAlpha(0);
            UIApplication::sharedApplication()->setStatusBarHidden(false);
        },
        [protectedSelf](bool) {
            protectedSelf->removeFromSuperview();
            auto delegate = std::dynamic_pointer_cast<NSObject>(UIApplication::sharedApplication()->delegate());
            // Asked only after the fade; a delegate without this method is passed over.
            if (delegate && delegate->respondsToSelector("thirdDtouchJumpToVC"))
                delegate->performSelector("thirdDtouchJumpToVC", {});
        });
}
