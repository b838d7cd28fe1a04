#pragma once

#include "src/product/Forward.h"
#include "src/ui/controls/Forward.h"

#include "platform/ui/UITableView.h"

#include <string>

// The smart-buy pop-up: the goods picture and price, a notice that comparisons may be dated, and one row per
// compared shop.
class TLFPTGDSmartBuyView : public UIView, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLFPTGDSmartBuyView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    void handleData(const Ref<TLMPTGDSkuItem>& skuItem, const Ref<TLMPTGDSmartBuyList>& modelSmartBuy,
        const std::string& skuPriceDesc);

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    Ref<TLBImageView> imgvGoods;
    Ref<TLBLabel> goodsPrice;
    Ref<TLBTableView> tView;
    Ref<TLMPTGDSmartBuyList> modelSmartBuyList;
};
