#pragma once

#include "src/product/ReviewCardsScreen.h"
#include "src/ui/controls/Forward.h"

#include "platform/core/Json.h"

#include <string>
#include <vector>

class SBRequest;

// The "商品评价" page of the rush-buy and group-buy goods: the share of good reviews with three bars, five counted
// tabs (全部, 好评, 中评, 差评, 有图) and the chosen tab's reviews as cards, ten a page, further pages loading as the
// last review comes into view. The page shows itself only once the review and picture replies of its first load
// are in. Main thread only.
class TLShangPinPingJiaVC : public ReviewCardsScreen {
    TULO_OBJECT(TLShangPinPingJiaVC, ReviewCardsScreen)
public:
    static constexpr long long tabCount = 5;
    static constexpr long long pictureTab = 4;
    static constexpr long long tabButtonTagBase = 100;

    ~TLShangPinPingJiaVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Loads the first page of the current tab, or the next one with isGetMoreData.
    void post_goodsAppraise_URL() override;
    void req_GoodsAppraise_URL(const Json& params);
    void req_tuPian_URLWithParams(const Json& params);
    void requestFinish(const Json& reply);
    // A next page that failed while reviews show: keeps them, says so and lets the last one ask again.
    bool keepsReviewsAfterFailedPage();
    void requestError();
    void changeDataWithDic(const Json& reply);
    void initViews();
    void updateTable();
    void typeBtnClicked(UIControl& sender);
    void shaiDanBtnClick(UIControl& sender);
    void showHUD();
    void hideHUD();

    void openCell(const NSIndexPath& indexPath) override;
    void closeCell(const NSIndexPath& indexPath) override;

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    std::string goodsId;
    bool isTuShangPinShaiDanFrome { false };
    long long selectIndex { 0 };
    long long typeBtnWidth { 0 };
    // Tab i's count text: 全部, 好评, 中评 and 差评 from the review reply, 有图 from the picture reply.
    std::vector<std::string> pingLunShuArray;
    // The good, medium and bad percentages.
    std::vector<long long> pingLunShuBaiFenBiArray;
    Ref<SBRequest> reqGoodsAppraise;
    Ref<SBRequest> reqTupian;
    Ref<UIView> selectView;

private:
    void initHeadViews();
    void initTypeButtons();
    void initTableView();
    // The list rules of a reply's "appraiseArray".
    void applyList(const Json& reply);
    Json pageParams() const;
    void colourTab(long long index, bool selected);
    // The review count of tab i; 0 for a missing or short list.
    long long countOfTab(size_t index) const;
};
