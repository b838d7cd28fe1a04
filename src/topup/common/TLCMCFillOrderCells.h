#pragma once

#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/Forward.h"

#include "platform/core/Json.h"

#include "platform/ui/UITextField.h"
#include "platform/ui/UIView.h"

#include <functional>
#include <string>

class TLBButton;
class TLBLabel;
class UIGestureRecognizer;
class UIImageView;

// The fill order's bottom bar: the amount due, what was saved, and "去支付".
class TLCMCFillOrderBottomView final : public UIView {
    TULO_OBJECT(TLCMCFillOrderBottomView, UIView)
public:
    static constexpr double height = 47;

    void initBottomView(const TLBControlAction& toPay);
    // Both in fen.
    void setContentCell(long long amount, long long benefit);

    Ref<TLBLabel> labJinE;
    Ref<TLBLabel> labBenefit;
    Ref<TLBButton> btnToPay;
};

// A section title: 0 "充值信息", 1 "优惠券", 2 "抢购验证码"; other values leave the text.
class TLCMCFillOrderTitleCell final : public SBTableViewCell {
    TULO_OBJECT(TLCMCFillOrderTitleCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setCellContent(long type);

    Ref<TLBLabel> labTitle;
};

// One line of what is bought: a title by type (1-4 phone and data, 5-13 games) and the text as it is; type 4
// takes fen and shows yuan.
class TLCMCFillOrderInfoCell final : public SBTableViewCell {
    TULO_OBJECT(TLCMCFillOrderInfoCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setCellcontent(long type, const std::string& info);
    static std::string titleForType(long type);

    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labInfo;
};

// The coupon row: the applied coupon's amount (fen text) as "-￥…", else the count as "…张".
class TLCMCFillOrderCouponCell final : public SBTableViewCell {
    TULO_OBJECT(TLCMCFillOrderCouponCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setCellContent(const std::string& couponAmount, const std::string& couponNum);

    Ref<TLBLabel> labTip;
    Ref<TLBLabel> labRight;
    Ref<UIImageView> imgvArrow;
};

// The verification-code row: a field of at most 10 characters and the code picture, which asks for a new code
// when tapped.
class TLCMCFillOrderCodeCell final : public SBTableViewCell, public UITextFieldDelegate {
    TULO_OBJECT(TLCMCFillOrderCodeCell, SBTableViewCell)
public:
    static constexpr size_t maxCodeLength = 10;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // The reply's Base64 picture; anything that gives no bytes puts the placeholder back.
    void setImgvCodeWithStrHex(const Json& vcode);
    // The typed code without spaces.
    std::string getTexfCodeContent() const;
    void setTexfCodeEmpty();

    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& replacement) override;
    std::optional<bool> textFieldShouldReturn(UITextField& field) override;

    std::function<void()> blockClickCodeImg;
    Ref<TLBLabel> labTitle;
    Ref<UITextField> texfCode;
    Ref<UIImageView> imgvCode;
    bool isShowingPlaceholder { true };

private:
    void codeTapped(UIGestureRecognizer& recognizer);
};
