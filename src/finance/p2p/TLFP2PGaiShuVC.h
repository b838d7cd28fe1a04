#pragma once

#include "src/finance/centre/TLCJRActiveListCell.h"
#include "src/ui/base/SBViewController.h"

#include <string>
#include <vector>

class TLBLabel;
class TLFP2PGSTouZiRequest;
class TLFP2PGaiShuFooterView;
class TLFP2PGaiShuHeadView;
class TLFP2PGaiShuRequest;
class TLMP2PGSTouZiModel;
class TLMP2PGaiShuModel;
class TLShareHelper;

// The overview of one P2P package: the red head with yield, amount and term, the sales progress, the activities,
// links to the details and the trade records, the facts, a share button and the invest button that follows the
// sale state, counting down to the start of a package not yet on sale. The invest button checks, for a member,
// whether the package can be bought now; only "05" opens the fill order. Main thread.
class TLFP2PGaiShuVC : public SBViewController, public TLPJRActiveProtocol {
    TULO_OBJECT(TLFP2PGaiShuVC, SBViewController)
public:
    ~TLFP2PGaiShuVC() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // A route's dictionary sets the package number ("" when its value is null); nothing without one.
    void schemeData(const Json& data);
    void btnClickBack(UIControl& sender);
    void btnClickTouZi(UIControl& sender);
    void btnRightShare(UIControl& sender);

    void req_URL_P2PGaiShu();
    void req_URL_P2PGSTouZi();
    void verifyP2PState(const Ref<TLMP2PGSTouZiModel>& check);
    void loopMessageDataCreat();
    void initTableviweHeadView();
    void initFootView();
    // The number of fact rows: 4, 5 or 6.
    long backCellIndexNum() const;
    // Points: the first `count` activities' heights.
    double backCellHeightWithCount(size_t count) const;
    void jumpToPageWithIndex(const NSIndexPath& indexPath, long section);
    // What the share sheet is given.
    Json shareBody() const;

    void toSeeActiveListDelegeteWithBtn() override;
    void toCreatActiveListWithFromView(const Ref<UIView>& contentView, const Ref<TLBButton>& button) override;

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    std::string strPackageNo;
    Ref<TLFP2PGaiShuHeadView> viewGaiShuHead;
    Ref<TLFP2PGaiShuFooterView> viewGaiShuFooter;
    Ref<TLMP2PGaiShuModel> modelGaiShu;
    Ref<TLFP2PGaiShuRequest> reqP2PGaiShu;
    Ref<TLFP2PGSTouZiRequest> reqP2PGSTouZi;
    Ref<TLMP2PGSTouZiModel> modelP2PGSTouZi;
    Ref<TLShareHelper> shareDB;
    std::vector<Ref<TLBLabel>> maryLoopMessage;
    bool isActiveSelect { false };

private:
    bool isSelling() const;
    void setShareShown(bool shown);
    void openMessage(long index);
    void investRefused();
};
