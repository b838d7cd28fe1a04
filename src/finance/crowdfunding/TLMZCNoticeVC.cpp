/*
 * Fills the shared paged list with the followed projects: it builds the request for a page, moves
 * a reply's projects into maryData and turns each into a cell whose section number is its index
 * there. The base class decides when to load, append or remove, and these overrides answer it.
 * modelData keeps the newest reply, whose totals tell the base whether more pages exist, so it has
 * to be renewed before those totals are read.
 */
#include "src/finance/crowdfunding/TLMZCNoticeVC.h"

#include "src/finance/crowdfunding/TLMyZCNoticeRequest.h"
#include "src/finance/crowdfunding/TLZCXiangQingMainVC.h"

#include "src/analytics/tables/TLZCMaiMa.h"

#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMZCNoticeVC)

Ref<TLZCBaseRequest> TLMZCNoticeVC::makeListRequest(long page)
{
    reqMyZCNInfo = std::make_shared<TLMyZCNoticeRequest>();
    reqMyZCNInfo->intPageIndex = page;
    return reqMyZCNInfo;
}

void TLMZCNoticeVC::replaceRows(TLZCBaseRequest& reply)
{
    maryData.clear();
    appendRows(reply);
}

size_t TLMZCNoticeVC::appendRows(TLZCBaseRequest& reply)
{
    auto* list = dynamic_cast<TLMyZCNoticeRequest*>(&reply);
    // A reply of another type leaves modelData null, so both totals read 0 and the base sees no
    // further page.
    modelData = list ? list->modelDate : nullptr;
    size_t added = 0;
    if (modelData)
        for (const auto& project : modelData->packageList)
            if (project) {
                // Null entries are left out, so readers of maryData need no null check. The count
                // leaves them out too: ten entries with one null add 9.
                maryData.push_back(project);
                ++added;
            }
    return added;
}

long TLMZCNoticeVC::totalRecordCount() const
{
    return modelData ? JsonDescription::intValue(Json(modelData->totalRecordCount)) : 0;
}

long TLMZCNoticeVC::totalPageCount() const
{
    return modelData ? JsonDescription::intValue(Json(modelData->totalPageCount)) : 0;
}

double TLMZCNoticeVC::emptyViewWidth() { return view()->frame().size.width; }

std::optional<size_t> TLMZCNoticeVC::indexOfRowNumbered(const std::string& number) const
{
    for (size_t index = 0; index < maryData.size(); ++index)
        if (maryData[index]->packageNo == number)
            return index;
    return std::nullopt;
}

void TLMZCNoticeVC::removeRowAt(size_t index) { maryData.erase(maryData.begin() + static_cast<std::ptrdiff_t>(index)); }

Ref<UITableViewCell> TLMZCNoticeVC::rowCell(UITableView& table, long section)
{
    auto cell = std::dynamic_pointer_cast<TLMZCNTabViewCell>(
        table.dequeueReusableCellWithIdentifier("myZhongChouSupportCell"));
    if (!cell) {
        cell = std::make_shared<TLMZCNTabViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "myZhongChouSupportCell");
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
    }
    cell->setModelPageList(maryData[static_cast<size_t>(section)]);
    cell->delegate = std::static_pointer_cast<TLMZCNTabViewCellDelegate>(self<TLMZCNoticeVC>());
    // A reused cell still carries its former row's path. The section is the index into maryData
    // and the row is 0.
    cell->setIndexPath(NSIndexPath::indexPathForRow(0, section));
    cell->setIsDivider(false);
    cell->style = 1;
    return cell;
}

void TLMZCNoticeVC::trackListPage() { TLZCMaiMa::ZCMyZCNoticeProject(Json(), false); }

void TLMZCNoticeVC::myZCNTabViewCellGoSupport(TLMZCNTabViewCell&, const std::optional<NSIndexPath>& indexPath)
{
    // The path may be older than the list. With 3 projects, sections 0 to 2 pass and others do
    // nothing.
    if (!indexPath || indexPath->section() < 0 || indexPath->section() >= static_cast<long>(maryData.size()))
        return;
    auto container = parentViewController();
    auto navigation = container ? container->navigationController() : navigationController();
    if (!navigation)
        return;
    auto detail = std::make_shared<TLZCXiangQingMainVC>();
    detail->strPackageNo = maryData[static_cast<size_t>(indexPath->section())]->packageNo;
    detail->prop27 = "途洛众筹:我的众筹:关注的项目";
    navigation->pushViewController(detail, true);
}

void TLMZCNoticeVC::myZCNTabViewCellCancelNotice(
    TLMZCNTabViewCell&, const std::optional<NSIndexPath>&, const std::string& packageNo)
{
    // Found by number, not by path, since the list may have been reloaded while the request ran.
    removeRowNumbered(packageNo);
}
