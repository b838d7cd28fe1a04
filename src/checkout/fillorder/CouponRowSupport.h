#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/core/NSObject.h"

#include <string>
#include <vector>

class TLFQuanListModel;
class TLFQuanModel;
class UIView;

// What the fill orders' coupon lists share: the groups of a coupon reply and the coupon row.
namespace CouponRowSupport {

using CouponGroups = std::vector<std::vector<Ref<TLFQuanModel>>>;

// Points.
inline constexpr double couponRowHeight = 81;

// "couponType" of a list key: "1" to "5"; "" for an unknown list.
std::string couponType(const std::string& nameList);
// Blue, brand, discount, each shop's, red: one group per non-empty list, each coupon marked with its list key, its
// group title and, for shop coupons, its shop's shipping id. With keepEmptyShops a shop without coupons still makes
// an (empty) group.
CouponGroups groups(const TLFQuanListModel& model, bool keepEmptyShops);
// The coupon row on a white panel the row's height: tick, dashed amount badge in the list's colours, description
// and expiry; a separator unless it is the group's first. A usable coupon is covered by a TLFUIButton carrying its
// fields that sends the action; an unusable one is greyed and takes no touches.
void drawCouponRow(UIView& host, const TLFQuanModel& coupon, bool isFirst, const TLBControlAction& action);

}
