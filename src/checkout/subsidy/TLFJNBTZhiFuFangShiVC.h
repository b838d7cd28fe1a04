#pragma once

#include "src/checkout/options/PaymentRequests.h"
#include "src/checkout/options/TLFZhiFuFangShiVC.h"
#include "src/payment/TLPTQiShuPickerView.h"

#include "platform/core/Json.h"

#include <string>

class TLCActionSheet;

// The payment methods of the subsidy checkout the server holds for the user.
class TLFAllowanceQueryMobilePaymentMethodsRq : public TLFQueryMobilePaymentMethodsRequest {
    TULO_OBJECT(TLFAllowanceQueryMobilePaymentMethodsRq, TLFQueryMobilePaymentMethodsRequest)
public:
    std::string getStrRequestURL() override;
};

// The instalment fees of a bank and number of periods ({"bankId", "period"}); the reply carries "totalFee",
// "firstPortion" and "eachPortion".
class TLFqueryInstallmentFeeRate : public SBRequest {
    TULO_OBJECT(TLFqueryInstallmentFeeRate, SBRequest)
public:
    std::string getStrRequestURL() override;
};

// The payment-method screen of the subsidy fill order ("选择支付方式"): the ordinary payment screen's methods and
// detail sections for the subsidy checkout, sent without a business type, plus the bank instalments
// ("cmbinstalments": bank and periods in a two-column picker, their fees in a sheet). The pay store is chosen as on
// the ordinary screen and saved by the choosers; a successful save keeps "storeName", back empties it. Main thread.
class TLFJNBTZhiFuFangShiVC : public TLFZhiFuFangShiVC, public TLPTQiShuPickerViewDelegate {
    TULO_OBJECT(TLFJNBTZhiFuFangShiVC, TLFZhiFuFangShiVC)
public:
    ~TLFJNBTZhiFuFangShiVC() override;

    void req_queryMobilePaymentMethods_URL() override;
    double secondPaymentMethodCellHeight() override;
    void secondPaymentMethodView(UITableViewCell& cell, double height) override;
    // "payModeID", the chosen kind as "subPayModeID", and for instalments the chosen bank and periods.
    std::optional<Json> saveParams() override;

    // The bank records of the first instalment method's first kind, to read or change in place; nullptr without.
    Json* instalmentBanks();
    void fenQiFuKuan(UIView& panel, Json& secPayMethod);
    void bankQiShuBtn(UIControl& sender);
    void chaKanFeiLvBtn(UIControl& sender);
    void req_queryInstallmentFeeRate_URL();
    void showActionSheet(const Json& reply);

    void pickerCancled(TLPTQiShuPickerView&) override { }
    void pickerFinished(
        TLPTQiShuPickerView& picker, const std::string& selFirstValue, const std::string& selSecondValue) override;

    std::string bankName;
    std::string periods;
    Ref<TLPTQiShuPickerView> pickerQiShu_;
    Ref<TLFqueryInstallmentFeeRate> requestFeeRate_;
    Ref<TLCActionSheet> sheetFeeRate_;

protected:
    void paymentMethodSaved() override;

private:
    // The chosen bank's "bankId" and its chosen rate's "periods" as "bankId" and "period", each when chosen.
    Json bankParams();
};
