#pragma once

#include "src/finance/centre/TLCJRActiveListCell.h"
#include "src/ui/base/SBViewController.h"

#include <string>
#include <vector>

class TLCGSGaiShuBottomView;
class TLCGSGaiShuHeaderView;
class TLMGSTouZiInfoModel;
class TLMGuShouGaiShuModel;
class TLRGSGaiShuTouZiRequest;
class TLRGuShouGaiShuRequest;
class TLShareHelper;
class UILabel;

// The overview of one fixed-income product: the red head, the activities and facts, and the buy bar. Buying
// checks the product's state on the server (after a login for a visitor) and opens the fill order only for a
// product on sale. One overview load and one buy check at a time; replies to a closed screen do nothing. Main
// thread.
class TLFGuShouGaiShuVC : public SBViewController, public TLPJRActiveProtocol {
    TULO_OBJECT(TLFGuShouGaiShuVC, SBViewController)
public:
    ~TLFGuShouGaiShuVC() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    void schemeData(const Json& data, const std::string& URL);
    void req_URL_GS_GaiShu();
    void req_URL_GuShouGaiShuTouZi();
    void initMainViews();
    void loopMessageDataCreat();
    void btnClickBack(UIControl& sender);
    void btnRightShare(UIControl& sender);
    void btnGSClickTouZi(UIControl& sender);
    void tldOp_loginSuccessAndWillDismiss();
    void toSeeActiveListDelegeteWithBtn() override;
    void toCreatActiveListWithFromView(const Ref<UIView>& contentView, const Ref<TLBButton>& button) override;
    // The share sheet's body for the loaded product ("" for what is missing).
    Json shareBody() const;

    std::optional<long> numberOfSectionsInTableView(UITableView&) override { return 7; }
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    std::string strPackageNo;
    Ref<TLCGSGaiShuHeaderView> viewHeader;
    Ref<TLCGSGaiShuBottomView> viewBottom;
    Ref<TLRGuShouGaiShuRequest> reqGSGaiShu;
    Ref<TLRGSGaiShuTouZiRequest> reqGaiShuTouZi;
    Ref<TLMGSTouZiInfoModel> modGSTouZi;
    Ref<TLMGuShouGaiShuModel> modGaiShu;
    Ref<TLShareHelper> shareDB;
    bool isActiveSelect { false };
    std::vector<Ref<UILabel>> maryLoopMessage;

private:
    bool isSalePhase() const;
    bool hasMessages() const;
    bool hasActivities() const;
    void openMessage(long index);
    void buyCheckAnswered(bool succeeded);
    void refreshFromBuyCheck();
    void setShareHidden(bool hidden);

    // A login the buy button asked for and that has not yet come back.
    bool _isWaitingForLogin { false };
};
