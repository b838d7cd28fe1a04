#pragma once

#include "src/foundation/SBModel.h"

#include "platform/core/Json.h"

#include <string>
#include <vector>

// The basic-information reply of an order detail and its parts. Reply keys are the field names. Flags arrive
// as the texts "Y"/"N"; amounts are texts in yuan. Arrays of plain dictionaries are Json (null when the reply
// has none). A part the reply lacks stays absent; the root's part readers answer an empty part instead, so
// that every read through a missing part gives "", 0 or no row.

// The three coupon lists of the head share one layout; each class declares it itself, as the dictionary
// conversion reads only a class's own properties.
#define TLDDXQ_JBXX_H_COUPON_FIELDS                                                                                    \
    std::string couponName;                                                                                            \
    int couponAmount { 0 };                                                                                            \
    int couponQuantity { 0 };                                                                                          \
    std::string couponImgUrl;

class TLDDXQ_JBXX_H_RedCouponModel : public SBModel {
    TULO_OBJECT(TLDDXQ_JBXX_H_RedCouponModel, SBModel)
public:
    TLDDXQ_JBXX_H_COUPON_FIELDS
};
class TLDDXQ_JBXX_H_BlueCouponModel : public SBModel {
    TULO_OBJECT(TLDDXQ_JBXX_H_BlueCouponModel, SBModel)
public:
    TLDDXQ_JBXX_H_COUPON_FIELDS
};
class TLDDXQ_JBXX_H_ShopCouponModel : public SBModel {
    TULO_OBJECT(TLDDXQ_JBXX_H_ShopCouponModel, SBModel)
public:
    TLDDXQ_JBXX_H_COUPON_FIELDS
};

// Status and the actions the server allows.
class TLDDXQ_JBXX_H_OrderHeadInfoModel : public SBModel {
    TULO_OBJECT(TLDDXQ_JBXX_H_OrderHeadInfoModel, SBModel)
public:
    // Notes the platform clock: the reply's pay window counts from the moment its model was made, which is
    // the moment the mapper fills it.
    TLDDXQ_JBXX_H_OrderHeadInfoModel();

    // "remainingPayTime" as whole seconds: 0 for an empty or non-numeric text.
    long long remainingPaySeconds() const;
    // Seconds of the pay window left now on the platform clock: "remainingPayTime" less the time since the
    // reply was filled. May be negative once the window has closed.
    long long payTimeLeftNow() const;
    // Seconds since 1970 on the platform clock when the model was filled.
    double filledAt() const { return _filledAt; }

    std::string orderType; // "10": presale.
    std::string state;
    std::string total;
    bool showRemainingPayTime { false };
    std::string remainingPayTime; // Seconds left to pay, a whole number as text.
    std::string depositsAmount;
    std::string balanceAmount;
    bool payOrderNow { false };
    bool modifyOrder { false };
    bool cancelOrder { false };
    bool orderConfirm { false };
    std::string tip;
    std::string showDecipheringCode;
    std::string decipheringCode;
    std::string cancelFlag;
    std::string isDeliveryDate;
    std::string shopName;
    std::string isNPOPOrder;
    std::string shopid;
    std::string isReminder;
    int orderPoint { 0 };
    std::string submittedTime;
    std::string isInstallmentPayment;
    std::string isShowHistory;
    std::string deliveryType;
    std::string isShowRebuybtn;
    std::string isCanBedelete;
    bool showSharebtn { false };
    bool appraisal { false };
    bool showReturnBtn { false };
    std::vector<Ref<TLDDXQ_JBXX_H_RedCouponModel>> redCoupon;
    std::vector<Ref<TLDDXQ_JBXX_H_BlueCouponModel>> blueCoupon;
    std::vector<Ref<TLDDXQ_JBXX_H_ShopCouponModel>> shopCoupon;
    std::string isShowRecoverOrder;
    std::string isShowDeleteForever;
    int payType { 0 }; // 1 deposit, 2 balance, 3 ordinary payment, other nothing to pay.
    std::string isHaveAuthentication;
    long long tuloBeanSendCount { 0 };
    bool activation { false };
    std::string activationUrl;
    std::string activation2DBarcodeUrl;
    std::string preSaleTip;
    std::string orderStatusTip;
    std::string orderStatusCode;
    std::string fightGroupPayTip;

private:
    double _filledAt { 0 };
};

// One progress step.
class TLDDXQ_JBXX_H_GroupnodesModel : public SBModel {
    TULO_OBJECT(TLDDXQ_JBXX_H_GroupnodesModel, SBModel)
public:
    std::string code;
    std::string name;
    std::string date;
    std::string tempState;
    bool arrive { false };
    std::string progress;
};

class TLDDXQ_JBXX_HeadInfoModel : public SBModel {
    TULO_OBJECT(TLDDXQ_JBXX_HeadInfoModel, SBModel)
public:
    Ref<TLDDXQ_JBXX_H_OrderHeadInfoModel> orderHeadInfo;
    std::vector<Ref<TLDDXQ_JBXX_H_GroupnodesModel>> groupNodes;
};

// Identifiers, order kind (14 overseas purchase, 82 prepaid card, 83 group-together), payment and the amount
// rows; every "isShow…" field is a row flag.
class TLDDXQ_JBXX_OrderInfoModel : public SBModel {
    TULO_OBJECT(TLDDXQ_JBXX_OrderInfoModel, SBModel)
public:
    // "orderType" read as an integer; 0 for text that is none.
    long long orderKind() const;

    std::string orderId;
    std::string sgId;
    std::string orderType;
    std::string amount;
    std::string balanceAmount;
    std::string blueCouponsAmount;
    std::string depositsAmount;
    std::string egiftCertpayAmount;
    std::string giftCertPayAmount;
    std::string isShowBlueCouponsAmount;
    std::string isShowCbPromotionsAmount;
    std::string isShowDisCouponPayAmount;
    std::string isShowEGiftCertPayAmount;
    std::string isShowGiftCertPayAmount;
    std::string isShowQvzPayAmount;
    std::string isShowOrderPromotionAmount;
    std::string isShowSG;
    std::string isShowShopCoupon;
    std::string isShowStoreAddress;
    std::string isShowVcPayAmount;
    std::string isShowbalanceAmount;
    std::string isShowdepositsAmount;
    std::string isSplit;
    std::string qvzPayAmount;
    std::string needPayAmount;
    std::string orderPromotionAmount;
    std::string paymentMethod;
    std::string shippingAmount;
    std::string shopCoupon;
    std::string storeAddress;
    std::string cbPromotionsAmount;
    std::string disCouponPayAmount;
    std::string vcPayAmount;
    std::string isShenMa;
    std::string paymentGroupCustomType;
    std::string isShowItemAllowanceAmount;
    std::string itemAllowanceAmount;
    std::string tuloECardValidateMobileNumber;
    std::string isShowtuloECardPayAmount;
    std::string tuloECardPayAmount;
    std::string hwgOrderComprehensiveTaxAmount;
    std::string isShowHwgOrderComprehensiveTaxAmount;
    std::string isShowtulobean;
    std::string tulobean;
    std::string tuloBeanTip;
    std::string isShowCMBPayDis;
    std::string cmbPayDisAmount;
    // "N" when "needPayAmount" is not money taken (the order waits for its payment, is paid on delivery or was
    // cancelled unpaid), as the order list says it; any other value, or none, is what was paid.
    std::string isShowActualPayAmount;
};

// A gift or a returned coupon of one goods row or of the order: three classes of one layout.
#define TLDDXQ_JBXX_OD_PIM_FIELDS                                                                                      \
    std::string type;                                                                                                  \
    std::string couponName;                                                                                            \
    double couponAmount { 0 }; /* Yuan. */                                                                             \
    long long couponQuantity { 0 };                                                                                    \
    std::string useInstruction;                                                                                        \
    std::string couponImgUrl;

class TLDDXQ_JBXX_OD_PIM_FreeGiftForItemModel : public SBModel {
    TULO_OBJECT(TLDDXQ_JBXX_OD_PIM_FreeGiftForItemModel, SBModel)
public:
    TLDDXQ_JBXX_OD_PIM_FIELDS
};
class TLDDXQ_JBXX_OD_PIM_RedCouponForItemModel : public SBModel {
    TULO_OBJECT(TLDDXQ_JBXX_OD_PIM_RedCouponForItemModel, SBModel)
public:
    TLDDXQ_JBXX_OD_PIM_FIELDS
};
class TLDDXQ_JBXX_OD_PIM_BlueCouponForItemModel : public SBModel {
    TULO_OBJECT(TLDDXQ_JBXX_OD_PIM_BlueCouponForItemModel, SBModel)
public:
    TLDDXQ_JBXX_OD_PIM_FIELDS
};

// An extended warranty bought with a goods row; its arrays hold plain dictionaries.
class TLDDXQ_JBXX_OD_ExtendedWarrantyModel : public SBModel {
    TULO_OBJECT(TLDDXQ_JBXX_OD_ExtendedWarrantyModel, SBModel)
public:
    std::string imgUrl;
    std::string name;
    std::string price;
    std::string quantity;
    std::string skuid;
    std::string productID;
    std::string productid;
    std::string subtotal;
    std::string activityId;
    Json freeGiftForItem;
    Json redCouponForItem;
    Json blueCouponForItem;
    Json extendedWarranty;
    Json cutCouponForItem;
};

class TLDDXQ_JBXX_OD_ProductInfos_CardNoContractModel : public SBModel {
    TULO_OBJECT(TLDDXQ_JBXX_OD_ProductInfos_CardNoContractModel, SBModel)
public:
    std::string contractName;
    std::string contractPhoneNo;
    std::string contractCity;
    std::string contractFee;
};

// One goods row.
class TLDDXQ_JBXX_OD_ProductInfosModel : public SBModel {
    TULO_OBJECT(TLDDXQ_JBXX_OD_ProductInfosModel, SBModel)
public:
    std::string imgUrl;
    std::string name;
    std::string price;
    std::string quantity;
    std::string skuid;
    std::string productID;
    std::string productid;
    std::string subtotal;
    std::string activityId;
    std::vector<Ref<TLDDXQ_JBXX_OD_PIM_FreeGiftForItemModel>> freeGiftForItem;
    std::vector<Ref<TLDDXQ_JBXX_OD_PIM_RedCouponForItemModel>> redCouponForItem;
    std::vector<Ref<TLDDXQ_JBXX_OD_PIM_BlueCouponForItemModel>> blueCouponForItem;
    std::vector<Ref<TLDDXQ_JBXX_OD_ExtendedWarrantyModel>> extendedWarranty;
    std::vector<Ref<TLDDXQ_JBXX_OD_PIM_FreeGiftForItemModel>> cutCouponForItem;
    std::string isShowContract;
    Ref<TLDDXQ_JBXX_OD_ProductInfos_CardNoContractModel> cardNoContract;
    // "N" when the goods is already with after-sales (applied for, returned): nothing of it is left to ask for.
    std::string isShowSubmitReturnRequestButton;
};

class TLDDXQ_JBXX_OD_ShopInfoModel : public SBModel {
    TULO_OBJECT(TLDDXQ_JBXX_OD_ShopInfoModel, SBModel)
public:
    std::string bbcShopId;
    std::string bbcShopName;
    std::string shopHotLine;
    std::string bbcShopImgURL;
    std::string showOnlineCustomerService;
    std::string showShopName;
    std::string shopActivityLink;
};

// Goods, gifts, returned coupons and shop. The order-level coupon arrays hold plain dictionaries with
// "couponName" and "couponQuantity".
class TLDDXQ_JBXX_OrderDetailInfoModel : public SBModel {
    TULO_OBJECT(TLDDXQ_JBXX_OrderDetailInfoModel, SBModel)
public:
    std::string isTulo;
    std::string tuloCustomerServicePhone;
    std::vector<Ref<TLDDXQ_JBXX_OD_ProductInfosModel>> productInfos;
    Ref<TLDDXQ_JBXX_OD_ShopInfoModel> shopInfo;
    std::vector<Ref<TLDDXQ_JBXX_OD_PIM_FreeGiftForItemModel>> freeGiftForOrder;
    Json redCouponForOrder;
    Json blueCouponForOrder;
    Json shopCouponForOrder;
    long long orderProductTotalCount { 0 };
};

class TLDDXQ_JBXX_ShippingGroupInforModel : public SBModel {
    TULO_OBJECT(TLDDXQ_JBXX_ShippingGroupInforModel, SBModel)
public:
    std::string shippingGroupID;
    std::string shippingMethod;
    std::string deliveryCompanyName;
    std::string deliveryCompanyPhone;
    std::string deliveryStaffName;
    std::string deliveryStaffPhone;
};

// The consignee: personal data, never logged.
class TLDDXQ_JBXX_AddressInfoModel : public SBModel {
    TULO_OBJECT(TLDDXQ_JBXX_AddressInfoModel, SBModel)
public:
    std::string address;
    std::string consignee;
    std::string email;
    std::string phone;
    std::string mobile;
};

class TLDDXQ_JBXX_DeliveryInfoModel : public SBModel {
    TULO_OBJECT(TLDDXQ_JBXX_DeliveryInfoModel, SBModel)
public:
    // "type" read as an integer (3: collection at a store); 0 for text that is none.
    long long deliveryKind() const;

    std::string confirm;
    std::string isShowShippingDate;
    std::string mark;
    std::string method;
    std::string shippingDate;
    std::string type;
    std::string tulostoreaddress;
    std::string userDeliveryType;
};

// The invoice; the bank account and taxpayer number are never logged.
class TLDDXQ_JBXX_InvoiceInfoModel : public SBModel {
    TULO_OBJECT(TLDDXQ_JBXX_InvoiceInfoModel, SBModel)
public:
    std::string isShowInvoice;
    std::string type; // 1: VAT special invoice.
    std::string invoiceTypeStr;
    std::string headType;
    std::string head;
    std::string content;
    std::string companyName;
    std::string taxpayerNo;
    std::string registeredAddr;
    std::string registeredPhone;
    std::string taxpayerBank;
    std::string account;
    std::string shippingAddress;
    std::string shippingName;
    std::string shippingPhone;
    std::string isShowElecInvoiceInfo;
    std::string elecinvoiceCount;
    Json elecInvoiceInfoList; // Plain dictionaries with "elecinvoiceUrl".
    std::string elecinvoiceName;
    std::string elecinvoiceUrl;
    std::string elecinvoiceCheckUrl;
};

// The root of the basic-information reply.
class TLDDXQ_JiBenXinXiModel : public SBModel {
    TULO_OBJECT(TLDDXQ_JiBenXinXiModel, SBModel)
public:
    Ref<TLDDXQ_JBXX_HeadInfoModel> headInfo;
    Ref<TLDDXQ_JBXX_OrderInfoModel> orderInfo;
    Ref<TLDDXQ_JBXX_OrderDetailInfoModel> orderDetailInfoModel;
    Ref<TLDDXQ_JBXX_ShippingGroupInforModel> shippingGroupInforModel;
    Ref<TLDDXQ_JBXX_AddressInfoModel> addressInfo;
    Ref<TLDDXQ_JBXX_DeliveryInfoModel> deliveryInfo;
    Ref<TLDDXQ_JBXX_InvoiceInfoModel> invoiceInfo;
    bool isOnline { false };
    bool isOpen { false };

    // The parts, or an empty part of that class when the reply has none. Main thread only.
    const TLDDXQ_JBXX_H_OrderHeadInfoModel& orderHead() const;
    const TLDDXQ_JBXX_OrderInfoModel& order() const;
    const TLDDXQ_JBXX_OrderDetailInfoModel& orderDetail() const;
    const TLDDXQ_JBXX_AddressInfoModel& address() const;
    const TLDDXQ_JBXX_DeliveryInfoModel& delivery() const;
    const TLDDXQ_JBXX_InvoiceInfoModel& invoice() const;
    // The head part itself, for the countdown's clock; nullptr when the reply has none.
    Ref<TLDDXQ_JBXX_H_OrderHeadInfoModel> orderHeadModel() const;
};
