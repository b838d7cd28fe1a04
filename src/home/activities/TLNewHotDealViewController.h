#pragma once

#include "src/home/activities/TLNewHotDealItemBigView.h"
#include "src/home/activities/TLNewHotDealItemView.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"

#include <cstdint>

class SBRequest;

// "热门促销": the goods on promotion now, ten a page, as small tiles two to a row or as one big card a row (the
// bar's right button switches); a tap opens the goods page. A new day, noticed when the app becomes active with
// the list on top, refreshes the first page. Main thread.
class TLNewHotDealViewController : public SBViewController,
                                   public TLHotDealGoodsGridItemViewDelegate,
                                   public TLNewHotDealItemBigViewDelegate {
    TULO_OBJECT(TLNewHotDealViewController, SBViewController)
public:
    static constexpr std::int32_t pageSize = 10;
    static constexpr const char* listPath = "/mobile/hotPromos/newHotPromotions.jsp";
    static constexpr long spinnerTag = 1307171239;

    ~TLNewHotDealViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void requestData();
    void updateData();
    void requestMoreData();
    void drawTableView();
    void updateTable();
    void handleNotify();
    void rightBtnClick(UIControl&);
    void btnClickBack(UIControl&);

    void itemChooseForView(TLNewHotDealItemView& item) override;
    void itemChooseForBigView0(TLNewHotDealItemBigView& item) override;

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewWillDisplayCell(UITableView&, UITableViewCell&, const NSIndexPath& indexPath) override;

    bool isSmallMode { true };
    bool isLoading { false };
    bool showIndicator { false };
    std::int32_t pageIndex { 0 };
    Json dataArray = Json::array();
    Ref<UITableView> tView;
    Ref<SBRequest> reqNewHotPromotions;

private:
    enum class Load { First, Refresh, More };
    void send(Load load);
    void take(Load load, const Json& reply, bool succeeded);
    long itemRows() const;
    void openGoods(const Json& entry);
    Ref<UITableViewCell> smallRow(UITableView& table, long row);
    Ref<UITableViewCell> bigRow(UITableView& table, long row);
    Ref<UITableViewCell> textRow(UITableView& table, bool loading);
};
