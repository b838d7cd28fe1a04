#include "src/account/StepView.h"

#include "src/account/TLAccountViews.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <cmath>

TULO_REGISTER_CLASS(StepView)

void StepView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    stepTitleArray = { "验证手机", "设置新密码" };
    backImgArray = { "bar_left01.png", "bar_right01.png" };
    backImgView = std::make_shared<UIImageView>();
    backImgView->initWithFrame(bounds());
    backImgView->userInteractionEnabled = true;
    addSubview(backImgView);
    currentStep = -1;
}

void StepView::setAllSteps(long count)
{
    allSteps = count;
    if (count < 1 || count > 5)
        return;
    double width = std::floor(bounds().size.width / count);
    for (long index = 0; index < count; ++index) {
        auto button = std::make_shared<UIButton>();
        button->initWithFrame(CGRect { width * index, 0, width, bounds().size.height });
        button->setBackgroundColor(UIColor::clearColor());
        button->titleLabel()->setFont(UIFont::systemFontOfSize(15));
        if (index < static_cast<long>(stepTitleArray.size()))
            button->setTitle(stepTitleArray[index], UIControlState::Normal);
        button->setTitleColor(TLAccountViews::rgb(153, 153, 153), UIControlState::Normal);
        button->setTitleColor(TLAccountViews::rgb(198, 161, 52), UIControlState::Selected);
        button->tag = firstButtonTag + index;
        button->setSelected(index == 0);
        backImgView->addSubview(button);
    }
}

void StepView::setCurrentStep(long index)
{
    if (index == currentStep)
        return;
    for (auto& subview : backImgView->subviews()) {
        if (auto button = std::dynamic_pointer_cast<UIButton>(subview))
            button->setSelected(button->tag == firstButtonTag + index);
    }
    if (index >= 0 && index < static_cast<long>(backImgArray.size()))
        backImgView->setImage(UIImage::imageNamed(backImgArray[index]));
    currentStep = index;
}
