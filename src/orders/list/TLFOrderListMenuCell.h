#pragma once

#include "src/orders/list/TLFOrderListHeaderCell.h"

#include <optional>
#include <vector>

class TLCTimer;
class TLOrderTimeLab;

// The last row of an order block: the amount line, then either the order's tip or the server's buttons (up to
// eight, from the right edge leftwards, the first red), with the pay countdown left of them. The list's timer
// moves the countdown; at zero the pay button is dimmed and takes no taps.
class TLFOrderListMenuCell : public SBTableViewCell {
    TULO_OBJECT(TLFOrderListMenuCell, SBTableViewCell)
public:
    static constexpr long long firstButtonTag = 20160722;
    static constexpr std::size_t maxButtons = 8;
    // Countdown states.
    static constexpr long long countdownRunning = 0;
    static constexpr long long countdownHidden = 1;
    static constexpr long long countdownExpired = 2;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void prepareForReuse() override;

    // Keeps order and key, rebuilds the row and runs one countdown step.
    void setOrderList(
        const Ref<TLMOrderListMain>& order, const Ref<TLMOrderListTableKey>& key, const Ref<TLCTimer>& payTimer);
    // One countdown step; nothing without a timer.
    void payTimerEvent(const Ref<TLCTimer>& timer);
    // The row height in points. Note the order: key first.
    static double menuCellH(const Ref<TLMOrderListTableKey>& key, const Ref<TLMOrderListMain>& order);

    void btnClickedOperation(TLBButton& sender);

    bool judgeIsShowTimer() const;
    bool judgeLeftTimeIsZero() const;
    std::optional<std::string> getStrTimeWithModel(const Ref<TLMOrderListMain>& order) const;
    Ref<TLBButton> findBtnFromCode(const std::string& code) const;
    void updatePayBtnAndCountdown(long long state);

    WeakRef<TLFOrderListOperationDelegate> delegateOperation;
    Ref<TLBLabel> labPrice;
    Ref<TLBLabel> labPayTimeTip;
    Ref<TLOrderTimeLab> labTime;
    std::vector<Ref<TLBButton>> maryBtns;
    std::vector<Ref<TLBButton>> maryCurrentShowBtns;
    std::vector<Ref<TLMOrderListBtn>> maryCurrentBtnsCodes;
    Ref<TLBLabel> labPresale;
    Ref<TLMOrderListMain> modelOrderMain;
    Ref<TLMOrderListTableKey> modelTableViewKey;
    Ref<TLMOrderShiped> modelShip;
    double fltBtnCenter { 0 };

private:
    void initVariable();
    void initMainViews();
    void resetViews();
    void updateViews();
    Ref<TLBButton> payButton() const;
};
