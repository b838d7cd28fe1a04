#pragma once

#include "src/foundation/SBModel.h"

#include <climits>
#include <string>
#include <vector>

class TLShopInfoModel;

// A progress step of a gift order.
class TLSLWGroupnodesModel : public SBModel {
    TULO_OBJECT(TLSLWGroupnodesModel, SBModel)
public:
    std::string name;
};

// A goods line of a gift parcel.
class TLProductInfosModel : public SBModel {
    TULO_OBJECT(TLProductInfosModel, SBModel)
public:
    std::string imgUrl;
    std::string name;
    std::string price;
    std::string quantity;
    std::string skuid;
    std::string productID;
};

// The shop of a gift parcel; "isTulo" "Y" for the store's own.
class TLShopInfoModel : public SBModel {
    TULO_OBJECT(TLShopInfoModel, SBModel)
public:
    std::string bbcShopId;
    std::string bbcShopName;
    std::string shopHotLine;
    std::string bbcShopImgURL;
    std::string isTulo;
};

// A parcel of a gift order; "receiptor" is empty until a receiver claims it.
class TLShippingInfoModel : public SBModel {
    TULO_OBJECT(TLShippingInfoModel, SBModel)
public:
    TLShippingInfoModel();

    std::string shippingId;
    std::string shippingState;
    std::string isShowShipHistoryButton;
    std::string receiptor;
    std::vector<Ref<TLProductInfosModel>> productInfos;
    Ref<TLShopInfoModel> shopInfo; // Nothing when the parcel names no shop.
};

// One gift order as "giftOrderDetailInfo.jsp" answers it. "isSplit" "Y" once the gift is split among its receivers.
class TLSLWOrderDetailModel : public SBModel {
    TULO_OBJECT(TLSLWOrderDetailModel, SBModel)
public:
    TLSLWOrderDetailModel();

    std::string orderId;
    std::string orderType;
    std::string orderstate;
    std::string orderAmount;
    std::string needPayAmount;
    std::string shippingAmount;
    std::string receiptorAmount;
    std::string remainAmount;
    std::string submitTime;
    std::string orderPayType;
    std::string isShowRemainingPayTime;
    std::string remainingPayTime; // Whole seconds, as text.
    std::string isSplit;
    std::string isShowCancelOrderButton;
    std::string isShowPayButton;
    std::string isCanBedelete;
    std::string batchId;
    std::string memo;
    std::string sendGiftUrl;
    // The steps reached; a reply without it counts every step as reached. Wide, so that a count beyond 32 bits reads
    // as it is rather than wrapped.
    long long orderProcess { INT_MAX };
    std::string totalAmount;
    std::vector<Ref<TLSLWGroupnodesModel>> groupnodes;
    std::vector<Ref<TLShippingInfoModel>> shippingInfoModel;
    std::string greetingWords;
};
