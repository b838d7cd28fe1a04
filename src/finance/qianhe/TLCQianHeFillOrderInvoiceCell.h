#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include "platform/ui/UITextField.h"

#include <string>

class TLBLabel;
class TLBTextField;
class UIButton;

// What the invoice row of the QianHe fill order reports to its screen.
class QianHeFillOrderInvoiceDeleget {
public:
    virtual ~QianHeFillOrderInvoiceDeleget() = default;
    // YES when an invoice is wanted.
    virtual void btnClickStateWithBool(bool wantsInvoice) = 0;
    // The invoice title when its editing ends.
    virtual void textFieldBackTextWithString(const std::string& title) = 0;
};

// The invoice row of the QianHe fill order: no invoice or an invoice with its title. The row only reports; the
// screen sets the options' images and the title area on every configuration. Main thread.
class TLCQianHeFillOrderInvoiceCell : public SBTableViewCell, public UITextFieldDelegate {
    TULO_OBJECT(TLCQianHeFillOrderInvoiceCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Kept weakly.
    void setDeleget(const WeakRef<QianHeFillOrderInvoiceDeleget>& delegate) { deleget = delegate; }
    void invoiceButtonClickAction(UIControl& sender);
    void noInvoiceButtonClickAction(UIControl& sender);

    std::optional<bool> textFieldShouldReturn(UITextField& field) override;
    std::optional<bool> textField(UITextField&, NSRange range, const std::string& string) override;
    void textFieldDidEndEditing(UITextField& field) override;

    Ref<UIButton> btnNoInvoice;
    Ref<UIButton> btnHasInvoice;
    Ref<TLBTextField> textfInvoice;
    Ref<UIView> viewInvoice;
    WeakRef<QianHeFillOrderInvoiceDeleget> deleget;
    Ref<TLBLabel> labTop;
    Ref<TLBLabel> labInvoiceLeft;
};
