#pragma once

#include "src/finance/centre/TLCJRCategaryV.h"
#include "src/finance/centre/TLCJROptionView.h"
#include "src/finance/centre/TLFJRHomeBaseVC.h"
#include "src/foundation/TLBTapGuard.h"
#include "src/ui/controls/TLCTimer.h"

#include "platform/core/Json.h"

#include <string>
#include <vector>

class TLCJRMoreList;
class TLCOneWHeaderView;
class TLCOneWPopView;
class TLMJRAdDB;
class TLMOneWCategoryInf;
class TLMOneWCheck;
class TLMOneWCheckDB;
class TLMOneWGoodDetailDB;
class TLMOneWGoodInf;
class TLMOneWStatueInf;
class TLROneWinningList;
class UIButton;

// The one-yuan draw tab of the finance centre: the draws two a row under a banner with the draw entrances and a
// strip of orderings with a category drop-down. Ordering and category filter independently; pull-down clears
// both, pull-up pages. Draws waiting for their reveal count down live; a card's button starts a purchase through
// the buy pop-up or fetches a revealed draw again. The goods detail, order and the other draw pages are hybrid
// pages of the finance web host. Main thread.
class TLFOneWListVC : public TLFJRHomeBaseVC,
                      public TLDOptionSelectedDelegate,
                      public TLDJRCategryDelegate,
                      public TLDTimerDelegate {
    TULO_OBJECT(TLFOneWListVC, TLFJRHomeBaseVC)
public:
    static constexpr double specialRowHeight = 270;
    static constexpr const char* specialRowIdentifier = "errorIden";
    // Posted once the store confirmed a draw order paid: the chances it took leave the draws the list shows, which
    // reads its first page again.
    static constexpr const char* drawPaidNotification = "TLFOneWListVCDrawPaid";

    ~TLFOneWListVC() override;

    void initVariable() override;
    void initMainViews() override;
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void btnClickBack(UIControl& sender) override;

    void req_OneWinningList(bool showProgress);
    void req_URL_JROneWinningCMSAD();
    void didBeginLoadData(PullRefreshView& view) override;

    void btnCategrySelectedWithIndex(long index) override;
    void showGoodTypeList(UIButton& sender);
    void hiddenGoodTypeList();
    void categrySelectedWithIndexPath(long item);
    void tldReSelectedItem(long index) override;
    void jumpToOneWinningGoodDetailVC(const Ref<TLMOneWGoodInf>& goods);
    void btnOneWinningBuy(const Ref<TLMOneWGoodInf>& goods);
    void updateModOneWinningGoodInf(const Ref<TLMOneWGoodInf>& goods, long index);
    void updateGoodInf(const Ref<TLMOneWGoodInf>& old, const Ref<TLMOneWGoodInf>& fresh, const std::string& serverTime);
    void tldOpDelayTimeSingleObject(const std::map<std::string, double>& elapsedSeconds) override;

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    long long intPage { 1 };
    std::string strOrderType;
    std::string strGoodType;
    std::vector<Ref<TLMOneWGoodInf>> maryGoodList;
    std::vector<Ref<TLMOneWStatueInf>> maryOrderList;
    std::vector<Ref<TLMOneWCategoryInf>> maryCategrys;
    bool isFirstNet { true };
    bool isShowEmpty { false };
    bool isShowNoNet { false };
    double fltCellH { 0 };
    Ref<TLCTimer> timerOne;
    Ref<TLROneWinningList> reqList;
    Ref<TLMJRAdDB> modAdDB;
    Ref<TLMOneWCheckDB> modCheckDB;
    Ref<TLMOneWGoodDetailDB> modOneWDetail;
    Ref<TLMOneWCheck> modCheck;
    Ref<TLCOneWPopView> vPop;
    Ref<TLCOneWHeaderView> viewHeader;
    Ref<TLCJRMoreList> viewGoodTypeList;
    bool isGoodTypeListShown { false };

private:
    void listAnswered(TLROneWinningList& request);
    void listFailed(TLROneWinningList& request);
    void addTimerBeginTimeFromGoodList(const std::vector<Ref<TLMOneWGoodInf>>& goods, const std::string& serverTime);
    void reloadFirstPage();
    void openHybridPage(const char* page, const Json& params);

    // Held while a page is on its way: a pull-up meanwhile would raise the page number past the page still coming.
    TLBTapGuard _pageGuard;
};
