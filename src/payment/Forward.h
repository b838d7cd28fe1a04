#pragma once

// Declarations of the payment library's types, for headers that only name them.

class TLFCashierRequest;
class TLFCashierUtils;
class TLFPayManager;
class TLFQueryCashierInfo;
class TLMBindCardModel;
class TLMCashierActivityModel;
class TLMCashierDeskModel;
class TLMCashierHeaderModel;
class TLMCashierModel;
class TLMCashierPayModel;
class TLMCashierResultModel;
class TLMPayForAnotherInfoModel;
class TLMPayManagerModel;
class TLMPickUpAddressModel;
class TLMTransferModel;
class TLPayResultDelegate;
class TLPaymentManage;
class TLPayStepLogStatistics;
