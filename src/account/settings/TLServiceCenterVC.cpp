/*
 * Builds the help menu's table from a list of row titles and opens a screen, a web page or the
 * dialling prompt for the tapped row. The titles in dataArray drive it all: the section and row
 * counts, the text of the cells and the choice made on a tap, which compares the title itself.
 * Screens go through pushScreen, some made directly and some by class name through ClassRegistry.
 * The store row can first raise an alert, whose answer comes back in alertViewClickedButtonAtIndex
 * and picks between two store screens.
 */
#include "src/account/settings/TLServiceCenterVC.h"

#include "src/account/settings/TLFSheZhiCell.h"
#include "src/account/settings/TLPickingUpHelpViewController.h"
#include "src/account/settings/TLUseHelpViewController.h"
#include "src/foundation/NamedSetters.h"
#include "src/hybrid/web/TLWebViewController.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/base/PhoneDialing.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableView.h"

TULO_REGISTER_CLASS(TLServiceCenterCell)
TULO_REGISTER_CLASS(TLServiceCenterVC, TULO_PROPERTY(locationCount))

void TLServiceCenterCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    double width = UIScreen::mainScreen()->bounds().size.width;
    bool isBeforeSeven = DeviceProfile::shared().systemVersionNumber() < 7;
    // On a screen 320 points wide the label runs from x 190 to 290, which leaves 30 points at its
    // right; before system 7 it starts 10 points further left. It stays hidden until
    // tableViewCellForRowAtIndexPath shows it for the phone row.
    tel = std::make_shared<UILabel>();
    tel->initWithFrame(CGRectMake(width - (isBeforeSeven ? 140 : 130), 12, 100, 21));
    tel->setFont(UIFont::systemFontOfSize(13));
    tel->setTextColor(UIColor::colorWithRed(102 / 255.0, 102 / 255.0, 102 / 255.0, 1));
    tel->setBackgroundColor(UIColor::clearColor());
    tel->setHidden(true);
    contentView()->addSubview(tel);
}

void TLServiceCenterVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // Filled before the table is made, so the rows are known whenever it asks. The strings are
    // keys as well as labels: rewording one here without its comparison below leaves the tap
    // without effect.
    dataArray = { { "商城公告", "途洛门店" }, { "使用帮助", "计时达与限时达", "自提帮助", "客服电话" } };
    createNavBarViewWithTitle(std::string("帮助"));
    createNavLeftBtnWithItem(std::string(), { self<TLServiceCenterVC>(), &TLServiceCenterVC::btnClickBack });
    createTableViewWithStyle(UITableViewStyle::Grouped);
    sbTableView->setBackgroundColor(UIColor::clearColor());
}

void TLServiceCenterVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLServiceCenterVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

std::optional<long> TLServiceCenterVC::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(dataArray.size());
}

long TLServiceCenterVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    // The sign is tested before the cast, since a negative long would become a huge size_t. With
    // the two lists above, section 0 gives 2 rows, section 1 gives 4 and section 2 gives 0.
    return section >= 0 && static_cast<size_t>(section) < dataArray.size()
        ? static_cast<long>(dataArray[static_cast<size_t>(section)].size())
        : 0;
}

Ref<UITableViewCell> TLServiceCenterVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLServiceCenterCell>(
        tableView.dequeueReusableCellWithIdentifier("ServiceCenterCell"));
    if (!cell) {
        // Reached when there is no cell to reuse or it is of another class. initWithStyle must run
        // before `tel` is used below, because it creates the label.
        cell = std::make_shared<TLServiceCenterCell>();
        cell->initWithStyle(UITableViewCellStyle::Value1, "ServiceCenterCell");
    }
    auto& title = dataArray.at(static_cast<size_t>(indexPath.section())).at(static_cast<size_t>(indexPath.row()));
    cell->textLabel()->setText(title);
    cell->textLabel()->setFont(UIFont::systemFontOfSize(15));
    cell->setAccessoryType(UITableViewCellAccessoryType::DisclosureIndicator);
    // A reused cell may have served the phone row before, so its picture and number are cleared
    // first and set again just for that title.
    cell->setAccessoryView(nullptr);
    cell->tel->setHidden(true);
    if (title == "客服电话") {
        cell->tel->setText(TLFSheZhiCell::hotline());
        cell->tel->setHidden(false);
        auto phone = std::make_shared<UIImageView>();
        phone->initWithFrame(CGRectMake(0, 0, 20, 27));
        phone->setImage(UIImage::imageNamed("phone.png"));
        cell->setAccessoryView(phone);
    }
    return cell;
}

void TLServiceCenterVC::pushScreen(const Ref<UIViewController>& screen)
{
    // A null screen, such as a failed cast of what the registry returned, is ignored, so callers
    // need no check of their own.
    if (screen && navigationController())
        navigationController()->pushViewController(screen, true);
}

void TLServiceCenterVC::pushNearestStores()
{
    auto stores
        = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLNearestStoreViewController"));
    if (!stores)
        return;
    // Both values are set by name, since the class is known here only as a UIViewController, and
    // before the push, so that the screen has them when it appears.
    NamedSetters::setKey(*stores, "isLocation", Value(true));
    NamedSetters::setKey(*stores, "prop27", Value("帮助"));
    pushScreen(stores);
}

void TLServiceCenterVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
    auto& title = dataArray.at(static_cast<size_t>(indexPath.section())).at(static_cast<size_t>(indexPath.row()));
    if (title == "商城公告") {
        pushScreen(
            std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLNoticeViewController")));
    } else if (title == "途洛门店") {
        // The first tap raises the count from 0 to 1 and asks; the second makes it 2 and goes
        // straight on. The count rises before the alert is answered, so later taps skip the
        // question whatever the answer was.
        if (++locationCount != 1) {
            pushNearestStores();
            return;
        }
        auto alert = std::make_shared<UIAlertView>();
        alert->initWithTitle("是否需要定位您当前的位置？", "",
            std::static_pointer_cast<UIAlertViewDelegate>(self<TLServiceCenterVC>()), "取消", { "定位" });
        alert->show();
    } else if (title == "使用帮助") {
        pushScreen(std::make_shared<TLUseHelpViewController>());
    } else if (title == "计时达与限时达") {
        auto page = std::make_shared<TLWebViewController>();
        page->initWithURL(TLComUtilReqURL::wapDefaultUrl() + "/g3pp_help.html?", "计时达和限时达");
        pushScreen(page);
    } else if (title == "自提帮助") {
        pushScreen(std::make_shared<TLPickingUpHelpViewController>());
    } else if (title == "客服电话") {
        dialWithPrompt(*this, TLFSheZhiCell::hotline());
    }
}

void TLServiceCenterVC::alertViewClickedButtonAtIndex(UIAlertView& alertView, long buttonIndex)
{
    // Both answers lead to a store screen: "定位" to the nearest stores with the location flag set,
    // "取消" to the plain store screen.
    if (buttonIndex != alertView.cancelButtonIndex) {
        pushNearestStores();
        return;
    }
    pushScreen(std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLStoreViewController")));
}
