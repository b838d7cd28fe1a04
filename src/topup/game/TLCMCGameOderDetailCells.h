#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include "platform/ui/UIView.h"

#include <functional>
#include <string>
#include <vector>

class TLBButton;
class TLBLabel;
class TLMMCGameOderDetailModel;
class TLMMCGameOderGameCardsModel;
class UIControl;
class UIImageView;

// The cells and the pay bar of a game order's detail.

// A section title ("订单编码", "付款信息"); with an info text (the order id) also the order state's text and colour
// at the right.
class TLCMCOrderDetailTitleCell final : public SBTableViewCell {
    TULO_OBJECT(TLCMCOrderDetailTitleCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // `state` the order state as decimal text.
    void setOrderDetailTitleCell(
        const std::string& title, const std::optional<std::string>& info, const std::string& state);
    void setOrderDetailTitleCell(const std::string& title);

    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labInfo;
    Ref<TLBLabel> labState;
};

// One row of the goods section (by the row key at indexPath.row - 1 of `aryDetailInfo`) or of the payment section
// (by its row: "商品总额", then "优惠券" and/or "参与活动").
class TLCMCOderDetailInfoCell final : public SBTableViewCell {
    TULO_OBJECT(TLCMCOderDetailInfoCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // `isPayment` false: a goods row; true: a payment row.
    void setCellcontent(bool isPayment, const Ref<TLMMCGameOderDetailModel>& model);

    // The goods row's label and value for a key ("A" to "J").
    static std::pair<std::string, std::string> goodsRow(
        const std::string& key, const Ref<TLMMCGameOderDetailModel>& model);
    // The height of a goods row (by its measured value: 24 for one line, 40 for two, 17 × lines + 7 for more).
    static double getCellHeight(const NSIndexPath& indexPath, const std::vector<std::string>& aryDetailInfo,
        const Ref<TLMMCGameOderDetailModel>& model);
    // The quantity row's height for a partly topped-up order: 30 for one line, 45 for more.
    static double getSectionLastCellHeight(const Ref<TLMMCGameOderDetailModel>& model);
    // The quantity, and for a partly topped-up order how many were completed and what happened to the refund.
    static std::string getBuyCountDec(const Ref<TLMMCGameOderDetailModel>& model);
    // Fen written as text to yuan with two decimals, exactly.
    static std::string conversionIntToStrMoney(const std::string& fen);

    std::vector<std::string> aryDetailInfo;
    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labValue;
};

// "支付方式" and the order's pay type.
class TLCMCOderPayTypeCell final : public SBTableViewCell {
    TULO_OBJECT(TLCMCOderPayTypeCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setCellcontent(int payType);

    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labPayType;
};

// The amount paid or payable and the order time.
class TLCMCOrderDetailPayCell final : public SBTableViewCell {
    TULO_OBJECT(TLCMCOrderDetailPayCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModelDetail(const Ref<TLMMCGameOderDetailModel>& model);
    static std::string conversionIntToStrMoney(const std::string& fen);
    // Milliseconds when above 1.4e11, seconds otherwise, in Asia/Shanghai.
    static std::string transTimestampToFormatDate(long long timestamp, const std::string& format);

    Ref<TLBLabel> labMoney;
    Ref<TLBLabel> labTime;
};

// A delivered game card with a copy button; the screen does not show it.
class TLCMCOderDetailCopyCell final : public SBTableViewCell {
    TULO_OBJECT(TLCMCOderDetailCopyCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setOderDetailCopyCell(const Ref<TLMMCGameOderGameCardsModel>& card);

    // Called with the two lines joined by a blank.
    std::function<void(const std::string&)> blockCopyClick;
    Ref<TLBLabel> labNumber;
    Ref<TLBLabel> labPassword;
    Ref<TLBButton> btnCopy;

private:
    void copyTapped(UIControl& sender);
};

// The bottom bar: "立即支付" (state 1) or "再次购买" (3 to 6); state 2 folds it away.
class TLCMCOrderDetailPayView final : public UIView {
    TULO_OBJECT(TLCMCOrderDetailPayView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    void setContent(int state);

    // Called with the button and the stored state.
    std::function<void(UIControl&, int)> blockClickBtn;
    int intState { 0 };
    Ref<UIImageView> imgvBackground;
    Ref<TLBButton> btnPay;

private:
    void payTapped(UIControl& sender);
};
