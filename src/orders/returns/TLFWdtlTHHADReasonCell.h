/*
 * Declares the row of after-sale choices, which is also the delegate of its three picker wheels.
 * Each drop-down pairs a button, whose title carries the choice, with a picker slot that
 * openPicker fills and closePicker empties; the values go to the form through the weak superVC.
 */
#pragma once

#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/CustomPickerView.h"

#include <string>
#include <vector>

class TLBButton;
class TLBLabel;
class TLFWdtlTHHApplyDetailVC;
class TLMWdtlTHHApplyDetail;
class TLMWdtlTHHApplyDetailSelectKV;
class UIControl;

// The reason, the two proof ticks and the appearance and packaging states; the choices live in the row's
// controls and reach the form at once.
class TLFWdtlTHHADReasonCell : public SBTableViewCell, public CustomPickerViewDelegate {
    TULO_OBJECT(TLFWdtlTHHADReasonCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Stores the model and leaves the controls alone, so titles and ticks outlast a change of
    // model; its lists are read at the next opening.
    void setModelDetail(const Ref<TLMWdtlTHHApplyDetail>& model) { modelDetail = model; }

    void btnClickedResion(UIControl& sender);
    void btnClickedAppearance(UIControl& sender);
    void btnClickedPackage(UIControl& sender);
    void btnClickedInvoice(UIControl& sender);
    void btnClickedCheckReport(UIControl& sender);
    void pickerFinished(CustomPickerView& picker) override;
    void pickerCancled(CustomPickerView& picker) override;

    Ref<TLMWdtlTHHApplyDetail> modelDetail;
    WeakRef<TLFWdtlTHHApplyDetailVC> superVC;
    Ref<TLBLabel> labReason;
    Ref<TLBLabel> labInvoice;
    Ref<TLBLabel> labAppearance;
    Ref<TLBLabel> labPackge;
    Ref<TLBButton> btnReason;
    Ref<TLBButton> btnAppearance;
    Ref<TLBButton> btnPackage;
    Ref<TLBButton> btnInvoice;
    Ref<TLBButton> btnCheckReport;
    // This slot and the two below are null until their wheel is opened, and again once it is
    // confirmed or cancelled.
    Ref<CustomPickerView> pickViewReason;
    Ref<CustomPickerView> pickViewApprearance;
    Ref<CustomPickerView> pickViewPackage;

private:
    void openPicker(TLBButton& button, const std::vector<Ref<TLMWdtlTHHApplyDetailSelectKV>>& choices,
        Ref<CustomPickerView>& picker);
    void closePicker(Ref<CustomPickerView>& picker);
};
