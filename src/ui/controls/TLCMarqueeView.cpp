/*
 * Shows one line of text that stands still when it fits and otherwise glides from right to left
 * without end. initMarqueeView joins and measures the text and, only when it is too wide,
 * registers for two app notifications and builds the position animation. Going to the background
 * removes the animation from the label's layer, and becoming active adds it again.
 */
#include "src/ui/controls/TLCMarqueeView.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/CAAnimation.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

#include <string>

TULO_REGISTER_CLASS(TLCMarqueeView)

namespace {

// Posted by the app delegate, without object.
constexpr const char* didEnterBackgroundNotification = "applicationDidEnterBackground";
constexpr const char* didBecomeActiveNotification = "applicationDidBecomeActive";

// Skips empty strings and items that are not strings: "a", "", 5, "b" gives "a b". Anything but an
// array gives an empty text.
std::string joinedText(const Json& content)
{
    std::string text;
    if (!content.is_array())
        return text;
    for (auto& item : content) {
        if (!item.is_string() || item.get<std::string>().empty())
            continue;
        text += item.get<std::string>() + " ";
    }
    if (!text.empty())
        text.pop_back();
    return text;
}

}

TLCMarqueeView::~TLCMarqueeView() { NSNotificationCenter::defaultCenter().removeObserver(this); }

void TLCMarqueeView::initMarqueeView(
    const CGRect& frame, const Ref<UIFont>& font, const Ref<UIColor>& colorText, const Json& content)
{
    initWithFrame(frame);
    setClipsToBounds(true);
    labCancelWarnMes_ = std::make_shared<UILabel>();
    labCancelWarnMes_->initWithFrame(CGRectZero);
    labCancelWarnMes_->setTextColor(colorText);
    labCancelWarnMes_->setFont(font);
    labCancelWarnMes_->numberOfLines = 1;
    labCancelWarnMes_->setBackgroundColor(UIColor::clearColor());
    auto text = joinedText(content);
    labCancelWarnMes_->setText(text);
    addSubview(labCancelWarnMes_);

    auto size = bounds().size;
    // One line, however long.
    auto textSize = TextMetrics::sizeWithFont(text, labCancelWarnMes_->font());
    // A text that fits returns before the observers and the animation are made, so nothing can
    // start it moving later.
    if (size.width >= textSize.width) {
        labCancelWarnMes_->setFrame(bounds());
        labCancelWarnMes_->setTextAlignment(NSTextAlignment::Left);
        return;
    }
    labCancelWarnMes_->setFrame(CGRectMake(0, 0, textSize.width, size.height));

    WeakRef<TLCMarqueeView> weakSelf = self<TLCMarqueeView>();
    auto& center = NSNotificationCenter::defaultCenter();
    center.addObserver(self(), didEnterBackgroundNotification, nullptr, [weakSelf](const NSNotification&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->handleNotifyInactive();
    });
    center.addObserver(self(), didBecomeActiveNotification, nullptr, [weakSelf](const NSNotification&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->handleNotifyActive();
    });

    cabamPosition_ = CABasicAnimation::animationWithKeyPath("position");
    // The position is the label's centre, so half the text width puts it just outside either edge:
    // in a 300-point view, a 500-point text runs from x = 550 to x = -250.
    cabamPosition_->fromValue = Json::array({ size.width + textSize.width / 2, textSize.height });
    cabamPosition_->toValue = Json::array({ -textSize.width / 2, textSize.height });
    cabamPosition_->duration = textSize.width / speed;
    cabamPosition_->repeatCount = CAAnimationRepeatForever;
    startLayerAnimation();
}

void TLCMarqueeView::startLayerAnimation()
{
    // The app can become active without having been in the background; the check for the key then
    // lets the running animation go on instead of starting it over.
    if (!cabamPosition_ || labCancelWarnMes_->layer()->animationForKey(animationKey))
        return;
    labCancelWarnMes_->layer()->addAnimation(cabamPosition_, animationKey);
}

void TLCMarqueeView::removeLayerAnimation()
{
    if (labCancelWarnMes_ && labCancelWarnMes_->layer()->animationForKey(animationKey))
        labCancelWarnMes_->layer()->removeAnimationForKey(animationKey);
}

void TLCMarqueeView::handleNotifyInactive() { removeLayerAnimation(); }

void TLCMarqueeView::handleNotifyActive() { startLayerAnimation(); }
