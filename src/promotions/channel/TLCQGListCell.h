#pragma once

#include "src/promotions/channel/TLFQGSYBaseCell.h"

#include <string>

class TLBButton;
class TLBImageView;
class TLBLabel;
class TLMGoodsListItem;
class TLProgressView;
class UIControl;
class UIView;

// The one-goods row of the rush-buy lists: picture with a sold-out or ended disc, self-run tag, name, rush-buy
// and list price, stock with a bar, and one button whose meaning follows the sale state: buy now, see similar
// goods, or set and cancel a start reminder. A reminder is a record in the user's reminder store plus a local
// notification five minutes before the start. The login sheet's success comes back by the selector
// "tldOp_loginSuccessAndWillDismiss". Main thread.
class TLCQGListCell : public TLFQGSYBaseCell {
    TULO_OBJECT(TLCQGListCell, TLFQGSYBaseCell)
public:
    static constexpr double rowHeight = 120;
    // Seconds before the start at which the reminder fires; a start no further away than this is refused.
    static constexpr long long remindLeadSeconds = 300;
    static constexpr long long remindSkipType = 1003;

    void initSubviews() override;
    static CGSize getSizeWithModel(const Ref<NSObject>& model);
    // Only a goods entry fills the row.
    void handleModel(const Ref<NSObject>& model) override;
    void setRemindBtnSelected(bool selected);
    void btnClick(UIControl& sender);
    // Saves the record and schedules the notification (YES) or removes both (NO).
    void operateMyRemindStatus(bool isAdd);
    // The start (YES) or end of the sale, from milliseconds since 1970, as "yyyy-MM-dd HH:mm:ss".
    std::string getStrDate(bool isStart) const;
    // Seconds from now to the start (YES) or end; negative once it has passed.
    double getRemainTime(bool isStart) const;
    // The start as "HH:mm" today, "明天HH:mm" or "后天HH:mm" in the Chinese calendar's month, else "MM-dd HH:mm".
    static std::string getDate(const std::string& date);
    // The notification's text for a goods name.
    static std::string remindBody(const std::string& skuName);
    void tldOp_loginSuccessAndWillDismiss();

    Ref<TLMGoodsListItem> productModel;
    std::string key;
    double fltLeftPadding { 0 };
    double fltRightWidth { 0 };
    Ref<TLBImageView> goodsImageView;
    Ref<TLBLabel> lableStatus;
    Ref<TLBImageView> imaVziYing;
    Ref<TLBLabel> lableTitle;
    Ref<TLBLabel> lablePrice;
    Ref<TLBLabel> lableOriginPrice;
    Ref<UIView> originPriceLine;
    Ref<TLBLabel> lableStoreNum;
    Ref<TLBLabel> lableTime;
    Ref<TLProgressView> progressView;
    Ref<TLBButton> btnAction;

private:
    void setReminder(const std::string& title);
    void cancelReminder();
    Json reminderRecord() const;
    void applyButtonState(long long state);
};
