/*
 * Registers the parts of an order's basic-information reply with their property names, and adds a
 * few computed reads. The top model holds its parts by reference, and a part may be missing; the
 * const accessors at the end hide that by answering a shared empty part, so callers can read
 * fields without null tests. orderHeadModel is the one that answers null. The head also remembers
 * when it was built, which lets the time left to pay be worked out at any moment without a running
 * counter.
 */
#include "src/orders/detail/TLDDXQ_JiBenXinXiModel.h"

#include "src/orders/detail/OrderDetailLayout.h"

#include "platform/core/Clock.h"
#include "platform/core/Registration.h"

#include <algorithm>
#include <cmath>

// One list for the three coupon classes below, so a property added here is registered for all
// three.
#define TLDDXQ_H_COUPON_PROPERTIES                                                                                     \
    TULO_PROPERTY(couponName), TULO_PROPERTY(couponAmount), TULO_PROPERTY(couponQuantity), TULO_PROPERTY(couponImgUrl)

// Names are registered exactly as spelled, case included: productID and productid are separate
// properties below. The same name can also be listed in two ways, as freeGiftForItem is: with
// "NSArray" for the extended warranty, without a class for the product, so those two lists cannot
// simply share a macro.
TULO_REGISTER_CLASS(TLDDXQ_JBXX_H_RedCouponModel, TLDDXQ_H_COUPON_PROPERTIES)
TULO_REGISTER_CLASS(TLDDXQ_JBXX_H_BlueCouponModel, TLDDXQ_H_COUPON_PROPERTIES)
TULO_REGISTER_CLASS(TLDDXQ_JBXX_H_ShopCouponModel, TLDDXQ_H_COUPON_PROPERTIES)

TULO_REGISTER_CLASS(TLDDXQ_JBXX_H_OrderHeadInfoModel, TULO_PROPERTY(orderType), TULO_PROPERTY(state),
    TULO_PROPERTY(total), TULO_PROPERTY(showRemainingPayTime), TULO_PROPERTY(remainingPayTime),
    TULO_PROPERTY(depositsAmount), TULO_PROPERTY(balanceAmount), TULO_PROPERTY(payOrderNow), TULO_PROPERTY(modifyOrder),
    TULO_PROPERTY(cancelOrder), TULO_PROPERTY(orderConfirm), TULO_PROPERTY(tip), TULO_PROPERTY(showDecipheringCode),
    TULO_PROPERTY(decipheringCode), TULO_PROPERTY(cancelFlag), TULO_PROPERTY(isDeliveryDate), TULO_PROPERTY(shopName),
    TULO_PROPERTY(isNPOPOrder), TULO_PROPERTY(shopid), TULO_PROPERTY(isReminder), TULO_PROPERTY(orderPoint),
    TULO_PROPERTY(submittedTime), TULO_PROPERTY(isInstallmentPayment), TULO_PROPERTY(isShowHistory),
    TULO_PROPERTY(deliveryType), TULO_PROPERTY(isShowRebuybtn), TULO_PROPERTY(isCanBedelete),
    TULO_PROPERTY(showSharebtn), TULO_PROPERTY(appraisal), TULO_PROPERTY(showReturnBtn), TULO_PROPERTY(redCoupon),
    TULO_PROPERTY(blueCoupon), TULO_PROPERTY(shopCoupon), TULO_PROPERTY(isShowRecoverOrder),
    TULO_PROPERTY(isShowDeleteForever), TULO_PROPERTY(payType), TULO_PROPERTY(isHaveAuthentication),
    TULO_PROPERTY(tuloBeanSendCount), TULO_PROPERTY(activation), TULO_PROPERTY(activationUrl),
    TULO_PROPERTY(activation2DBarcodeUrl), TULO_PROPERTY(preSaleTip), TULO_PROPERTY(orderStatusTip),
    TULO_PROPERTY(orderStatusCode), TULO_PROPERTY(fightGroupPayTip))

TULO_REGISTER_CLASS(TLDDXQ_JBXX_H_GroupnodesModel, TULO_PROPERTY(code), TULO_PROPERTY(name), TULO_PROPERTY(date),
    TULO_PROPERTY(tempState), TULO_PROPERTY(arrive), TULO_PROPERTY(progress))

TULO_REGISTER_CLASS(TLDDXQ_JBXX_HeadInfoModel, TULO_PROPERTY(orderHeadInfo), TULO_PROPERTY(groupNodes))

TULO_REGISTER_CLASS(TLDDXQ_JBXX_OrderInfoModel, TULO_PROPERTY(orderId), TULO_PROPERTY(sgId), TULO_PROPERTY(orderType),
    TULO_PROPERTY(amount), TULO_PROPERTY(balanceAmount), TULO_PROPERTY(blueCouponsAmount),
    TULO_PROPERTY(depositsAmount), TULO_PROPERTY(egiftCertpayAmount), TULO_PROPERTY(giftCertPayAmount),
    TULO_PROPERTY(isShowBlueCouponsAmount), TULO_PROPERTY(isShowCbPromotionsAmount),
    TULO_PROPERTY(isShowDisCouponPayAmount), TULO_PROPERTY(isShowEGiftCertPayAmount),
    TULO_PROPERTY(isShowGiftCertPayAmount), TULO_PROPERTY(isShowQvzPayAmount),
    TULO_PROPERTY(isShowOrderPromotionAmount), TULO_PROPERTY(isShowSG), TULO_PROPERTY(isShowShopCoupon),
    TULO_PROPERTY(isShowStoreAddress), TULO_PROPERTY(isShowVcPayAmount), TULO_PROPERTY(isShowbalanceAmount),
    TULO_PROPERTY(isShowdepositsAmount), TULO_PROPERTY(isSplit), TULO_PROPERTY(qvzPayAmount),
    TULO_PROPERTY(needPayAmount), TULO_PROPERTY(orderPromotionAmount), TULO_PROPERTY(paymentMethod),
    TULO_PROPERTY(shippingAmount), TULO_PROPERTY(shopCoupon), TULO_PROPERTY(storeAddress),
    TULO_PROPERTY(cbPromotionsAmount), TULO_PROPERTY(disCouponPayAmount), TULO_PROPERTY(vcPayAmount),
    TULO_PROPERTY(isShenMa), TULO_PROPERTY(paymentGroupCustomType), TULO_PROPERTY(isShowItemAllowanceAmount),
    TULO_PROPERTY(itemAllowanceAmount), TULO_PROPERTY(tuloECardValidateMobileNumber),
    TULO_PROPERTY(isShowtuloECardPayAmount), TULO_PROPERTY(tuloECardPayAmount),
    TULO_PROPERTY(hwgOrderComprehensiveTaxAmount), TULO_PROPERTY(isShowHwgOrderComprehensiveTaxAmount),
    TULO_PROPERTY(isShowtulobean), TULO_PROPERTY(tulobean), TULO_PROPERTY(tuloBeanTip), TULO_PROPERTY(isShowCMBPayDis),
    TULO_PROPERTY(cmbPayDisAmount), TULO_PROPERTY(isShowActualPayAmount))

#define TLDDXQ_OD_PIM_PROPERTIES                                                                                       \
    TULO_PROPERTY(type), TULO_PROPERTY(couponName), TULO_PROPERTY(couponAmount), TULO_PROPERTY(couponQuantity),        \
        TULO_PROPERTY(useInstruction), TULO_PROPERTY(couponImgUrl)

TULO_REGISTER_CLASS(TLDDXQ_JBXX_OD_PIM_FreeGiftForItemModel, TLDDXQ_OD_PIM_PROPERTIES)
TULO_REGISTER_CLASS(TLDDXQ_JBXX_OD_PIM_RedCouponForItemModel, TLDDXQ_OD_PIM_PROPERTIES)
TULO_REGISTER_CLASS(TLDDXQ_JBXX_OD_PIM_BlueCouponForItemModel, TLDDXQ_OD_PIM_PROPERTIES)

TULO_REGISTER_CLASS(TLDDXQ_JBXX_OD_ExtendedWarrantyModel, TULO_PROPERTY(imgUrl), TULO_PROPERTY(name),
    TULO_PROPERTY(price), TULO_PROPERTY(quantity), TULO_PROPERTY(skuid), TULO_PROPERTY(productID),
    TULO_PROPERTY(productid), TULO_PROPERTY(subtotal), TULO_PROPERTY(activityId),
    TULO_PROPERTY_CLASS(freeGiftForItem, "NSArray"), TULO_PROPERTY_CLASS(redCouponForItem, "NSArray"),
    TULO_PROPERTY_CLASS(blueCouponForItem, "NSArray"), TULO_PROPERTY_CLASS(extendedWarranty, "NSArray"),
    TULO_PROPERTY_CLASS(cutCouponForItem, "NSArray"))

TULO_REGISTER_CLASS(TLDDXQ_JBXX_OD_ProductInfos_CardNoContractModel, TULO_PROPERTY(contractName),
    TULO_PROPERTY(contractPhoneNo), TULO_PROPERTY(contractCity), TULO_PROPERTY(contractFee))

TULO_REGISTER_CLASS(TLDDXQ_JBXX_OD_ProductInfosModel, TULO_PROPERTY(imgUrl), TULO_PROPERTY(name), TULO_PROPERTY(price),
    TULO_PROPERTY(quantity), TULO_PROPERTY(skuid), TULO_PROPERTY(productID), TULO_PROPERTY(productid),
    TULO_PROPERTY(subtotal), TULO_PROPERTY(activityId), TULO_PROPERTY(freeGiftForItem), TULO_PROPERTY(redCouponForItem),
    TULO_PROPERTY(blueCouponForItem), TULO_PROPERTY(extendedWarranty), TULO_PROPERTY(cutCouponForItem),
    TULO_PROPERTY(isShowContract), TULO_PROPERTY(cardNoContract), TULO_PROPERTY(isShowSubmitReturnRequestButton))

TULO_REGISTER_CLASS(TLDDXQ_JBXX_OD_ShopInfoModel, TULO_PROPERTY(bbcShopId), TULO_PROPERTY(bbcShopName),
    TULO_PROPERTY(shopHotLine), TULO_PROPERTY(bbcShopImgURL), TULO_PROPERTY(showOnlineCustomerService),
    TULO_PROPERTY(showShopName), TULO_PROPERTY(shopActivityLink))

TULO_REGISTER_CLASS(TLDDXQ_JBXX_OrderDetailInfoModel, TULO_PROPERTY(isTulo), TULO_PROPERTY(tuloCustomerServicePhone),
    TULO_PROPERTY(productInfos), TULO_PROPERTY(shopInfo), TULO_PROPERTY(freeGiftForOrder),
    TULO_PROPERTY_CLASS(redCouponForOrder, "NSArray"), TULO_PROPERTY_CLASS(blueCouponForOrder, "NSArray"),
    TULO_PROPERTY_CLASS(shopCouponForOrder, "NSArray"), TULO_PROPERTY(orderProductTotalCount))

TULO_REGISTER_CLASS(TLDDXQ_JBXX_ShippingGroupInforModel, TULO_PROPERTY(shippingGroupID), TULO_PROPERTY(shippingMethod),
    TULO_PROPERTY(deliveryCompanyName), TULO_PROPERTY(deliveryCompanyPhone), TULO_PROPERTY(deliveryStaffName),
    TULO_PROPERTY(deliveryStaffPhone))

TULO_REGISTER_CLASS(TLDDXQ_JBXX_AddressInfoModel, TULO_PROPERTY(address), TULO_PROPERTY(consignee),
    TULO_PROPERTY(email), TULO_PROPERTY(phone), TULO_PROPERTY(mobile))

TULO_REGISTER_CLASS(TLDDXQ_JBXX_DeliveryInfoModel, TULO_PROPERTY(confirm), TULO_PROPERTY(isShowShippingDate),
    TULO_PROPERTY(mark), TULO_PROPERTY(method), TULO_PROPERTY(shippingDate), TULO_PROPERTY(type),
    TULO_PROPERTY(tulostoreaddress), TULO_PROPERTY(userDeliveryType))

TULO_REGISTER_CLASS(TLDDXQ_JBXX_InvoiceInfoModel, TULO_PROPERTY(isShowInvoice), TULO_PROPERTY(type),
    TULO_PROPERTY(invoiceTypeStr), TULO_PROPERTY(headType), TULO_PROPERTY(head), TULO_PROPERTY(content),
    TULO_PROPERTY(companyName), TULO_PROPERTY(taxpayerNo), TULO_PROPERTY(registeredAddr),
    TULO_PROPERTY(registeredPhone), TULO_PROPERTY(taxpayerBank), TULO_PROPERTY(account), TULO_PROPERTY(shippingAddress),
    TULO_PROPERTY(shippingName), TULO_PROPERTY(shippingPhone), TULO_PROPERTY(isShowElecInvoiceInfo),
    TULO_PROPERTY(elecinvoiceCount), TULO_PROPERTY_CLASS(elecInvoiceInfoList, "NSArray"),
    TULO_PROPERTY(elecinvoiceName), TULO_PROPERTY(elecinvoiceUrl), TULO_PROPERTY(elecinvoiceCheckUrl))

TULO_REGISTER_CLASS(TLDDXQ_JiBenXinXiModel, TULO_PROPERTY(headInfo), TULO_PROPERTY(orderInfo),
    TULO_PROPERTY(orderDetailInfoModel), TULO_PROPERTY(shippingGroupInforModel), TULO_PROPERTY(addressInfo),
    TULO_PROPERTY(deliveryInfo), TULO_PROPERTY(invoiceInfo), TULO_PROPERTY(isOnline), TULO_PROPERTY(isOpen))

namespace {

// Answers the part, or one shared empty part of its class that nobody changes.
template <class Part> const Part& partOrEmpty(const Ref<Part>& part)
{
    // A static inside a template exists once per Part. It is built on the first call for that
    // class, even a call that has a part, and lives until the program ends, so a reference to it
    // stays valid. All callers share it, so a change to it would show in every order lacking that
    // part.
    static const auto empty = std::make_shared<Part>();
    return part ? *part : *empty;
}

}

// The moment is taken when the head is created, not when remainingPayTime is filled in, so the
// countdown is right only if the fill follows at once. A refreshed time calls for a new head; put
// into an old one, it would lose the seconds since that one was built.
TLDDXQ_JBXX_H_OrderHeadInfoModel::TLDDXQ_JBXX_H_OrderHeadInfoModel()
    : _filledAt(Clock::now())
{
}

// The figure as the reply gave it, which does not shrink as time passes.
long long TLDDXQ_JBXX_H_OrderHeadInfoModel::remainingPaySeconds() const
{
    return OrderDetailLayout::longLongValue(remainingPayTime);
}

// Computed afresh on each call, so a late or skipped tick causes no drift. With "300" and a head
// built 10.7 seconds ago, 10 whole seconds count and 290 is returned. The added 1e-6 lets a
// difference of 0.9999999 count as a full second. The result is not held at zero: after 305
// seconds it is -5, so callers have to treat zero and below as run out.
long long TLDDXQ_JBXX_H_OrderHeadInfoModel::payTimeLeftNow() const
{
    // Whole seconds passed, so that a tick exactly a second later shows exactly one second less.
    auto elapsed = static_cast<long long>(std::floor(Clock::now() - _filledAt + 1e-6));
    // If the clock was set back, elapsed is negative and counts as zero, so the answer never
    // exceeds the time the reply gave.
    return remainingPaySeconds() - std::max(0LL, elapsed);
}

// Parsed from the text on each call. This is the order part's own type; the payment row compares
// the head's orderType, a separate field, as text.
long long TLDDXQ_JBXX_OrderInfoModel::orderKind() const { return OrderDetailLayout::longLongValue(orderType); }

long long TLDDXQ_JBXX_DeliveryInfoModel::deliveryKind() const { return OrderDetailLayout::longLongValue(type); }

// Empty when either headInfo or the head inside it is missing. The temporary Ref from
// orderHeadModel ends with the return statement, but headInfo still owns the head, so the
// reference stays good until one of them is replaced.
const TLDDXQ_JBXX_H_OrderHeadInfoModel& TLDDXQ_JiBenXinXiModel::orderHead() const
{
    return partOrEmpty(orderHeadModel());
}

// Use this where absence matters or the head has to be kept, since the returned Ref shares
// ownership.
Ref<TLDDXQ_JBXX_H_OrderHeadInfoModel> TLDDXQ_JiBenXinXiModel::orderHeadModel() const
{
    return headInfo ? headInfo->orderHeadInfo : nullptr;
}

// The reference is good only while this model keeps the same orderInfo, so it should not be
// stored.
const TLDDXQ_JBXX_OrderInfoModel& TLDDXQ_JiBenXinXiModel::order() const { return partOrEmpty(orderInfo); }

// A missing detail looks the same as a blank one here; test orderDetailInfoModel itself to tell
// them apart.
const TLDDXQ_JBXX_OrderDetailInfoModel& TLDDXQ_JiBenXinXiModel::orderDetail() const
{
    return partOrEmpty(orderDetailInfoModel);
}

const TLDDXQ_JBXX_AddressInfoModel& TLDDXQ_JiBenXinXiModel::address() const { return partOrEmpty(addressInfo); }

// deliveryKind can be called on the answer even when the order has no delivery part; it then reads
// the empty part's type.
const TLDDXQ_JBXX_DeliveryInfoModel& TLDDXQ_JiBenXinXiModel::delivery() const { return partOrEmpty(deliveryInfo); }

// The invoice row takes the Ref instead and builds its own empty model when that is null.
const TLDDXQ_JBXX_InvoiceInfoModel& TLDDXQ_JiBenXinXiModel::invoice() const { return partOrEmpty(invoiceInfo); }
