#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>

class TLBButton;
class TLBLabel;
class TLMJRBookOrderModel;
class UIControl;

// What a booking row asks of its list: kind 1 books again, kind 0 cancels.
class TLPJRBookOrderListClickDeleget {
public:
    virtual ~TLPJRBookOrderListClickDeleget() = default;
    virtual void bookJRAndCancleDelegetWith(
        long kind, const Ref<TLMJRBookOrderModel>& model, const NSIndexPath& indexPath)
        = 0;
};

// One booking of "我的预约单": its number and state, the amount booked and the part invested, the time, and the one
// action its state and flags allow ("取消预约" or "再次预约"; none gives a button without title that does nothing).
class TLCJRBookOrderListCell : public SBTableViewCell {
    TULO_OBJECT(TLCJRBookOrderListCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void updateContentViewWithModel(const Ref<TLMJRBookOrderModel>& model);
    void bookBtnCancleClickAction(UIControl& sender);
    // The action a booking's row offers: "取消预约", "再次预约" or "".
    static std::string actionTitle(const TLMJRBookOrderModel& model);

    std::weak_ptr<TLPJRBookOrderListClickDeleget> deleget;
    Ref<TLBLabel> labOrderNo;
    Ref<TLBLabel> labOrderStateNM;
    Ref<TLBLabel> labOrderBookMoney;
    Ref<TLBLabel> labOrderCastMoney;
    Ref<TLBLabel> labOrderBookTime;
    Ref<TLBButton> btnCancleBook;
    Ref<TLMJRBookOrderModel> modelCellData;
};
