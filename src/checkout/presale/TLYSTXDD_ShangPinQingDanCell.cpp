/*
 * Draws the goods row in a layout chosen by the number of goods: nothing but the background and
 * line for none, picture and name for one, a strip of pictures for more. Taps are caught by
 * buttons laid over the pictures, and they all end in enterShopList, which passes them to the
 * weakly held delegate. The height drawn with is expected to come from rowHeight for the same
 * list.
 */
#include "src/checkout/presale/TLYSTXDD_ShangPinQingDanCell.h"

#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/checkout/presale/PresaleRowSupport.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLYSTXDD_ShangPinQingDanCell)

using namespace DeliveryRecords;
using namespace FillOrderRowSupport;
using namespace PresaleRowSupport;

namespace {

Ref<TLBImageView> thumbnail(UIView& host, const CGRect& frame, const Json& goods)
{
    // The type checks come before the reads because value() throws on a non-object and get() on a
    // non-string. Without a usable URL the view is still added, so the place in the row is kept.
    auto view = TLBImageView::getWithFrame(frame);
    auto url = goods.is_object() ? goods.value("skuThumbImgUrl", Json()) : Json();
    if (url.is_string() && !url.get<std::string>().empty())
        view->setImageURL(url.get<std::string>());
    host.addSubview(view);
    return view;
}

}

double TLYSTXDD_ShangPinQingDanCell::rowHeight(const Json& shopGoodsList)
{
    auto count = shopGoodsList.is_array() ? shopGoodsList.size() : 0;
    // For W = 375 the strip's pictures are (375 - 55) / 4 = 80 wide and tall, and the 20 are the
    // margins of 10 above and below, giving 100.
    return count < 2 ? 80 : (screenWidth() - 55) / 4 + 20;
}

void TLYSTXDD_ShangPinQingDanCell::ShangPinQingDanCell(double height, const Json& shopGoodsList)
{
    auto width = screenWidth();
    viewBg_ = rowBackground(*this, height);
    imageIn(*viewBg_, CGRectMake(14, height, width - 14, 1), "line");
    auto count = shopGoodsList.is_array() ? shopGoodsList.size() : 0;
    if (count == 0)
        return;
    // Call it after the pictures are added: the button must lie on top of them to get the touch.
    auto tapArea = [&](UIView& host, const CGRect& frame) {
        auto button = UIButton::buttonWithType(UIButtonType::Custom);
        button->setFrame(frame);
        button->addTarget(self<TLYSTXDD_ShangPinQingDanCell>(), &TLYSTXDD_ShangPinQingDanCell::enterShopList,
            UIControlEvents::TouchUpInside);
        host.addSubview(button);
    };
    arrow(*viewBg_, (height - 21) / 2);
    if (count == 1) {
        const Json& goods = shopGoodsList[0];
        thumbnail(*viewBg_, CGRectMake(14, 10, 54, 54), goods);
        auto name = JsonField::plainDescription(goods, "skuName");
        auto nameHeight = std::min(2000.0, textSize(name, 13, width - 121, NSLineBreakMode::ByCharWrapping).height);
        auto label
            = rowLabel(*viewBg_, CGRectMake(85, 20, width - 121, nameHeight > 46 ? 47 : nameHeight), name, 13, 51);
        label->numberOfLines = 0;
        tapArea(*viewBg_, CGRectMake(0, 0, width, height));
        return;
    }
    auto side = (width - 55) / 4;
    auto strip = std::make_shared<UIScrollView>();
    strip->initWithFrame(CGRectMake(14, 10, width - 55, side));
    strip->showsHorizontalScrollIndicator = false;
    strip->userInteractionEnabled = true;
    viewBg_->addSubview(strip);
    for (size_t index = 0; index < count; ++index) {
        auto frame = CGRectMake(side * static_cast<double>(index), 0, side, side);
        thumbnail(*strip, frame, shopGoodsList[index]);
        // In a scrolling strip each picture has its own button inside the strip, so the buttons
        // move with the content. Up to four pictures share one button over the whole strip.
        if (count > 4)
            tapArea(*strip, frame);
    }
    if (count > 4) {
        // The same as count times side, since W - 55 is four sides: six goods at W = 375 give 320
        // + 160 = 480.
        strip->setContentSize(CGSizeMake(width - 55 + side * static_cast<double>(count - 4), side));
        return;
    }
    tapArea(*viewBg_, strip->frame());
}

void TLYSTXDD_ShangPinQingDanCell::enterShopList(UIControl&)
{
    // Holds the cell for the length of the call, so it outlives whatever the delegate does to the
    // table.
    auto protectedSelf = self<TLYSTXDD_ShangPinQingDanCell>();
    if (auto listener = delegate.lock())
        listener->enterShangPinQingDan();
}
