#pragma once

#include "src/catalog/Forward.h"
#include "src/catalog/recommend/SimilarGoodsScreen.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

class TLBTableView;

// The goods similar to one product, asked once (up to 40) from the recommendation service: the product as the
// first row, the similar goods below it; a row opens its product page. The base product: "goodsNo", "skuID",
// "skuName", "skuPrice", "thumbImgUrl".
class TLXiangSiSPVC : public SimilarGoodsScreen {
    TULO_OBJECT(TLXiangSiSPVC, SimilarGoodsScreen)
public:
    ~TLXiangSiSPVC() override;

    void viewDidLoad() override;
    // Cancels the previous request object and sends a new one.
    void req_GuessUrLik_URL();
    void pushGoodsDetailVCWithDic(const Json& product);
    void pushGoodsDetailVCWithModel(const TLMBigDataProductInfo& product, long index);

    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;

    std::string strBoxid;
    std::vector<Ref<TLMBigDataProductInfo>> maryXiangSiData;
    Ref<TLBTableView> tbvFootprint;
    Ref<TLRBigDataRecommend> reqGuessUrLik;

private:
    void replyArrived(const Ref<TLRBigDataRecommend>& request);
    void requestFailed(const Ref<TLRBigDataRecommend>& request);
    void openProductPage(
        const std::string& goodsNo, const std::string& skuID, const std::optional<std::string>& position);
};
