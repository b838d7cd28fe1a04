#include "src/checkout/vouchers/TLZKQGoodsInfoView.h"

#include "src/foundation/TLBMoneyCompute.h"
#include "src/shell/JumpSupport.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLZKQGoodsInfoView)

void TLZKQGoodsInfoView::initWithFrame(const CGRect& frame, const Json& data)
{
    UIView::initWithFrame(frame);
    pictureButton = TLBButton::getWithFrame(CGRectMake(14, 10, 50, 50));
    pictureButton->userInteractionEnabled = false;
    if (auto picture = JumpSupport::nonEmptyText(data, "skuThumbImgUrl"))
        pictureButton->setImageURL(*picture);
    addSubview(pictureButton);
    auto font = UIFont::systemFontOfSize(14);
    double width = frame.size.width - 79;
    nameLabel = TLBLabel::getWithFrame(CGRectMake(79, 15, width, 20), JsonField::textOrNumber(data, "skuName"),
        ControlStyle::rgbColor(99, 99, 99), font);
    addSubview(nameLabel);
    auto price = JsonField::textOrNumber(data, "totalPrice");
    priceLabel = TLBLabel::getWithFrame(CGRectMake(79, 35, width, 20),
        price.empty() ? std::string() : "¥" + TLBMoneyCompute::twoPlaces(price), ControlStyle::rgbColor(239, 48, 48),
        font);
    addSubview(priceLabel);
}
