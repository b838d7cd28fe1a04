#include "src/ui/controls/TLGoodListSortBtn.h"

#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLGoodListSortBtn)

void TLGoodListSortBtn::initWithFrame(const CGRect& frame)
{
    UIControl::initWithFrame(frame);
    titleLabel = std::make_shared<UILabel>();
    titleLabel->initWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth() / 4, 45));
    titleLabel->setTextAlignment(NSTextAlignment::Center);
    titleLabel->setFont(UIFont::systemFontOfSize(13));
    titleLabel->setTextColor(ControlStyle::midGrey());
    addSubview(titleLabel);
    upDownImage = std::make_shared<UIImageView>();
    upDownImage->initWithFrame(CGRectMake(0, 0, 3, 10));
    upDownImage->setCenter(CGPointMake(frame.size.width / 2 + 20, frame.size.height / 2));
    upDownImage->setHidden(true);
    addSubview(upDownImage);
    updateUpDownImage();
}

void TLGoodListSortBtn::setIsUp(bool up)
{
    isUp = up;
    updateUpDownImage();
}

void TLGoodListSortBtn::setSelected(bool selected)
{
    UIControl::setSelected(selected);
    updateUpDownImage();
}

void TLGoodListSortBtn::updateUpDownImage()
{
    if (!upDownImage)
        return;
    const char* name = isSelected() ? (isUp ? "arrow_red_up" : "arrow_red_down") : (isUp ? "04" : "02");
    upDownImage->setImage(UIImage::imageNamed(name));
}

void TLGoodListSortBtn::chooseInGroup(const std::vector<Ref<TLGoodListSortBtn>>& group, const TLGoodListSortBtn& tapped)
{
    for (const auto& button : group) {
        if (button.get() == &tapped) {
            button->titleLabel->setTextColor(ControlStyle::red());
            if (button->isSelected())
                button->isUp = !button->isUp;
            button->setSelected(true);
        } else {
            button->titleLabel->setTextColor(ControlStyle::midGrey());
            button->setSelected(false);
            button->setIsUp(true);
        }
    }
}
