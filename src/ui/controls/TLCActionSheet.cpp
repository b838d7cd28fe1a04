/*
 * Slides a panel up from the bottom of a host view over a dimming cover, optionally while a
 * snapshot of the host tilts, shrinks or darkens behind it. The init methods fill the panel, the
 * top part before the main one, whose height is what the top leaves over; showInView then lays
 * everything out, attaches the sheet and starts the animation. A tap on the cover or the right
 * button goes through close, animateClose and closeDidFinish, while closeWithScreen removes the
 * sheet at once. _showCount numbers the shows, so that a late callback cannot remove a sheet that
 * was shown again.
 */
#include "src/ui/controls/TLCActionSheet.h"

#include "src/foundation/TLBExtensionView.h"
#include "src/ui/base/ScreenCover.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIWindow.h"

TULO_REGISTER_CLASS(TLCActionSheet)

namespace {

// Seconds.
constexpr double slideDuration = 0.37;
// The two tilt steps run one after the other, 0.25 + 0.25 seconds, and so fill the 0.5 the panel
// takes to move.
constexpr double tiltDuration = 0.5;
constexpr double tiltStepDuration = 0.25;
constexpr double shrinkDuration = 0.4;
constexpr double darkenDuration = 0.25;
// Radians: the tilt of the host's snapshot about the x axis (7 degrees).
constexpr double tiltAngle = 0.12217304763960307;
// Points.
constexpr double defaultTopHeight = 44;
constexpr double closeButtonSize = 44;

enum AnimationType : unsigned long { Slide = 0, Tilt = 1, Shrink = 2, Darken = 3 };

// The identity with perspective, which the snapshot's 3D movements start from.
CATransform3D perspective()
{
    auto transform = CATransform3DIdentity;
    // Puts the eye 250 points away (1 / 0.004): a point at depth z is divided by 1 - 0.004 * z, so
    // what lies further back looks smaller.
    transform.m34 = -0.004;
    return transform;
}

CATransform3D tilted() { return CATransform3DRotate(perspective(), tiltAngle, 1, 0, 0); }

// With z at -50 the divisor is 1 + 50 * 0.004 = 1.2, so the snapshot is drawn at about 0.83 of its
// size, besides moving up.
CATransform3D pushedBack() { return CATransform3DTranslate(perspective(), 0, -50, -50); }

// The app's window of the tab bar manager, reached by name; the key window while no shell is there.
Ref<UIView> defaultHost()
{
    auto answer = ClassRegistry::shared().perform("TPTabBarManager", "delegateWindow", {});
    if (auto window = answer.objectAs<UIView>())
        return window;
    return UIApplication::sharedApplication()->keyWindow();
}

}

TLCActionSheet::TLCActionSheet() = default;

TLCActionSheet::~TLCActionSheet() = default;

void TLCActionSheet::init() { initWithFrame(CGRectZero); }

void TLCActionSheet::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    isCloseWhenTouch = true;
    isShowTopLine = true;
    fltTotalHPercent = 0.6;
    enumAnimationType = Slide;

    ctrlAlpha = std::make_shared<UIControl>();
    ctrlAlpha->initWithFrame(CGRectMake(0, 0, frame.size.width, frame.size.height));
    ctrlAlpha->setBackgroundColor(UIColor::colorWithWhite(0, 0.4));
    ctrlAlpha->userInteractionEnabled = false;
    ctrlAlpha->addTarget(self<TLCActionSheet>(), &TLCActionSheet::coverTapped, UIControlEvents::TouchUpInside);
    addSubview(ctrlAlpha);

    viewContent = std::make_shared<UIView>();
    // Zero height just below the screen: the real height is known once the parts are in, and
    // layout sets it at each show.
    viewContent->initWithFrame(CGRectMake(0, ControlStyle::screenHeight(), frame.size.width, 0));
    viewContent->setBackgroundColor(UIColor::whiteColor());
    addSubview(viewContent);
}

void TLCActionSheet::initTopViewWithTitle(const std::string& title, double topHeight)
{
    viewTop = std::make_shared<UIView>();
    viewTop->initWithFrame(CGRectZero);
    viewTop->setBackgroundColor(UIColor::whiteColor());
    viewContent->addSubview(viewTop);
    if (!title.empty()) {
        labTitle = TLBLabel::getWithFrame(CGRectZero, title, UIColor::blackColor(), UIFont::systemFontOfSize(18));
        viewTop->addSubview(labTitle);
        // Remembered so that layout places only the label made here; another one put into labTitle
        // keeps its own frame.
        _ownTitle = labTitle;
    }
    initLineView();
    fltTopHeight = topHeight == 0 ? defaultTopHeight : topHeight;
}

void TLCActionSheet::initTopViewWithView(const Ref<UIView>& view)
{
    if (!view)
        return;
    viewTop = view;
    viewContent->addSubview(viewTop);
    // The view's present height becomes the top height, so it needs its size before this call.
    fltTopHeight = TLBExtension::height(*view);
    initLineView();
}

void TLCActionSheet::initMainViewWithView(const Ref<UIView>& view)
{
    if (!view)
        return;
    viewMain = view;
    viewMain->setBackgroundColor(UIColor::whiteColor());
    viewContent->addSubview(viewMain);
    // On an 800-point-high screen with 0.6 and a 44-point top this gives 480 - 44 = 436, and the
    // panel takes 480 in all. Were the top set afterwards, the main part would keep 480 and the
    // panel would grow to 524.
    fltBottomHeight = ControlStyle::screenHeight() * fltTotalHPercent - fltTopHeight;
    TLBExtension::setHeight(*viewMain, fltBottomHeight);
}

void TLCActionSheet::initLineView()
{
    // isShowTopLine counts only at this moment: with no line made, showTopDivider has nothing to
    // show later.
    if (!viewTop || !isShowTopLine)
        return;
    auto image = UIImage::imageNamed("divider");
    viewLine = std::make_shared<UIImageView>();
    viewLine->initWithImage(image ? image->resizableImageWithCapInsets(UIEdgeInsetsMake(1, 2, 0, 2)) : nullptr);
    viewContent->addSubview(viewLine);
}

void TLCActionSheet::initRightBtnWithImage(const Ref<UIImage>& image)
{
    auto button = UIButton::buttonWithType(UIButtonType::Custom);
    button->setImage(image, UIControlState::Normal);
    addRightButton(button);
}

void TLCActionSheet::initRightBtnWithTitle(const std::string& title)
{
    auto button = UIButton::buttonWithType(UIButtonType::Custom);
    button->setTitle(title, UIControlState::Normal);
    button->setTitleColor(ControlStyle::fieldText(), UIControlState::Normal);
    button->setTitleColor(ControlStyle::rgbColor(210, 210, 210), UIControlState::Highlighted);
    addRightButton(button);
}

void TLCActionSheet::addRightButton(const Ref<UIButton>& button)
{
    // Provisional: in a sheet made by init the panel is still 0 wide and x comes out as -44;
    // layout puts the button at the right edge.
    button->setFrame(
        CGRectMake(TLBExtension::width(*viewContent) - closeButtonSize, 0, closeButtonSize, closeButtonSize));
    button->addTarget(self<TLCActionSheet>(), &TLCActionSheet::rightButtonTapped, UIControlEvents::TouchUpInside);
    // A sheet shown again is given its right button again: the new one takes the old one's place, not a place over it.
    if (btnRight && btnRight != button)
        btnRight->removeFromSuperview();
    btnRight = button;
    viewContent->addSubview(btnRight);
    viewContent->bringSubviewToFront(btnRight);
}

void TLCActionSheet::showTopDivider(bool show)
{
    if (viewLine)
        viewLine->setHidden(!show);
}

void TLCActionSheet::setTitleTextAlignment(NSTextAlignment alignment)
{
    if (labTitle)
        labTitle->setTextAlignment(alignment);
}

void TLCActionSheet::setTitleTextFont(const Ref<UIFont>& font)
{
    if (labTitle)
        labTitle->setFont(font);
}

void TLCActionSheet::setTotalHeightPercent(double percent)
{
    fltTotalHPercent = percent;
    // Without a main view the share is only stored, and initMainViewWithView works the height out.
    // Otherwise the main view changes now, but the panel around it takes the new height at the
    // next layout.
    if (!viewMain)
        return;
    fltBottomHeight = ControlStyle::screenHeight() * fltTotalHPercent - fltTopHeight;
    TLBExtension::setHeight(*viewMain, fltBottomHeight);
}

void TLCActionSheet::setBlockCloseCompletion(CloseBlock block)
{
    // An empty block is ignored, so a block once set can be replaced but not cleared here.
    if (block)
        _blockCloseCompletion = std::move(block);
}

void TLCActionSheet::layout()
{
    auto size = bounds().size;
    ctrlAlpha->setFrame(bounds());
    viewContent->setFrame(CGRectMake(0, size.height, size.width, fltTopHeight + fltBottomHeight));
    double panelWidth = size.width;
    if (viewTop) {
        viewTop->setFrame(CGRectMake(0, 0, panelWidth, fltTopHeight));
        if (labTitle && labTitle == _ownTitle.lock())
            labTitle->setFrame(CGRectMake(15, 0, panelWidth - 30, fltTopHeight));
    }
    if (viewLine)
        viewLine->setFrame(CGRectMake(0, (viewTop ? TLBExtension::height(*viewTop) : 0) - 1, panelWidth, 1));
    if (viewMain)
        viewMain->setFrame(CGRectMake(0, fltTopHeight, panelWidth, fltBottomHeight));
    if (btnRight)
        btnRight->setFrame(CGRectMake(panelWidth - closeButtonSize, 0, closeButtonSize, closeButtonSize));
}

Ref<UIImage> TLCActionSheet::cutImage(const Ref<UIView>& view)
{
    if (!view)
        return nullptr;
    return UIImage::snapshotOfView(*view)->imageDrawnInSize(view->bounds().size, 1.0);
}

unsigned long TLCActionSheet::animationType() const { return enumAnimationType <= Darken ? enumAnimationType : Slide; }

void TLCActionSheet::showInView(const Ref<UIView>& host, Completion completion)
{
    auto target = host ? host : defaultHost();
    // Without a host nothing is shown: the completion does not run, and isVisible and _showCount
    // stay as they were.
    if (!target)
        return;
    ++_showCount;
    // The screen under the sheet ends its editing, as a phone's does: the keyboard does not stand over the sheet,
    // and the field it leaves keeps its text through its screen's end of editing.
    if (auto window = target->window())
        window->endEditing(true);
    else
        target->endEditing(true);
    ctrlAlpha->userInteractionEnabled = isCloseWhenTouch;
    setFrame(target->bounds());
    layout();
    if (animationType() != Slide) {
        // The snapshot covers this black until its alpha falls; then the host seems to darken.
        setBackgroundColor(UIColor::blackColor());
        // Each show takes the host anew; the previous snapshot goes.
        if (imgvMask)
            imgvMask->removeFromSuperview();
        imgvMask = std::make_shared<UIImageView>();
        imgvMask->initWithFrame(bounds());
        imgvMask->setBackgroundColor(UIColor::whiteColor());
        // Taken before addSubview, so that a newly shown sheet is not in its own picture.
        imgvMask->setImage(cutImage(target));
        insertSubviewBelowSubview(imgvMask, ctrlAlpha);
    }
    target->addSubview(self<UIView>());
    ScreenCover::closesWithHost(target, [weakSelf = weakSelf<TLCActionSheet>(), showCount = _showCount] {
        // A call left over from an earlier show finds another number and does nothing.
        if (auto strongSelf = weakSelf.lock(); strongSelf && strongSelf->_showCount == showCount)
            strongSelf->closeWithScreen();
    });
    animateShow(bounds().size.height, std::move(completion));
    isVisible = true;
}

// Removes the sheet without animation and without running the close block itself; a close already
// under way still runs the block when its animation ends.
void TLCActionSheet::closeWithScreen()
{
    auto protectedSelf = self<TLCActionSheet>();
    ctrlAlpha->userInteractionEnabled = false;
    isVisible = false;
    // A close sliding the panel down meanwhile leaves the sheet where it finds it.
    ++_showCount;
    endEditing(true);
    removeFromSuperview();
}

void TLCActionSheet::setPanelY(double y) { TLBExtension::setOriginY(*viewContent, y); }

void TLCActionSheet::animateShow(double height, Completion completion)
{
    // An 800-point-high sheet with a 480-point panel ends with the panel's top at 320.
    double panelTop = height - TLBExtension::height(*viewContent);
    auto whenDone = [completion](bool) {
        if (completion)
            completion();
    };
    switch (animationType()) {
    case Tilt: {
        auto mask = imgvMask;
        mask->layer()->transform = perspective();
        // Keeps the snapshot behind the cover and the panel while part of it tilts towards the
        // viewer.
        mask->layer()->zPosition = -10000;
        // The animations block runs before animateWithDuration returns, so it may capture locals
        // by reference; the completion runs later and therefore holds copies or weak references.
        UIView::animateWithDuration(tiltDuration, [&] {
            mask->setAlpha(0.5);
            setPanelY(panelTop);
            if (completion)
                completion();
        });
        WeakRef<UIImageView> weakMask = mask;
        UIView::animateWithDuration(
            tiltStepDuration, [&] { mask->layer()->transform = tilted(); },
            [weakMask](bool) {
                UIView::animateWithDuration(tiltStepDuration, [weakMask] {
                    if (auto strongMask = weakMask.lock())
                        strongMask->layer()->transform = pushedBack();
                });
            });
        break;
    }
    case Shrink: {
        // The translation applies before the scale: at a height of 800 it is -40 points, which the
        // scale turns into 36 upwards.
        auto shrunk = CATransform3DTranslate(CATransform3DMakeScale(0.9, 0.9, 1), 0, -(height / 10) * 0.5, -200);
        UIView::animateWithDuration(
            shrinkDuration,
            [&] {
                imgvMask->layer()->transform = shrunk;
                imgvMask->layer()->zPosition = -1;
                imgvMask->setAlpha(0.8);
                setPanelY(panelTop);
            },
            whenDone);
        break;
    }
    case Darken:
        UIView::animateWithDuration(
            darkenDuration,
            [&] {
                imgvMask->setAlpha(0.25);
                setPanelY(panelTop);
            },
            whenDone);
        break;
    default:
        UIView::animateWithDuration(
            slideDuration, [&] { setPanelY(panelTop); }, whenDone);
        break;
    }
}

void TLCActionSheet::close(const Ref<NSObject>& sender)
{
    // Stops a second tap on the cover from starting another close while the panel goes down.
    ctrlAlpha->userInteractionEnabled = false;
    animateClose(sender);
    isVisible = false;
}

void TLCActionSheet::animateClose(const Ref<NSObject>& sender)
{
    double panelTop = bounds().size.height;
    WeakRef<TLCActionSheet> weakSelf = self<TLCActionSheet>();
    auto showCount = _showCount;
    // Weak, so that a running close does not keep the sheet alive; if the sheet is gone by then,
    // the close block does not run either.
    auto whenDone = [weakSelf, sender, showCount](bool) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->closeDidFinish(sender, showCount);
    };
    // The snapshot exists for the types that made one at their show; a sheet never shown has none.
    auto type = imgvMask ? animationType() : static_cast<unsigned long>(Slide);
    switch (type) {
    case Tilt: {
        auto mask = imgvMask;
        mask->layer()->transform = perspective();
        UIView::animateWithDuration(
            tiltDuration,
            [&] {
                mask->setAlpha(1.0);
                setPanelY(panelTop);
            },
            whenDone);
        WeakRef<UIImageView> weakMask = mask;
        UIView::animateWithDuration(
            tiltStepDuration,
            [&] {
                mask->layer()->transform = pushedBack();
                mask->layer()->transform = tilted();
            },
            [weakMask](bool) {
                UIView::animateWithDuration(tiltStepDuration, [weakMask] {
                    if (auto strongMask = weakMask.lock())
                        strongMask->layer()->transform = perspective();
                });
            });
        break;
    }
    case Shrink:
        UIView::animateWithDuration(
            shrinkDuration,
            [&] {
                // Undoes the scale and the shift, so the snapshot matches the host again when the
                // sheet is removed.
                imgvMask->layer()->transform = CATransform3DIdentity;
                imgvMask->setAlpha(1.0);
                setPanelY(panelTop);
            },
            whenDone);
        break;
    case Darken:
        UIView::animateWithDuration(
            darkenDuration,
            [&] {
                imgvMask->setAlpha(1.0);
                setPanelY(panelTop);
            },
            whenDone);
        break;
    default:
        UIView::animateWithDuration(
            slideDuration, [&] { setPanelY(panelTop); }, whenDone);
        break;
    }
}

// Example: the first show makes _showCount 1 and the close passes 1 on; if a second show makes it
// 2 before the panel is down, the numbers differ and the sheet stays. The close block runs in
// either case.
void TLCActionSheet::closeDidFinish(const Ref<NSObject>& sender, unsigned long long showCount)
{
    auto protectedSelf = self<TLCActionSheet>();
    // A show that came while the panel went down keeps the sheet on screen.
    if (showCount == _showCount)
        removeFromSuperview();
    if (_blockCloseCompletion) {
        // A copy, since the block may set another one while it runs, which would destroy the one
        // in use.
        auto block = _blockCloseCompletion;
        block(sender);
    }
}

// The cover becomes the sender, so the close block can tell a tap beside the panel from one on the
// right button.
void TLCActionSheet::coverTapped(UIControl& cover) { close(cover.self()); }

void TLCActionSheet::rightButtonTapped(UIControl& button) { close(button.self()); }
