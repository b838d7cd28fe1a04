#pragma once

#include "src/account/funds/TLFAccountTiXianVC.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCategaryScrollBar.h"

#include <optional>
#include <string>

class TLBButton;
class UILabel;

// The balance screen ("余额明细"): the balance and the locked balance in a red header with the "提现" button, and
// two tabs, the balance records and the withdrawal records. Both lists load on opening, since the header's
// balances come only with the withdrawal records. Main thread.
class TLFAccountYuEVC : public SBViewController, public TLCategaryScrollBarDelegate, public TLMTTiXianShenQingDelegate {
    TULO_OBJECT(TLFAccountYuEVC, SBViewController)
public:
    static constexpr double headerHeight = 202;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // Builds the header on the first call; every call shows the current balances and enables "提现" for a
    // balance above zero.
    void RefreshTopView();
    // Opens the withdrawal form, only for a balance above zero.
    void clickTiXian(UIControl& sender);
    void btnClickBack(UIControl& sender);
    void categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar& bar, long index) override;
    // After a submitted withdrawal: the withdrawal records tab, reloaded.
    void refreshTheTiXianDataWithShenQing(TLFAccountTiXianVC& screen) override;

    Ref<TLCategaryScrollBar> scrb;
    std::optional<std::string> balance;
    std::optional<std::string> balanceAuthorized;
    Ref<UIView> ViewTop;
    Ref<UILabel> labYuE;
    Ref<UILabel> labSuoDingYuE;
    Ref<TLBButton> btnTiXian;

private:
    // The balance read as a decimal ("1e3" as 1000) is above 0.
    bool hasWithdrawableBalance() const;
};
