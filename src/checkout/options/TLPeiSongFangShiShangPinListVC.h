#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/ui/NSIndexPath.h"

#include <optional>

class TLFShopCartQueryRequest;
class UITableView;

// The checkout goods list ("商品清单"): the goods of the order by shop. The opener hands the shop groups in, or, in
// presale mode, the screen asks for them itself. It only shows. Main thread.
class TLPeiSongFangShiShangPinListVC : public SBViewController {
    TULO_OBJECT(TLPeiSongFangShiShangPinListVC, SBViewController)
public:
    TLPeiSongFangShiShangPinListVC();
    ~TLPeiSongFangShiShangPinListVC() override;

    void viewDidLoad() override;
    // The height of a goods row (points) for the goods entry and the screen's kind.
    double goodsRowHeight(const Json& goods) const;

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    Json shopCartInfoList = Json::array();
    // 0 ordinary checkout, 1 presale (the screen queries its goods), 2 overseas purchase.
    long fromTypeVC { 0 };
    bool isG3PP { false };
    // The row scrolled to the top once the presale query has answered.
    std::optional<NSIndexPath> index;
    Ref<UITableView> tableView;
    Ref<TLFShopCartQueryRequest> request;

private:
    void queryAnswered();
    void backTapped(UIControl&);
    const Json* goodsOf(long section) const;
};
