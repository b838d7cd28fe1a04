#pragma once

#include "src/product/GoodsSummaryScreen.h"

#include "platform/core/Json.h"

#include <string>

// "商品信息": the goods details as a screen of their own, pushed by the rush-buy and group-buy goods pages, with the
// header values taken from the opener's goods dictionary. The request goes as the screen loads, with its
// indicator and failure toast; the rows are built once. Main thread.
class TLPuTongGoodXinXiVC : public GoodsSummaryScreen {
    TULO_OBJECT(TLPuTongGoodXinXiVC, GoodsSummaryScreen)
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void initNecessaryViews();
    void btnClickBack(UIControl& sender);
    // Builds the table once.
    void initTableView() override;

    Ref<UITableView> _tableView;
    // The opener's goods dictionary: "skuName", "skuPriceDesc", "skuGrouponPriceDesc", "ad", "skuThumbImgUrl".
    Json dataDict;
    // Non-empty for a group-buy product.
    std::string strIsTuanGou;
    std::string strImagUrl;
    // A reservation price text; "非预约" means none.
    std::string strIsYuYuePrice;

protected:
    Ref<UITableView> summaryTable() const override { return _tableView; }
    Ref<UIView> indicatorView() override { return view(); }
    double webRowHeight() const override;
    double htmlViewHeight() const override;
    bool rebuildsRows() const override { return false; }

private:
    void initVariable();
};
