/*
 * Sorts a coupon reply into display groups and draws the row of a single coupon. groups marks each
 * coupon with its list key, and drawCouponRow reads that key for the colours, the badge layout and
 * the fields its button carries, so grouping has to come before drawing. Both the type number and
 * the colours come from one table, looked up by the key.
 */
#include "src/checkout/fillorder/CouponRowSupport.h"

#include "src/account/coupons/TLFQuanListModel.h"
#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/checkout/options/TLFUIButton.h"
#include "src/ui/controls/TLBTargetAction.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/ui/CALayer.h"
#include "platform/ui/CAShapeLayer.h"
#include "platform/ui/UIBezierPath.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

using namespace DeliveryRecords;
using namespace FillOrderRowSupport;

namespace CouponRowSupport {

namespace {

    // fill colours the face of the amount badge; border colours its dashed edge and the amount
    // text.
    struct CouponKind {
        const char* nameList;
        const char* type;
        double fill[3];
        double border[3];
    };

    // Keys are matched as exact text, including the spelling "discountCoupnList". groups and
    // drawCouponRow repeat these literals, so a key changed only here would lose its type and
    // colours.
    constexpr CouponKind couponKinds[] = {
        { "blueCouponList", "1", { 227, 242, 252 }, { 65, 170, 236 } },
        { "brandCouponList", "2", { 237, 232, 251 }, { 135, 100, 231 } },
        { "discountCoupnList", "3", { 255, 237, 232 }, { 253, 134, 104 } },
        { "shopCouponList", "4", { 234, 247, 222 }, { 112, 200, 35 } },
        { "redTicketList", "5", { 253, 229, 229 }, { 241, 79, 81 } },
    };

    // The pointer leads into the constant table and stays valid for the whole run; an unknown key
    // gives nullptr, which callers must test.
    const CouponKind* couponKindOf(const std::string& nameList)
    {
        for (auto& kind : couponKinds) {
            if (nameList == kind.nameList)
                return &kind;
        }
        return nullptr;
    }

    Ref<UIColor> couponColour(const double (&value)[3]) { return rgb(value[0], value[1], value[2]); }

}

std::string couponType(const std::string& nameList)
{
    auto* kind = couponKindOf(nameList);
    return kind ? kind->type : "";
}

// Marks the model's own coupon objects, which the groups share, so a second call writes over the
// first one's marks. Two blue coupons, a shop with one coupon and a shop with none give two
// groups, or three with keepEmptyShops, the last one empty.
CouponGroups groups(const TLFQuanListModel& model, bool keepEmptyShops)
{
    CouponGroups result;
    auto addGroup = [&](const std::vector<Ref<TLFQuanModel>>& coupons, const char* nameList, const std::string& title,
                        const std::string* shippingId, bool keepEmpty) {
        std::vector<Ref<TLFQuanModel>> group;
        for (auto& coupon : coupons) {
            // Null entries are dropped before the emptiness test, so a list holding nothing but
            // nulls counts as empty.
            if (!coupon)
                continue;
            coupon->nameList = nameList;
            coupon->name = title;
            // Lists outside the shops pass nullptr, which leaves the coupon's shippingId as it
            // was.
            if (shippingId)
                coupon->shippingId = *shippingId;
            group.push_back(coupon);
        }
        if (!group.empty() || keepEmpty)
            result.push_back(std::move(group));
    };
    addGroup(model.blueCouponList, "blueCouponList", "蓝券", nullptr, false);
    addGroup(model.brandCouponList, "brandCouponList", "品牌券", nullptr, false);
    addGroup(model.discountCoupnList, "discountCoupnList", "星库券", nullptr, false);
    for (auto& shop : model.shopList) {
        if (shop)
            addGroup(shop->shopCouponList, "shopCouponList", shop->shopName, &shop->shippingId, keepEmptyShops);
    }
    addGroup(model.redTicketList, "redTicketList", "红券", nullptr, false);
    return result;
}

void drawCouponRow(UIView& host, const TLFQuanModel& coupon, bool isFirst, const TLBControlAction& action)
{
    auto width = screenWidth();
    auto row = panelIn(host, CGRectMake(0, 0, width, couponRowHeight), UIColor::whiteColor());
    if (!isFirst)
        hairlineIn(*row, 10, 0, width - 10);
    // Any value but "N" counts as usable, an empty one included, whereas the selected tick needs
    // exactly "Y".
    bool isAvailable = coupon.available != "N";
    auto* kind = couponKindOf(coupon.nameList);
    auto tick = isAvailable ? (coupon.selected == "Y" ? "icon_duigou0102" : "icon_duigou0101") : "icon_duigou0103";
    imageIn(*row, CGRectMake(15, (couponRowHeight - 22) / 2, 22, 22), tick);

    // A usable coupon with an unknown list key also falls back to the greys, which keeps the null
    // kind from being read.
    auto fill = isAvailable && kind ? couponColour(kind->fill) : grey(247);
    auto border = isAvailable && kind ? couponColour(kind->border) : grey(210);
    auto amountColour = isAvailable && kind ? couponColour(kind->border) : grey(204);
    auto box = panelIn(*row, CGRectMake(51, (couponRowHeight - 51) / 2, 70, 51), fill);
    auto dash = CAShapeLayer::layer();
    dash->path = UIBezierPath::bezierPathWithRect(CGRectMake(0, 0, 70, 51));
    // A shape layer fills with black by default, which would cover the badge's own colour.
    dash->fillColor = UIColor::clearColor();
    dash->strokeColor = border;
    dash->lineWidth = 0.5;
    dash->lineDashPattern = { 4, 2 };
    dash->setFrame(CGRectMake(0, 0, 70, 51));
    box->layer()->addSublayer(dash);
    bool isDiscount = coupon.nameList == "discountCoupnList";
    if (isDiscount) {
        auto caption = labelIn(*box, CGRectMake(0, 6, 70, 10), "余额", UIFont::systemFontOfSize(10), amountColour);
        caption->setTextAlignment(NSTextAlignment::Center);
    }
    // At 17 the 17-point label is centred in the 51-point badge; a discount coupon moves it down
    // to 22 to clear the caption, which ends at 16.
    auto amount = labelIn(*box, CGRectMake(2, isDiscount ? 22 : 17, 66, 17), "¥" + coupon.couponAmount,
        UIFont::systemFontOfSize(16), amountColour);
    amount->setTextAlignment(NSTextAlignment::Center);
    amount->adjustsFontSizeToFitWidth = true;

    // The text is measured at the width its label gets: 131 points to the left and 15 to the
    // right, so 174 on a 320-point screen. Both widths must change together.
    auto cut = TLBUITools::getTrunkStringForMore(coupon.couponDesc, "", width - 146, 14, 2);
    auto desc
        = labelIn(*row, CGRectMake(131, 17, width - 146, JsonDescription::floatValue(cut.value("height", Json()))),
            coupon.couponDesc, UIFont::systemFontOfSize(14), grey(51));
    desc->numberOfLines = 2;
    auto expiry = labelIn(*row, CGRectMake(131, couponRowHeight - 27, width - 146, 10),
        "有效期至  " + coupon.expirationDate, UIFont::systemFontOfSize(10), grey(153));
    // Returns before the button is made, so an unusable coupon has nothing that could send the
    // action.
    if (!isAvailable) {
        desc->setAlpha(0.3);
        expiry->setAlpha(0.3);
        row->userInteractionEnabled = false;
        return;
    }
    // Added last, the button lies above the rest of the row and takes its touches. The coupon's
    // fields are copied onto it so that the action's receiver can read them from the control.
    auto button = std::make_shared<TLFUIButton>();
    button->initWithFrame(CGRectMake(0, 0, width, couponRowHeight));
    // The row's whole face is this one button: it answers to the coupon's text, as a screen reader says it.
    button->accessibilityLabel = coupon.couponDesc;
    button->couponId = coupon.couponId;
    button->nameList = coupon.nameList;
    button->isSelected = coupon.selected;
    if (coupon.nameList == "shopCouponList")
        button->shippingId = coupon.shippingId;
    addControlAction(*button, action, UIControlEvents::TouchUpInside);
    row->addSubview(button);
}

}
