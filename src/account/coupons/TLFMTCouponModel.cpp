/*
 * Registers the members of a coupon and of the list page that holds the coupons; the list request
 * fills such a page from its reply through toSelf.
 */
#include "src/account/coupons/TLFMTCouponModel.h"

#include "platform/core/Registration.h"

// Entries repeat the header's member names exactly, so renaming a member there means renaming it
// here.
TULO_REGISTER_CLASS(TLFMTCouponListModel, TULO_PROPERTY(id), TULO_PROPERTY(ticketID), TULO_PROPERTY(ticketType),
    TULO_PROPERTY(ticketAmount), TULO_PROPERTY(useDate), TULO_PROPERTY(keyword), TULO_PROPERTY(balance),
    TULO_PROPERTY(discountSolutionId), TULO_PROPERTY(ticketStatus), TULO_PROPERTY(isCrowdfunding), TULO_PROPERTY(isNew),
    TULO_PROPERTY(lastModifiedDate), TULO_PROPERTY(source), TULO_PROPERTY(isOn), TULO_PROPERTY(ticketDesc),
    TULO_PROPERTY(startDate), TULO_PROPERTY(endDate), TULO_PROPERTY(applySite), TULO_PROPERTY(isExpiringDesc),
    TULO_PROPERTY(ticketName), TULO_PROPERTY(refPromotionId))
TULO_REGISTER_CLASS(
    TLFMTCouponModel, TULO_PROPERTY(couponTicketList), TULO_PROPERTY(couponNum), TULO_PROPERTY(totalPage))
