#include "src/account/favourites/TLFShouCangSegement.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLFShouCangSegement)

namespace {

Ref<UIImage> stretched(const char* name)
{
    auto image = UIImage::imageNamed(name);
    return image ? image->stretchableImageWithLeftCapWidth(6, 10) : nullptr;
}

void styleButton(TLBButton& button, const std::string& title, const char* normal, const char* selected)
{
    button.setTitle(title, UIControlState::Normal);
    button.titleLabel()->setFont(UIFont::systemFontOfSize(14));
    button.setTitleColor(ControlStyle::fieldText(), UIControlState::Normal);
    button.setTitleColor(UIColor::whiteColor(), UIControlState::Selected);
    button.setBackgroundImage(stretched(normal), UIControlState::Normal);
    button.setBackgroundImage(stretched(selected), UIControlState::Selected);
}

}

void TLFShouCangSegement::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::clearColor());
    setClipsToBounds(true);
    double width = frame.size.width;
    double height = frame.size.height;
    btnShangPin = TLBButton::getWithFrame(CGRectMake(0, 0, width / 2, height),
        TLBControlAction { self<TLFShouCangSegement>(), &TLFShouCangSegement::btnClickShangPin });
    styleButton(*btnShangPin, "商品收藏", "movie_LeftBtn2", "movie_LeftBtn1");
    addSubview(btnShangPin);
    // The two buttons overlap by 2 points.
    btnDianPu = TLBButton::getWithFrame(CGRectMake(width / 2 - 2, 0, width / 2, height),
        TLBControlAction { self<TLFShouCangSegement>(), &TLFShouCangSegement::btnClickDianPu });
    styleButton(*btnDianPu, "店铺收藏", "movie_RightBtn2", "movie_RightBtn1");
    addSubview(btnDianPu);
}

void TLFShouCangSegement::setIntCurrentSelect(long select)
{
    intCurrentSelect = select;
    if (changeCurrentSelect)
        changeCurrentSelect(select);
    if (btnDianPu)
        btnDianPu->setSelected(select == 2);
    if (btnShangPin)
        btnShangPin->setSelected(select != 2);
}

void TLFShouCangSegement::btnClickShangPin(UIControl&) { tapped(1); }

void TLFShouCangSegement::btnClickDianPu(UIControl&) { tapped(2); }

void TLFShouCangSegement::tapped(long type)
{
    if (intCurrentSelect == type)
        return;
    auto protectedSelf = self<TLFShouCangSegement>();
    setIntCurrentSelect(type);
    if (auto listener = delegateSegement.lock())
        listener->shouCangSegment(*this, type);
}
