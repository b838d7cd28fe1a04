#pragma once

#include "src/checkout/area/TLAddress4levelView.h"
#include "src/ui/base/SBTableViewCell.h"

#include "platform/ui/UITextField.h"

#include <array>
#include <string>

class TLAddressModel;
class TLBButton;
class TLBLabel;
class TLBTextField;
class TLFWdtlTHHApplyDetailVC;
class TLMWdtlTHHApplyDetail;
class TLMWdtlTHHApplyDetailAddressOverall;
class UIControl;

// What the two address rows share: a region drop-down with its picker and the fields "详细地址", "联系人" and
// "联系电话", written into the row's address as editing ends. Contact names, phones and streets are never logged.
class TLFWdtlTHHADAddressBaseCell : public SBTableViewCell,
                                    public UITextFieldDelegate,
                                    public TLAddress4levelViewCompleteDelegate {
    TULO_OBJECT(TLFWdtlTHHADAddressBaseCell, SBTableViewCell)
public:
    void setModelDetail(const Ref<TLMWdtlTHHApplyDetail>& model);
    virtual void updateViews();
    void btnClickedAddress(UIControl& sender);
    Ref<TLAddressModel> createAddressModel() const;
    void showAddressWithModel(const Ref<TLAddressModel>& model);
    void addressSelectDidConfirmAddress(const Ref<TLAddressModel>& address) override;

    void textFieldDidBeginEditing(UITextField& textField) override;
    std::optional<bool> textFieldShouldEndEditing(UITextField& textField) override;
    std::optional<bool> textFieldShouldReturn(UITextField& textField) override;
    std::optional<bool> textField(UITextField& textField, NSRange range, const std::string& string) override;

    Ref<TLMWdtlTHHApplyDetail> modelDetail;
    WeakRef<TLFWdtlTHHApplyDetailVC> superVC;
    Ref<TLBLabel> labAddress;
    Ref<TLAddress4levelView> address4levelView;
    std::array<Ref<TLBLabel>, 3> captions;
    std::array<Ref<TLBTextField>, 3> fields;

protected:
    // The address the row edits, made when the page has none.
    virtual Ref<TLMWdtlTHHApplyDetailAddressOverall> editedAddress() const = 0;
    virtual Ref<TLBButton> regionButton() const = 0;
    virtual long long fieldTagBase() const = 0;
    virtual void addressEdited() { }
    virtual void regionConfirmed() { }
    // Builds the caption column and the three fields at those heights.
    void buildFields(const std::string& firstCaption, const std::array<double, 3>& ys, long long captionTagBase);
    double controlX() const { return _captionWidth + 25; }
    void placeFields(const std::array<double, 3>& ys);
    TLFWdtlTHHApplyDetailVC* form() const;

    double _captionWidth { 0 };
};

// "取货地址": where the goods are collected; while the receipt address follows it, every edit copies it over.
class TLFWdtlTHHADPickUpAddressCell : public TLFWdtlTHHADAddressBaseCell {
    TULO_OBJECT(TLFWdtlTHHADPickUpAddressCell, TLFWdtlTHHADAddressBaseCell)
public:
    static constexpr long long fieldTag = 20160519;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;

    Ref<TLBButton> btnAddress;

protected:
    Ref<TLMWdtlTHHApplyDetailAddressOverall> editedAddress() const override;
    Ref<TLBButton> regionButton() const override { return btnAddress; }
    long long fieldTagBase() const override { return fieldTag; }
    void addressEdited() override;
    void regionConfirmed() override;
};

// "收货地址" of an exchange: the same as the pick-up address (2), alone for a courier return (4), or its own
// beside the pick-up address (8).
class TLFWdtlTHHADReceiptAddressCell : public TLFWdtlTHHADAddressBaseCell {
    TULO_OBJECT(TLFWdtlTHHADReceiptAddressCell, TLFWdtlTHHADAddressBaseCell)
public:
    static constexpr long long captionTag = 20170500;
    static constexpr long long fieldTag = 20170600;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void updateViews() override;
    void hiddenAllSubViews();
    void btnClickedEqualTpPickUp(UIControl& sender);
    static double getCellHeightWithType(long long type);

    long long receiptAddressCellType { 0 };
    Ref<TLBButton> btnEqualToPickUpAddress;
    Ref<TLBButton> btnReceiptAddress;
    double fltW { 0 };
    double fltSeconItemdStartX { 0 };

protected:
    Ref<TLMWdtlTHHApplyDetailAddressOverall> editedAddress() const override;
    Ref<TLBButton> regionButton() const override { return btnReceiptAddress; }
    long long fieldTagBase() const override { return fieldTag; }
    void regionConfirmed() override;
};
