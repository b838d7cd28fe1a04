/*
 * Keeps the tab to activities of a supported kind that still have time left, counts them down with
 * one timer and hands a tapped row to ActivityDispatch. The timer is made by the first countdown()
 * call and has the page as its delegate. A row number is an index into maryData, so the list and
 * the table have to change together.
 */
#include "src/home/activities/TL_DaPaiDangVC.h"

#include "src/home/activities/ActivityDispatch.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TLZPHBCL.h"
#include "src/shell/TLAppGlobals.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TL_DaPaiDangVC, TULO_PROPERTY(prop27), TULO_PROPERTY(strURL), TULO_PROPERTY(fltControllerH))

TL_DaPaiDangVC::~TL_DaPaiDangVC()
{
    if (MPZKTimer)
        MPZKTimer->stop();
}

bool TL_DaPaiDangVC::isSuppertType(long long kind)
{
    return ActivityDispatch::isListedKind(kind) || kind == 49 || kind == 50;
}

bool TL_DaPaiDangVC::isDelayTimeEnd(const Json& item)
{
    // An item that never ends is settled before its remaining time is looked at. For the others
    // zero already counts as over: 1 left stays, 0 goes.
    return !TLMingPinZheKouTimer::neverEnds(item) && BrandSaleCountdown::delayEndTimeOf(item) <= 0;
}

bool TL_DaPaiDangVC::accepts(const Json& item) const
{
    return isSuppertType(ActivityDispatch::kindOf(item)) && !isDelayTimeEnd(item);
}

Ref<BrandSaleCountdown> TL_DaPaiDangVC::countdown()
{
    if (!MPZKTimer) {
        MPZKTimer = std::make_shared<TLMingPinZheKouTimer>();
        MPZKTimer->delegate = std::static_pointer_cast<TLMingPinZheKouTimerDelegate>(self<TL_DaPaiDangVC>());
        isStartTimer = true;
    }
    return MPZKTimer;
}

std::string TL_DaPaiDangVC::countdownTextOfRow(long row) const
{
    return MPZKTimer ? MPZKTimer->getUpdateTimeWithRow(row) : std::string();
}

void TL_DaPaiDangVC::sendPageView() { TLZPHBCL::dpdBXLWithPage(Json(std::to_string(page)), Json(prop27)); }

void TL_DaPaiDangVC::handleNotify()
{
    if (MPZKTimer)
        MPZKTimer->dealWithDataSubFromBackGround(static_cast<std::int64_t>(gBackgroundSeconds));
}

void TL_DaPaiDangVC::didupdataTimer()
{
    retitleVisibleRows(false);
    takeCountedRows();
}

void TL_DaPaiDangVC::deleteRowsAtActivity(long index)
{
    auto protectedSelf = self<TL_DaPaiDangVC>();
    if (index >= 0 && static_cast<size_t>(index) < maryData.size()) {
        // The list shrinks before the table is told, because the table checks its row count when
        // the update closes. With three activities, deleting index 1 leaves two, and the former
        // row 2 becomes row 1.
        maryData.erase(static_cast<size_t>(index));
        if (tabV) {
            tabV->beginUpdates();
            tabV->deleteRowsAtIndexPaths({ NSIndexPath::indexPathForRow(index, 0) }, UITableViewRowAnimation::Fade);
            tabV->endUpdates();
        }
        if (!maryData.empty())
            return;
    }
    if (MPZKTimer)
        MPZKTimer->stop();
    // countdown() raises this flag only when it makes the timer, and the stopped timer stays in
    // MPZKTimer, so the flag has to be raised again here.
    isStartTimer = true;
}

void TL_DaPaiDangVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    auto protectedSelf = self<TL_DaPaiDangVC>();
    auto row = indexPath.row();
    TLAppCount::sendAction(prop27 == "主页" ? "首页:大牌down:活动列表" : "更多服务:大牌down:活动列表",
        Json { { "prop17", "大牌down:活动列表:" + std::to_string(row + 1) } });
    tableView.deselectRowAtIndexPath(indexPath, true);
    auto items = maryData;
    if (row < 0 || static_cast<size_t>(row) >= items.size())
        return;
    // Inside a parent screen the tap uses that screen's navigation; without a parent it falls back
    // to the page's own.
    auto channel = parentViewController();
    ActivityDispatch::Opening opening;
    opening.navigation = channel ? channel->navigationController() : navigationController();
    opening.schemeRoot = channel ? channel : Ref<UIViewController>(protectedSelf);
    opening.items = items;
    opening.row = row;
    opening.fromBrandPage = true;
    ActivityDispatch::open(items[static_cast<size_t>(row)], opening);
}
