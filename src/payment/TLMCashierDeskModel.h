#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLMBindCardModel;

// Amount and messages of the order on the cashier desk.
class TLMCashierHeaderModel : public SBModel {
    TULO_OBJECT(TLMCashierHeaderModel, SBModel)
public:
    std::string payAmount; // Decimal text without a currency sign.
    std::string orderType;
    std::string orderTypeName;
    std::string orderSource;
    std::string orderSubmitMes;
    std::string cancelWarningMes;
    std::string payOrderMes;
    std::string payStatus;
    std::string payWayDesc;
    std::string encryptOrderId;
    std::string sign;
};

// One pay row. The more row is a row whose payTal and bankCode are empty.
class TLMPayManagerModel : public SBModel {
    TULO_OBJECT(TLMPayManagerModel, SBModel)
public:
    bool isMoreRow() const { return payTal.empty() && bankCode.empty(); }

    std::string payTal;
    std::string bankCode;
    std::string bankName;
    std::string bankIma;
    std::string limitShow;
    std::string promotion;
    std::string promotionColor;
    std::string payMode;
    std::string isTop;
    std::string remarks;
};

// The pick-up store of an order paid on collection.
class TLMPickUpAddressModel : public SBModel {
    TULO_OBJECT(TLMPickUpAddressModel, SBModel)
public:
    std::string tradeName;
    std::string phoneNumber;
    std::string address;
};

// One account line of a transfer or remittance order.
class TLMTransferModel : public SBModel {
    TULO_OBJECT(TLMTransferModel, SBModel)
public:
    std::string name;
    std::string value;
};

// The share that asks another person to pay.
class TLMPayForAnotherInfoModel : public SBModel {
    TULO_OBJECT(TLMPayForAnotherInfoModel, SBModel)
public:
    std::string title;
    std::string content;
    std::string imgUrl;
    std::string payForAnotherUrl;
};

// The cashier desk reply. Built on the pipeline's queue and not changed once the cashier has it.
class TLMCashierDeskModel : public SBModel {
    TULO_OBJECT(TLMCashierDeskModel, SBModel)
public:
    // The number of rows shown before the more row; 0 when every row is shown.
    long long showNumber() const;
    // An online desk that asks no amount, lists no way to pay and says what became of the order (payOrderMes): the
    // store has closed it (cancelled by its buyer, or when its time to pay ran out).
    bool isClosedOrder() const;

    Ref<TLMCashierHeaderModel> cashierHeadInfo;
    std::string bottomMes;
    // "1" online pay list, "3" no online payment, "4" bank counter transfer, "5" post-office remittance.
    std::string payType;
    std::vector<Ref<TLMPayManagerModel>> payList;
    Ref<TLMPickUpAddressModel> pickupAddress;
    std::vector<Ref<TLMTransferModel>> transferInfos;
    std::vector<Ref<TLMBindCardModel>> bindCardList;
    std::string payListShowNum;
    Ref<TLMPayForAnotherInfoModel> payForAnotherInfo;
};
