#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLSYTFenQiPayModel;

// Header data of an order on the order success page.
class TLSYTCashierHeadInfoModel : public SBModel {
    TULO_OBJECT(TLSYTCashierHeadInfoModel, SBModel)
public:
    std::string combinedPayOrder;
    std::string payAmount;
    // "1" ordinary, "2" group buy, "3" rush buy, "4" presale, "6" gift, "8" physical and "9" electronic prepaid card.
    std::string orderType;
    std::string orderSubmitMes;
    std::string cancelWarningMes;
    std::string payOrderMes;
    std::string payWayDEsc;
    std::string encryptOrderId;
    std::string sign;
    // "haiwaigouMobileSite" marks an overseas purchase.
    std::string orderSite;
};

class TLSYTPickupAddressModel : public SBModel {
    TULO_OBJECT(TLSYTPickupAddressModel, SBModel)
public:
    std::string tradeName;
    std::string phoneNumber;
    std::string address;
};

// One name and value of the account or remittance details; the texts come from the server.
class TLMGongSiAndYouJuHuiKuan : public SBModel {
    TULO_OBJECT(TLMGongSiAndYouJuHuiKuan, SBModel)
public:
    std::string name;
    std::string value;
};

// What a WeChat pay-for-another share shows.
class TLMWeiXinDaiFuModel : public SBModel {
    TULO_OBJECT(TLMWeiXinDaiFuModel, SBModel)
public:
    std::string title;
    std::string content;
    std::string imgUrl;
};

// One pay channel: "payId" 1 Alipay, 3 UnionPay, 4 Baidu wallet, 5 WeChat Pay, 6 Ping An wallet, 8 overseas
// Alipay, 9 WeChat pay-for-another, 10 Bestpay.
class TLSYTPayListModel : public SBModel {
    TULO_OBJECT(TLSYTPayListModel, SBModel)
public:
    std::string payId;
    std::string payName;
    std::string activityName;
    // The reply's "description"; the request copies it, as the name cannot be mapped.
    std::string strDescription;
    std::string successUrl;
    std::string successTitle;
};

// The order success reply: how the order is paid and what the page shows for it.
class TLSYTOrderSuccessModel : public SBModel {
    TULO_OBJECT(TLSYTOrderSuccessModel, SBModel)
public:
    Ref<TLSYTCashierHeadInfoModel> cashierHeadInfo;
    // "1" online, "3" no online payment (pick-up or note), "4" bank counter transfer, "5" post-office remittance.
    std::string payType;
    std::string bottomMes;
    Ref<TLSYTPickupAddressModel> pickupAddress;
    std::vector<Ref<TLSYTPayListModel>> payList;
    Ref<TLSYTFenQiPayModel> installmentInfo;
    std::vector<Ref<TLMGongSiAndYouJuHuiKuan>> transferInfos;
    Ref<TLMWeiXinDaiFuModel> payForAnotherInfo;
};
