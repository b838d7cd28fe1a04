#pragma once

#include "src/ui/controls/TLBTableViewCell.h"

#include "platform/ui/UITextField.h"

#include <string>

class SBViewController;
class TLBButton;
class TLBLabel;
class TLBTextField;
class UIImage;

// A row of the coupon activation form: the exchange code with its scan button (kind 0) or the verification code
// with its picture, which loads a new one when tapped (kind 1). When its field ends editing the row hands the text
// to the screen ("getCellContentWith:strContent:").
class TLCFXActiveCouponCell : public TLBTableViewCell, public UITextFieldDelegate {
    TULO_OBJECT(TLCFXActiveCouponCell, TLBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "FuXingActivityIdentifier";

    void initWithStyle(
        UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<SBViewController>& target);
    using TLBTableViewCell::initWithStyle;
    void setEnumFXInput(long kind);
    // Shown on a verification row; nothing shows the placeholder picture.
    void setImgCode(const Ref<UIImage>& picture);
    std::string strContent() const;
    void setStrContent(const std::string& text);

    void textFieldDidEndEditing(UITextField& textField) override;

    long enumFXInput { 0 };
    Ref<UIImage> imgCode;
    Ref<TLBLabel> labTitle;
    Ref<TLBTextField> texfInput;
    Ref<TLBButton> btnImg;
    WeakRef<SBViewController> vcSuper;

private:
    void layRow();
};
