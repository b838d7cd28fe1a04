#pragma once

#include "src/catalog/Forward.h"
#include "src/ui/base/SBViewController.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

class TLBTableView;
class UIControl;

// The goods similar to one product, asked once (up to 40) from the recommendation service: the product as the
// first row, the similar goods below it; a row opens its product page.
class TLXiangSiSPVC : public SBViewController {
    TULO_OBJECT(TLXiangSiSPVC, SBViewController)
public:
    ~TLXiangSiSPVC() override;
    // The base product: "goodsNo", "skuID", "skuName", "skuPrice", "thumbImgUrl".
    void initWithDic(const Json& product);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // Cancels the previous request object and sends a new one.
    void req_GuessUrLik_URL();
    // The navigation bar's back button: pops, animated.
    void btnClickBack(UIControl& sender);
    void pushGoodsDetailVCWithDic(const Json& product);
    void pushGoodsDetailVCWithModel(const TLMBigDataProductInfo& product, long index);

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForFooterInSection(UITableView&, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;

    const Json& dicBaseData() const { return *_dicBaseData; }
    std::string strBoxid;
    std::vector<Ref<TLMBigDataProductInfo>> maryXiangSiData;
    Ref<TLBTableView> tbvFootprint;
    Ref<TLRBigDataRecommend> reqGuessUrLik;

private:
    void replyArrived(const Ref<TLRBigDataRecommend>& request);
    void requestFailed(const Ref<TLRBigDataRecommend>& request);
    void openProductPage(
        const std::string& goodsNo, const std::string& skuID, const std::optional<std::string>& position);

    std::unique_ptr<Json> _dicBaseData;
};
