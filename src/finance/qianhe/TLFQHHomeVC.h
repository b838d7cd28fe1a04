#pragma once

#include "src/finance/centre/TLFJRHomeBaseVC.h"
#include "src/foundation/TLBTapGuard.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class DispatchGroup;
class TLCQHLoopV;
class TLMBigSmallImg;
class TLMCMSImgInf;
class TLMFloorImg;
class TLMQHGoodInf;
class TLMTempletInf;
class TLRQHHomeAD;
class TLRQHHomeList;

// The QianHe catalogue, tab 2 of the finance centre: in one grouped table the focus pictures (the table's header),
// the play-rule row, the "精品推荐" and "热门兑换" floors of the content page and the QianHe products, ten a page,
// under "全部商品". A load asks for the content page and a product page side by side and ends once both have ended,
// whatever the ending (answer, failure, expired session or cancel). Main thread.
class TLFQHHomeVC : public TLFJRHomeBaseVC {
    TULO_OBJECT(TLFQHHomeVC, TLFJRHomeBaseVC)
public:
    static constexpr const char* pageName = "途洛金融:千合:首页";
    static constexpr long fixedSections = 3;

    ~TLFQHHomeVC() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void initVariable() override;
    void initNavView() override;
    void initMainViews() override;
    void btnClickBack(UIControl& sender) override;

    // One load of both requests; the first shows the loading indicator and answers a double failure with the
    // no-network view.
    void getNewQHHomeInf(bool first);
    void req_URL_QHAD();
    void req_URL_QHList(bool showIndicator);
    void reqSucc_URL_QHAD();
    void reqSucc_URL_QHList();
    // The page steps back; the service's words show above page 1 only.
    void reqFail_URL_QHList(const std::optional<std::string>& resDesc);
    void btnJumpTuPlayRule(UIControl& sender);
    // The play-rule page, from the bar button and the play-rule row.
    void openPlayRule();
    void didBeginLoadData(PullRefreshView& view) override;

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;

    Ref<TLCQHLoopV> viewLoop;
    Ref<TLRQHHomeList> reqQHList;
    Ref<TLRQHHomeAD> reqQHAD;
    long intCurrentPage { 1 };
    std::vector<Ref<TLMQHGoodInf>> maryQHList;
    Ref<TLMBigSmallImg> modBigSmallImgInf;
    Ref<TLMTempletInf> modTempJP;
    Ref<TLMFloorImg> modFloorImgInf;
    Ref<TLMTempletInf> modTempHot;
    std::vector<Ref<TLMCMSImgInf>> maryFocusImgs;
    std::shared_ptr<DispatchGroup> groupQHInf;
    long intFailCount { 0 };

private:
    // Enters the group for a send and answers the block that leaves it, at most once however often it is called.
    std::function<void()> enterGroup();
    // A floor section's header: its templet's title (or the default) and subtitle; nothing without its floor.
    Ref<UIView> floorHeader(const Ref<NSObject>& floor, const Ref<TLMTempletInf>& templet, const char* title) const;
    bool hasFloor(long section) const;

    // The leave of each request's send still on its way; a newer send of the same request ends it first.
    std::function<void()> _leaveAD;
    std::function<void()> _leaveList;
    // Held while a page is on its way: a pull-up meanwhile would raise the page number past the page still coming.
    TLBTapGuard _pageGuard;
};
