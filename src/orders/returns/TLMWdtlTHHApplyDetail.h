#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

// The reply models of an after-sales application page: what the form may offer for one order item (types,
// reasons, appearance and packaging choices, return methods, the proposed pick-up address, hidden identifiers)
// and the item itself; and the record the form submits.

// One choice of a picker list: the code sent, the name shown.
class TLMWdtlTHHApplyDetailSelectKV : public SBModel {
    TULO_OBJECT(TLMWdtlTHHApplyDetailSelectKV, SBModel)
public:
    std::string code;
    std::string name;
};

// One return method: "1" pick-up, "2" courier to the retailer, "3" courier to the merchant.
class TLMWdtlTHHApplyReturnMethod : public SBModel {
    TULO_OBJECT(TLMWdtlTHHApplyReturnMethod, SBModel)
public:
    std::string isSelected;
    std::string returnMethod;
    std::string isCanSelected;
};

// Values the user never sees: pass-through fields, the proposed pick-up contact and the item's identifiers.
class TLMWdtlTHHApplyDetailPageHideParam : public SBModel {
    TULO_OBJECT(TLMWdtlTHHApplyDetailPageHideParam, SBModel)
public:
    std::string mailByUserAddress;
    std::string maslocType;
    std::string warrantType;
    std::string returnProdDetailAddress;
    std::string returnProdConsignee;
    std::string returnProdPhone;
    std::string returnProdPostCode;
    std::string orderId;
    std::string shippingGroupId;
    std::string commerceItemId;
    std::string itemDetailId;
};

// One region choice.
class TLMWdtlTHHApplyDetailAddressKV : public SBModel {
    TULO_OBJECT(TLMWdtlTHHApplyDetailAddressKV, SBModel)
public:
    std::string addressCode;
    std::string addressName;

    Ref<TLMWdtlTHHApplyDetailAddressKV> copy() const;
};

// A county or town level of an address: the chosen one and the list it was chosen from.
class TLMWdtlTHHApplyDetailAddressUnit : public SBModel {
    TULO_OBJECT(TLMWdtlTHHApplyDetailAddressUnit, SBModel)
public:
    std::string addressLevel;
    std::string selectedAddressName;
    std::string selectedAddressCode;
    std::vector<Ref<TLMWdtlTHHApplyDetailAddressKV>> selectedAddressInfoList;

    // The three texts copied; a new list of the same elements.
    Ref<TLMWdtlTHHApplyDetailAddressUnit> copy() const;
};

// A pick-up or receipt address.
class TLMWdtlTHHApplyDetailAddressOverall : public SBModel {
    TULO_OBJECT(TLMWdtlTHHApplyDetailAddressOverall, SBModel)
public:
    std::string stateCode;
    std::string stateName;
    std::string cityCode;
    std::string cityName;
    Ref<TLMWdtlTHHApplyDetailAddressUnit> countyAddressInfo;
    Ref<TLMWdtlTHHApplyDetailAddressUnit> townAddressInfo;
    std::string strDetailAddress;
    std::string strName;
    std::string strTelephone;

    // A copy whose editing never changes this address.
    Ref<TLMWdtlTHHApplyDetailAddressOverall> copy() const;
};

// The application page ("submitROPageInitInfo").
class TLMWdtlTHHApplyDetail : public SBModel {
    TULO_OBJECT(TLMWdtlTHHApplyDetail, SBModel)
public:
    std::string userid;
    std::string md5str;
    std::string pageType;
    std::string tips;
    std::string returnType; // "1" return only, "2" exchange only, "3" both.
    std::string invoiceNum;
    std::vector<Ref<TLMWdtlTHHApplyDetailSelectKV>> roReturnReason;
    std::vector<Ref<TLMWdtlTHHApplyDetailSelectKV>> prodAppearance;
    std::vector<Ref<TLMWdtlTHHApplyDetailSelectKV>> prodwrapper;
    std::vector<Ref<TLMWdtlTHHApplyReturnMethod>> returnMethodInfoList;
    Ref<TLMWdtlTHHApplyDetailAddressOverall> baseAddressInfo;
    Ref<TLMWdtlTHHApplyDetailAddressOverall> replShipDeliveryAddressInfo;
    Ref<TLMWdtlTHHApplyDetailPageHideParam> pageHideParam;
};

class TLMWdtlTHHApplyDetailPromotion : public SBModel {
    TULO_OBJECT(TLMWdtlTHHApplyDetailPromotion, SBModel)
public:
    std::string promotionTypeNo;
    std::string promotionTypeName;
    std::string promotionName;
    std::string promotionAmount;
    std::string quantity;
    std::string promotionDesc;
};

class TLMWdtlTHHApplyDetailProductUnit : public SBModel {
    TULO_OBJECT(TLMWdtlTHHApplyDetailProductUnit, SBModel)
public:
    std::string skuid;
    std::string prodName;
    std::string productid;
    std::string quantity;
    std::string imageurl;
    std::string proddetailurl;
    std::string salePrice;
    std::string colour;
    std::string returnItemRemindInfo;
    std::string maslocType;
};

class TLMWdtlTHHApplyDetailProduct : public SBModel {
    TULO_OBJECT(TLMWdtlTHHApplyDetailProduct, SBModel)
public:
    std::vector<Ref<TLMWdtlTHHApplyDetailPromotion>> returnItemPromotion;
    Ref<TLMWdtlTHHApplyDetailProductUnit> returnItemBaseInfo;
};

// The items ("returnItemInfo"); the form shows the first of returnItemList.
class TLMWdtlTHHApplyDetailProductOverall : public SBModel {
    TULO_OBJECT(TLMWdtlTHHApplyDetailProductOverall, SBModel)
public:
    std::vector<Ref<TLMWdtlTHHApplyDetailPromotion>> returnItemOrderPromotionList;
    std::vector<Ref<TLMWdtlTHHApplyDetailProduct>> returnItemList;
    std::vector<Ref<TLMWdtlTHHApplyDetailPromotion>> returnItemFreeItemList;
};

// The submitted record: each field a parameter of the same name, sent only when not empty. A field an attempt
// does not write keeps what an earlier attempt wrote.
class TLMWdtlTHHApplySubmit : public SBModel {
    TULO_OBJECT(TLMWdtlTHHApplySubmit, SBModel)
public:
    std::string returnType;
    std::string problemDesc;
    std::string attachment;
    std::string orderId;
    std::string shippingGroupId;
    std::string commerceItemId;
    std::string itemDetailId;
    std::string mailByUserAddress;
    std::string maslocType;
    std::string returnReason;
    std::string prodAppearance;
    std::string prodwrapper;
    std::string hasInvoice;
    std::string invoiceNum;
    std::string hasInspectionReport;
    std::string roUploadImageUrls;
    std::string returnMethod;
    std::string warrantType;
    std::string returnProdState;
    std::string returnProdCity;
    std::string returnProdCounty;
    std::string returnProdTown;
    std::string returnProdDetailAddress;
    std::string returnProdPostCode;
    std::string returnProdConsignee;
    std::string returnProdPhone;
    std::string replShipState;
    std::string replShipCity;
    std::string replShipCounty;
    std::string replShipTown;
    std::string replShipDetailAddress;
    std::string replShipPostCode;
    std::string replShipConsignee;
    std::string replShipPhone;
    std::string invokeFrom;
    std::string md5str;

    // The non-empty fields, in record order.
    Json parameters() const;
};
