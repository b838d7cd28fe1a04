/*
 * Registers the reply's model classes and their properties by name, so that a JSON reply can be
 * mapped onto them.
 */
#include "src/payment/TLSYTOrderSuccessModel.h"

#include "src/payment/InstallmentOlderRequests.h"

#include "platform/core/Registration.h"

// A member has to be listed here to take part in the mapping. strDescription of TLSYTPayListModel
// is the one member left out, and TLSYTOrderSuccessRequest fills it by hand after the mapping.
TULO_REGISTER_CLASS(TLSYTCashierHeadInfoModel, TULO_PROPERTY(combinedPayOrder), TULO_PROPERTY(payAmount),
    TULO_PROPERTY(orderType), TULO_PROPERTY(orderSubmitMes), TULO_PROPERTY(cancelWarningMes),
    TULO_PROPERTY(payOrderMes), TULO_PROPERTY(payWayDEsc), TULO_PROPERTY(encryptOrderId), TULO_PROPERTY(sign),
    TULO_PROPERTY(orderSite))
TULO_REGISTER_CLASS(
    TLSYTPickupAddressModel, TULO_PROPERTY(tradeName), TULO_PROPERTY(phoneNumber), TULO_PROPERTY(address))
TULO_REGISTER_CLASS(TLMGongSiAndYouJuHuiKuan, TULO_PROPERTY(name), TULO_PROPERTY(value))
TULO_REGISTER_CLASS(TLMWeiXinDaiFuModel, TULO_PROPERTY(title), TULO_PROPERTY(content), TULO_PROPERTY(imgUrl))
TULO_REGISTER_CLASS(TLSYTPayListModel, TULO_PROPERTY(payId), TULO_PROPERTY(payName), TULO_PROPERTY(activityName),
    TULO_PROPERTY(successUrl), TULO_PROPERTY(successTitle))
TULO_REGISTER_CLASS(TLSYTOrderSuccessModel, TULO_PROPERTY(cashierHeadInfo), TULO_PROPERTY(payType),
    TULO_PROPERTY(bottomMes), TULO_PROPERTY(pickupAddress), TULO_PROPERTY(payList), TULO_PROPERTY(installmentInfo),
    TULO_PROPERTY(transferInfos), TULO_PROPERTY(payForAnotherInfo))
