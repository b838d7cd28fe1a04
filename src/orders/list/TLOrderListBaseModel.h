#pragma once

#include "src/foundation/SBModel.h"

#include <cstdint>
#include <string>
#include <vector>

// The orders of the older paged list and their goods and shipments. Reply keys are the field names; flags are the
// texts "Y"/"N"; amounts are texts in yuan.

// One goods line of an order that has not shipped.
class TLOrderProduct : public SBModel {
    TULO_OBJECT(TLOrderProduct, SBModel)
public:
    std::string prodName;
    std::string imageurl;
    std::string skuid;
    std::string productid;
    std::string quantity;
};

// One goods line of a shipment.
class TLShipProduct : public SBModel {
    TULO_OBJECT(TLShipProduct, SBModel)
public:
    std::string prodName;
    std::string imageurl;
};

// One shipment of an order.
class TLShip : public SBModel {
    TULO_OBJECT(TLShip, SBModel)
public:
    TLShip();

    std::string shipStatus;
    std::vector<Ref<TLShipProduct>> shipProducts;
    std::string shipamout;
    std::string isCanBedelete;
    std::string isShowActivationButton;
    std::string isShowConfirmOrderButton;
    std::string isShowCommentProductButton;
    std::string isShowShipHistoryButton;
    std::string isShowReBuyButton;
    std::string activationUrl;
};

// One order of the older list.
class TLOrderListBaseModel : public SBModel {
    TULO_OBJECT(TLOrderListBaseModel, SBModel)
public:
    TLOrderListBaseModel();

    std::string orderId;
    std::string ordertype; // "3" group buy, "4" rush buy, "5" presale, "11" special offer, "14" overseas.
    std::string submitTime;
    std::string duration;
    std::string isShip;
    std::string isShowSplitOrderMsg;
    std::string shipcount;
    std::string isMobile;
    std::string isNPOPOrder;
    std::string shopid;
    std::string shopName;
    std::string orderStatus;
    std::string orderTotalAmount;
    std::string orderPayType;
    std::string depositAmount;
    std::string balanceAmount;
    std::string isShowBalanceReminderInfo;
    std::string isShowPayExpiryTime;
    std::string payExpiryTime;
    std::string payDepositExpiryTime;
    std::string payBalanceExpiryTime;
    std::string orderShipid;
    std::string isShowCancelOrderButton;
    std::string isShowModifyOrderButton;
    std::string isShowPayButton;
    std::string isShowPayDepositButton;
    std::string isShowPayBalanceButton;
    std::string sShowVGOrderButton; // The store's own spelling.
    std::string isShowOrderCouponsButton;
    std::string isShowOrderHistoryButton;
    std::string isShowViewOrderButton;
    std::string isCanBedelete;
    std::string isShowReBuyButton;
    std::vector<Ref<TLOrderProduct>> orderProducts;
    std::vector<Ref<TLShip>> ships; // A single-shipment card shows the last one.
    std::string payRemainTime; // Seconds, as text.
    std::string payDepositRemainTime;
    std::string payBalanceRemainTime;
    std::string consigneeName;
    std::string payLink;
    std::string cancelFlag;
    std::string restAmmount;
    std::string isInstallmentPayment;
    std::int64_t intPage { 0 }; // Not from the reply: the page (from 1) the order arrived with.
    std::string isHaveAuthentication;
    std::string paymentGroupCustomType;
};

// The class the older list's request makes for each order.
class TLOrderAllModel : public TLOrderListBaseModel {
    TULO_OBJECT(TLOrderAllModel, TLOrderListBaseModel)
};
