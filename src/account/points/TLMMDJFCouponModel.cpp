/*
 * Turns one coupon entry of the list reply into the model behind a tile, keeping its values as
 * text.
 */
#include "src/account/points/TLMMDJFCouponModel.h"

#include "src/account/funds/FundsSupport.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMMDJFCouponModel, TULO_PROPERTY(couponMoney), TULO_PROPERTY(convertDes),
    TULO_PROPERTY(isCanSelect), TULO_PROPERTY(section), TULO_PROPERTY(row))

Ref<TLMMDJFCouponModel> TLMMDJFCouponModel::withEntry(const Json& entry, long section, long row)
{
    auto model = std::make_shared<TLMMDJFCouponModel>();
    model->couponMoney = JsonField::textOrNumber(entry, "ticketAmount");
    model->convertDes = JsonField::textOrNumber(entry, "desc");
    model->isCanSelect = JsonField::textOrNumber(entry, "isAllowedSelect");
    // The position is stored because index() derives the list index from it: section 1, row 1
    // gives 3.
    model->section = section;
    model->row = row;
    return model;
}
