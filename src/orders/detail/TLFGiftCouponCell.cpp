/*
 * Lists the coupons an order gives back and sizes the card for them. The height method and the
 * drawing method both gather their lines through returnedCoupons, so they agree on which coupons
 * count and in what order. The height handed to setupCellModel decides whether it draws: 0 makes
 * it return at once, and another value also places the closing line. Spacing used in one of the
 * two methods has to change in the other as well.
 */
#include "src/orders/detail/TLFGiftCouponCell.h"

#include "src/foundation/ConvertModel.h"
#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/detail/TLDDXQ_JiBenXinXiModel.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <vector>

// Makes the height callable by name on the class. A call without arguments is passed on as null,
// for which the height is 0.
TULO_REGISTER_CLASS(TLFGiftCouponCell, TULO_CLASS_METHOD("getCellHeightModel:", [](const Values& arguments) {
    return Value(
        TLFGiftCouponCell::getCellHeightModel(arguments.empty() ? nullptr : arguments[0].objectAs<NSObject>()));
}))

namespace {

struct ReturnedCoupon {
    std::string name;
    long quantity { 0 };
};

// Shared by measuring and drawing, because the name column starts where the tag ends.
CGSize giftCouponTagSize()
{
    return TLBUITools::getTextFrameWithText("[返券]", OrderDetailLayout::systemFont(12),
        CGSizeMake(OrderDetailLayout::screenWidth(), OrderDetailLayout::unlimited), NSLineBreakMode::ByWordWrapping);
}

void appendCoupons(std::vector<ReturnedCoupon>& coupons, const Json& list)
{
    if (!list.is_array())
        return;
    // An entry that is no coupon (null, a number) or gives back less than nothing is no line of the card.
    for (auto& coupon : list) {
        // Has to come before the key lookups, since reading a key from a const JSON value that is
        // not an object throws.
        if (!coupon.is_object())
            continue;
        // The key is tested first because operator[] on a const object needs it to exist; a
        // missing quantity is converted from a null value.
        auto quantity
            = JsonDescription::intValue(coupon.contains("couponQuantity") ? coupon["couponQuantity"] : Json());
        // Zero passes, so such a coupon still gets a line, marked "x0".
        if (quantity < 0)
            continue;
        coupons.push_back({ JsonField::textOrNumber(coupon, "couponName"), quantity });
    }
}

template <class Coupon>
void appendItemCoupons(std::vector<ReturnedCoupon>& coupons, const std::vector<Ref<Coupon>>& list)
{
    // Typed item coupons become dictionaries so that they pass the same checks as the order's own
    // lists. Null elements are dropped before the conversion.
    Json dictionaries = Json::array();
    for (auto& coupon : list) {
        if (coupon)
            dictionaries.push_back(ConvertModel::convertModelToDicionary(*coupon));
    }
    appendCoupons(coupons, dictionaries);
}

// Order-level coupons before item-level ones, red before blue within each.
std::vector<ReturnedCoupon> returnedCoupons(const TLDDXQ_JiBenXinXiModel& model)
{
    std::vector<ReturnedCoupon> coupons;
    auto& detail = model.orderDetail();
    appendCoupons(coupons, detail.redCouponForOrder);
    appendCoupons(coupons, detail.blueCouponForOrder);
    for (auto& item : detail.productInfos) {
        if (!item)
            continue;
        appendItemCoupons(coupons, item->redCouponForItem);
        appendItemCoupons(coupons, item->blueCouponForItem);
    }
    return coupons;
}

}

double TLFGiftCouponCell::getCellHeightModel(const Ref<NSObject>& model)
{
    auto detail = std::dynamic_pointer_cast<TLDDXQ_JiBenXinXiModel>(model);
    if (!detail)
        return 0;
    using namespace OrderDetailLayout;
    auto font = systemFont(12);
    double width = screenWidth();
    // The same column that getCouponLabelWithText lays out: 72 on the right for the count, and the
    // tag with 10 on either side. A screen of 375 and a tag of 36 leave 375 - 72 - 56 = 247.
    double nameColumn = width - 72 - (giftCouponTagSize().width + 20);
    double sum = 0;
    for (auto& coupon : returnedCoupons(*detail))
        sum += std::ceil(measure(coupon.name, font, nameColumn).height) + 5;
    // A coupon adds at least its 5-point gap, even with an empty name, so 0 means there are no
    // coupons.
    if (sum == 0)
        return 0;
    // The tip is laid out narrower than it is measured here.
    sum += 15 + std::ceil(measure(detail->order().tuloBeanTip, font, width - 20).height) + 5;
    // One coupon line of 15 gives 20, and a tip of 15 adds 35; the 55 is then raised to 60.
    return std::max(sum, 60.0);
}

Ref<TLBLabel> TLFGiftCouponCell::getCouponLabelWithText(const std::string& name, long quantity, const CGRect& titleRect)
{
    using namespace OrderDetailLayout;
    double width = screenWidth();
    auto dark = rgb(51, 51, 51);
    contentView()->addSubview(label(titleRect, "[返券]", dark, 12));
    // A box 62 wide that ends 10 from the screen edge; right alignment keeps the counts of all
    // lines flush.
    auto count = label(CGRectMake(width - 72, titleRect.origin.y, 62, titleRect.size.height),
        "x" + std::to_string(quantity), rgb(153, 153, 153), 12);
    count->setTextAlignment(NSTextAlignment::Right);
    contentView()->addSubview(count);
    double x = CGRectGetMaxX(titleRect) + 10;
    auto size = measureCeil(name, systemFont(12), width - 72 - x);
    auto nameLabel = label(CGRectMake(x, titleRect.origin.y, size.width, size.height), name, dark, 12);
    // Zero lifts the line limit, so a long name wraps inside the frame measured for it.
    nameLabel->numberOfLines = 0;
    nameLabel->setLineBreakMode(NSLineBreakMode::ByWordWrapping);
    contentView()->addSubview(nameLabel);
    // The caller needs this label's height, which can be several text lines, to place the next
    // coupon.
    return nameLabel;
}

void TLFGiftCouponCell::setupCellModel(const Ref<NSObject>& model, double height)
{
    auto detail = std::dynamic_pointer_cast<TLDDXQ_JiBenXinXiModel>(model);
    if (!detail || height == 0)
        return;
    using namespace OrderDetailLayout;
    // A reused cell still carries the lines of its previous order. The tip field is cleared too,
    // as an order without a tip would not assign it again.
    removeSubViews();
    labTip = nullptr;
    auto tag = giftCouponTagSize();
    double y = 10;
    for (auto& coupon : returnedCoupons(*detail)) {
        auto name = getCouponLabelWithText(coupon.name, coupon.quantity, CGRectMake(10, y, tag.width, tag.height));
        // Advances by the name's real height plus the 5 points that getCellHeightModel counts per
        // coupon.
        y += name->frame().size.height + 5;
    }
    if (auto& tip = detail->order().tuloBeanTip; !tip.empty()) {
        double width = screenWidth();
        labTip = label(CGRectMake(10, y, width - 82, 20), tip, rgb(153, 153, 153), 12);
        fitToText(*labTip);
        contentView()->addSubview(labTip);
    }
    showViewline(true, height);
}
