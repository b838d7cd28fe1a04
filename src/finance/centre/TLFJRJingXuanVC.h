#pragma once

#include "src/finance/centre/TLCJRHeadView.h"
#include "src/finance/centre/TLCJROptionView.h"
#include "src/finance/centre/TLFJRHomeBaseVC.h"
#include "src/ui/controls/TLCTimer.h"

#include <map>
#include <string>

class TLCJRAdView;
class TLMJRAdDB;
class TLMJRHomeEntranceDB;
class TLMJRJingXuanInf;
class TLMJRPackageDB;
class TLMOneWGoodInf;
class TLRJRJingXuanInf;

// The finance home, tab 0 of the finance centre. Each load cycle fetches the featured list and the page's content
// side by side and shows them together: the banner block as table header, then seven sections (wallet, newcomer
// products, booking offer, featured products, QianHe floor, one-yuan draws, crowdfunding activities). A new cycle
// supersedes one still waiting, whose answers then change nothing; the indicator and the pull-down always end.
// Main thread.
class TLFJRJingXuanVC : public TLFJRHomeBaseVC,
                        public TLDOptionSelectedDelegate,
                        public TLDJRHomeMoreClickDelegate,
                        public TLDTimerDelegate {
    TULO_OBJECT(TLFJRJingXuanVC, TLFJRHomeBaseVC)
public:
    static constexpr const char* pageName = "途洛金融:首页";
    static constexpr const char* fallbackTitle = "金融理财";
    enum Section : long { Wallet = 0, Newcomer, Booking, Featured, QianHe, OneYuan, Crowdfunding, sectionCount };

    ~TLFJRJingXuanVC() override;
    void initVariable() override;
    void initMainViews() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void btnClickBack(UIControl& sender) override;

    // One load cycle; with the flag the indicator shows and a total failure shows the no-network view.
    void reqListAndCMS(bool showProgress);
    void req_JRHomeADSuccess();
    void didBeginLoadData(PullRefreshView& view) override;

    void tldReSelectedItem(long index) override;
    void tldReJumpToNextView(long long kind) override;
    void tldOpDelayTimeSingleObject(const std::map<std::string, double>& elapsedSeconds) override;
    void btnMessageLoopClick(long tag);
    void bannerClicked(long index);
    void btnToWQDChargeVC();
    void btnJinRongBookClick();
    void jumpToOneWinningGoodDetailVC(const Ref<TLMOneWGoodInf>& goods);
    void btnOneWinningBuy(const Ref<TLMOneWGoodInf>& goods);
    void updateOneWGoodInf(
        const Ref<TLMOneWGoodInf>& tapped, const Ref<TLMOneWGoodInf>& fresh, const std::string& serverTime);
    void updateModOneWinningGoodInf(const Ref<TLMOneWGoodInf>& goods, long index);
    // Every "030" goods of the list counts from the server time.
    void addOneWinningGoods(const std::vector<Ref<TLMOneWGoodInf>>& goods, const std::string& serverTime);

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    // The QianHe rows: the big-small block when it has pictures, then the photo floor when it has any.
    long qianHeRowCount() const;

    Ref<TLMJRAdDB> modAdDB;
    Ref<TLRJRJingXuanInf> reqJX;
    long intCountInf { 0 };
    Ref<TLCJRAdView> viewAd;
    Ref<TLMJRHomeEntranceDB> modJumpDB;
    Ref<TLMJRPackageDB> modCheckDB;
    Ref<TLMJRJingXuanInf> modelJRList;
    Ref<TLCTimer> timer;
    Ref<NSObject> modOneCheckDB;
    Ref<NSObject> modOneWinningCheck;
    Ref<NSObject> vPop;
    Ref<NSObject> modOneWDetail;

private:
    struct Cycle;
    void loadAnswered(const std::shared_ptr<Cycle>& cycle, bool failed);
    void cycleEnded(const Cycle& cycle);
    Ref<UITableViewCell> namedCell(UITableView& tableView, const char* className, const char* identifier);
    bool qianHeShowsBigSmall() const;
    bool qianHeShowsFloor() const;

    // The cycle in flight; the answers of an older one change nothing.
    std::shared_ptr<Cycle> _cycle;
};
