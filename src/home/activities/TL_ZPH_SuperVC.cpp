/*
 * Lists the activities of one keyword's tab, counts them down with a single timer and opens the
 * tapped one's goods list by screen name. The first countdown() call makes the timer and sets the
 * page as its delegate; until then the row texts are empty and handleNotify does nothing. Rows are
 * indexes into maryData.
 */
#include "src/home/activities/TL_ZPH_SuperVC.h"

#include "src/home/activities/ActivityDispatch.h"

#include "src/analytics/tables/TLZPHBCL.h"
#include "src/shell/JumpSupport.h"
#include "src/shell/TLAppGlobals.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TL_ZPH_SuperVC, TULO_PROPERTY(prop27), TULO_PROPERTY(strURL), TULO_PROPERTY(fltControllerH),
    TULO_PROPERTY(strKeyword), TULO_PROPERTY(strTapName))

TL_ZPH_SuperVC::~TL_ZPH_SuperVC()
{
    if (ZhenPinHuiTimer)
        ZhenPinHuiTimer->stop();
}

bool TL_ZPH_SuperVC::isSuppertType(long long kind) { return ActivityDispatch::isListedKind(kind); }

// Only the kind decides here; the time an activity has left is not looked at.
bool TL_ZPH_SuperVC::accepts(const Json& item) const { return isSuppertType(ActivityDispatch::kindOf(item)); }

Ref<BrandSaleCountdown> TL_ZPH_SuperVC::countdown()
{
    if (!ZhenPinHuiTimer) {
        ZhenPinHuiTimer = std::make_shared<TLZhenPinHuiTimer>();
        ZhenPinHuiTimer->delegate = std::static_pointer_cast<TLZhenPinHuiTimerDelegate>(self<TL_ZPH_SuperVC>());
        // Raised only together with a new timer; later calls return the same timer and leave the
        // flag as it is.
        isStartTimer = true;
    }
    return ZhenPinHuiTimer;
}

std::string TL_ZPH_SuperVC::countdownTextOfRow(long row) const
{
    return ZhenPinHuiTimer ? ZhenPinHuiTimer->getUpdateTimeWithRow(static_cast<std::int32_t>(row)) : std::string();
}

void TL_ZPH_SuperVC::sendPageView()
{
    TLZPHBCL::zphHuoDongListBXLWithTap(Json(strTapName), Json(std::to_string(page)), Json(prop27));
}

void TL_ZPH_SuperVC::handleNotify()
{
    if (ZhenPinHuiTimer)
        ZhenPinHuiTimer->dealWithDataSubFromBackGround(static_cast<std::int64_t>(gBackgroundSeconds));
}

void TL_ZPH_SuperVC::didupdataTimer()
{
    retitleVisibleRows(true);
    takeCountedRows();
}

void TL_ZPH_SuperVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
    auto row = indexPath.row();
    // The row was deselected above, so the highlight clears even when the row is no longer in the
    // list and nothing opens.
    if (row < 0 || static_cast<size_t>(row) >= maryData.size())
        return;
    auto channel = parentViewController();
    auto navigation = channel ? channel->navigationController() : navigationController();
    // The goods screen gets the tapped activity and the whole list beside it. Its prop27 carries
    // the keyword: "abc" gives "臻品惠:abc:活动列表".
    JumpSupport::openScreen(navigation, "TLActivityNormalListVC1407",
        { { "paramDict", Value(maryData[static_cast<size_t>(row)]) }, { "allActivityDictArray", Value(maryData) },
            { "requestString", Value(JumpSupport::mobileAPIBase() + goodsPath) },
            { "prop27", Value("臻品惠:" + strKeyword + ":活动列表") } });
}
