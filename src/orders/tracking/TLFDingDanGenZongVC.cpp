/*
 * Loads the tracking data of one shipping group and shows it as a sectioned table. Each accepted
 * reply is kept in mDicInfo, reported to analytics, turned into three arrays and then shown by
 * creating or reloading the table. The table callbacks read only those arrays, so the same index
 * must describe the same section in all three. A telephone number travels from a cell's DDXQBlock
 * to an action sheet, whose title carries it on to the call or copy step.
 */
#include "src/orders/tracking/TLFDingDanGenZongVC.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TLSC_MaiMa.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TelephoneURL.h"
#include "src/orders/TLFDDGZRequest.h"
#include "src/orders/detail/OrderDetailActions.h"
#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/detail/OrderScreenWarningsInlines.h"
#include "src/orders/detail/TLFDDXQTool.h"
#include "src/orders/tracking/TLFDDGZ_DingDanXinXiCell.h"
#include "src/orders/tracking/TLFDDGZ_HuoWuXinXiCell.h"
#include "src/orders/tracking/TLFDDGZ_PeiSongRenCell.h"
#include "src/orders/tracking/TrackingCopy.h"
#include "src/ui/base/TLFTableViewCell.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// The warning views take a plain function on the base class. The cast holds because both places
// that pass this function also pass a TLFDingDanGenZongVC as the screen.
void trackingReload(SBViewController& screen) { static_cast<TLFDingDanGenZongVC&>(screen).reqDingDanXinXi(); }

// These follow the order of the titles given to the sheet in showPhoneCall: "拨打电话" is 0 and "复制文本"
// is 1. Reordering the titles alone would swap calling and copying.
constexpr long trackingCallIndex = 0;
constexpr long trackingCopyIndex = 1;

}

TULO_REGISTER_CLASS(TLFDingDanGenZongVC, TULO_PROPERTY(strOrderId), TULO_PROPERTY(strShippingGroupId),
    TULO_PROPERTY(prop27),
    TULO_METHOD("setStrOrderId:", (NamedSetters::setText<TLFDingDanGenZongVC, &TLFDingDanGenZongVC::strOrderId>)),
    TULO_METHOD("setStrShippingGroupId:",
        (NamedSetters::setText<TLFDingDanGenZongVC, &TLFDingDanGenZongVC::strShippingGroupId>)))

void TLFDingDanGenZongVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initNecessaryViews();
}

void TLFDingDanGenZongVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    reqDingDanXinXi();
}

void TLFDingDanGenZongVC::initNecessaryViews()
{
    createNavBarViewWithTitle(std::string("订单跟踪"));
    createNavLeftBtnWithItem(std::string(), { self<TLFDingDanGenZongVC>(), &TLFDingDanGenZongVC::btnClickBack });
}

void TLFDingDanGenZongVC::btnClickBack(TLBButton&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFDingDanGenZongVC::reqDingDanXinXi()
{
    OrderScreenWarnings::loadShippingGroupPage<TLFDingDanGenZongVC, TLFDDGZRequest>(
        *this, &TLFDingDanGenZongVC::reqDDGZXX, [](TLFDingDanGenZongVC& screen, const Json& reply) {
            // The order matters: initVariable reads mDicInfo, and the table reads the arrays that
            // initVariable fills.
            screen.mDicInfo = reply;
            screen.paraseMaiMa();
            screen.initVariable();
            screen.initTableView();
            return true;
        });
}

void TLFDingDanGenZongVC::showNoNetWarningView() { OrderScreenWarnings::showNoNetwork(*this, trackingReload); }

void TLFDingDanGenZongVC::hiddenNoNetWarningView() { OrderScreenWarnings::hideNoNetwork(*this); }

void TLFDingDanGenZongVC::showLoadDataFailedView() { OrderScreenWarnings::showLoadFailed(*this, trackingReload); }

void TLFDingDanGenZongVC::initVariable()
{
    // All three are emptied together. Otherwise a second reply would add its sections after the
    // old ones, or the arrays would stop matching each other.
    mArrIdentifiers.clear();
    mArrCellsHeight.clear();
    mArrInfos.clear();
    auto summary = mDicInfo.value("orderTrackingInfo", Json());
    // A height of 0 means the cell has nothing to show, so the section is left out instead of
    // appearing as an empty row. The height measured here serves later both as the row height and
    // as the argument of setupCell.
    if (double height = TLFDDGZ_HuoWuXinXiCell::getCellHeight(summary); height != 0) {
        mArrIdentifiers.push_back("TLFDDGZ_HuoWuXinXiCell");
        mArrCellsHeight.push_back({ height });
        mArrInfos.push_back({ summary });
    }
    if (double height = TLFDDGZ_PeiSongRenCell::getCellHeight(summary); height != 0) {
        mArrIdentifiers.push_back("TLFDDGZ_PeiSongRenCell");
        mArrCellsHeight.push_back({ height });
        mArrInfos.push_back({ summary });
    }
    // With a summary, a delivery person and four histories, the arrays end with three sections of
    // 1, 1 and 4 rows. A missing, non-array or empty history list adds no section.
    auto histories = mDicInfo.value("orderHistories", Json());
    if (histories.is_array() && !histories.empty()) {
        std::vector<double> heights;
        // Reverse iterators turn the reply's A, B, C into C, B, A. The heights are measured from
        // this reversed list, so heights[0] belongs to C, the row shown first.
        std::vector<Json> entries(histories.rbegin(), histories.rend());
        for (auto& entry : entries)
            heights.push_back(TLFDDGZ_DingDanXinXiCell::getCellHeight(entry));
        mArrIdentifiers.push_back("TLFDDGZ_DingDanXinXiCell");
        mArrCellsHeight.push_back(std::move(heights));
        mArrInfos.push_back(std::move(entries));
    }
}

void TLFDingDanGenZongVC::initTableView()
{
    // The table is built on the first reply only; later replies reload it, so a second table is
    // never stacked on the first.
    if (sbTableView) {
        sbTableView->reloadData();
        return;
    }
    double width = OrderDetailLayout::screenWidth();
    // The table starts 64 points down and is 64 points shorter than the screen, so it ends at the
    // bottom edge.
    sbTableView = TLBTableView::getWithFrame(CGRectMake(0, 64, width, ControlStyle::screenHeight() - 64),
        self<TLFDingDanGenZongVC>(), UITableViewStyle::Plain);
    sbTableView->setFuncIsPullDownValid(false, false, false);
    sbTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    sbTableView->setBackgroundColor(OrderDetailLayout::rgb(242, 242, 242));
    view()->addSubview(sbTableView);
}

void TLFDingDanGenZongVC::paraseMaiMa()
{
    // Runs from the reply handler, so the page is reported once per accepted reply, not once per
    // screen opened.
    auto page = TLFDDXQTool::DDXQPushMaiMa("订单跟踪");
    page["prop27"] = prop27;
    auto maiMa = std::make_shared<TLSC_MaiMa>();
    maiMa->sendState(TLFDDXQTool::DDXQJBXXMaiMa(page), 2);
}

void TLFDingDanGenZongVC::trackActionMaiMaEvar39(const std::string& action)
{
    // For the action "拨打电话" the name becomes "我的途洛:订单查询:实物订单:订单跟踪:拨打电话". It is sent both as the
    // action name and as eVar39.
    auto name = std::string(pageName) + ":" + action;
    TLAppCount::sendAction(name, Json { { "eVar39", name } });
}

std::optional<long> TLFDingDanGenZongVC::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(mArrIdentifiers.size());
}

long TLFDingDanGenZongVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    return section >= 0 && static_cast<size_t>(section) < mArrCellsHeight.size()
        ? static_cast<long>(mArrCellsHeight[static_cast<size_t>(section)].size())
        : 0;
}

std::optional<CGFloat> TLFDingDanGenZongVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // A negative index becomes a huge unsigned number in this cast, so the upper bound test below
    // also catches -1.
    auto section = static_cast<size_t>(indexPath.section());
    auto row = static_cast<size_t>(indexPath.row());
    if (section >= mArrCellsHeight.size() || row >= mArrCellsHeight[section].size())
        return 0;
    return mArrCellsHeight[section][row];
}

Ref<UITableViewCell> TLFDingDanGenZongVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto section = static_cast<size_t>(indexPath.section());
    auto row = static_cast<size_t>(indexPath.row());
    // Checking the section against mArrIdentifiers also covers mArrInfos, because initVariable
    // gives both the same length.
    if (section >= mArrIdentifiers.size() || row >= mArrInfos[section].size())
        return std::make_shared<UITableViewCell>();
    // The reuse identifier is also the class name handed to ClassRegistry, so a name put into
    // mArrIdentifiers must belong to a registered TLFTableViewCell class. Any other name ends in a
    // blank cell.
    const auto& name = mArrIdentifiers[section];
    auto cell = std::dynamic_pointer_cast<TLFTableViewCell>(tableView.dequeueReusableCellWithIdentifier(name));
    if (!cell) {
        cell = std::dynamic_pointer_cast<TLFTableViewCell>(ClassRegistry::shared().create(name));
        if (!cell)
            return std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, name);
    }
    // Only rows of the last section get a type. Four rows get 1, 0, 0, 2; a single row gets 1,
    // because the first-row test comes before the last-row test.
    if (section + 1 == mArrIdentifiers.size()) {
        long type = 0;
        if (row == 0)
            type = 1;
        else if (row + 1 == mArrInfos[section].size())
            type = 2;
        cell->setCellType(type);
    }
    cell->setupCell(mArrInfos[section][row], mArrCellsHeight[section][row]);
    // The screen holds the table, the table its cells, and a cell this block. A strong reference
    // here would close the circle and keep the screen alive after it is popped.
    WeakRef<TLFDingDanGenZongVC> weakSelf = self<TLFDingDanGenZongVC>();
    cell->DDXQBlock = [weakSelf](const Value& action) {
        auto strongSelf = weakSelf.lock();
        auto* number = action.json();
        // The action may carry something other than a number to call; only a non-empty JSON string
        // opens the sheet.
        if (strongSelf && number && number->is_string() && !number->get<std::string>().empty())
            strongSelf->showPhoneCall(number->get<std::string>());
    };
    return cell;
}

void TLFDingDanGenZongVC::showPhoneCall(const std::string& number)
{
    if (number.empty())
        return;
    auto sheet = std::make_shared<UIActionSheet>();
    // The title does more than inform the user: actionSheetClickedButtonAtIndex reads the number
    // back from it, so it must stay the bare number.
    sheet->initWithTitle(number, std::static_pointer_cast<UIActionSheetDelegate>(self<TLFDingDanGenZongVC>()),
        std::string("取消"), std::nullopt, { "拨打电话", "复制文本" });
    sheet->showInView(UIApplication::sharedApplication()->keyWindow());
    // The sheet lies over the whole app: it goes with the tracking screen.
    closesWithScreen([weakSheet = WeakRef<UIActionSheet>(sheet)] {
        // The weak reference lets a finished sheet go, and the visibility test skips one the user
        // has already closed. Dismissing with the cancel index chooses neither the call nor the
        // copy.
        if (auto strongSheet = weakSheet.lock(); strongSheet && strongSheet->isVisible())
            strongSheet->dismissWithClickedButtonIndex(strongSheet->cancelButtonIndex, false);
    });
}

void TLFDingDanGenZongVC::actionSheetClickedButtonAtIndex(UIActionSheet& actionSheet, long buttonIndex)
{
    // Keeps the screen alive until this method returns, even if something called below drops the
    // last other reference.
    auto protectedSelf = self<TLFDingDanGenZongVC>();
    if (buttonIndex == trackingCopyIndex) {
        TrackingCopy::copyAndTell(actionSheet.title);
        return;
    }
    if (buttonIndex != trackingCallIndex)
        return;
    // The number comes from the reply: only text that is a telephone number makes a URL, and the system asks
    // before it dials.
    auto url = TelephoneURL::urlWithScheme("tel", actionSheet.title);
    auto application = UIApplication::sharedApplication();
    // One toast covers both refusals: a title that yields no telephone URL and a device that
    // cannot open it. The tap is reported only after both tests pass, so refused calls are not
    // counted.
    if (!url || !application->canOpenURL(*url)) {
        TLBUITools::showToastWithMessage(std::string("此设备不支持拨打电话"));
        return;
    }
    trackActionMaiMaEvar39("拨打电话");
    application->openURL(*url);
}
