/*
 * Builds three buttons with captions and turns taps into a single selection, a sort order and a
 * delegate call. Time and price share `listtype`, so choosing one order discards the other and
 * resets its caption. Selection, captions and `listtype` are updated before the delegate is told.
 */
#include "src/airtickets/lists/TLFJPBottomButtonsView.h"

#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLFJPBottomButtonsView)

void TLFJPBottomButtonsView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::colorWithWhite(0, 0.8));
    listtype = 0;
    double width = ControlStyle::screenWidth();
    // Creates one button and hands its caption label back through `label`, so the click handlers
    // can change the text later. The selected and pressed picture is the image name plus "_s".
    auto make = [this](const CGRect& buttonFrame, const char* image, const char* caption, Ref<UILabel>& label,
                    void (TLFJPBottomButtonsView::*action)(UIControl&)) {
        auto button = std::make_shared<UIButton>();
        button->initWithFrame(buttonFrame);
        button->setImage(UIImage::imageNamed(image), UIControlState::Normal);
        auto selected = UIImage::imageNamed(std::string(image) + "_s");
        button->setImage(selected, UIControlState::Selected);
        button->setImage(selected, UIControlState::Highlighted);
        button->addTarget(self<TLFJPBottomButtonsView>(), action, UIControlEvents::TouchUpInside);
        label = std::make_shared<UILabel>();
        label->initWithFrame(CGRectMake(0, 26, buttonFrame.size.width, 14));
        label->setFont(UIFont::systemFontOfSize(12));
        label->setTextColor(ControlStyle::rgbColor(153, 153, 153));
        label->setTextAlignment(NSTextAlignment::Center);
        label->setText(caption);
        button->addSubview(label);
        addSubview(button);
        return button;
    };
    shaixuanButton
        = make(CGRectMake(47, 0, 50, 50), "shaixuan", "筛选", shaixuanLab, &TLFJPBottomButtonsView::shaixuanClick);
    timeButton
        = make(CGRectMake(width / 2 - 42, 0, 84, 50), "shijian", "时间", timeLab, &TLFJPBottomButtonsView::timeClick);
    jiageButton = make(
        CGRectMake(width - 30 - 87, 0, 87, 50), "jiage", "价格从低到高", jiageLab, &TLFJPBottomButtonsView::jiageClick);
}

void TLFJPBottomButtonsView::selectOnly(const Ref<UIButton>& chosen)
{
    // Compares pointers, so choosing one button deselects the other two.
    for (auto& button : { shaixuanButton, timeButton, jiageButton })
        button->setSelected(button == chosen);
}

void TLFJPBottomButtonsView::shaixuanClick(UIControl&)
{
    auto protectedSelf = self<TLFJPBottomButtonsView>();
    // The filter leaves `listtype` and both captions alone: the current order still applies.
    selectOnly(shaixuanButton);
    if (auto listener = delegate.lock())
        listener->shaiXuanButtonClick();
}

void TLFJPBottomButtonsView::timeClick(UIControl&)
{
    auto protectedSelf = self<TLFJPBottomButtonsView>();
    selectOnly(timeButton);
    jiageLab->setText("价格");
    // Coming from a price order this gives 2; further taps alternate between 3 and 2.
    listtype = listtype == 2 ? 3 : 2;
    timeLab->setText(listtype == 3 ? "时间从晚到早" : "时间从早到晚");
    if (auto listener = delegate.lock())
        listener->timeButtonClick(listtype);
}

void TLFJPBottomButtonsView::jiageClick(UIControl&)
{
    auto protectedSelf = self<TLFJPBottomButtonsView>();
    selectOnly(jiageButton);
    timeLab->setText("时间");
    // Creation already stands at 0, so a first tap gives 1, high to low. After a time order (2 or
    // 3) it returns to 0.
    listtype = listtype == 0 ? 1 : 0;
    jiageLab->setText(listtype == 1 ? "价格从高到低" : "价格从低到高");
    if (auto listener = delegate.lock())
        listener->priceButtonClick(listtype);
}
