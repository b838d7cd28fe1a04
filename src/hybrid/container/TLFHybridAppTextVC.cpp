/*
 * Lists page templates and opens a hybrid page for the chosen one. Tapping a row keeps its key in
 * strKey and shows a sheet of plug-in ids; the id picked there and the stored key are then given
 * to a new TLFBybirdMainVC. The title button shows a version picker, and a changed version is
 * saved in the user defaults before the app ends. The right button calls clearTargetWWWPath and
 * ends the app as well.
 */
#include "src/hybrid/container/TLFHybridAppTextVC.h"

#include "src/hybrid/container/TLFBybirdMainVC.h"
#include "src/hybrid/packages/TLFHybridFileManager.h"
#include "src/hybrid/packages/TLFHybridTools.h"
#include "src/ui/base/ScreenCover.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/NSUserDefaults.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UIWindow.h"

#include <cstdio>

namespace {

constexpr const char* templatesVersionKey = "SDKVersion";

// One row of the table: name is the text shown and key is passed on as the page's key. Several
// rows share a key, so a key does not identify a row.
struct TemplateRow {
    const char* name;
    const char* key;
};

constexpr TemplateRow templateRows[] = { { "焦点图", "homeAp2HmunFW6z4G" }, { "双图楼层", "homeAp2HmunFW6z4G" },
    { "四图楼层", "saleShdvuTrl3KV" }, { "六图楼层", "saleShdvuTrl3KV" }, { "八图楼层", "saleShdvuTrl3KV" },
    { "大小图3楼层", "homeAp2HmunFW6z4G" }, { "大小图4楼层", "channelVz8G5sR025z" },
    { "大小图5楼层", "homeAp2HmunFW6z4G" }, { "大小图9楼层", "homeAp2HmunFW6z4G" },
    { "带标签商品", "channelVz8G5sR025z" }, { "多商品轮播", "saleShdvuTrl3KV" }, { "带标签优惠卷", "saleMZ6NTUfbn4u" },
    { "单列商品", "saleShdvuTrl3KV" }, { "双列商品", "channelVz8G5sR025z" }, { "自定义模块", "saleLRwwwmTxJG2" },
    { "单商品轮播", "channelVz8G5sR025z" }, { "领券", "saleCFgzrA4ZAW0" }, { "新自定义模块", "saleQamyTyBfrkW" } };

// The text is read as a number and shown with one decimal, so "3" becomes "SDK Version 3.0". Text
// that does not start with a number shows as 0.0.
std::string templatesVersionTitle(const std::string& version)
{
    char text[64];
    std::snprintf(text, sizeof text, "SDK Version %.1f", std::atof(version.c_str()));
    return text;
}

}

TULO_REGISTER_CLASS(TLFHybridAppTextVC)

std::vector<std::string> TLFHybridAppTextVC::plugInChoices()
{
    // The chosen title is used unchanged as plugId, so an entry must satisfy isSafePlugId or its
    // page shows the empty view. The sheet adds "cms" and the cancel button separately.
    return { "T1", "T2", "T3", "T4", "T5", "TCcms", "duobao" };
}

void TLFHybridAppTextVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFHybridAppTextVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // Both lists are filled in the same pass, so one row index fits the name and its key. Keep
    // them equal in length and order.
    for (auto& row : templateRows) {
        aryData_.push_back(row.name);
        aryKey_.push_back(row.key);
    }
    auto stored = NSUserDefaults::standardUserDefaults()->objectForKey(templatesVersionKey);
    // A value that is missing, not a string or empty falls back to "3". The version is read once
    // per screen, and both the title and the picker start from it.
    strVersion_ = stored.is_string() && !stored.get<std::string>().empty() ? stored.get<std::string>() : "3";

    WeakRef<TLFHybridAppTextVC> weakSelf = self<TLFHybridAppTextVC>();
    auto titleButton
        = TLBButton::getTypeB10WithFrame(CGRectMake(0, 0, 140, 34), TLBControlAction([weakSelf](UIControl& sender) {
              if (auto strongSelf = weakSelf.lock())
                  strongSelf->selectSDKVersion(&sender);
          }),
            templatesVersionTitle(strVersion_));
    createNavBarViewWithTitle(titleButton);
    createNavLeftBtnWithItem(std::string(), TLBControlAction([weakSelf](UIControl&) {
        auto strongSelf = weakSelf.lock();
        if (auto navigation = strongSelf ? strongSelf->navigationController() : nullptr)
            navigation->popViewControllerAnimated(true);
    }));
    createNavRightBtnWithItem(std::string("清空"), TLBControlAction([weakSelf](UIControl& sender) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->btnRightClick(&sender);
    }));

    auto size = view()->bounds().size;
    tableView = std::make_shared<UITableView>();
    tableView->initWithFrame(CGRectMake(0, 64, size.width, size.height - 64));
    tableView->setDataSource(WeakRef<UITableViewDataSource>(self<TLFHybridAppTextVC>()));
    tableView->setDelegate(WeakRef<UITableViewDelegate>(self<TLFHybridAppTextVC>()));
    view()->addSubview(tableView);
}

long TLFHybridAppTextVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(aryData_.size());
}

Ref<UITableViewCell> TLFHybridAppTextVC::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    auto cell = table.dequeueReusableCellWithIdentifier("cellID");
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "cellID");
    }
    auto row = static_cast<size_t>(indexPath.row());
    // Set for reused cells as well as new ones, because a reused cell still carries the text of
    // its former row.
    cell->textLabel()->setText(row < aryData_.size() ? aryData_[row] : "");
    return cell;
}

void TLFHybridAppTextVC::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    table.deselectRowAtIndexPath(indexPath, true);
    auto row = static_cast<size_t>(indexPath.row());
    // Kept in a member because the plug-in id arrives later, in the sheet's own callback.
    strKey = row < aryKey_.size() ? aryKey_[row] : "";
    auto sheet = std::make_shared<UIActionSheet>();
    sheet->initWithTitle(
        "插件ID", weakSelf<TLFHybridAppTextVC>(), std::string("取消"), std::string("cms"), plugInChoices());
    sheet->showInView(view());
}

void TLFHybridAppTextVC::actionSheetClickedButtonAtIndex(UIActionSheet& sheet, long buttonIndex)
{
    // Past this check the button's title is taken as a plug-in id, which includes the separate
    // "cms" button.
    if (buttonIndex == sheet.cancelButtonIndex)
        return;
    // Set before the page is pushed, because the page's viewDidLoad starts the configuration check
    // through this same shared manager.
    TLFHybridFileManager::defautHybridFileManager()->setVersionSDK(strVersion_);
    auto page = std::make_shared<TLFBybirdMainVC>();
    page->init();
    // The id and key must be in place before the push, since loading the view builds the folder
    // from plugId. startHtml stays empty, so the page opened is "index.html".
    page->plugId = sheet.buttonTitleAtIndex(buttonIndex);
    page->key = strKey;
    if (auto navigation = navigationController())
        navigation->pushViewController(page, true);
}

void TLFHybridAppTextVC::selectSDKVersion(UIControl*)
{
    auto window = UIApplication::sharedApplication()->keyWindow();
    if (!window)
        return;
    // The picker is built on first use and kept for later ones, with a single column of "1" to
    // "10".
    if (!_picker) {
        _picker = std::make_shared<CustomPickerView>();
        _picker->initWithFrame(window->bounds());
        std::vector<std::string> versions;
        for (int version = 1; version <= 10; ++version)
            versions.push_back(std::to_string(version));
        _picker->setDataList({ versions });
        _picker->setDelegate(weakSelf<TLFHybridAppTextVC>());
        picvChangeSDKVersion = _picker;
    }
    // Selected anew at each opening, so a choice abandoned earlier does not remain. The version is
    // cut to a whole number to match the entries: "3.0" selects "3".
    _picker->setSelectedValue({ std::to_string(std::atoi(strVersion_.c_str())) });
    _picker->updatePickerView();
    ScreenCover::showOnKeyWindow(self(), _picker);
}

void TLFHybridAppTextVC::pickerCancled(CustomPickerView& picker) { picker.removeFromSuperview(); }

void TLFHybridAppTextVC::pickerFinished(CustomPickerView& picker)
{
    // With nothing selected the current version stands in, so the comparison below finds no change
    // and the app keeps running.
    auto chosen = picker.selectedValue.empty() ? strVersion_ : picker.selectedValue[0];
    picker.removeFromSuperview();
    // Compared as whole numbers, so "3" and "3.0" count as the same version and neither store nor
    // end anything.
    if (std::atoi(chosen.c_str()) == std::atoi(strVersion_.c_str()))
        return;
    // Stored as a string because viewDidLoad ignores a value of another type.
    NSUserDefaults::standardUserDefaults()->setObject(std::to_string(std::atoi(chosen.c_str())), templatesVersionKey);
    // The new version takes effect from the next start.
    UIApplication::sharedApplication()->terminate(0);
}

void TLFHybridAppTextVC::btnRightClick(UIControl*)
{
    // The clearing call must come first, since terminate ends the app.
    TLFHybridTools::clearTargetWWWPath();
    UIApplication::sharedApplication()->terminate(0);
}
