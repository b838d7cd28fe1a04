#pragma once

#include "src/promotions/activity/TLQGLoadMoreCell.h"
#include "src/promotions/groupbuy/TLGroupGridsListView.h"

#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/ActivityRulesPanel.h"

#include "platform/core/Json.h"
#include "platform/ui/UITableView.h"

#include <string>

class SBRequest;
class TLBaseDataRequest;
class TLActivityMaiMa;
class UIActivityIndicatorView;
class UIButton;
class UIImage;
class UILabel;

// The goods of one group-buy activity: its name as title, its rules above (folded when longer than two lines,
// behind the bar's "活动规则" button when longer than five), and its goods two tiles to a row in pages of 10
// that load as the last row comes into view, over the activity's colour and tiled picture. A tile opens its
// group-buy goods page. Every flag and request start stays on the main thread. Main thread.
class TLGroupGridsListVC : public SBViewController,
                           public TLQGLoadMoreCellDelegate,
                           public TLGroupGridsListViewDelegate {
    TULO_OBJECT(TLGroupGridsListVC, SBViewController)
public:
    static constexpr long long pageSize = 10;

    ~TLGroupGridsListVC() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void requestData();
    void requestMoreData();
    void loadData();
    void refreshNecessaryViews();
    void refreshBackView(const Ref<UIImage>& image);
    void drawTableView();
    void sendBCL();
    void zhanKaiBtnClick(UIControl&);
    void shouQiBtnClick(UIControl&);
    void activityRuleBtnClick(UIControl&);
    void stopActivityIndicatorView();
    void btnClickBack(UIControl&);

    void loadMore() override;
    void itemChooseForView(TLGroupGridsListView& view) override;

    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void tableViewWillDisplayCell(UITableView&, UITableViewCell&, const NSIndexPath&) override;

    // Set by the opener.
    std::string activityId;
    long long activityType { 10 };
    std::string activityName;
    Json dicMaiMa; // Optional tracking extras ("eVar3", "eVar38").

    Json dataDict = Json::object();
    Json listArray = Json::array();
    Json activityExtendAttrDict; // Null while the reply gives none.
    int pageIndex { 1 };
    bool showIndicator { false };
    bool shouldUpdateTable { false };
    bool isLoading { false };
    bool isLoadMoreFailed { false };
    long long allRowNum { 0 };
    CGSize contentHeight { 0, 0 }; // Points.
    Ref<TLActivityMaiMa> activityMaiMa;
    Ref<SBRequest> reqGroupOnActivityGoods;

    Ref<UIView> backImageView;
    Ref<UITableView> tView;
    Ref<UIView> huoDongView;
    Ref<UILabel> huoDongTitle;
    Ref<UILabel> huoDongGuiZe;
    Ref<UIButton> zhanKaiBtn;
    Ref<UIButton> shouQiBtn;
    Ref<UIActivityIndicatorView> actiIndicator;

private:
    enum class Page { First, More };
    // Cancels the request in flight and sends this page; its blocks reach the screen weakly.
    void send(Page page);
    void firstPageArrived(const Json& reply);
    void firstPageEnded();
    void morePageArrived(const Json& reply);
    void morePageFailed(const SBRequest& request);
    // A failed or cancelled page.
    void pageEnded(Page page, TLBaseDataRequest& request);
    void buildRulesHeader();
    void setRulesExpanded(bool expanded);
    Ref<UITableViewCell> goodsRow(UITableView& table, long row);
    Ref<UIButton> rulesButton() const;
    size_t goodsCount() const { return listArray.size(); }

    ActivityRulesPanel _rulesPanel;
};
