#pragma once

#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include <string>

class TLFAccountStreamOneStepView;
class TLFAccountStreamThreeStepView;
class TLFAccountStreamTwoStepView;
class TLFAccountTiXianForm;
class TLFAccountTiXianSuccessView;
class TLFAccountTiXianVC;
class TLFAccountTpoIndicator;
class UILabel;
class UIScrollView;

// Told when the withdrawal screen goes away after a submitted application.
class TLMTTiXianShenQingDelegate {
public:
    virtual ~TLMTTiXianShenQingDelegate() = default;
    virtual void refreshTheTiXianDataWithShenQing(TLFAccountTiXianVC& screen) = 0;
};

// The withdrawal application ("提现申请"): the identity check, the account and amount, the confirmation and the
// success page side by side on a pager, one shown at a time under the progress strip. The screen owns the stage
// and the form records of the application; it sends nothing itself. Main thread.
class TLFAccountTiXianVC : public SBViewController, public TLCusomAlertViewDelegate {
    TULO_OBJECT(TLFAccountTiXianVC, SBViewController)
public:
    static constexpr double pagerTop = 103;

    TLFAccountTiXianVC();
    ~TLFAccountTiXianVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // In stage 4, tells the delegate that an application went in.
    void viewWillDisappear(bool animated) override;

    void buildFirstStepView();
    void buildSecondStepView();
    void buildThirdStepView();
    void buildFourthStepView();
    // Stage 1 → 2, 2 → 3 and 3 → 4.
    void comeToNextInterface();
    void gotoThirdStep();
    void gotoFourthStep();
    // The back button: one stage back in stages 2 and 3, out of the screen in 1 and 4.
    void stepBack(UIControl& sender);
    void gotoBackOneStep();
    void gotoBackTwoStep();
    void gotoBackShengQing();
    void tableViewScrollToTop();
    void quXiaoShenQing(UIControl& sender);
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex) override;
    void btnLookApply(UIControl& sender);
    void goForeground();
    void goBackground();

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;

    std::string strMoney;
    WeakRef<TLMTTiXianShenQingDelegate> txDelegate;
    long intBuZhou { 1 };
    Ref<UILabel> labKeTiXianYuE;
    Ref<TLBTableView> tabView;
    Ref<UIScrollView> scrvMainBac;
    Ref<TLFAccountTpoIndicator> viewStep;
    Ref<TLFAccountStreamOneStepView> viewFirst;
    Ref<TLFAccountStreamTwoStepView> viewSecond;
    Ref<TLFAccountStreamThreeStepView> viewThird;
    Ref<TLFAccountTiXianSuccessView> viewFourSuccess;
    double fltSecondHeight { 0 };
    // The records of this application.
    Ref<TLFAccountTiXianForm> form;

private:
    void setPagerPage(long stage);
    CGSize screenSize() const;
};
