#pragma once

#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UITextField.h"

#include <string>

class Decimal;

class TLBLabel;

class DHQPayMessageCelldelegate {
public:
    virtual ~DHQPayMessageCelldelegate() = default;
    virtual void reSetPhoneNumber(const std::string& phone) = 0;
};

// "支付信息" of the cinema order confirmations: the order total, the discount when there is one, and the mobile
// number the tickets go to (digits only, eleven at most), remembered per member when its editing ends. Main thread.
class DHQPayMessageCell : public UITableViewCell, public UITextFieldDelegate {
    TULO_OBJECT(DHQPayMessageCell, UITableViewCell)
public:
    static constexpr double plainHeight = 130;
    static constexpr double discountHeight = 165;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setContent(const Decimal& total, const std::string& phoneNumber, const Decimal& discount);
    // Closes the keyboard when it is open and reports the number.
    void hiddenKeyBoard();
    // The member's remembered number ("" without one).
    static std::string getUserPhone();
    void saveUserPhone();

    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;
    std::optional<bool> textFieldShouldReturn(UITextField& field) override;
    void textFieldDidEndEditing(UITextField& field) override;

    WeakRef<DHQPayMessageCelldelegate> delegate;
    Ref<TLBLabel> totalPriceLabel;
    Ref<TLBLabel> discountLabel;
    Ref<UITextField> phoneTextField;

private:
    void report(const std::string& phone);
    static std::string phoneKey();
};
