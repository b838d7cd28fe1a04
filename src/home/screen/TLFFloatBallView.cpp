/*
 * Shows a floating picture ball that opens its model's target when tapped and can be dragged about
 * the screen. A drag reaches moveBy in small steps through panAction, and when it ends snapToSide
 * slides the ball to the nearer side. Both move it by its transform and read the result back from
 * the frame.
 */
#include "src/home/screen/TLFFloatBallView.h"

#include "src/home/content/TLMPromsCMSFloatBall.h"

#include "src/shell/TLFCMSJump.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIPanGestureRecognizer.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFFloatBallView)

void TLFFloatBallView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    imgv_ = TLBImageView::getWithFrame(bounds());
    imgv_->addTarget(TLBControlAction { self<TLFFloatBallView>(), &TLFFloatBallView::imgvClicked });
    auto pan = std::make_shared<UIPanGestureRecognizer>();
    pan->initWithTarget(self<TLFFloatBallView>(), &TLFFloatBallView::panAction);
    imgv_->addGestureRecognizer(pan);
    addSubview(imgv_);
}

void TLFFloatBallView::setModelBall(const Ref<TLMPromsCMSFloatBall>& model)
{
    // Compared by identity: the same object set again does not reload the picture.
    if (model == _modelBall)
        return;
    _modelBall = model;
    if (model && !model->imageUrl.empty()) {
        setHidden(false);
        imgv_->setImageURL(model->imageUrl);
    } else {
        setHidden(true);
    }
}

void TLFFloatBallView::imgvClicked(UIControl&)
{
    TLFCMSJump::CMSGeneralJumpWithModel(
        _modelBall, vcRoot.lock(), std::string("主页"), Json { { "eVar3", "首页:浮窗" }, { "eVar38", "首页:浮窗" } });
}

bool TLFFloatBallView::moveBy(CGPoint translation)
{
    auto screen = UIScreen::mainScreen()->bounds().size;
    auto origin = frame().origin;
    auto size = frame().size;
    // Each axis is judged alone, so a ball at one limit still slides along it. On a screen 375
    // wide a ball 60 wide must stay between 0 and 315: at 310 a step of 10 to the right is
    // refused, but its vertical part still counts.
    bool isXAllowed = origin.x + translation.x > 0 && origin.x + translation.x < screen.width - size.width;
    bool isYAllowed
        = origin.y + translation.y > topLimit && origin.y + translation.y < screen.height - bottomLimit - size.height;
    if (!isXAllowed && !isYAllowed) {
        setTransform(transform());
        return false;
    }
    setTransform(
        CGAffineTransformTranslate(transform(), isXAllowed ? translation.x : 0, isYAllowed ? translation.y : 0));
    return true;
}

void TLFFloatBallView::snapToSide()
{
    auto screenWidth = UIScreen::mainScreen()->bounds().size.width;
    auto current = frame();
    // With the same sizes the dividing point is 187.5 - 30 = 157.5: a ball at 160 goes to 315, one
    // at 150 to 0.
    double targetX
        = current.origin.x >= screenWidth / 2 - current.size.width / 2 ? screenWidth - current.size.width : 0;
    // The drag moved the ball by its transform, so the snap moves it the same way: y and the size stay.
    auto target = CGAffineTransformTranslate(transform(), targetX - current.origin.x, 0);
    WeakRef<TLFFloatBallView> weakSelf = self<TLFFloatBallView>();
    UIView::animateWithDuration(snapDuration, [weakSelf, target] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->setTransform(target);
    });
}

void TLFFloatBallView::panAction(UIPanGestureRecognizer& recognizer)
{
    switch (recognizer.state()) {
    case UIGestureRecognizerState::Began:
        return;
    case UIGestureRecognizerState::Changed:
        // A step that was applied is reset to zero, or the next event would add it again. A
        // refused one keeps adding up until the finger is back in range.
        if (moveBy(recognizer.translationInView(self<UIView>())))
            recognizer.setTranslation(CGPoint { 0, 0 }, self<UIView>());
        return;
    // A cancelled drag snaps too, so the ball is not left in mid-screen.
    default:
        snapToSide();
        return;
    }
}
