/*
 * Joins the paging base to the support order cells: the protected overrides give the base its
 * requests, rows, totals and texts, while the public delegate methods answer the cells. maryData
 * gathers the orders of the pages loaded so far, whereas modelData is just the latest page, read
 * for the totals.
 */
#pragma once

#include "src/finance/crowdfunding/TLMZCPagedListVC.h"
#include "src/finance/crowdfunding/TLMZCSTabViewCell.h"

#include <vector>

class TLMZCSModel;
class TLMZCSOrderListModel;
class TLMyZCSupportRequest;

// "支持的项目" of "我的众筹": the member's support orders, ten a page; a row opens its project, pays again, deletes
// or tracks its order. Main thread.
class TLMZCSupportVC : public TLMZCPagedListVC, public TLMZCSTabViewCellDelegate {
    TULO_OBJECT(TLMZCSupportVC, TLMZCPagedListVC)
public:
    // Also run when a row's pay-again check fails.
    void req_mySupport_URL() { loadFirstPage(); }
    void req_mySupport_URL_More() { loadNextPage(); }
    void btnClickBack(UIControl&);

    void myZCSTabViewCellGoPay(TLMZCSTabViewCell&, const Json& paramDic, bool isSuccess) override;
    void myZCSTabViewCellDeleteSupport(
        TLMZCSTabViewCell&, const std::optional<NSIndexPath>&, const std::string& orderNo) override;
    void myZCSTabViewCellGoZCXQ(TLMZCSTabViewCell&, const std::optional<NSIndexPath>&) override;
    void myZCSTabViewCellOrderTarck(TLMZCSTabViewCell&, const std::optional<NSIndexPath>&) override;

    // One order per table section, in list order. Keep null entries out: lookups by number
    // dereference each entry.
    std::vector<Ref<TLMZCSOrderListModel>> maryData;
    // The request made last, for whichever page that was.
    Ref<TLMyZCSupportRequest> reqMyZCSInfo;
    // Null before the first reply and after one that brings no page; the totals are then 0.
    Ref<TLMZCSModel> modelData;

protected:
    Ref<TLZCBaseRequest> makeListRequest(long page) override;
    void replaceRows(TLZCBaseRequest& reply) override;
    size_t appendRows(TLZCBaseRequest& reply) override;
    // Orders loaded so far, not the service's total.
    size_t rowCount() const override { return maryData.size(); }
    long totalRecordCount() const override;
    long totalPageCount() const override;
    std::optional<size_t> indexOfRowNumbered(const std::string& number) const override;
    void removeRowAt(size_t index) override;
    Ref<UITableViewCell> rowCell(UITableView& table, long section) override;
    void trackListPage() override;
    std::string emptyText() const override { return "您还没有支持的项目"; }
    std::string endText() const override { return "无更多支持的项目"; }
    double rowHeight() const override { return TLMZCSTabViewCell::rowHeight; }

private:
    // The order of the row at the path's section; nothing past the list.
    Ref<TLMZCSOrderListModel> orderAt(const std::optional<NSIndexPath>& indexPath) const;
    // The container's navigation controller when there is a parent, else the list's own; may be
    // null, so callers check it.
    Ref<UINavigationController> parentNavigation() const;
};
