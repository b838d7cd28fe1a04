#pragma once

#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/base/SBViewController.h"

#include <vector>

class TLBImageView;
class TLBLabel;
class TLMBigDataProductInfo;
class TLMShopingCircleModel;
class TLRBigDataRecommend;

// One recommended product of an interest tag: picture in a frame, name, price and, for the app's own price type,
// its badge.
class TLFShopingCircleCell : public SBTableViewCell {
    TULO_OBJECT(TLFShopingCircleCell, SBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "TLRecommondCell";

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void initMainViews();
    void refreshData(const Ref<TLMBigDataProductInfo>& product);

    Ref<TLMBigDataProductInfo> modelRecommondShangPing;
    Ref<TLBImageView> imgvThrum;
    Ref<TLBLabel> labName;
    Ref<TLBLabel> labPrice;
    Ref<TLBImageView> imgvZSZX;
};

// The goods the recommendation service gives for one interest tag: one page of up to 40, each row opening its
// product page. Main thread.
class TLFShopingCircleListVC : public SBViewController {
    TULO_OBJECT(TLFShopingCircleListVC, SBViewController)
public:
    static constexpr const char* box = "box207";
    static constexpr double rowHeight = 125;

    ~TLFShopingCircleListVC() override;

    void initWithShopingCircleModel(const Ref<TLMShopingCircleModel>& tag);
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void initViews();
    void btnClickBack(UIControl& sender);
    void req_URL_GoodList();
    void reqSucc_URL_GoodList();
    // Opens the product of the 1-based row.
    void pushGoodsDetailVCWithModel(const Ref<TLMBigDataProductInfo>& product, long row);
    void didBeginLoadData(PullRefreshView& view) override;

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    Ref<TLMShopingCircleModel> modelTag;
    std::vector<Ref<TLMBigDataProductInfo>> maryDataSource;
    Ref<TLRBigDataRecommend> reqGoodList;
};
