#pragma once

#include "src/ui/base/SBTableViewCell.h"

class TLBButton;
class TLBLabel;
class TLFWdtlTHHApplyDetailVC;
class TLMWdtlTHHApplyDetail;
class UIControl;

// "售后类型": "退货" and "换货", as far as the page offers them; a tap hands the type to the form, whose reload
// shows it.
class TLFWdtlTHHADTypeCell : public SBTableViewCell {
    TULO_OBJECT(TLFWdtlTHHADTypeCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModelDetail(const Ref<TLMWdtlTHHApplyDetail>& model);
    void updateViews();
    void updateButton();
    void btnClickedReturn(UIControl& sender);
    void btnClickedExchange(UIControl& sender);
    void notifySuperVC();

    Ref<TLMWdtlTHHApplyDetail> modelDetail;
    long long currentReturnType { 0 };
    WeakRef<TLFWdtlTHHApplyDetailVC> superVC;
    Ref<TLBLabel> labType;
    Ref<TLBButton> btnReturnGood;
    Ref<TLBButton> btnExchangeGood;
    double fltReturnX { 0 };
    double fltExchangeX { 0 };
};
