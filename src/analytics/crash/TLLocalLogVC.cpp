#include "src/analytics/crash/TLLocalLogVC.h"

#include "src/analytics/crash/TLLocalLogDetailVC.h"
#include "src/analytics/crash/TLLogHelper.h"
#include "src/analytics/tables/TrackingKit.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSParagraphStyle.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLLocalLogVC)

namespace {

constexpr const char* localLogFolder = "LocalExceptionLog";
constexpr const char* kscrashLogFolder = "KSCrashLocalExceptionLog";
constexpr const char* logCellIdentifier = "LogCellID";
constexpr long long logTimeLabelTag = 10;
constexpr long long logReasonLabelTag = 11;
// Points.
constexpr CGFloat logRowHeight = 64;

Ref<UILabel> logCellLabel(const Ref<UITableViewCell>& cell, long long tag)
{
    for (auto& subview : cell->contentView()->subviews()) {
        if (subview->tag == tag)
            return std::dynamic_pointer_cast<UILabel>(subview);
    }
    return nullptr;
}

}

void TLLocalLogVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle("藏经阁");
    createNavLeftBtnWithItem(std::string("返俗"), { self<TLLocalLogVC>(), &TLLocalLogVC::btnClickBack });
    createNavRightBtnWithItem(std::string("挥刀自宫"), { self<TLLocalLogVC>(), &TLLocalLogVC::btnClickDeleteAll });
    loadLogs();
    auto size = UIScreen::mainScreen()->bounds().size;
    createTableViewWithFrame(CGRectMake(0, 64, size.width, size.height - 64));
}

void TLLocalLogVC::loadLogs()
{
    aryLogs = Json::array();
    for (auto* folder : { localLogFolder, kscrashLogFolder }) {
        for (auto& entry : TLLogHelper::getLocalLogsWithPrefixName(folder))
            aryLogs.push_back(entry);
    }
}

void TLLocalLogVC::btnClickBack(UIControl&)
{
    auto protectedSelf = self<TLLocalLogVC>();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLLocalLogVC::btnClickDeleteAll(UIControl&)
{
    showAlertWithTitle("骚年你还年轻", "自宫后,将丢失所有测试环境日志",
        WeakRef<UIAlertViewDelegate>(self<TLLocalLogVC>()), std::string("算了"), std::string("拿刀来!"));
}

void TLLocalLogVC::alertViewClickedButtonAtIndex(UIAlertView&, long buttonIndex)
{
    auto protectedSelf = self<TLLocalLogVC>();
    if (buttonIndex != 1) {
        showToastWithMessage(std::string("这个世界充满了危险!"));
        return;
    }
    showToastWithMessage(std::string("若不自宫也可练功!"));
    aryLogs = Json::array();
    if (sbTableView)
        sbTableView->reloadData();
    TLLogHelper::deleteAllLocalLogsWithPrefixName(kscrashLogFolder);
    TLLogHelper::deleteAllLocalLogsWithPrefixName(localLogFolder);
}

long TLLocalLogVC::tableViewNumberOfRowsInSection(UITableView&, long) { return static_cast<long>(aryLogs.size()); }

Ref<UITableViewCell> TLLocalLogVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = tableView.dequeueReusableCellWithIdentifier(logCellIdentifier);
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Subtitle, logCellIdentifier);
        auto width = tableView.frame().size.width;
        auto time = std::make_shared<UILabel>();
        time->initWithFrame(CGRectMake(0, 0, width, 20));
        time->tag = logTimeLabelTag;
        time->setFont(UIFont::systemFontOfSize(17));
        cell->contentView()->addSubview(time);
        auto reason = std::make_shared<UILabel>();
        reason->initWithFrame(CGRectMake(0, 20, width, 44));
        reason->tag = logReasonLabelTag;
        reason->numberOfLines = 2;
        reason->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
        reason->setFont(UIFont::systemFontOfSize(12));
        cell->contentView()->addSubview(reason);
    }
    auto row = static_cast<size_t>(indexPath.row());
    auto entry = row < aryLogs.size() ? aryLogs[row] : Json();
    if (auto time = logCellLabel(cell, logTimeLabelTag))
        time->setText(JsonField::description(entry, "createTime"));
    if (auto reason = logCellLabel(cell, logReasonLabelTag))
        reason->setText(JsonField::description(entry, "reason"));
    return cell;
}

std::optional<CGFloat> TLLocalLogVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return logRowHeight;
}

void TLLocalLogVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto row = static_cast<size_t>(indexPath.row());
    if (row >= aryLogs.size())
        return;
    auto detail = std::make_shared<TLLocalLogDetailVC>();
    detail->initWithLogDict(aryLogs[row]);
    if (auto navigation = navigationController())
        navigation->pushViewController(detail, true);
}
