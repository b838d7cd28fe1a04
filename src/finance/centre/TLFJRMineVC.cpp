/*
 * Shows the finance totals above a fixed list of entries and opens the page behind the tapped one.
 * Each appearance sends a fresh request, whose reply is stored in modelJRMine and drawn by
 * setHeaderViewContent. The eye button flips isShowMoney, saves it and redraws from the same
 * stored model without asking again. The rows come from mineRows, and their section and row
 * numbers are also the keys of the selection switch, so table, row counts and switch have to
 * change together.
 */
#include "src/finance/centre/TLFJRMineVC.h"

#include "src/account/TLFUserInfo.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLFJRMineCell.h"
#include "src/finance/centre/TLFJRMineHeaderView.h"
#include "src/finance/centre/TLFJRMineModel.h"
#include "src/finance/centre/TLFJRMineRequest.h"
#include "src/finance/centre/TLMJinRongFManager.h"
#include "src/foundation/TLBTool.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableView.h"

#include <nlohmann/json.hpp>

#include <array>

TULO_REGISTER_CLASS(TLFJRMineVC)

namespace {

struct MineRow {
    const char* title;
    const char* icon;
};

// Each section has room for five rows; the slots not listed are filled with null pointers. A null
// title thus marks an unused slot, which the cell method tests before it sets any content.
const std::array<std::array<MineRow, 5>, 4> mineRows { {
    { { { "我的稳钱袋", "wqd" }, { "我的理财", "Bill_My_Bill" }, { "我的众筹", "Mytulo_zhongchou" },
        { "我的夺宝", "JR_Mine_Duobao" }, { "金融交易单", "jinrong" } } },
    { { { "我的理财券", "JR_FX_Financing" } } },
    { { { "我的预约单", "JRBook_Mine_Yuyue" } } },
    { { { "金融理财帮助", "JRMine_Help" } } },
} };

const char* eyeImage(bool shown) { return shown ? "JR_My_eyeopen" : "JR_My_eyeclose"; }

}

void TLFJRMineVC::initVariable()
{
    // The setting holds the opposite of isShowMoney and may come back as a boolean or a number.
    // True or 1 gives masked amounts; false, 0, or no stored value shows them.
    auto masked = TLBTool::getNSUserDefaultsValueForKey(maskedKey);
    isShowMoney = !(masked.is_boolean() ? masked.get<bool>() : masked.is_number() && masked.get<double>() != 0);
}

void TLFJRMineVC::initMainViews()
{
    setStrNavTitle("我的金融");
    // The image depends on isShowMoney, so initVariable has to run before this method, or a saved
    // mask would appear with the open eye.
    createNavRightBtnWithItem(SBNavItem(UIImage::imageNamed(eyeImage(isShowMoney))),
        TLBControlAction { self<TLFJRMineVC>(), &TLFJRMineVC::btnShowMyMoney });
    setSectondVcNavBar();
    auto screen = UIScreen::mainScreen()->bounds().size;
    // Leaves 64 points above and 49 below: on a screen 667 high the table is 554 high.
    createTableViewWithFrame(CGRect { 0, 64, screen.width, screen.height - 64 - 49 }, UITableViewStyle::Grouped);
    viewHeader = std::make_shared<TLFJRMineHeaderView>();
    viewHeader->initWithFrame(CGRect { 0, 0, screen.width, 166 });
    if (sbTableView)
        sbTableView->setTableHeaderView(viewHeader);
}

void TLFJRMineVC::btnClickBack(UIControl&) { popToLastVC(""); }

void TLFJRMineVC::viewWillAppear(bool animated)
{
    TLFJRHomeBaseVC::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
    TLBTool::setStatusBarStyle(UIStatusBarStyle::LightContent, false);
}

void TLFJRMineVC::viewDidAppear(bool animated)
{
    TLFJRHomeBaseVC::viewDidAppear(animated);
    req_JRMine_URL();
}

// Counterpart of viewWillAppear: the light status bar set there is given up here, so that it does
// not stay on for the next page.
void TLFJRMineVC::viewWillDisappear(bool animated)
{
    TLFJRHomeBaseVC::viewWillDisappear(animated);
    TLBTool::recoverStatusBarStyle();
}

void TLFJRMineVC::req_JRMine_URL()
{
    if (reqJRMine)
        reqJRMine->cancelRequest();
    // Replaced before the login test on purpose of order: after a logout, a late reply to the
    // earlier ask no longer matches reqJRMine and is dropped.
    reqJRMine = std::make_shared<TLFJRMineRequest>();
    if (!financeUserLoggedIn())
        return;
    auto user = TLFUserInfo::shared();
    reqJRMine->strUserNo = user ? user->profileID : std::string();
    // The screen owns the request and the request gets this callback, so a strong reference here
    // could keep the screen alive through its own request.
    WeakRef<TLFJRMineVC> weakSelf = self<TLFJRMineVC>();
    reqJRMine->reqVirtualWithView(
        view(), 0,
        [weakSelf](TLBaseDataRequest& request) {
            auto strongSelf = weakSelf.lock();
            auto* mine = dynamic_cast<TLFJRMineRequest*>(&request);
            // A reply to an ask that a newer one replaced changes nothing.
            if (!strongSelf || !mine || strongSelf->reqJRMine.get() != mine)
                return;
            // Only a successful reply gets here. The failure handler does nothing, so the totals
            // already on show stay.
            strongSelf->modelJRMine = mine->modelJRMine;
            strongSelf->setHeaderViewContent();
        },
        [](TLBaseDataRequest&) {});
}

void TLFJRMineVC::btnShowMyMoney(UIControl&)
{
    setIsShowMoney(!isShowMoney);
    setHeaderViewContent();
}

void TLFJRMineVC::setIsShowMoney(bool show)
{
    isShowMoney = show;
    // Stores the negated value. Hiding the amounts calls this with false and saves true, which
    // initVariable turns back into isShowMoney false at the next start.
    TLBTool::setNSUserDefaultsValue(Json(!show), maskedKey);
    // Only the image changes: the button keeps its one action.
    if (auto eye = superNavBarView ? std::dynamic_pointer_cast<UIButton>(superNavBarView->btnRight()) : nullptr)
        eye->setImage(UIImage::imageNamed(eyeImage(show)), UIControlState::Normal);
}

void TLFJRMineVC::setHeaderViewContent()
{
    // The model is still null when the eye is tapped before the first reply, so the header view
    // has to cope with a null model.
    if (viewHeader)
        viewHeader->setHeadViewContent(modelJRMine, isShowMoney);
}

// MARK: - The entry list

std::optional<long> TLFJRMineVC::numberOfSectionsInTableView(UITableView&) { return 4; }

// These counts, and the four sections above, must match the filled slots of mineRows. A larger
// count would give rows without content.
long TLFJRMineVC::tableViewNumberOfRowsInSection(UITableView&, long section) { return section == 0 ? 5 : 1; }

Ref<UITableViewCell> TLFJRMineVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLFJRMineCell>(
        tableView.dequeueReusableCellWithIdentifier(TLFJRMineCell::reuseIdentifier));
    if (!cell) {
        cell = std::make_shared<TLFJRMineCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, TLFJRMineCell::reuseIdentifier);
    }
    cell->setIndexPath(indexPath);
    auto section = static_cast<size_t>(indexPath.section());
    auto row = static_cast<size_t>(indexPath.row());
    // The range tests come first, so an index outside the table is never used to read a title.
    if (section < mineRows.size() && row < mineRows[section].size() && mineRows[section][row].title)
        cell->setContent(mineRows[section][row].title, mineRows[section][row].icon);
    return cell;
}

std::optional<CGFloat> TLFJRMineVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 10; }

void TLFJRMineVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
    auto screen = self<TLFJRMineVC>();
    // Section and row are folded into one number: section 0, row 4 gives 4, and section 2, row 0
    // gives 20. This stays unambiguous only while a section has at most ten rows, since row 10 of
    // section 0 would also give 10.
    switch (indexPath.section() * 10 + indexPath.row()) {
    case 0:
        showTabBar(false);
        TLMJinRongFManager::pushToWenQianDaiHomePage(screen, pageName);
        break;
    case 1:
        openScreen("TLFJRMineLiCaiVC");
        break;
    case 2:
        openScreen("TLMyZhongChongVC");
        break;
    case 3:
        TLMJinRongFManager::pushJROneSnatchMySnatchWithVc(screen);
        break;
    case 4:
        openScreen("TLFJRMineJiaoYiDanVC");
        break;
    case 10:
        openScreen("TLFFXMyCouponVC");
        break;
    case 20:
        openScreen("TLFJRBookOrderListVC");
        break;
    case 30:
        TLMJinRongFManager::pushWebViewInteractionJS(
            screen, Json(TLComUtilReqURL::getPushCMSUrl() + "/finance_help.html"), pageName);
        break;
    default:
        break;
    }
}

// Pages are made by class name, so this file needs none of their headers. Each receives this
// page's name in prop27.
void TLFJRMineVC::openScreen(const char* className)
{
    pushToSubVC(financeScreen(className, { { "prop27", Value(std::string(pageName)) } }));
}
