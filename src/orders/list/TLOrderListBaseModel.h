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
    std::string skuid;
    std::string prodName;
    std::string productid;
    std::string quantity;
    std::string imageurl;
};

// One goods line of a shipment.
class TLShipProduct : public SBModel {
    TULO_OBJECT(TLShipProduct, SBModel)
public:
    std::string skuid;
    std::string prodName;
    std::string quantity;
    std::string imageurl;
    std::string proddetailurl;
    std::string productid;
};

// One shipment (package) of an order: the part that leaves one warehouse together.
class TLShip : public SBModel {
    TULO_OBJECT(TLShip, SBModel)
public:
    TLShip();

    std::string shipId;
    std::string consigneeName;
    std::string shipPayType;
    std::string shipamout; // The store's own spelling; no other form of the word is read.
    std::string isNPOPShip;
    std::string isTuloStore;
    std::string shopid;
    std::string shopName;
    std::string shipStatus;
    std::string isCanBedelete;
    std::string isCanBuyExtend;
    std::string isShowViewOrderButton;
    std::string isShowReBuyButton;
    std::string isShowShipHistoryButton;
    std::string isShowCommentProductButton;
    std::string isShowConfirmOrderButton;
    std::string isShowCreateROButton;
    std::string isShowViewRefundButton;
    std::string depositAmount;
    std::string balanceAmount;
    std::string payRemainTime;
    std::string payDepositRemainTime;
    std::string isShowActivationButton;
    std::string activationUrl;
    std::vector<Ref<TLShipProduct>> shipProducts; // Empty when the reply has none.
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
