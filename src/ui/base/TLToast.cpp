#include "src/ui/base/TLToast.h"

#include "src/network/RequestFailure.h"

#include "platform/core/NSRunLoop.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"

#include <cmath>
#include <limits>
#include <vector>

// Lower layers show a toast by name: "initWithView:text:duration:" takes the view (an object), the text (a JSON
// string) and the seconds (a JSON number).
TULO_REGISTER_CLASS(TLToast,
    TULO_METHOD("initWithView:text:duration:",
        [](TLToast& toast, const Values& arguments) -> Value {
            auto view = arguments.size() > 0 ? arguments[0].objectAs<UIView>() : nullptr;
            auto* text = arguments.size() > 1 ? arguments[1].json() : nullptr;
            auto* seconds = arguments.size() > 2 ? arguments[2].json() : nullptr;
            toast.initWithView(view, text && text->is_string() ? text->get<std::string>() : std::string(),
                seconds && seconds->is_number() ? seconds->get<float>() : 0.0f);
            return toast.self<TLToast>();
        }),
    TULO_METHOD("show", [](TLToast& toast, const Values&) -> Value {
        toast.show();
        return {};
    }))

namespace {

// Points: the text stays on one line below this width; longer texts wrap at it in a box this much wider.
constexpr double maximumLineWidth = 180;
constexpr double toastTextPadding = 10;
// Points of the bar above a screen's content, which a toast never covers more of.
constexpr double toastBarHeight = 64;
// Seconds of the fades.
constexpr double toastFadeDuration = 0.5;

// Up to the next whole point in single precision, then cut to a whole number.
double ceilPoint(double value) { return std::trunc(std::ceil(static_cast<float>(value))); }

}

TLToast::~TLToast()
{
    if (_timer)
        _timer->invalidate();
}

void TLToast::initWithView(const Ref<UIView>& view, const std::string& text, float duration)
{
    this->duration = duration;
    auto font = UIFont::systemFontOfSize(15);
    double textWidth = TextMetrics::widthOfText(text, *font);
    double textHeight = font->lineHeight();
    double screenHeight = UIScreen::mainScreen()->bounds().size.height;

    double boxWidth;
    double boxHeight;
    // A text with line breaks is as wide as its widest line and as tall as all its lines.
    bool hasLineBreaks = text.find('\n') != std::string::npos;
    if (textWidth < maximumLineWidth && !hasLineBreaks) {
        boxWidth = ceilPoint(textWidth) + 2 * toastTextPadding;
        boxHeight = ceilPoint(textHeight) + 2 * toastTextPadding;
    } else {
        auto size = TextMetrics::sizeWithFont(text, font,
            CGSizeMake(maximumLineWidth, std::numeric_limits<double>::max()), NSLineBreakMode::ByCharWrapping);
        boxWidth = (hasLineBreaks ? std::min(ceilPoint(size.width), maximumLineWidth) : maximumLineWidth)
            + 2 * toastTextPadding;
        double wrapped = size.height;
        // A text too long for the screen is cut off at the box's edge.
        boxHeight = wrapped < screenHeight - toastBarHeight - 2 * toastTextPadding
            ? ceilPoint(wrapped) + 2 * toastTextPadding
            : std::trunc(screenHeight - toastBarHeight);
    }

    auto viewBounds = view ? view->bounds() : UIScreen::mainScreen()->bounds();
    initWithFrame(CGRectMake(
        (viewBounds.size.width - boxWidth) / 2, (viewBounds.size.height - boxHeight) / 2, boxWidth, boxHeight));
    layer()->cornerRadius = 6;
    setBackgroundColor(UIColor::colorWithWhite(0, 0.8));
    setAlpha(0);
    // A message only: a tap on the button it lies over is the button's.
    userInteractionEnabled = false;

    textLable = std::make_shared<UILabel>();
    textLable->initWithFrame(CGRectMake(
        toastTextPadding, toastTextPadding, boxWidth - 2 * toastTextPadding, boxHeight - 2 * toastTextPadding));
    textLable->setBackgroundColor(UIColor::clearColor());
    textLable->setFont(font);
    textLable->setTextColor(UIColor::whiteColor());
    textLable->setTextAlignment(NSTextAlignment::Center);
    textLable->numberOfLines = 0;
    textLable->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
    textLable->setText(text);
    addSubview(textLable);
    if (view)
        view->addSubview(self<TLToast>());
}

bool TLToast::isRequestFailureToldByTheOther() const
{
    auto root = superview();
    if (!root || !textLable)
        return false;
    while (auto parent = root->superview())
        root = parent;
    const auto text = textLable->text();
    std::vector<Ref<UIView>> pending { root };
    while (!pending.empty()) {
        auto view = std::move(pending.back());
        pending.pop_back();
        auto* toast = dynamic_cast<TLToast*>(view.get());
        // A screen's own network text after the pipeline told that failure in other words (the store's, or that the
        // reply could not be read) would contradict it: the pipeline's stays.
        // So would the screen's own words for a send that got nothing (移入收藏失败, 服务器开小差儿了): one failure,
        // one message, the network's.
        if (toast && toast != this && toast->_isShowing && toast->isRequestFailure != isRequestFailure
            && toast->textLable
            && (toast->textLable->text() == text || (toast->isRequestFailure && text == RequestFailure::networkMessage)
                || (toast->isRequestFailure && isOfNetworkFailure
                    && toast->textLable->text() == RequestFailure::networkMessage)))
            return true;
        pending.insert(pending.end(), view->subviews().begin(), view->subviews().end());
    }
    return false;
}

void TLToast::show()
{
    auto protectedSelf = self<TLToast>();
    if (RequestFailure::beingReported().kind == RequestFailure::Kind::Network)
        isOfNetworkFailure = true;
    if (!_isShowing && isRequestFailureToldByTheOther()) {
        removeFromSuperview();
        return;
    }
    _isShowing = true;
    UIView::animateWithDuration(toastFadeDuration, [&] { setAlpha(1); });
    if (_timer)
        _timer->invalidate();
    WeakRef<TLToast> weakSelf = protectedSelf;
    _timer = NSTimer::timerWithTimeInterval(duration, false, [weakSelf](NSTimer&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->closeToast();
    });
    NSRunLoop::mainRunLoop().addTimer(_timer, RunLoopMode::Common);
}

void TLToast::closeToast()
{
    auto protectedSelf = self<TLToast>();
    _isShowing = false;
    WeakRef<TLToast> weakSelf = protectedSelf;
    UIView::animateWithDuration(
        toastFadeDuration, [&] { setAlpha(0); },
        [weakSelf](bool) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->removeFromSuperview();
        });
}
