#pragma once

#include "src/ui/base/TLFTableViewCell.h"

#include "platform/core/Json.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UITextView.h"

#include <string>

class TLBButton;
class TLBLabel;
class TLBTextField;
class TLBTextView;
class UIView;

// An address block of the modify-order form. Type 0 edits the consignee (name, mobile number, the region shown,
// detailed address); type 1 the mailing recipient of a VAT invoice (name, phone, address). Filled once: what the
// user typed survives table reloads. A masked mobile number empties when its editing begins; the address keeps
// to 50 characters. Names, numbers and addresses are personal data: never logged.
class TLFXGDD_ShouHuoRenCell : public TLFTableViewCell, public UITextFieldDelegate, public UITextViewDelegate {
    TULO_OBJECT(TLFXGDD_ShouHuoRenCell, TLFTableViewCell)
public:
    static constexpr size_t addressLimit = 50; // UTF-16 units.

    // The row height for the whole query reply: 255 for type 0; for type 1, 205 when the reply's
    // "invoiceUnionInfo"."invoice" is a VAT invoice ("invoiceType" "1"), else 0.
    static double getCellHeight(const Json& reply, long type);

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Type 0 takes "orderEditInfo", type 1 the "invoice" object. An empty dictionary empties the cell.
    void setupCell(const Json& data, unsigned long type);
    std::string getStrName() const;
    std::string getStrMobile() const;
    std::string getAddress() const;
    void btnCloseClicked(TLBButton& sender);

    void textFieldDidBeginEditing(UITextField& textField) override;
    std::optional<bool> textField(UITextField& textField, NSRange range, const std::string& string) override;
    std::optional<bool> textView(UITextView& textView, NSRange range, const std::string& text) override;
    void textViewDidBeginEditing(UITextView& textView) override;
    void textViewDidChange(UITextView& textView) override;
    void textViewDidEndEditing(UITextView& textView) override;

    Ref<TLBLabel> labTitle;
    Ref<TLBTextField> tfShouHuoRen;
    Ref<TLBTextField> tfShouJiHao;
    Ref<UIView> viewBgDiQu;
    Ref<TLBLabel> labDiQu;
    Ref<UIView> viewBgAddress;
    Ref<TLBLabel> labAddressTitle;
    Ref<TLBTextView> tvAddress;
    Ref<TLBButton> btnClose;
    Ref<UIView> viewHui;

private:
    void fitAddressHeight();

    Ref<TLBLabel> _nameTitle;
    Ref<TLBLabel> _mobileTitle;
};
