/*
 * Fills a paged list with support orders and acts on what its row cells report. A page's reply
 * goes through replaceRows or appendRows, which keep the page in modelData for the totals and add
 * its orders to maryData. Each order is one table section, so rowCell and orderAt use the section
 * number as the index into maryData. The cells' delegate calls then push a project, tracking or
 * payment page through parentNavigation, remove a row, or reload the list.
 */
#include "src/finance/crowdfunding/TLMZCSupportVC.h"

#include "src/finance/crowdfunding/TLFZCOrderTrackVC.h"
#include "src/finance/crowdfunding/TLMyZCSupportRequest.h"
#include "src/finance/crowdfunding/TLZCPayVC.h"
#include "src/finance/crowdfunding/TLZCXiangQingMainVC.h"

#include "src/analytics/tables/TLZCMaiMa.h"
#include "src/foundation/NamedSetters.h"

#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMZCSupportVC)

Ref<TLZCBaseRequest> TLMZCSupportVC::makeListRequest(long page)
{
    // A new request object per page; reqMyZCSInfo and the caller share it, and the next call
    // replaces the member.
    reqMyZCSInfo = std::make_shared<TLMyZCSupportRequest>();
    reqMyZCSInfo->intPageIndex = page;
    return reqMyZCSInfo;
}

void TLMZCSupportVC::replaceRows(TLZCBaseRequest& reply)
{
    // A reply of another type gives a null list, which leaves no rows and makes both totals 0.
    auto* list = dynamic_cast<TLMyZCSupportRequest*>(&reply);
    modelData = list ? list->modelDate : nullptr;
    maryData.clear();
    if (modelData)
        for (const auto& order : modelData->orderList)
            if (order)
                maryData.push_back(order);
}

size_t TLMZCSupportVC::appendRows(TLZCBaseRequest& reply)
{
    // Rows already loaded stay even when this reply has no page, but modelData is replaced either
    // way, so the totals follow the latest reply.
    auto* list = dynamic_cast<TLMyZCSupportRequest*>(&reply);
    modelData = list ? list->modelDate : nullptr;
    size_t added = 0;
    if (modelData)
        for (const auto& order : modelData->orderList)
            if (order) {
                maryData.push_back(order);
                // Counts just the orders really added: a page of ten with one null entry returns
                // 9.
                ++added;
            }
    return added;
}

long TLMZCSupportVC::totalRecordCount() const
{
    // The service's count is text, so it is converted here; with no page the total is 0.
    return modelData ? static_cast<long>(JsonDescription::intValue(Json(modelData->totalRecordCount))) : 0;
}

long TLMZCSupportVC::totalPageCount() const
{
    return modelData ? static_cast<long>(JsonDescription::intValue(Json(modelData->totalPageCount))) : 0;
}

std::optional<size_t> TLMZCSupportVC::indexOfRowNumbered(const std::string& number) const
{
    // Entries are dereferenced unchecked, relying on replaceRows and appendRows to skip null
    // orders. The first match wins.
    for (size_t index = 0; index < maryData.size(); ++index)
        if (maryData[index]->orderNo == number)
            return index;
    return std::nullopt;
}

void TLMZCSupportVC::removeRowAt(size_t index)
{
    // The index must be below maryData.size(). Later orders move down by one, so section numbers
    // given to cells earlier no longer match until rowCell runs again.
    maryData.erase(maryData.begin() + static_cast<std::ptrdiff_t>(index));
}

Ref<UITableViewCell> TLMZCSupportVC::rowCell(UITableView& table, long section)
{
    auto cell = std::dynamic_pointer_cast<TLMZCSTabViewCell>(
        table.dequeueReusableCellWithIdentifier("myZhongChouSupportCell"));
    if (!cell) {
        cell = std::make_shared<TLMZCSTabViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Subtitle, "myZhongChouSupportCell");
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
    }
    // A reused cell still carries its former order, so the order, delegate and path are set on
    // every call, not just for new cells.
    cell->setModelOrderList(maryData[static_cast<size_t>(section)]);
    cell->delegate = std::static_pointer_cast<TLMZCSTabViewCellDelegate>(self<TLMZCSupportVC>());
    cell->setIndexPath(NSIndexPath::indexPathForRow(0, section));
    cell->setIsDivider(false);
    cell->style = 1;
    return cell;
}

void TLMZCSupportVC::trackListPage() { TLZCMaiMa::ZCMyZCSupportProject(Json(), false); }

Ref<TLMZCSOrderListModel> TLMZCSupportVC::orderAt(const std::optional<NSIndexPath>& indexPath) const
{
    // With three orders, section 2 gives the last one and section 3 gives null; a negative section
    // is refused before the cast to size_t.
    if (!indexPath || indexPath->section() < 0 || indexPath->section() >= static_cast<long>(maryData.size()))
        return nullptr;
    return maryData[static_cast<size_t>(indexPath->section())];
}

Ref<UINavigationController> TLMZCSupportVC::parentNavigation() const
{
    // As a child page, the list pushes on its container's navigation controller; its own is used
    // when it has no parent.
    auto container = parentViewController();
    return container ? container->navigationController() : navigationController();
}

void TLMZCSupportVC::myZCSTabViewCellGoZCXQ(TLMZCSTabViewCell&, const std::optional<NSIndexPath>& indexPath)
{
    auto order = orderAt(indexPath);
    auto navigation = parentNavigation();
    if (!order || !navigation)
        return;
    auto detail = std::make_shared<TLZCXiangQingMainVC>();
    detail->strPackageNo = order->packageNo;
    navigation->pushViewController(detail, true);
}

void TLMZCSupportVC::myZCSTabViewCellOrderTarck(TLMZCSTabViewCell&, const std::optional<NSIndexPath>& indexPath)
{
    auto order = orderAt(indexPath);
    auto navigation = parentNavigation();
    if (!order || !navigation)
        return;
    auto tracking = std::make_shared<TLFZCOrderTrackVC>();
    tracking->strOrderNo = order->orderNo;
    navigation->pushViewController(tracking, true);
}

void TLMZCSupportVC::myZCSTabViewCellDeleteSupport(
    TLMZCSTabViewCell&, const std::optional<NSIndexPath>&, const std::string& orderNo)
{
    // The order number picks the row, not the path, which may be out of date after an earlier
    // removal.
    removeRowNumbered(orderNo);
}

void TLMZCSupportVC::myZCSTabViewCellGoPay(TLMZCSTabViewCell&, const Json& paramDic, bool isSuccess)
{
    if (!isSuccess) {
        // A failed check reloads from the first page, so the rows show the orders' current states.
        req_mySupport_URL();
        return;
    }
    auto navigation = parentNavigation();
    if (!navigation)
        return;
    auto pay = std::make_shared<TLZCPayVC>();
    // Set by its key as text, so the compiler does not check that "dicOrder" matches the payment
    // page.
    NamedSetters::setKey(*pay, "dicOrder", Value(paramDic));
    pay->prop27 = "途洛众筹:我的众筹:支持的项目";
    navigation->pushViewController(pay, true);
}

void TLMZCSupportVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
