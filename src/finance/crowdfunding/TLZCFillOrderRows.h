#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include "platform/core/Json.h"
#include "platform/ui/UITextField.h"

#include <optional>
#include <string>

class TLBButton;
class TLBLabel;
class TLBTextField;
class TLZCFillOrderVC;
class TLZCOrderModel;
class UIControl;
class UIImageView;
class UILabel;

class cellTextfFinishEditDelegate {
public:
    virtual ~cellTextfFinishEditDelegate() = default;
    // The final text of the remark (type 0) or the amount (1); showTS says the amount was put back in range.
    virtual void cellTextFieldEndEdit(const std::string& text, long cellType, bool showTS) = 0;
};

class TLDZCNeedBillCellDelegate {
public:
    virtual ~TLDZCNeedBillCellDelegate() = default;
    virtual void tlReSelectNeedBill(bool isNeedBill) = 0;
};

class TLDZCBillContentListDelegate {
public:
    virtual ~TLDZCBillContentListDelegate() = default;
    virtual void tldReBillContentClick() = 0;
};

class TLZCButtonDelegate {
public:
    virtual ~TLZCButtonDelegate() = default;
    virtual void buyToPayOrder(UIControl& sender) = 0;
};

// The support order's consignee: name, phone and the address on as many lines as it takes, or "请选择收货地址".
class TLZCShouHuoRenCell : public SBTableViewCell {
    TULO_OBJECT(TLZCShouHuoRenCell, SBTableViewCell)
public:
    static double getHeightWithAddress(const Json& address);

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setDicAddress(const Json& address);

    Json dicAddress;
    Ref<TLBLabel> labPName;
    Ref<TLBLabel> labPPhone;
    Ref<TLBLabel> labPAddress;
};

// A reward line of the support order: a bold title over its grey content.
class TLZCOrderDetailCell : public SBTableViewCell {
    TULO_OBJECT(TLZCOrderDetailCell, SBTableViewCell)
public:
    static double getCellHeightWithTitle(const std::string& title, const std::string& content);

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setStrTitle(const std::string& title);
    void setStrContent(const std::string& content);

    std::string strTitle;
    std::string strContent;
    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labContent;
};

// The remark (cellType 0) or the amount typed by the supporter (1): whole numbers from 1 to 99999999, put back in
// range when editing ends.
class TLZCOrderBeiZhuCell : public SBTableViewCell, public UITextFieldDelegate {
    TULO_OBJECT(TLZCOrderBeiZhuCell, SBTableViewCell)
public:
    static constexpr const char* maximumAmount = "99999999";

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setCellType(long type);
    std::string getStrBeiZhu() const;
    void hiddenKeyboard();
    // The amount's final text and whether it had to be put back in range.
    static std::pair<std::string, bool> amountInRange(const std::string& typed);

    void textFieldDidBeginEditing(UITextField& field) override;
    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& replacement) override;
    std::optional<bool> textFieldShouldReturn(UITextField& field) override;
    void textFieldDidEndEditing(UITextField& field) override;

    long cellType { -1 };
    WeakRef<cellTextfFinishEditDelegate> delegate;
    Ref<UITextField> textfBeiZhu;
    Ref<TLBLabel> labTitle;

private:
    void fitAmountField();
};

// The fixed price of the tier and, for goods that are sent, the freight.
class TLZCOrderPriceCell : public SBTableViewCell {
    TULO_OBJECT(TLZCOrderPriceCell, SBTableViewCell)
public:
    static double getHeightWithPriceCell(const Ref<TLZCOrderModel>& model);

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModelInfXM(const Ref<TLZCOrderModel>& model);
    static CGRect getNewFrameAlimentRight(const Ref<UIView>& view);

    Ref<TLZCOrderModel> modelInfXM;
    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labPrice;
    Ref<TLBLabel> labYunFei;
    Ref<TLBLabel> labYF;
};

// "应付总额" and the amount due in red.
class TLZCOrderTotalPriceCell : public SBTableViewCell {
    TULO_OBJECT(TLZCOrderTotalPriceCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setStrTotalPrice(const std::string& price);

    std::string strTotalPrice;
    Ref<TLBLabel> labPrice;
};

// The risk note (readType 0, red) or the special note (1, orange).
class TLZCOrderReadCell : public SBTableViewCell {
    TULO_OBJECT(TLZCOrderReadCell, SBTableViewCell)
public:
    static double getHeightWithContent(const std::string& content);

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setReadType(unsigned long type);
    void setStrZCDesc(const std::string& text);

    std::string strZCDesc;
    unsigned long readType { 0 };
    Ref<TLBLabel> labContent;
    Ref<TLBLabel> labTitle;
};

// "发票": whether an invoice is wanted.
class TLCZCFillOrderNeedBillCell : public SBTableViewCell {
    TULO_OBJECT(TLCZCFillOrderNeedBillCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setIsNeedBill(bool need);
    void btnNoNeedBillClick(UIControl& sender);
    void btnNeedBillClick(UIControl& sender);

    bool isNeedBill { false };
    WeakRef<TLDZCNeedBillCellDelegate> delegate;
    Ref<TLBButton> btnNeed;
    Ref<TLBButton> btnNoNeed;
};

// "发票抬头": a personal or a company title, told to the fill order when editing ends.
class TLCZCOrderBillInfCell : public SBTableViewCell, public UITextFieldDelegate {
    TULO_OBJECT(TLCZCOrderBillInfCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void btnSingleBill(UIControl& sender);
    void btnCompanyBill(UIControl& sender);

    std::optional<bool> textField(UITextField&, NSRange, const std::string&) override { return true; }
    std::optional<bool> textFieldShouldReturn(UITextField& field) override;
    void textFieldDidEndEditing(UITextField& field) override;

    WeakRef<TLZCFillOrderVC> vcZCFillOrder;
    Ref<TLBButton> btnSingle;
    Ref<TLBButton> btnCompany;
    Ref<TLBTextField> texfSingle;
    Ref<TLBTextField> texfCompany;
};

// "发票内容": the chosen invoice content type.
class TLCZCBillContent : public SBTableViewCell {
    TULO_OBJECT(TLCZCBillContent, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setStrBillContent(const std::string& content);

    std::string strBillContent;
    WeakRef<TLDZCBillContentListDelegate> delegate;
    Ref<TLBLabel> labBillContent;
    Ref<TLBLabel> labTitle;
};

// The support order's pay bar: "应付金额:" with the amount due and "去支付".
class TLOrderBottomV : public UIView {
    TULO_OBJECT(TLOrderBottomV, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    void setStrTotalPrice(const std::string& price);
    void sureButtonClick(UIControl& sender);

    WeakRef<TLZCButtonDelegate> delegate;
    std::string strTotalPrice;
    Ref<TLBButton> btnSure;
    Ref<UILabel> labTitle;
    Ref<UILabel> labValue;
};
