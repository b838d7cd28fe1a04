#pragma once

#include "src/foundation/SBModel.h"

#include "platform/core/Json.h"

#include <cstdint>
#include <string>
#include <vector>

// The reply of the order list page and its parts. Reply keys are the field names. Flags arrive as the texts
// "Y"/"N"; amounts are texts in yuan; fields the client does not read are kept as they came.

class TLMOrderListPageInfo : public SBModel {
    TULO_OBJECT(TLMOrderListPageInfo, SBModel)
public:
    long long pagecount { 0 }; // The list offers more pages while the current one is below it.
    std::string isShowPim3OrderTab;
    long long totalRecords { 0 };
    std::string queryOrderIds;
    std::string isHasResult;
};

class TLMOrderCardNoContractInfo : public SBModel {
    TULO_OBJECT(TLMOrderCardNoContractInfo, SBModel)
public:
    std::string cityCode;
    std::string phoneNo;
    std::string cityName;
    std::string contractName;
};

// One goods line.
class TLMOrderListPruduct : public SBModel {
    TULO_OBJECT(TLMOrderListPruduct, SBModel)
public:
    std::string proddetailurl;
    long long itemType { 0 }; // 2: a free gift.
    std::string prodName;
    std::string productid;
    std::string skuid;
    std::string imageurl;
    long long quantity { 0 };
    std::string salePrice;
    Ref<TLMOrderCardNoContractInfo> cardNoContractInfo;
    std::string isShowCardNoContractInfo;
    // The extended warranties bought with the goods ("name", "price", "quantity" each), which the order's total
    // counts.
    Json extendedWarranty;
};

// One action the server offers for an order or a shipping group; the code says what the list does.
class TLMOrderListBtn : public SBModel {
    TULO_OBJECT(TLMOrderListBtn, SBModel)
public:
    std::string buttonName; // A button without a label is not shown.
    std::string buttonCode;
    std::string buttonUrl;
    std::string buttonType;
};

class TLMOrderListCombine : public SBModel {
    TULO_OBJECT(TLMOrderListCombine, SBModel)
public:
    std::string cancelFlag;
    std::string restAmmount;
    std::string combinepayTime;
    std::string payEntityId;
    std::string consigneeName;
    std::string payLink;
    std::string payRemainTime;
    std::string payDepositRemainTime;
    std::string payBalanceRemainTime;
    std::string depositDoneTip;
};

// One shipping group of an order.
class TLMOrderShiped : public SBModel {
    TULO_OBJECT(TLMOrderShiped, SBModel)
public:
    TLMOrderShiped();

    std::string shopName;
    std::string activation2DBarcodeUrl;
    std::string isShowConfirmOrderButton;
    std::string isNPOPShip;
    std::string isTuloStore;
    std::string consigneeName;
    std::string shipStatus;
    std::string shipId;
    std::string shipamout;
    std::string isCanBedelete;
    std::string shipPayType;
    std::string shopid;
    std::string isShowShipHistoryButton;
    std::string isShowCreateROButton;
    std::string depositAmount;
    std::string isShowReBuyButton;
    std::vector<Ref<TLMOrderListPruduct>> shipProducts;
    std::string isShowViewRefundButton;
    std::string isMobile;
    std::string isShowActivationButton;
    std::string isShowShowProdInfoButton;
    std::string activationUrl;
    std::string isShowCommentProductButton;
    std::string isShowViewOrderButton;
    std::string balanceAmount;
    long long shipProductTotalCount { 0 };
    std::vector<Ref<TLMOrderListBtn>> shipButtons;
    std::string shippingActualPayAmount;
    Json shopIconLinkMap;
};

// One order of the list.
class TLMOrderListMain : public SBModel {
    TULO_OBJECT(TLMOrderListMain, SBModel)
public:
    TLMOrderListMain();

    std::string siteId;
    std::string isShowPayBalanceButton;
    std::string isShowPayButton;
    std::string payExpiryTime;
    std::string isShowBalanceReminderInfo;
    std::string isHaveAuthentication;
    std::string shopid;
    std::string submitTime;
    std::string duration;
    std::string orderStatus;
    std::string isShowOrderCouponsButton;
    std::string paymentGroupCustomType;
    std::string orderId;
    std::string payBalanceRemainTime;
    std::string payDepositExpiryTime;
    std::string orderPayType;
    std::string ordertype; // "3" group buy, "4" rush buy, "5" presale, "11" special offer, "14" overseas.
    std::string isInstallmentPayment;
    std::string isShowVGOrderButton;
    std::string balanceAmount;
    std::vector<Ref<TLMOrderShiped>> ships;
    std::string isShowSplitOrderMsg;
    std::string isShowPayExpiryTime;
    std::string isShowOrderHistoryButton;
    std::string isHasCombinePayOrderList;
    long long shipcount { 0 };
    std::string restAmmount;
    std::vector<Ref<TLMOrderListPruduct>> orderProducts;
    std::string isShowPayDepositButton;
    std::vector<Ref<TLMOrderListCombine>> cbcOrders;
    std::string payDepositRemainTime;
    std::string isShowCancelOrderButton;
    std::string isShowReBuyButton;
    long long sortNum { 0 };
    std::string shopName;
    std::string isShowViewOrderButton;
    std::string isCanBedelete;
    std::string depositAmount;
    std::string isNPOPOrder;
    std::string orderShipid;
    std::string isShip; // "Y": shown as its shipping groups, one block each.
    std::string orderTotalAmount;
    std::string isShowModifyOrderButton;
    std::string payBalanceExpiryTime;
    std::string isShowDepositAmount;
    std::string isShowBalanceAmount;
    std::string isShowActualPayAmount;
    std::string depositDoneTip;
    long long orderProductTotalCount { 0 };
    Json shopIconLinkMap;
    std::vector<Ref<TLMOrderListBtn>> orderButtons;
    std::string payRemainTime; // Whole seconds left to pay at the page's "serverTime".
    std::string fightGroupPayTip;
    long long intPage { 0 }; // Not from the reply: the page the order arrived with.

    // The shipping group at the index, or nothing when the order has none there.
    Ref<TLMOrderShiped> shipAt(long long index) const;
};

// The client's address of one display block of a list tab: a whole order, or one shipping group of it.
class TLMOrderListTableKey : public NSObject {
    TULO_OBJECT(TLMOrderListTableKey, NSObject)
public:
    bool isOrder { false };
    long long intOrderIndex { 0 };
    long long intShipIndex { 0 };
    long long intPrudctIndex { 0 }; // The goods line being measured; scratch.

    // The blocks of orders[firstIndex...]: one per shipping group of an order whose "isShip" is "Y" (none
    // when it has no groups), otherwise one for the order.
    static std::vector<Ref<TLMOrderListTableKey>> blocksForOrders(
        const std::vector<Ref<TLMOrderListMain>>& orders, std::size_t firstIndex = 0);
};

// What the list page reply gives: the page count, the fraud note and the orders.
struct TLMOrderListPage {
    Ref<TLMOrderListPageInfo> pageInfo;
    std::string fraudPreventionTip;
    std::string fraudPreventionLink;
    std::vector<Ref<TLMOrderListMain>> orders;
    bool taken { false }; // The reply was a non-empty object.

    // Reads a decoded reply: nothing from anything but a non-empty object; "pageInfo" only when it is a
    // non-empty object; every element of "orderlist" that is a non-empty object, in order.
    static TLMOrderListPage fromReply(const Json& reply);
};
