/*
 * Fetches one page of the coupons usable for a brand and category. The caller fills in the type,
 * ids, page and page size before sending, as they all start at 0. The success hook puts the page's
 * key time on each coupon, so that a chosen coupon carries it without its page.
 */
#include "src/topup/common/TLRMobileUseCouponList.h"

#include "src/topup/common/TLMCService.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMMobileUseCouponInfoModel, TULO_PROPERTY(cpnid), TULO_PROPERTY(cpnnum), TULO_PROPERTY(cpnamt),
    TULO_PROPERTY(ets), TULO_PROPERTY(intKT))
TULO_REGISTER_CLASS(TLMMobileUseCouponModel, TULO_PROPERTY(len), TULO_PROPERTY(tele), TULO_PROPERTY(tpage),
    TULO_PROPERTY(uid), TULO_PROPERTY(curpg), TULO_PROPERTY(k1), TULO_PROPERTY(k2), TULO_PROPERTY(kt),
    TULO_PROPERTY(aclst))
TULO_REGISTER_CLASS(TLRMobileUseCouponList, TULO_PROPERTY(intTele), TULO_PROPERTY(intTpage), TULO_PROPERTY(emunMCType),
    TULO_PROPERTY(intBrandID), TULO_PROPERTY(intCategoryID), TULO_PROPERTY(intCurpg), TULO_PROPERTY(intPageSize))

TLRMobileUseCouponList::TLRMobileUseCouponList() { setIsHttpsReq(true); }

std::string TLRMobileUseCouponList::getStrRequestURL() { return TLMCService::url("/common/v3/app/getucoupons"); }

Json TLRMobileUseCouponList::getDicParam()
{
    // Type 1 gives site 4, type 2 gives 5, and any other value, the default 0 included, gives 3.
    long long site = emunMCType == 1 ? 4 : emunMCType == 2 ? 5 : 3;
    // `Json::array` keeps the single brand and category object wrapped in a list.
    return { { "siteid", site }, { "crty", 0 },
        { "bclst", Json::array({ { { "bid", intBrandID }, { "cid", intCategoryID } } }) },
        { "tmid", TLMCService::terminalID }, { "len", intPageSize }, { "curpg", intCurpg } };
}

void TLRMobileUseCouponList::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    auto page = std::make_shared<TLMMobileUseCouponModel>();
    page->toSelf(TLMCService::replyBody(idHandleredResult));
    intTele = page->tele;
    intTpage = page->tpage;
    // Null entries are skipped here but stay in `maryUseCoupon`, so its readers have to check for
    // them.
    for (const auto& coupon : page->aclst) {
        if (coupon)
            coupon->intKT = page->kt;
    }
    // Replaces the former page; nothing is appended.
    maryUseCoupon = page->aclst;
}
