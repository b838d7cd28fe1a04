#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>

class TLBButton;
class TLBLabel;
class TLFWdtlTHHApplyDetailVC;
class TLMWdtlTHHApplyDetail;
class UIControl;

// "商品返回方式": the methods the page allows, side by side in its order, with a note for the courier methods.
// A tap marks the method chosen in the page and lets the form decide the address rows.
class TLFWdtlTHHADReturnCell : public SBTableViewCell {
    TULO_OBJECT(TLFWdtlTHHADReturnCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModelDetail(const Ref<TLMWdtlTHHApplyDetail>& model);
    void updateViews();
    void btnClickedPickUp(UIControl& sender);
    void btnClickedToTulo(UIControl& sender);
    void btnClickedToShop(UIControl& sender);
    void changeModelReturnMethod(long long code);
    void notifySuperVC();

    // The note the row shows for this page and type; "" for none.
    static std::string illustration(const TLMWdtlTHHApplyDetail* model, long long type);
    static double getCellHeightWithModel(const TLMWdtlTHHApplyDetail* model, long long type);

    Ref<TLMWdtlTHHApplyDetail> modelDetail;
    WeakRef<TLFWdtlTHHApplyDetailVC> superVC;
    Ref<TLBLabel> labReturnType;
    Ref<TLBButton> btnPickUp;
    Ref<TLBButton> btnToTulo;
    Ref<TLBButton> btnToShop;
    Ref<TLBLabel> labIllustration;
    double fltBtnStartX { 0 };

private:
    void clicked(long long code);
};
