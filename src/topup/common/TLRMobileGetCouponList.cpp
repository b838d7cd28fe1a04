/*
 * Lists the top-up coupon batches a page at a time and collects a coupon from one of them. Both
 * requests are configured in their constructors through `TLMCService` and read their replies
 * through `replyBody`. The list request measures each batch's texts as it arrives, so later layout
 * can use the stored sizes, while the share and per cent are worked out on demand from `num` and
 * `tnum`.
 */
#include "src/topup/common/TLRMobileGetCouponList.h"

#include "src/topup/common/TLMCService.h"
#include "src/topup/phone/TLCMobileHeightTool.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Decimal.h"
#include "platform/core/Registration.h"
#include "platform/core/Saturating.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIFont.h"

#include <nlohmann/json.hpp>

#include <algorithm>

// `intArea`, `intPriceWidth` and `intLimitWidth` are left out: they are computed in
// `handleReqSuccResult`, not read from the reply.
TULO_REGISTER_CLASS(TLMMobileGetCouponListModel, TULO_PROPERTY(btid), TULO_PROPERTY(parv), TULO_PROPERTY(area),
    TULO_PROPERTY(oper), TULO_PROPERTY(enat), TULO_PROPERTY(expt), TULO_PROPERTY(num), TULO_PROPERTY(tnum),
    TULO_PROPERTY(uamt), TULO_PROPERTY(explain), TULO_PROPERTY(getnum), TULO_PROPERTY(getable))
TULO_REGISTER_CLASS(TLMMobileGetCouponModel, TULO_PROPERTY(num), TULO_PROPERTY(tnum), TULO_PROPERTY(getable))
TULO_REGISTER_CLASS(
    TLRMobileGetCouponList, TULO_PROPERTY(intCoupon), TULO_PROPERTY(intGetPage), TULO_PROPERTY(intTpage))
TULO_REGISTER_CLASS(TLRMobileGetCoupon, TULO_PROPERTY(intBatch))

namespace {

// num / tnum as an exact decimal, within 0 to 1: a batch of 0, or more left than it ever had, cannot show more
// than all of it.
Decimal shareOf(int num, int tnum)
{
    // Tested before `tnum`, so 0 of 0 is none left, while 5 of 0 is all of it.
    if (num <= 0)
        return Decimal::zero();
    // Also keeps a zero divisor away from the division below.
    if (tnum <= 0 || num >= tnum)
        return Decimal::one();
    return Decimal::fromInteger(num) / Decimal::fromInteger(tnum);
}

}

double TLMMobileGetCouponListModel::remainingShare() const { return shareOf(num, tnum).doubleValue(); }

int TLMMobileGetCouponListModel::remainingPercent() const
{
    // Stays decimal so that the 0.05 limit is met exactly: 1 of 2000 is 0.05 and shows 1, 1 of
    // 5000 is 0.02 and shows 0.
    auto percent = shareOf(num, tnum) * Decimal::fromInteger(100);
    if (percent >= Decimal::one())
        return saturatingCast<int>(percent.integerValue());
    return percent >= Decimal::fromString("0.05") ? 1 : 0;
}

TLRMobileGetCouponList::TLRMobileGetCouponList() { TLMCService::configure(*this, true); }

std::string TLRMobileGetCouponList::getStrRequestURL() { return TLMCService::url("/recharge/v3/app/couponlist"); }

Json TLRMobileGetCouponList::getDicParam() { return { { "len", intCoupon }, { "curpg", intGetPage } }; }

void TLRMobileGetCouponList::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    // Cleared before the body is checked: a success reply without an object body leaves an empty
    // list, while the page and size keep the values that were asked for.
    maryGetCouponList.clear();
    auto body = TLMCService::replyBody(idHandleredResult);
    if (!body.is_object())
        return;
    auto batches = body.value("pars", Json());
    double width = ControlStyle::screenWidth();
    if (batches.is_array()) {
        for (const auto& entry : batches) {
            if (!entry.is_object())
                continue;
            auto batch = std::make_shared<TLMMobileGetCouponListModel>();
            batch->toSelf(entry);
            // Height of the area text wrapped to the screen width less 34; a change of screen
            // width after the reply does not update it.
            batch->intArea = TLCMobileHeightTool::getCellHeightWithContent(
                batch->area, width - 34, nullptr, 7, 12, NSTextAlignment::Left);
            // The box is 10000 wide so that the price does not wrap and the result is its natural
            // width. The font has to match the one the price is drawn in.
            batch->intPriceWidth = TextMetrics::sizeWithFont("￥" + TLMCService::yuanOfFen(batch->parv),
                UIFont::boldSystemFontOfSize(30), CGSizeMake(10000, 24), NSLineBreakMode::ByWordWrapping)
                                       .width;
            batch->intLimitWidth = TextMetrics::sizeWithFont("限领" + std::to_string(batch->getnum) + "张",
                UIFont::fontWithName("Arial", 12), CGSizeMake(10000, 14), NSLineBreakMode::ByWordWrapping)
                                       .width;
            maryGetCouponList.push_back(batch);
        }
    }
    // The next request sends these values again through `getDicParam`, so a caller who wants
    // another page has to set `intGetPage` after this hook has run.
    intGetPage = JsonDescription::longLongValue(body.value("curpg", Json()));
    intCoupon = JsonDescription::longLongValue(body.value("len", Json()));
    intTpage = saturatingCast<int>(JsonDescription::longLongValue(body.value("tpage", Json())));
}

TLRMobileGetCoupon::TLRMobileGetCoupon() { TLMCService::configure(*this, true); }

std::string TLRMobileGetCoupon::getStrRequestURL() { return TLMCService::url("/recharge/v3/app/getcoupon"); }

Json TLRMobileGetCoupon::getDicParam() { return { { "btid", intBatch } }; }

void TLRMobileGetCoupon::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    // A new model for each success, so figures of an earlier collect do not linger; `couponModel`
    // is null until the first one.
    auto model = std::make_shared<TLMMobileGetCouponModel>();
    model->toSelf(TLMCService::replyBody(idHandleredResult));
    couponModel = model;
}
