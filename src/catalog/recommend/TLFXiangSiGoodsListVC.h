#pragma once

#include "src/catalog/Forward.h"
#include "src/catalog/recommend/SimilarGoodsScreen.h"
#include "src/foundation/TLBTapGuard.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

class TLBTableView;

// The goods similar to one product, 20 a page from the recommendation service, the next page on a pull-up at the
// end of the table. Page type 2 (the flash-sale channel) asks slot "box217". The base product: "pid", "sid",
// "pn", "price", "iurl".
class TLFXiangSiGoodsListVC : public SimilarGoodsScreen {
    TULO_OBJECT(TLFXiangSiGoodsListVC, SimilarGoodsScreen)
public:
    void viewDidLoad() override;
    // Asks for the page in `page`, after the area lookup when no preferred area is stored.
    void req_GuessUrLik_URL();
    void updateTable(const Json& goods);
    void pushGoodsDetailVCWithDic(const Json& goods, long index);
    // The 14th "|" field of "maima_param", or "".
    static std::string getGroupIDWithMaima_param(const Json& goods);

    void didBeginLoadData(PullRefreshView& view) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;

    const Json& muData() const { return *_muData; }
    long pageType { 0 };
    std::string boxid;
    Ref<TLBTableView> tabView;
    long page { 1 };
    long totalPage { 0 };

private:
    void sendPage(const std::string& area);
    void pageArrived(const Json& reply);
    void pageFailed();

    std::unique_ptr<Json> _muData;
    // Held while a page is on its way.
    TLBTapGuard _pageGuard;
};
