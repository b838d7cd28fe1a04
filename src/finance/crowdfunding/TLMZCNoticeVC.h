/*
 * Declares the followed projects' list as a set of answers to the paging base. The base drives the
 * loading and the table, while the cells report back through the two delegate calls. maryData
 * holds the rows in the order shown, one table section each.
 */
#pragma once

#include "src/finance/crowdfunding/TLMZCNTabViewCell.h"
#include "src/finance/crowdfunding/TLMZCPagedListVC.h"

#include <vector>

class TLMZCNModel;
class TLMZCNPageListModel;
class TLMyZCNoticeRequest;

// "关注的项目" of "我的众筹": the projects the member follows, ten a page; a row opens its project, "取消关注" ends
// the follow. Main thread.
class TLMZCNoticeVC : public TLMZCPagedListVC, public TLMZCNTabViewCellDelegate {
    TULO_OBJECT(TLMZCNoticeVC, TLMZCPagedListVC)
public:
    void req_myNotice_URL() { loadFirstPage(); }
    void req_myNotice_URL_More() { loadNextPage(); }

    void myZCNTabViewCellGoSupport(TLMZCNTabViewCell&, const std::optional<NSIndexPath>&) override;
    void myZCNTabViewCellCancelNotice(
        TLMZCNTabViewCell&, const std::optional<NSIndexPath>&, const std::string& packageNo) override;

    std::vector<Ref<TLMZCNPageListModel>> maryData;
    // The last request made, typed for this list; the base holds the same object to cancel it.
    Ref<TLMyZCNoticeRequest> reqMyZCNInfo;
    // Null before the first reply. Later replies replace it, so the totals are those of the newest
    // page.
    Ref<TLMZCNModel> modelData;

protected:
    Ref<TLZCBaseRequest> makeListRequest(long page) override;
    void replaceRows(TLZCBaseRequest& reply) override;
    size_t appendRows(TLZCBaseRequest& reply) override;
    size_t rowCount() const override { return maryData.size(); }
    long totalRecordCount() const override;
    long totalPageCount() const override;
    std::optional<size_t> indexOfRowNumbered(const std::string& number) const override;
    // The index must be below rowCount().
    void removeRowAt(size_t index) override;
    Ref<UITableViewCell> rowCell(UITableView& table, long section) override;
    void trackListPage() override;
    std::string emptyText() const override { return "您还没有关注的项目"; }
    std::string endText() const override { return "无更多关注的项目"; }
    double rowHeight() const override { return TLMZCNTabViewCell::rowHeight; }
    double emptyViewWidth() override;
};
