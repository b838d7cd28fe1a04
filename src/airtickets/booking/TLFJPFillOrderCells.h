#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UITableViewCell.h"

#include <cstdint>
#include <vector>

class TLCSwitch;
class TLFJPBaoXianVC;
class TLFJPDengJiRenModel;
class TLFJPTianXieOrderModel;
class TLFJPTianXieOrderVC;
class UIButton;
class UIImageView;
class UILabel;
class UITextField;
class UIView;

// The fill order's rows. Each builds its subviews once and is configured by a kind and a few setters; a reused row
// set to another kind shows or hides its parts again. Rows hold their screens weakly and never send requests.

// A title with a value or, in kind 3, the chosen delivery address, and a disclosure arrow.
// Kinds: 0 insurance, 1 delivery type, 3 delivery address.
class TLFJPDefaultArrowCell : public UITableViewCell {
    TULO_OBJECT(TLFJPDefaultArrowCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setTypeName(std::int32_t kind);
    void setModel(const Ref<TLFJPTianXieOrderModel>& model);
    // "name", "mobile" and the address parts; null asks for an address.
    void setAddressDic(const Json& address);
    void isYouJiDiZhi(bool showsAddress);

    std::int32_t typeName { 0 };
    Ref<TLFJPTianXieOrderModel> model;
    Ref<UILabel> labDetail;
    Ref<UILabel> typeNameLabel;
    Ref<UIView> detailYouJiView;
    Ref<UILabel> nameLabel;
    Ref<UILabel> phoneLabel;
    Ref<UILabel> detailDiZhiLabel;
    Ref<UIImageView> upLineIV;
    Ref<UIImageView> downLineIV;
    Ref<UIImageView> arrowIV;
    double offsetY { 0 };

private:
    void applyKind();
};

// A title with an on/off switch: kind 0 the fill order's receipt, kind 2 the insurance screen's master switch. The
// owner's flag, read whenever the kind is applied, is the truth.
class TLFJPDefaultSwitchCell : public UITableViewCell {
    TULO_OBJECT(TLFJPDefaultSwitchCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // The owner is set first.
    void setTypeName(std::int32_t kind);
    void switchChange(UIControl& sender);

    std::int32_t typeName { 0 };
    WeakRef<TLFJPTianXieOrderVC> tianXieOrderVC;
    WeakRef<TLFJPBaoXianVC> baoXianVC;
    Ref<UILabel> typeNameLabel;
    Ref<TLCSwitch> defaultSwitch;
    Ref<UIImageView> upLineIV;
    Ref<UIImageView> downLineIV;
};

// One chosen passenger with its delete button; a tap on the row is the fill order's.
class TLFJPDengJiRenDetailCell : public UITableViewCell {
    TULO_OBJECT(TLFJPDengJiRenDetailCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void writeNewValueToCell(const Ref<TLFJPDengJiRenModel>& passenger);
    void deleteBtnClicked(UIControl& sender);

    WeakRef<TLFJPTianXieOrderVC> tianXieOrderVC;
    Ref<UILabel> nameLabel;
    Ref<UILabel> IDCardLabel;
};

// The passengers chosen so far and the picker's choice, answered by the fill order.
class TLFJPLianXiRenCellDelegate {
public:
    virtual ~TLFJPLianXiRenCellDelegate() = default;
    virtual std::vector<Ref<TLFJPDengJiRenModel>> getDengJiRenList() const = 0;
    virtual void DengJiRenSelectArray(const std::vector<Ref<TLFJPDengJiRenModel>>& passengers) = 0;
};

// Kind 0 the passengers' header with its add button (the picker), kind 1 the contact phone with the address book.
class TLFJPLianXiRenCell : public UITableViewCell {
    TULO_OBJECT(TLFJPLianXiRenCell, UITableViewCell)
public:
    static constexpr long phoneFieldTag = 1411271629;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setTypeName(std::int32_t kind);
    // "登机人  (成人x2 儿童x1)": adults are age class 1, children 2 and 3.
    void getDJRCountInf(const std::vector<Ref<TLFJPDengJiRenModel>>& passengers);
    void actionBtnClicked(UIControl& sender);

    std::int32_t typeName { 0 };
    WeakRef<TLFJPTianXieOrderVC> yuDingMsgVC;
    std::weak_ptr<TLFJPLianXiRenCellDelegate> delegate;
    Ref<UILabel> typeNameLabel;
    Ref<UITextField> lianXiRenTF;
    Ref<UIImageView> actionIV;
    Ref<UIButton> actionBtn;
    Ref<UIImageView> lineIV;
};
