#pragma once

#include "src/home/activities/TLActivityGoodsGridItemView.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/ActivityRulesPanel.h"

#include "platform/core/Json.h"

#include <cstdint>
#include <string>

class SBRequest;
class TLActivityMaiMa;
class UIActivityIndicatorView;
class UIImage;

// The goods of one ordinary promotion activity as a two-column grid: a header with the activity's rule text (or
// its banner), pages of 10 goods with a load-more row, the activity's colours and background picture. A rule too
// long for the header moves behind the bar's "活动规则" button. The opener chooses the request path and hands
// over the activity; a new day refreshes the first page, and when that fails the screen closes and asks its
// opener to `update`. All of its state lives on the main thread.
class TLActivityNormalListVC1407 : public SBViewController, public TLActivityGoodsGridItemViewDelegate {
    TULO_OBJECT(TLActivityNormalListVC1407, SBViewController)
public:
    static constexpr long notFound = -1;
    static constexpr int pageSize = 10;

    ~TLActivityNormalListVC1407() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void initNecessaryViews();
    void btnClickBack(UIControl&);
    void activityRuleBtnClick(UIControl&);
    void zhanKaiBtnClick(UIControl&);
    void shouQiBtnClick(UIControl&);

    void requestData();
    void requestMoreData();
    void updateData();
    void refreshNecessaryViews();
    void refreshBackView(const Ref<UIImage>& image);
    void drawTableView();
    void doneLoadingData();
    void stopActivityIndicatorView();
    void handleNotify();
    void sendBCL();
    // The load-more row's tap.
    void loadMore();
    // Spaces and tabs trimmed at both ends, then trailing line breaks and spaces.
    static std::string deleteNFromString(const std::string& text);
    // The rule text's height in the header's font and width.
    static double ruleTextHeight(const std::string& text);

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewWillDisplayCell(UITableView&, UITableViewCell&, const NSIndexPath& indexPath) override;
    void itemChooseForView(TLActivityGoodsGridItemView& item) override;

    // Set by the opener.
    Json paramDict = Json::object();
    Json allActivityDictArray;
    std::string requestString;
    bool isPushNotification { false };
    WeakRef<NSObject> superViewController;
    long long currentRow { 0 };
    Json dicMaiMa;

    Json goodslist = Json::array();
    Json activityInfoDict = Json::object();
    Json activityExtendAttr = Json::object();
    Ref<TLActivityMaiMa> activityMaiMa;
    Ref<SBRequest> reqNoramlActivity;
    Ref<UITableView> tView;
    Ref<UIView> backView;
    Ref<UIView> headerView;
    Ref<UILabel> ruleTitleLabel;
    Ref<UILabel> ruleLabel;
    Ref<UIControl> zhanKaiButton;
    Ref<UIControl> shouQiButton;
    Ref<UIActivityIndicatorView> activityIndicatorView;
    std::int32_t pageIndex { 0 };
    // A next page is on its way.
    bool isLoading() const { return _isLoading; }
    long allRowNum { 0 };
    long selectRow { notFound };
    std::string activityNameStr;
    std::string activityIdStr;
    double contentHeight { 0 };

private:
    enum class Page { First, Next, Refresh };
    // Stops the bar's spinner and pops the screen.
    void close();
    // The paging flags' only writers: a first page or a refresh starts paging again, a full page lets the footer
    // ask for the next, and each next page's end says whether it failed and whether more may follow.
    void restartPages();
    void pagesMayContinue(const Json& list);
    void nextPageEnded(bool failed, bool hasMore);
    void send(Page page, const Json& params);
    void takeFirstPage(const Json& reply);
    void takeNextPage(const Json& reply, bool succeeded);
    void takeRefresh(const Json& reply, bool succeeded);
    void takeActivityInfo(const Json& reply);
    bool hasGoods() const { return goodslist.is_array() && !goodslist.empty(); }
    void buildHeader();

    ActivityRulesPanel _rulesPanel;

    bool showIndicator { false };
    bool shouldUpdateTable { false };
    // Set by requestMoreData, cleared when a next page ends or a first page or refresh calls it off.
    bool _isLoading { false };
    bool isLoadMoreFailed { false };
};
