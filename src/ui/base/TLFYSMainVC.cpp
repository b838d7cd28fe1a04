#include "src/ui/base/TLFYSMainVC.h"

#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"

TULO_REGISTER_CLASS(TLFYSMainVC)

namespace {

// Row by row: the screen each entry opens.
const std::vector<std::string>& screenClassNames()
{
    static const std::vector<std::string> names { "TLFYSTLBButtonVC", "TLFYSTLBLabelVC", "TLFYSTLBImageViewVC",
        "TLFYSTLBTextViewVC", "TLFYSTLBTextFiledVC", "TLFYSStruvoVC", "TLFGuiFanVC", "TLFYSViewRefVC",
        "TLFYSHUDShowVC" };
    return names;
}

}

void TLFYSMainVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initVariable();
    initViews();
}

void TLFYSMainVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFYSMainVC::initVariable()
{
    aryData = { "TLBButton", "TLBLabel", "TLBImageView", "TLBTextView", "TLBTextField", "Struvo", "规范",
        "View引用问题", "加载框展示问题" };
}

void TLFYSMainVC::initViews()
{
    initNavView();
    initMainViews();
}

void TLFYSMainVC::initNavView()
{
    createNavBarViewWithTitle("功能演示");
    createNavLeftBtnWithItem(std::string(), { self<TLFYSMainVC>(), &TLFYSMainVC::btnClickBack });
}

void TLFYSMainVC::initMainViews() { createOrUpdateDefaultTableView(); }

void TLFYSMainVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

long TLFYSMainVC::tableViewNumberOfRowsInSection(UITableView&, long) { return static_cast<long>(aryData.size()); }

Ref<UITableViewCell> TLFYSMainVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    static const std::string identifier = "cell";
    auto cell = tableView.dequeueReusableCellWithIdentifier(identifier);
    if (!cell) {
        auto made = std::make_shared<SBTableViewCell>();
        made->initWithStyle(UITableViewCellStyle::Default, identifier);
        made->selectionStyle = UITableViewCellSelectionStyle::None;
        cell = made;
    }
    auto row = static_cast<size_t>(indexPath.row());
    cell->textLabel()->setText(row < aryData.size() ? aryData[row] : std::string());
    return cell;
}

std::optional<CGFloat> TLFYSMainVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) { return 45; }

void TLFYSMainVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto row = static_cast<size_t>(indexPath.row());
    if (row >= screenClassNames().size())
        return;
    auto screen = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(screenClassNames()[row]));
    if (!screen) {
        Log::info("specimen menu: " + screenClassNames()[row] + " is not built");
        return;
    }
    if (auto navigation = navigationController())
        navigation->pushViewController(screen, true);
}
