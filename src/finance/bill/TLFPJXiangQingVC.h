#pragma once

#include "src/finance/bill/TLFPJJiSuanQiView.h"
#include "src/finance/centre/TLCJRActiveListCell.h"
#include "src/ui/base/SBViewController.h"

#include <string>
#include <vector>

class TLFPJBgView;
class TLFPJXQFooterView;
class TLFPJXQHeadView;
class TLFPJXQInfoRequest;
class TLFPJXQJiSuanQiRequest;
class TLFPJXQYanZhengModel;
class TLFPJXQZhuanQianRequest;
class TLFPJXiangQingModel;
class TLShareHelper;
class UILabel;

// The detail of one bill product: the red head, its promotions and facts, the footer with the yield calculator
// and the invest button. Investing verifies the product's state on the server (after a login for a visitor, once
// however often the login is reported) and opens the fill order only for a product on sale. The calculator lays a
// panel over the screen; the service works out the profit. One request of each kind at a time; replies to a closed
// screen do nothing. Main thread.
class TLFPJXiangQingVC : public SBViewController,
                         public UITextFieldDelegate,
                         public TLDJiSuanQiDelegate,
                         public TLPJRActiveProtocol {
    TULO_OBJECT(TLFPJXiangQingVC, SBViewController)
public:
    ~TLFPJXiangQingVC() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void schemeData(const Json& data, const std::string& URL);
    void req_PJXQ_Info_URL();
    void req_PJXQ_ZhuanQian_URL();
    void verifyPJState(const Ref<TLFPJXQYanZhengModel>& answer);
    void btnClickBack(UIControl& sender);
    void btnRightShare(UIControl& sender);
    void btnZhuanQian(UIControl& sender);
    void tldOp_loginSuccessAndWillDismiss();
    void tldOp_noLoginAndCancel();
    void toSeeActiveListDelegeteWithBtn() override;
    void toCreatActiveListWithFromView(const Ref<UIView>& contentView, const Ref<TLBButton>& button) override;
    // The share sheet's body for the loaded product ("" for what is missing).
    Json shareBody() const;

    // The calculator.
    void btnJiSuanQi(UIControl& sender);
    void btnClickJiSuan(UIControl& sender);
    void textfShouYiLvChangeValue(UIControl& sender);
    void textfJinEChangeValue(UIControl& sender);
    void btnCloseBg(UIControl& sender);
    void req_PJXQ_JiSuanQi_URL();
    void tldReMovedViewDelegate(const CGRect& keyboardFrame, double durationSeconds) override;
    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;
    // The first failing check's message, in the calculator's order; nothing when all three texts pass.
    static std::optional<std::string> calculatorRefusal(
        const std::string& amount, const std::string& rate, const std::string& days);

    std::optional<long> numberOfSectionsInTableView(UITableView&) override { return 6; }
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForFooterInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    std::string strPackageNo;
    long long intShouYiLvLenght { 4 };
    long long intGouMaiJinE { 12 };
    Ref<TLFPJXQHeadView> viewPJXQHead;
    Ref<TLFPJXQFooterView> viewPJXQFooter;
    Ref<TLFPJBgView> viewBg;
    Ref<TLFPJJiSuanQiView> viewJiSuanQi;
    Ref<TLFPJXiangQingModel> modelPJXQ;
    Ref<TLFPJXQInfoRequest> reqPJXQInfo;
    Ref<TLFPJXQJiSuanQiRequest> reqPJXQJiSuanQi;
    Ref<TLFPJXQZhuanQianRequest> reqPJXQZhuanQian;
    Ref<TLShareHelper> shareDB;
    std::vector<Ref<UILabel>> maryLoopMessage;
    bool isActiveSelect { false };

private:
    bool hasNotices() const;
    bool hasEntries() const;
    void buildMainViews();
    void openNotice(long index);
    void setShareHidden(bool hidden);

    // A login the invest button asked for and that has not yet come back.
    bool _isWaitingForLogin { false };
};
