#pragma once

#include "src/cinema/orders/TLXZOrderQueRenVC.h"
#include "src/ui/controls/CustomPickerView.h"

#include "platform/ui/UITableViewCell.h"

#include <string>
#include <vector>

class TLBLabel;
class TLStrikeThroughLabel;
class UIButton;

// Told that the quantity on the voucher row changed.
class DHQQueRenCelldelegate {
public:
    virtual ~DHQQueRenCelldelegate() = default;
    virtual void changeProductNumbers() = 0;
};

// The voucher row of the voucher order: cinema, name, validity, price with the struck market price, and the
// quantity button that opens a wheel of the quantities the site allows. Its height follows its texts.
class DHQQueRenCell : public UITableViewCell, public CustomPickerViewDelegate {
    TULO_OBJECT(DHQQueRenCell, UITableViewCell)
public:
    static constexpr double startHeight = 135;
    static constexpr size_t maxChoices = 99;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void senContent(const std::string& cinemaName, const Ref<TLProductitem>& voucher);
    void selectNumbersButtonClick(UIControl& sender);
    // "min" to "max" of the site's limits, at most 99 of them, none when max is below min.
    static std::vector<std::string> quantityChoices(const Json& settings);

    void pickerFinished(CustomPickerView& picker) override;
    void pickerCancled(CustomPickerView& picker) override;

    WeakRef<DHQQueRenCelldelegate> delegate;
    Ref<UIButton> selectBtn;
    Ref<TLBLabel> movieAddressLabel;
    Ref<TLBLabel> movieTitleLabel;
    Ref<TLBLabel> labDate;
    Ref<TLBLabel> priceLabel;
    Ref<TLStrikeThroughLabel> orldPrceLabel;
    Ref<CustomPickerView> picker;

private:
    std::vector<Ref<UILabel>> _captions;
    Ref<UILabel> _note;
};

// "下单确认" of cinema vouchers: the seat order's confirmation with a voucher row and its quantity in place of
// the seats, and nothing to give up on leaving. A notice at opening asks to check the voucher's 2D or 3D kind.
// Main thread.
class TLDHQOrderQueRenVC : public TLXZOrderQueRenVC, public DHQQueRenCelldelegate {
    TULO_OBJECT(TLDHQOrderQueRenVC, TLXZOrderQueRenVC)
public:
    static constexpr const char* voucherPageName = "电影票:兑换券:填写订单页";
    static constexpr const char* noticeTitle = "请确认兑换券类型，以免错买，持2D票券不可观看3D电影";

    void viewDidLoad() override;
    void btnClickBack(UIControl& sender) override;
    void changeProductNumbers() override;

    std::string cinimaName;
    long long fromVC { 0 };
    bool isMM { true };
    Ref<DHQQueRenCell> voucherCell;

protected:
    std::int32_t orderKind() const override { return 3; }
    long long startingQuantity() const override { return 1; }
    Ref<UITableViewCell> productCell() const override;
    void fillProductCell(const Ref<TLProductitem>& product) override;
    double headerHeight() const override { return 20; }
    const char* emptyPhoneTitle() const override { return "请输入手机号"; }
    bool namesUnusableCoupons() const override { return false; }
    void trackPage() override;
    void openAfterSubmission(const Json& data) override;
    void pricedChoiceRestored() override;
};
