#pragma once

#include "platform/ui/Geometry.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UITextField.h"

#include <string>

class TLBTextField;
class UIFont;

// The verification row of an electronic-card order, in place of the consignee: the card notice and the mobile
// number that receives the card by SMS. The field holds at most 11 digits; the fill order checks the number at
// submission.
class TLFPTTXDDDZXDKYZXXCell : public UITableViewCell, public UITextFieldDelegate {
    TULO_OBJECT(TLFPTTXDDDZXDKYZXXCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;

    // Points.
    static double cellHeight();
    static double getInfoHeight();
    // Word-wrapped at the width in the system font of the size, unbounded height.
    static CGSize sizeWithString(const std::string& text, double width, double fontSize);
    std::string getMobileNumber() const;

    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;
    void textFieldDidEndEditing(UITextField& field) override;

    Ref<TLBTextField> tfMobile;
};
