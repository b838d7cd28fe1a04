#pragma once

#include "src/shops/TLDPCategoryListView.h"
#include "src/shops/TLDPGoodsGridCell.h"
#include "src/shops/TLDianPuSortView.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"

#include <cstdint>
#include <string>

class SBRequest;
class TLBButton;
class TLNotResultView;
class UIControl;

// The goods of one marketplace shop, of one shop category or for a keyword, ten a page from the search service:
// sorted by the sort bar, shown as rows or as a grid of two, further pages on scrolling past the end, the shop's
// category panel at the right edge. Opened only by the shop home. Main thread.
class TLDianPuGoodsListVC final : public SBViewController,
                                  public TLDianPuSortViewDelegate,
                                  public TLDPCategoryListViewDelegate,
                                  public TLDPGoodsGridCellDelegate {
    TULO_OBJECT(TLDianPuGoodsListVC, SBViewController)
public:
    static constexpr std::int32_t pageSize = 10;

    ~TLDianPuGoodsListVC() override;

    void initWithMerchantId(const std::string& merchantId, const std::string& categoryId, std::int32_t sort,
        const std::string& keyWord, std::int64_t promoType);
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void initNecessaryViews();
    void loadDataWithSortBy(std::int32_t sortBy, bool isAddMore, std::int32_t page, std::int32_t size);
    void req_KeywordSearch_URL(std::int64_t page, std::int64_t size, std::int64_t sortBy, bool isAddMore);
    void requestFinish(const Json& reply, bool isAddMore);
    void requestError();
    void changeListModelClick(UIControl& sender);
    static Json getListArray(const Json& rows);
    static Json getGridArray(const Json& goods);
    void showSort(UIControl& sender);
    void open();
    void close();
    void btnClickBack(UIControl& sender);
    // The list's layout is read from the list button wherever it matters.
    bool isListLayout() const;

    void dianPuSortView(TLDianPuSortView&, std::int32_t sort) override;
    void tldCategoryListView(TLDPCategoryListView&, const std::string& goodsTypeId, const std::string& goodsTypeName,
        const std::string& bclTypeName) override;
    void dpGoodsGridCell(TLDPGoodsGridCell&, const Json& dict) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) override;

    std::string merchantId;
    std::optional<std::string> categoryId;
    std::optional<std::string> keyWord;
    std::int64_t promoType { 0 };
    std::int32_t sort { 0 };
    std::int32_t curPage { 1 };
    std::int32_t totalPage { 0 };
    bool isLoading { false };
    Json goodsArray = Json::array();
    Json categoryArray = Json::array();
    std::string NavTitle;
    std::string bclTypeName;
    std::string shopName;
    WeakRef<NSObject> dpHome;
    Ref<SBRequest> reqKeywordSearch;

    Ref<UIView> categoryView;
    Ref<UIView> contentView;
    Ref<TLDPCategoryListView> clView;
    Ref<TLDianPuSortView> sortView;
    Ref<UITableView> tableView;
    Ref<UIControl> maskControl;
    Ref<TLNotResultView> notResultView;
    Ref<TLBButton> listBtn;
    Ref<TLBButton> gridBtn;

private:
    void openGood(const Json& good);
    void track();
};
