#pragma once

// The top-up module's classes, for headers that only name them.
class TLCHistoryCell;
class TLCHistoryView;
class TLCMCPayAboutView;
class TLCMCPayPwdView;
class TLCMCPhoneNumCell;
class TLCMobileBottomView;
class TLCMobileButton;
class TLCMobileChargeOptionCell;
class TLCMobileChargeUseCouponCell;
class TLCMobileTextField;
class TLCOptionBtn;
class TLFChargeAllowItemRequest;
class TLFChargeCheckPriceRequest;
class TLFChargeItemRequest;
class TLFChargePriceRequest;
class TLFMobileADRequest;
class TLFMobileChargeUseCouponVC;
class TLFMobileChargeVC;
class TLFPhoneChargeVC;
class TLMActInf;
class TLMADInfo;
class TLMADItem;
class TLMAddressBook;
class TLMChargeAllowItem;
class TLMChargeAllowItemInf;
class TLMChargeItem;
class TLMChargeItemInf;
class TLMChargePrice;
class TLMCheckPrice;
class TLMMCAdModel;
class TLMMCGenOrderModel;
class TLMMCManager;
class TLMMCVerCodeModel;
class TLMMobileAD;
class TLMMobileUseCouponInfoModel;
class TLMMobileUseCouponModel;
class TLMPhoneChargeDB;
class TLRMCCheckCodeRequest;
class TLRMCGenOrderRequest;
class TLRMCPayPwdRequest;
class TLRMCVerCodeRequest;
class TLRMobileChargeAdRequest;
class TLRMobileUseCouponList;

// The top-up kind: the entry screen's tab index, the tracking's charge type and the kind of several requests.
enum TLMCChargeType : long long {
    TLMCChargeTypePhone = 0,
    TLMCChargeTypeFlow = 1,
    TLMCChargeTypeGame = 2,
};
