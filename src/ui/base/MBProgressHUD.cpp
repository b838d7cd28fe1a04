/*
 * Puts a small grey box with a loading view, a caption and optional details over a host view, and
 * takes it away again when the work is done. show() and hide() may first wait on a grace or
 * minimum-show timer, then fade, and the end of a hide goes through done(), which tells the
 * delegate, runs the completion and leaves the host. Property setters move to the main thread and
 * pass a key path that picks what to refresh. layoutSubviews() measures the content and leaves the
 * box size in _size, which drawRect() and the cancel button read. _showStarted marks the time
 * between a show and its hide and also gates touches.
 */
#include "src/ui/base/MBProgressHUD.h"

#include "src/ui/base/MBProfressHUD_SubLoadingView.h"
#include "src/ui/base/MBRoundProgressView.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/CachedCast.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIActivityIndicatorView.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(MBProgressHUD)

namespace {

// Seconds of the fade in and out.
constexpr double fadeDuration = 0.3;
// Points between the indicator's bottom and the caption's top: the caption sits under the box.
constexpr double captionGap = 12;
// Points between the indicator and the details text.
constexpr double padding = 4;
// Points of the cancel button's side; its centre lies on the box's top-left corner.
constexpr double cancelSide = 24;
// The status and navigation bar band, and the bar's back-button area, in points.
constexpr double barBandHeight = 64;
// In the indicator's own coordinates: x from 0 to 80 and y from 20 to 64, so it ends where the bar
// band ends.
constexpr CGRect backButtonArea { { 0, 20 }, { 80, 44 } };

// To the nearest whole point, halves away from zero, in single precision, as the layout has always rounded.
double roundPoint(double value) { return std::round(static_cast<float>(value)); }

// One colour serves every box: colours are immutable, and a page shows a box with each of its reads.
Ref<UIColor> hudBoxColor()
{
    // The reference is allocated once and not destroyed, so the colour stays usable even while
    // other statics are torn down at exit.
    static const auto* color = new Ref<UIColor>(UIColor::colorWithRed(0.8, 0.8, 0.8, 0.7));
    return *color;
}

}

MBProgressHUD::MBProgressHUD() = default;

// The timers are stopped here, although their callbacks hold weak references and would find
// nothing to act on. The loading view is handed back last, while the fields and subviews it is
// checked against still exist.
MBProgressHUD::~MBProgressHUD()
{
    if (_graceTimer)
        _graceTimer->invalidate();
    if (_minShowTimer)
        _minShowTimer->invalidate();
    if (imgView)
        imgView->layer()->removeAnimationForKey("red");
    giveBackLoadingView();
}

// Ownership is proved by counting references, because a recycled view will be given a new frame
// and shown elsewhere. A view that a caller put in as its own custom view fails the first test and
// is left alone.
void MBProgressHUD::giveBackLoadingView()
{
    // Only the branded view this indicator made, out of every window, and held by nothing but this indicator:
    // its field, the indicator field when it is the same view, and the subviews.
    if (!_ownLoadingView || _customView.get() != _ownLoadingView || _customView->window())
        return;
    // Usually 3: the field, the indicator field and the subviews. After cleanUp() has emptied the
    // indicator field it is 2. A different count means that somebody else still holds the view, so
    // it is not recycled.
    long held = 1 + (_indicator == _customView ? 1 : 0)
        + (std::find(subviews().begin(), subviews().end(), _customView) != subviews().end() ? 1 : 0);
    if (_customView.use_count() != held)
        return;
    auto loading = std::static_pointer_cast<MBProfressHUD_SubLoadingView>(std::move(_customView));
    _customView = nullptr;
    if (_indicator == loading)
        _indicator = nullptr;
    // This indicator is going: its subviews let go of the view as it ends; the layer leaves at once.
    loading->layer()->removeFromSuperlayer();
    MBProfressHUD_SubLoadingView::giveBack(std::move(loading));
}

// The indicator must be owned by a shared reference before show(), which takes references to
// itself. It joins the host first, so that its first layout can centre against it. With a null
// view it takes the screen's size, joins nothing and is still returned.
Ref<MBProgressHUD> MBProgressHUD::showHUDAddedTo(const Ref<UIView>& view, bool animated)
{
    auto hud = std::make_shared<MBProgressHUD>();
    hud->initWithView(view);
    if (view)
        view->addSubview(hud);
    hud->show(animated);
    return hud;
}

// Acts on the frontmost indicator alone and returns false when there is none. It overrides a
// removeFromSuperViewOnHide the caller had turned off, so the indicator also leaves the host.
bool MBProgressHUD::hideHUDForView(const Ref<UIView>& view, bool animated)
{
    auto hud = HUDForView(view);
    if (!hud)
        return false;
    hud->removeFromSuperViewOnHide = true;
    hud->hide(animated);
    return true;
}

// Walks a separate list rather than the live subviews, because a hide without animation can remove
// the indicator from the host before the call returns. The result counts the indicators asked to
// hide, including those still fading or waiting out their minimum time.
unsigned long MBProgressHUD::hideAllHUDsForView(const Ref<UIView>& view, bool animated)
{
    auto huds = allHUDsForView(view);
    for (auto& hud : huds) {
        hud->removeFromSuperViewOnHide = true;
        hud->hide(animated);
    }
    return huds.size();
}

// Subviews are ordered back to front, so the last match is the one on top.
Ref<MBProgressHUD> MBProgressHUD::HUDForView(const Ref<UIView>& view)
{
    auto huds = allHUDsForView(view);
    return huds.empty() ? nullptr : huds.back();
}

// Looks at direct subviews alone, not deeper in the tree, and keeps their back-to-front order. A
// null view gives an empty list.
std::vector<Ref<MBProgressHUD>> MBProgressHUD::allHUDsForView(const Ref<UIView>& view)
{
    std::vector<Ref<MBProgressHUD>> huds;
    if (!view)
        return huds;
    for (auto& subview : view->subviews()) {
        if (auto hud = cachedDynamicPointerCast<MBProgressHUD>(subview))
            huds.push_back(std::move(hud));
    }
    return huds;
}

// The fonts must be set before setupLabels(), which reads them. Alpha starts at 0, so the
// indicator stays invisible until it is shown. With the margin of 5, the 22-point loading view
// gives a box of 22 + 2 * 5 = 32 points a side.
void MBProgressHUD::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    animationType = MBProgressHUDAnimation::Fade;
    _mode = MBProgressHUDMode::Indeterminate;
    _labelText.clear();
    _detailsLabelText.clear();
    opacity = 0.8f;
    _color = hudBoxColor();
    _labelFont = UIFont::boldSystemFontOfSize(13);
    _detailsLabelFont = UIFont::boldSystemFontOfSize(12);
    xOffset = 0;
    yOffset = 0;
    dimBackground = false;
    margin = 5;
    graceTime = 0;
    minShowTime = 0;
    removeFromSuperViewOnHide = true;
    minSize = CGSizeZero;
    square = false;
    autoresizingMask = UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleRightMargin
        | UIViewAutoresizingFlexibleTopMargin | UIViewAutoresizingFlexibleBottomMargin;
    opaque = false;
    setBackgroundColor(UIColor::clearColor());
    setAlpha(0);
    taskInProgress = false;
    _rotationTransform = CGAffineTransformIdentity;
    setupLabels();
    // Every indicator shows the loading view: an activity indicator made for the default mode would be replaced
    // at once.
    addTuloEffectLoad();
}

void MBProgressHUD::initWithView(const Ref<UIView>& view)
{
    // A window would also turn the indicator to the status bar's orientation; the headless screen is always
    // upright, so there is nothing to turn.
    initWithFrame(view ? view->bounds() : UIScreen::mainScreen()->bounds());
}

void MBProgressHUD::initWithWindow(const Ref<UIWindow>& window) { initWithView(window); }

void MBProgressHUD::addTuloEffectLoad()
{
    auto loading = MBProfressHUD_SubLoadingView::makeForIndicator(CGRectMake(0, 0, 22, 22));
    // Kept to recognise the view later in giveBackLoadingView(), which compares this pointer with
    // the custom view's.
    _ownLoadingView = loading.get();
    // The mode first: given in the default mode, the custom view would make an activity indicator to replace.
    setMode(MBProgressHUDMode::CustomView);
    setCustomView(loading);
}

// Centres the button on the box's top-left corner, by the same rounding as drawRect(). For bounds
// of 320 by 568, a box of 32 by 32 and no offsets, the corner is at (144, 268) and the button's
// origin at (132, 256). It depends on _size, so layoutSubviews() places the button again once the
// box is measured.
CGRect MBProgressHUD::cancelButtonFrame() const
{
    auto bounds = this->bounds();
    return CGRectMake(roundPoint((bounds.size.width - _size.width) / 2) + xOffset - cancelSide / 2,
        roundPoint((bounds.size.height - _size.height) / 2) + yOffset - cancelSide / 2, cancelSide, cancelSide);
}

// The button is made on the first request to allow cancelling; later calls just show or hide it.
// Disallowing before there is a button creates nothing.
void MBProgressHUD::setIsCanCancel(bool canCancel)
{
    _isCanCancel = canCancel;
    if (!canCancel || _btnCancel) {
        if (_btnCancel)
            _btnCancel->setHidden(!canCancel);
        return;
    }
    auto button = TLBButton::getWithFrame(
        cancelButtonFrame(), TLBControlAction { self<MBProgressHUD>(), &MBProgressHUD::btnClickCancel });
    button->setBackgroundImage(UIImage::imageNamed("yyx_btn_close"), UIControlState::Normal);
    button->setImage(UIImage::imageNamed("yyx_btn_close_h"), UIControlState::Selected);
    _btnCancel = button;
    addSubview(button);
}

void MBProgressHUD::setColor(const Ref<UIColor>&) { _color = hudBoxColor(); }

void MBProgressHUD::setIsNotMask(bool) { _isNotMask = false; }

// Tapping does not hide the indicator here: the delegate is told and decides. The extra reference
// keeps the indicator alive if the delegate drops it during the call.
void MBProgressHUD::btnClickCancel(UIControl&)
{
    auto protectedSelf = self<MBProgressHUD>();
    if (auto delegate = this->delegate.lock())
        delegate->cancelReqWasHidden(*this);
}

// With a grace time nothing appears yet: the timer shows the indicator later, and only if
// taskInProgress is still set. For a grace time of 0.5 seconds and a task that ends after 0.2, the
// indicator is never seen. A second call restarts the wait. The animation choice is stored because
// the timer and cleanUp() need it later.
void MBProgressHUD::show(bool animated)
{
    _useAnimation = animated;
    if (graceTime > 0) {
        if (_graceTimer)
            _graceTimer->invalidate();
        WeakRef<MBProgressHUD> weakSelf = self<MBProgressHUD>();
        _graceTimer = NSTimer::scheduledTimerWithTimeInterval(graceTime, false, [weakSelf](NSTimer&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->handleGraceTimer();
        });
        return;
    }
    setNeedsDisplay();
    showUsingAnimation(_useAnimation);
}

// Stays up for at least minShowTime once shown. With a minimum of 1 second and a hide after 0.4, a
// timer ends the show 0.6 seconds later. An indicator that has not appeared yet has no start time,
// so it skips the wait.
void MBProgressHUD::hide(bool animated)
{
    // Lets the next layout pass measure everything anew, for the next time the indicator is shown.
    hasChangeSelfFrame_ = false;
    _useAnimation = animated;
    if (minShowTime > 0 && _showStarted) {
        double shown = Clock::now() - *_showStarted;
        if (shown < minShowTime) {
            if (_minShowTimer)
                _minShowTimer->invalidate();
            WeakRef<MBProgressHUD> weakSelf = self<MBProgressHUD>();
            _minShowTimer = NSTimer::scheduledTimerWithTimeInterval(minShowTime - shown, false, [weakSelf](NSTimer&) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->handleMinShowTimer();
            });
            return;
        }
    }
    hideUsingAnimation(_useAnimation);
}

// The wait holds a weak reference, so it does not keep the indicator alive, and nothing happens if
// it has gone by then. The minimum show time still applies when the delay ends.
void MBProgressHUD::hide(bool animated, double afterDelaySeconds)
{
    WeakRef<MBProgressHUD> weakSelf = self<MBProgressHUD>();
    DispatchQueue::main()->after(afterDelaySeconds, [weakSelf, animated] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->hideDelayed(animated);
    });
}

void MBProgressHUD::hideDelayed(bool animated) { hide(animated); }

void MBProgressHUD::handleGraceTimer()
{
    // Show only when the task is still running.
    if (!taskInProgress)
        return;
    setNeedsDisplay();
    showUsingAnimation(_useAnimation);
}

void MBProgressHUD::handleMinShowTimer() { hideUsingAnimation(_useAnimation); }

void MBProgressHUD::showUsingAnimation(bool animated)
{
    auto protectedSelf = self<MBProgressHUD>();
    bool zoom = animationType == MBProgressHUDAnimation::Zoom;
    if (animated && zoom)
        setTransform(CGAffineTransformConcat(_rotationTransform, CGAffineTransformMakeScale(1.5, 1.5)));
    setAlpha(0);
    _showStarted = Clock::now();
    if (!animated) {
        setAlpha(1);
        return;
    }
    UIView::animateWithDuration(fadeDuration, [&] {
        setAlpha(1);
        if (zoom)
            setTransform(_rotationTransform);
    });
}

// Fades out and then calls done(); in zoom mode it also shrinks to half size. If the indicator
// never appeared, as when its grace time has not passed, there is nothing to fade and done() runs
// at once even when animation was asked for.
void MBProgressHUD::hideUsingAnimation(bool animated)
{
    auto protectedSelf = self<MBProgressHUD>();
    if (animated && _showStarted) {
        bool zoom = animationType == MBProgressHUDAnimation::Zoom;
        WeakRef<MBProgressHUD> weakSelf = protectedSelf;
        UIView::animateWithDuration(
            fadeDuration,
            [&] {
                if (zoom)
                    setTransform(CGAffineTransformConcat(_rotationTransform, CGAffineTransformMakeScale(0.5, 0.5)));
                // Not quite 0, so that the animation is not skipped as a no-op.
                setAlpha(0.02);
            },
            [weakSelf](bool) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->done();
            });
    } else {
        setAlpha(0);
        done();
    }
    // From here pointInside() refuses touches, although the fade may still be running.
    _showStarted.reset();
}

// The last step of each hide: the delegate hears first, then the completion runs, and the host is
// left last, so both callbacks still find the indicator in its place. The reference to itself
// matters because any of these steps may release the last outside one.
void MBProgressHUD::done()
{
    auto protectedSelf = self<MBProgressHUD>();
    _isFinished = true;
    setAlpha(0);
    if (auto delegate = this->delegate.lock())
        delegate->hudWasHidden(*this);
    if (completionBlock) {
        // The block is moved out and the field emptied before the call, so it runs once and may
        // itself set a new completion without that being wiped.
        auto completion = std::move(completionBlock);
        completionBlock = nullptr;
        completion();
    }
    if (removeFromSuperViewOnHide)
        removeFromSuperview();
}

// The fields and taskInProgress are set before the work is queued, because the other thread reads
// the selector, target and argument, and a grace timer checks the flag. The call returns while the
// task still runs.
void MBProgressHUD::showWhileExecuting(
    const std::string& selector, const Ref<NSObject>& target, const Value& object, bool animated)
{
    _methodForExecution = selector;
    _targetForExecution = target;
    _objectForExecution = object;
    taskInProgress = true;
    // The task's thread keeps the indicator until it has hidden, as a thread keeps the object it runs.
    auto protectedSelf = self<MBProgressHUD>();
    DispatchQueue::global()->async([protectedSelf] { protectedSelf->launchExecution(); });
    show(animated);
}

// Runs on the background queue. The stored argument is passed only to a method that takes one, and
// with no target the task counts as finished at once. Clean-up goes to the main queue because it
// changes views.
void MBProgressHUD::launchExecution()
{
    if (_targetForExecution) {
        Values arguments;
        if (ClassRegistry::argumentCount(_methodForExecution) > 0)
            arguments.push_back(_objectForExecution);
        _targetForExecution->performSelector(_methodForExecution, std::move(arguments));
    }
    auto protectedSelf = self<MBProgressHUD>();
    DispatchQueue::main()->async([protectedSelf] { protectedSelf->cleanUp(); });
}

// Passing no completion also clears one that was set on the indicator earlier.
void MBProgressHUD::showAnimated(bool animated, std::function<void()> block)
{
    showAnimated(animated, std::move(block), DispatchQueue::global(), nullptr);
}

void MBProgressHUD::showAnimated(bool animated, std::function<void()> block, CompletionBlock completion)
{
    showAnimated(animated, std::move(block), DispatchQueue::global(), std::move(completion));
}

void MBProgressHUD::showAnimated(bool animated, std::function<void()> block, Ref<DispatchQueue> queue)
{
    showAnimated(animated, std::move(block), std::move(queue), nullptr);
}

// The other overloads end here. The completion is not run by the queue: done() runs it on the main
// thread once the indicator has hidden. A null queue means the global one, and an empty block goes
// straight to the clean-up. The queued work holds a strong reference until cleanUp() has run.
void MBProgressHUD::showAnimated(
    bool animated, std::function<void()> block, Ref<DispatchQueue> queue, CompletionBlock completion)
{
    taskInProgress = true;
    completionBlock = std::move(completion);
    if (!queue)
        queue = DispatchQueue::global();
    auto protectedSelf = self<MBProgressHUD>();
    queue->async([protectedSelf, block = std::move(block)] {
        if (block)
            block();
        DispatchQueue::main()->async([protectedSelf] { protectedSelf->cleanUp(); });
    });
    show(animated);
}

// The flag is cleared before the hide, so a grace timer that is still pending shows nothing.
// Dropping the target and argument stops the indicator from keeping them alive. Just the indicator
// field is emptied: the view itself remains among the subviews and is visible through the fade.
void MBProgressHUD::cleanUp()
{
    taskInProgress = false;
    _indicator = nullptr;
    _targetForExecution = nullptr;
    _objectForExecution = Value();
    hide(_useAnimation);
}

// On the main thread the change is made before the call returns. From another thread it is queued,
// so a value read back straight after may still be the old one, and the change is dropped if the
// indicator goes first.
void MBProgressHUD::applyOnMainThread(std::function<void(MBProgressHUD&)> change)
{
    if (NSRunLoop::isMainThread()) {
        change(*this);
        return;
    }
    WeakRef<MBProgressHUD> weakSelf = self<MBProgressHUD>();
    DispatchQueue::main()->async([weakSelf, change = std::move(change)] {
        if (auto strongSelf = weakSelf.lock())
            change(*strongSelf);
    });
}

// Sets the field first and refreshes afterwards, since updateUIForKeypath() reads the field.
// type_identity_t keeps the value out of deduction, so the field's type alone decides T and the
// value converts to it. The key path is kept as a bare pointer for the queued case, so it must be
// a string literal or live as long.
template <class T>
void MBProgressHUD::setOnMainThread(T MBProgressHUD::*field, std::type_identity_t<T> value, const char* keyPath)
{
    // Every indicator sets several of these as it is made: on the main thread the change needs no boxed block.
    if (NSRunLoop::isMainThread()) {
        this->*field = std::move(value);
        updateUIForKeypath(keyPath);
        return;
    }
    applyOnMainThread([field, value = std::move(value), keyPath](MBProgressHUD& hud) {
        hud.*field = value;
        hud.updateUIForKeypath(keyPath);
    });
}

void MBProgressHUD::setMode(MBProgressHUDMode mode) { setOnMainThread(&MBProgressHUD::_mode, mode, "mode"); }

void MBProgressHUD::setCustomView(const Ref<UIView>& view)
{
    setOnMainThread(&MBProgressHUD::_customView, view, "customView");
}

void MBProgressHUD::setLabelText(const std::string& text)
{
    setOnMainThread(&MBProgressHUD::_labelText, text, "labelText");
}

void MBProgressHUD::setLabelFont(const Ref<UIFont>& font)
{
    setOnMainThread(&MBProgressHUD::_labelFont, font, "labelFont");
}

void MBProgressHUD::setDetailsLabelText(const std::string& text)
{
    setOnMainThread(&MBProgressHUD::_detailsLabelText, text, "detailsLabelText");
}

void MBProgressHUD::setDetailsLabelFont(const Ref<UIFont>& font)
{
    setOnMainThread(&MBProgressHUD::_detailsLabelFont, font, "detailsLabelFont");
}

void MBProgressHUD::setProgress(float progress) { setOnMainThread(&MBProgressHUD::_progress, progress, "progress"); }

// Mode and custom view share one branch because both decide which indicator is shown. Progress
// returns early: it changes neither text nor size, so no layout is asked for, and it has no effect
// on an indicator that is not a round progress view.
void MBProgressHUD::updateUIForKeypath(std::string_view keyPath)
{
    if (keyPath == "mode" || keyPath == "customView") {
        updateIndicators();
    } else if (keyPath == "labelText") {
        _label->setText(_labelText);
    } else if (keyPath == "labelFont") {
        _label->setFont(_labelFont);
    } else if (keyPath == "detailsLabelText") {
        _detailsLabel->setText(_detailsLabelText);
    } else if (keyPath == "detailsLabelFont") {
        _detailsLabel->setFont(_detailsLabelFont);
    } else if (keyPath == "progress") {
        if (auto round = std::dynamic_pointer_cast<MBRoundProgressView>(_indicator))
            round->progress = _progress;
        return;
    }
    setNeedsLayout();
    setNeedsDisplay();
}

// The labels are added before the indicator, so they lie beneath it. Their frames are provisional
// until layoutSubviews() measures the text.
void MBProgressHUD::setupLabels()
{
    auto makeLabel = [this](const Ref<UIColor>& color, const Ref<UIFont>& font) {
        auto label = std::make_shared<UILabel>();
        label->initWithFrame(bounds());
        label->adjustsFontSizeToFitWidth = false;
        label->setTextAlignment(NSTextAlignment::Center);
        label->opaque = false;
        label->setBackgroundColor(UIColor::clearColor());
        label->setTextColor(color);
        label->setFont(font);
        addSubview(label);
        return label;
    };
    _label = makeLabel(UIColor::lightGrayColor(), _labelFont);
    _label->setText(_labelText);
    _detailsLabel = makeLabel(UIColor::whiteColor(), _detailsLabelFont);
    // Zero lets the details run over as many lines as they need, matching the width-limited
    // measuring in layoutSubviews().
    _detailsLabel->numberOfLines = 0;
    _detailsLabel->setText(_detailsLabelText);
}

// Brings the indicator in line with the mode. An indicator of the right kind is kept, so setting
// the same mode again does not restart its animation.
void MBProgressHUD::updateIndicators()
{
    auto replaceIndicator = [this](const Ref<UIView>& indicator) {
        if (_indicator)
            _indicator->removeFromSuperview();
        _indicator = indicator;
        if (_indicator)
            addSubview(_indicator);
    };
    switch (_mode) {
    case MBProgressHUDMode::Indeterminate:
        if (!std::dynamic_pointer_cast<UIActivityIndicatorView>(_indicator)) {
            auto activity = std::make_shared<UIActivityIndicatorView>();
            activity->initWithActivityIndicatorStyle(UIActivityIndicatorViewStyle::WhiteLarge);
            activity->startAnimating();
            replaceIndicator(activity);
        }
        break;
    case MBProgressHUDMode::Determinate:
    case MBProgressHUDMode::AnnularDeterminate: {
        auto round = std::dynamic_pointer_cast<MBRoundProgressView>(_indicator);
        if (!round) {
            round = std::make_shared<MBRoundProgressView>();
            round->init();
            replaceIndicator(round);
        }
        if (_mode == MBProgressHUDMode::AnnularDeterminate)
            round->annular = true;
        break;
    }
    case MBProgressHUDMode::CustomView:
        // Compared by identity, so a custom view already in place is not taken out and added
        // again. A null custom view removes the current indicator.
        if (_customView != _indicator)
            replaceIndicator(_customView);
        break;
    // With no indicator, layoutSubviews() puts the caption inside the box instead of under it.
    case MBProgressHUDMode::Text:
        replaceIndicator(nullptr);
        break;
    }
}

Ref<UIView> MBProgressHUD::viewBack()
{
    if (!_viewBack) {
        _viewBack = std::make_shared<UIView>();
        _viewBack->initWithFrame(CGRectZero);
    }
    return _viewBack;
}

// Turns a redraw request into a layout pass, because the box is placed from there. The flag tells
// a pass that skips measuring that it must still call drawRect().
void MBProgressHUD::setNeedsDisplay()
{
    _needsDisplay = true;
    setNeedsLayout();
}

void MBProgressHUD::layoutSubviews()
{
    UIView::layoutSubviews();
    // Once measured, the frames stay as they are and a pass only redraws on request, until hide()
    // clears the flag.
    if (hasChangeSelfFrame_) {
        if (_needsDisplay)
            drawRect(bounds());
        return;
    }
    // Set before the frame is changed below, so a layout caused by that change takes the short way
    // out above.
    hasChangeSelfFrame_ = true;

    // Centre the box on the screen, whatever part of it the host covers.
    if (auto host = superview()) {
        // Converting to a null view gives window coordinates. Take a host of 320 by 504 that
        // starts 64 points down a 320 by 568 screen, with the indicator at its origin: the centred
        // rectangle starts at y 32, which is -32 locally. That becomes yOffset, and the box's
        // centre moves from 252 to 220 in the host, which is 284 on the screen, its middle.
        auto hostSize = host->convertRectToView(host->bounds(), nullptr).size;
        auto screen = UIScreen::mainScreen()->bounds().size;
        CGRect centred { { (screen.width - hostSize.width) / 2, (screen.height - hostSize.height) / 2 }, hostSize };
        auto local = convertRectFromView(centred, nullptr);
        // A frame preset by the caller wins, and yOffset then keeps the caller's value.
        if (rectTotailFrame.size.height > 0) {
            setFrame(rectTotailFrame);
        } else {
            setFrame(CGRectMake(local.origin.x, 0, local.size.width, local.size.height));
            if (local.origin.y != 0)
                yOffset = static_cast<float>(local.origin.y);
        }
    }

    auto bounds = this->bounds();
    double width = bounds.size.width;
    double height = bounds.size.height;
    // Two margins lie inside the box and two are left outside it: 320 points of width leave 300
    // for the content.
    double maxWidth = width - 4 * margin;

    CGRect indicatorFrame = _indicator ? _indicator->bounds() : CGRectZero;
    indicatorFrame.size.width = std::min(indicatorFrame.size.width, maxWidth);
    // Measured on one line without a width limit. When there is an indicator the caption sits
    // outside the box and adds nothing to its size.
    CGSize captionSize = TextMetrics::sizeWithFont(_label->text(), _label->font());
    double totalWidth = indicatorFrame.size.width;
    double totalHeight = indicatorFrame.size.height;
    if (!_indicator) {
        // Text only: the caption takes the indicator's place inside the box.
        totalWidth = std::min(captionSize.width, maxWidth);
        totalHeight = captionSize.height;
    }

    double remainingHeight = height - totalHeight - padding - 4 * margin;
    CGSize detailsSize = _detailsLabelText.empty()
        ? CGSizeZero
        : TextMetrics::sizeWithFont(_detailsLabelText, _detailsLabel->font(), CGSizeMake(maxWidth, remainingHeight),
            _detailsLabel->lineBreakMode());
    totalWidth = std::max(totalWidth, detailsSize.width);
    totalHeight += detailsSize.height;
    // The gap counts only between two things that are both there. A 22-point indicator with
    // details of 100 by 15 gives a box 100 + 10 = 110 wide and 22 + 15 + 4 + 10 = 51 high.
    bool bothShown = detailsSize.height > 0 && indicatorFrame.size.height > 0;
    if (bothShown)
        totalHeight += padding;
    totalWidth += 2 * margin;
    totalHeight += 2 * margin;

    // The top of the content is the box's top plus one margin. For a height of 504, a box of 32
    // and a yOffset of -32 that is 236 + 5 - 32 = 209.
    double contentTop = roundPoint((height - totalHeight) / 2) + margin + yOffset;
    double contentBottom;
    if (_indicator) {
        indicatorFrame.origin.x = roundPoint((width - indicatorFrame.size.width) / 2) + xOffset;
        indicatorFrame.origin.y = contentTop;
        _indicator->setFrame(indicatorFrame);
        contentBottom = CGRectGetMaxY(indicatorFrame);
        _label->setFrame(CGRectMake(0, 0, captionSize.width, captionSize.height));
        // The gap runs from the indicator, not from the box: without details the caption starts 12
        // - 5 = 7 points below the box's edge when the margin is 5.
        _label->setCenter(
            CGPointMake(CGRectGetMidX(indicatorFrame), contentBottom + captionGap + captionSize.height / 2));
    } else {
        double boxLeft = roundPoint((width - totalWidth) / 2) + xOffset;
        _label->setFrame(CGRectMake(boxLeft + margin, contentTop, totalWidth - 2 * margin, captionSize.height));
        contentBottom = CGRectGetMaxY(_label->frame());
    }

    CGRect detailsFrame { { roundPoint((width - detailsSize.width) / 2) + xOffset,
                              contentBottom + (bothShown || (!_indicator && detailsSize.height > 0) ? padding : 0) },
        detailsSize };
    _detailsLabel->setFrame(detailsFrame);

    // Each side grows to the longer one only where a margin still fits on both ends, so 110 by 51
    // becomes 110 by 110 in a large enough view. The minimum size comes afterwards and can make
    // the box oblong again.
    if (square) {
        double side = std::max(totalWidth, totalHeight);
        if (side <= width - 2 * margin)
            totalWidth = side;
        if (side <= height - 2 * margin)
            totalHeight = side;
    }
    totalWidth = std::max(totalWidth, minSize.width);
    totalHeight = std::max(totalHeight, minSize.height);
    // Must be stored before the next two steps, as the cancel button's frame and the box are both
    // worked out from it.
    _size = CGSizeMake(totalWidth, totalHeight);

    if (_btnCancel)
        _btnCancel->setFrame(cancelButtonFrame());
    drawRect(bounds);
}

// Called both by layout, where there is normally no context, and by the draw pass, where there is
// one. The first call places the box and asks for the second, which paints it.
void MBProgressHUD::drawRect(const CGRect&)
{
    _needsDisplay = false;
    auto bounds = this->bounds();
    _boxRect = CGRectMake(roundPoint((bounds.size.width - _size.width) / 2) + xOffset,
        roundPoint((bounds.size.height - _size.height) / 2) + yOffset, _size.width, _size.height);
    if (CGRectGetMaxY(_boxRect) <= bounds.size.height) {
        // The box itself, a light translucent grey rounded by 3 points, is drawn in the draw pass; the layout that
        // worked out its place asks for one.
        auto context = UIGraphicsGetCurrentContext();
        // The base class's request is named on purpose: this class's own override would ask for
        // another layout, which would come back here without a context and ask again.
        if (!context) {
            UIView::setNeedsDisplay();
            return;
        }
        constexpr double radius = 3;
        double left = CGRectGetMinX(_boxRect);
        double top = CGRectGetMinY(_boxRect);
        double right = CGRectGetMaxX(_boxRect);
        double bottom = CGRectGetMaxY(_boxRect);
        CGContextSetFillColorWithColor(context, _color ? _color : hudBoxColor());
        // Each arc is joined to the current point by a straight line, so the four corners, taken
        // from the top edge round to the left, are enough to outline the box.
        CGContextMoveToPoint(context, left + radius, top);
        CGContextAddArc(context, right - radius, top + radius, radius, -M_PI / 2, 0, 0);
        CGContextAddArc(context, right - radius, bottom - radius, radius, 0, M_PI / 2, 0);
        CGContextAddArc(context, left + radius, bottom - radius, radius, M_PI / 2, M_PI, 0);
        CGContextAddArc(context, left + radius, top + radius, radius, M_PI, 3 * M_PI / 2, 0);
        CGContextFillPath(context);
        return;
    }
    // The box would reach below the indicator's own bottom: a plain view stands in for it, without the cancel
    // button, which would hang outside.
    setIsCanCancel(false);
    auto back = viewBack();
    back->setFrame(_boxRect);
    back->setBackgroundColor(hudBoxColor());
    back->layer()->cornerRadius = 10;
    insertSubviewBelowSubview(back, _indicator);
}

// Points refused here fall through to what lies beneath. An indicator still waiting out its grace
// time has no start time either, so it blocks nothing before it appears.
bool MBProgressHUD::pointInside(CGPoint point, const UIEvent* event)
{
    // While it fades out the indicator takes no touches, as a view in an animation takes none: what it covered
    // answers at once.
    if (!_showStarted)
        return false;
    auto bounds = this->bounds();
    // In this mode the indicator claims only the cancel button and the top 64 points: a touch at
    // (160, 40) is held, while one at (160, 300) reaches the page below. Both outcomes return, so
    // the back-button exception further down does not apply here.
    if (isCanTouchNextView) {
        if (_btnCancel && CGRectContainsPoint(_btnCancel->frame(), point))
            return true;
        return CGRectContainsPoint(CGRectMake(0, 0, bounds.size.width, barBandHeight), point);
    }
    // The bar's back button stays usable while loading.
    if (CGRectContainsPoint(backButtonArea, point))
        return false;
    return UIView::pointInside(point, event);
}
