#include "src/account/security/TLAnQuanStepView.h"

#include "src/account/TLAccountViews.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLAnQuanStepView)

namespace {

Ref<UIColor> stepGrey() { return TLAccountViews::rgb(204, 204, 204); }
Ref<UIColor> stepGreen() { return TLAccountViews::rgb(63, 159, 39); }
Ref<UIColor> stepTitleGrey() { return TLAccountViews::rgb(99, 99, 99); }

}

void TLAnQuanStepView::initWithFrame(const CGRect& frame, const std::string& first, const std::string& second)
{
    double width = DeviceProfile::shared().screenWidth;
    UIView::initWithFrame(CGRect { frame.origin.x, frame.origin.y, width, 68 });
    setBackgroundColor(UIColor::whiteColor());
    firstTitle = first;
    secondTitle = second;
    auto makeTip = [&](double x, const std::string& text) {
        auto tip = TLAccountViews::label(CGRect { x, 16, 20, 20 }, text, 14, UIColor::whiteColor());
        tip->setTextAlignment(NSTextAlignment::Center);
        tip->setBackgroundColor(stepGrey());
        tip->layer()->cornerRadius = 10;
        tip->layer()->masksToBounds = true;
        addSubview(tip);
        return tip;
    };
    firstTip = makeTip(width * 0.25 - 10, "1");
    secondTip = makeTip(width * 0.75 - 10, "2");
    auto line = std::make_shared<UIView>();
    line->initWithFrame(CGRect { width * 0.25 + 15, 26, width * 0.5 - 30, 1 });
    line->setBackgroundColor(stepGrey());
    addSubview(line);
    auto makeTitle = [&](const std::string& text, double halfOrigin) {
        auto font = UIFont::systemFontOfSize(14);
        double measured = TextMetrics::sizeWithFont(text, font).width;
        double titleWidth = std::min(measured, width * 0.5 - 10);
        auto label = TLAccountViews::label(
            CGRect { halfOrigin + (width * 0.5 - titleWidth) / 2, 42, titleWidth, 18 }, text, 14, stepTitleGrey());
        label->setTextAlignment(NSTextAlignment::Center);
        addSubview(label);
        return label;
    };
    firstTitleLab = makeTitle(first, 0);
    secondTitleLab = makeTitle(second, width * 0.5);
    _indexStep = 0;
    setIndexStep(1);
}

void TLAnQuanStepView::setIndexStep(unsigned long step)
{
    _indexStep = step;
    if (step != 1 && step != 2)
        return;
    bool isFirst = step == 1;
    firstTip->setBackgroundColor(isFirst ? stepGreen() : stepGrey());
    firstTitleLab->setTextColor(isFirst ? stepGreen() : stepTitleGrey());
    secondTip->setBackgroundColor(isFirst ? stepGrey() : stepGreen());
    secondTitleLab->setTextColor(isFirst ? stepTitleGrey() : stepGreen());
}
