/*
 * Builds the reminders page from the locally stored reminders rather than from a server request.
 * Each load empties both lists, sorts the stored entries, drops those whose sale is over and puts
 * the rest into section 0 (on sale) or section 1 (still to start). The table callbacks read those
 * two lists through listOfSection, so the lists must be changed before the table is told to reload
 * or delete. Appearing, a finished login and a pull all end in loadData, while a cancelled row
 * edits the list in place and then goes through initTableView, which chooses between table and
 * empty view.
 */
#include "src/promotions/TLFQGMyRemindVC.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/home/content/TLMGoodsBean.h"
#include "src/home/content/TLMGoodsListItem.h"
#include "src/home/content/TLMPriceBean.h"
#include "src/promotions/channel/TLCQGListCell.h"
#include "src/promotions/channel/TLFQGSYJump.h"
#include "src/promotions/channel/TLFQGSYViewModel.h"
#include "src/promotions/channel/TLFQGTools.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITabBarController.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(TLFQGMyRemindVC, TULO_PROPERTY(hasBottomBar))

namespace {

double remindScreenWidth() { return UIScreen::mainScreen()->bounds().size.width; }
double remindScreenHeight() { return UIScreen::mainScreen()->bounds().size.height; }

// Gives null for a missing key and also when the value is not an object, so callers can look up
// nested fields without exceptions. The pointer refers into the value passed in and is good only
// while that value lives unchanged.
const Json* remindField(const Json& value, const char* key)
{
    if (!value.is_object())
        return nullptr;
    auto found = value.find(key);
    return found == value.end() ? nullptr : &*found;
}

std::string remindText(const Json* value) { return value && value->is_string() ? value->get<std::string>() : ""; }

// A number stored as text counts as 0 here; nothing is converted.
double remindNumber(const Json* value) { return value && value->is_number() ? value->get<double>() : 0; }

const Json* remindPrice(const Json& entry)
{
    auto bean = remindField(entry, "goodsBean");
    return bean ? remindField(*bean, "priceBean") : nullptr;
}

}

void TLFQGMyRemindVC::viewDidAppear(bool animated)
{
    TLFQGSYBaseVC::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
    showTabBar(true);
    auto info = TLFBaseUserInfo::shared();
    if (!info || !info->isLogined) {
        // The login page may outlast this one, so its callback holds the controller weakly and
        // does nothing once it is gone.
        WeakRef<TLFQGMyRemindVC> weakSelf = self<TLFQGMyRemindVC>();
        TLFLoginTool::toLoginVCWithCurrentVC(self<TLFQGMyRemindVC>(), nullptr, Json(), [weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->loadData();
        });
    }
    // Runs without waiting for the login; the callback above loads a second time when the login is
    // done.
    loadData();
}

// The page sits in a tab bar controller that is itself inside a navigation controller. Popping
// that outer one to its root leaves the whole channel, not just this tab.
void TLFQGMyRemindVC::btnClickBack(UIControl&)
{
    auto channel = tabBarController();
    if (auto navigation = channel ? channel->navigationController() : nullptr)
        navigation->popToRootViewControllerAnimated(true);
}

// Rebuilds both lists from nothing, so it can be called at any time and repeatedly. The table
// exists only after the first load that found something to show, hence the null check near the
// end.
void TLFQGMyRemindVC::loadData()
{
    arrayBegainGoodsList.clear();
    arrayGoodsList.clear();
    auto store = TLFQGTools::getMyRemindCacheData();
    if (!store || !store->is_object() || store->empty()) {
        creatEmptyView();
    } else {
        tuloShowHUD(true);
        hiddenWarningView();
        std::vector<Json> entries;
        for (auto& [key, entry] : store->items())
            entries.push_back(entry);
        // An entry without a start date yields empty text and therefore sorts ahead of all dated
        // ones.
        auto startOf = [](const Json& entry) {
            auto price = remindPrice(entry);
            return remindText(price ? remindField(*price, "startDate") : nullptr);
        };
        // Start dates are compared as text, not parsed, so the order follows time only for a
        // zero-padded, year-first format. Equal starts put the larger saveTimeInterval first; if
        // that ties too, the stable sort keeps the order in which the store listed them.
        std::stable_sort(entries.begin(), entries.end(), [&](const Json& left, const Json& right) {
            auto leftStart = startOf(left);
            auto rightStart = startOf(right);
            if (leftStart != rightStart)
                return leftStart < rightStart;
            return remindNumber(remindField(left, "saveTimeInterval"))
                > remindNumber(remindField(right, "saveTimeInterval"));
        });
        NSDateFormatter formatter;
        formatter.setDateFormat(TLFQGSYViewModel::dateFormat);
        auto now = NSDate::date().timeIntervalSince1970();
        for (auto& entry : entries) {
            auto bean = remindField(entry, "goodsBean");
            if (!entry.is_object() || entry.empty() || !bean || !bean->is_object() || bean->empty())
                continue;
            auto price = remindPrice(entry);
            auto start = formatter.dateFromString(remindText(price ? remindField(*price, "startDate") : nullptr));
            auto end = formatter.dateFromString(remindText(price ? remindField(*price, "endDate") : nullptr));
            // An end that cannot be parsed drops the entry, as does one equal to now. With now at
            // 10:00, a sale from 09:00 to 11:00 is kept and one that ends at 10:00 is not.
            if (!end || end->timeIntervalSince1970() <= now)
                continue;
            auto item = std::make_shared<TLMGoodsListItem>();
            item->toSelf(entry);
            // Only a start later than now counts as still to come. At 10:00 a 12:00 start goes to
            // the second section; a 10:00 start, or one that cannot be parsed, goes to the first
            // and gets rushBuyState 1.
            if (start && start->timeIntervalSince1970() > now) {
                arrayGoodsList.push_back(item);
            } else {
                if (item->goodsBean && item->goodsBean->priceBean)
                    item->goodsBean->priceBean->rushBuyState = 1;
                arrayBegainGoodsList.push_back(item);
            }
        }
        if (!arrayBegainGoodsList.empty() || !arrayGoodsList.empty())
            initTableView();
        else
            creatEmptyView();
    }
    if (sbTableView)
        sbTableView->didLoadFinish();
    tuloShowHUD(false);
}

void TLFQGMyRemindVC::creatEmptyView()
{
    showEmptyViewWithImg(UIImage::imageNamed("QGMyRemind"), std::string("您当前暂未添加开售提醒商品"));
}

// The first call creates the table and needs no reload, since loadData has already filled the
// lists and hidden the empty view. Later calls find the table there and either refresh it or, when
// both lists are empty, show the empty view. That second path also serves reminderCancelled after
// the last row goes.
void TLFQGMyRemindVC::initTableView()
{
    if (!sbTableView) {
        createTableViewWithFrame(CGRectMake(0, 64, remindScreenWidth(), remindScreenHeight() - 64),
            UITableViewStyle::Plain, true, false, false);
        // The clear footer lets the last row scroll up clear of the bottom 49 points.
        auto footer = std::make_shared<UIView>();
        footer->initWithFrame(CGRectMake(0, 0, remindScreenWidth(), 49));
        footer->setBackgroundColor(UIColor::clearColor());
        sbTableView->setTableFooterView(footer);
        return;
    }
    if (arrayBegainGoodsList.empty() && arrayGoodsList.empty()) {
        creatEmptyView();
        return;
    }
    hiddenWarningView();
    sbTableView->reloadData();
}

void TLFQGMyRemindVC::didBeginLoadData(PullRefreshView& view)
{
    if (view.pullType() == 0)
        loadData();
}

// Any section other than 0 maps to the goods still to start. The result is a reference to the live
// list, so its size can change with the next load or cancel.
const std::vector<Ref<TLMGoodsListItem>>& TLFQGMyRemindVC::listOfSection(long section) const
{
    return section == 0 ? arrayBegainGoodsList : arrayGoodsList;
}

// Stays 2 even when a list is empty, so that section numbers keep their meaning; an empty section
// disappears through its header height of 0.
std::optional<long> TLFQGMyRemindVC::numberOfSectionsInTableView(UITableView&) { return 2; }

long TLFQGMyRemindVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    return static_cast<long>(listOfSection(section).size());
}

std::optional<CGFloat> TLFQGMyRemindVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return TLCQGListCell::rowHeight;
}

std::optional<CGFloat> TLFQGMyRemindVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    return listOfSection(section).empty() ? 0.0 : 30.0;
}

Ref<UIView> TLFQGMyRemindVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    double width = remindScreenWidth();
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRectMake(10, 0, width, 30));
    header->setBackgroundColor(UIColor::whiteColor());
    auto label = TLBLabel::getWithFrame(CGRectMake(10, 0, width, 30));
    label->setFont(UIFont::systemFontOfSize(12));
    label->setTextColor(ControlStyle::rgbColor(51, 51, 51));
    label->setText(section == 0 ? runningHeader : comingHeader);
    header->addSubview(label);
    auto divider = std::make_shared<UIImageView>();
    // 29.5 + 0.5 = 30, which puts the hairline on the bottom edge of the header.
    divider->initWithFrame(CGRectMake(0, 29.5, width, 0.5));
    if (auto image = UIImage::imageNamed("divider"))
        divider->setImage(image->resizableImageWithCapInsets(UIEdgeInsetsMake(1, 2, 0, 2)));
    header->addSubview(divider);
    return header;
}

Ref<UITableViewCell> TLFQGMyRemindVC::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLCQGListCell>(table.dequeueReusableCellWithIdentifier("TLCQGListCell"));
    if (!cell) {
        cell = std::make_shared<TLCQGListCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "TLCQGListCell");
        cell->rootVC = self<TLFQGMyRemindVC>();
        cell->setIsDivider(true);
        // The controller owns the table, the table its cells and the cells this block, so a strong
        // capture would close a cycle. The block is set once per cell and still fits after reuse,
        // because the row arrives as an argument.
        WeakRef<TLFQGMyRemindVC> weakSelf = self<TLFQGMyRemindVC>();
        cell->blockBtnClicked = [weakSelf](const NSIndexPath& path) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reminderCancelled(path);
        };
    }
    cell->setIndexPath(indexPath);
    cell->tableViewCell(table, indexPath, false);
    cell->pageType = 3;
    auto& list = listOfSection(indexPath.section());
    if (indexPath.row() < static_cast<long>(list.size())) {
        // Set on every pass, because a reused cell may come from the other section, and before
        // handleModel so that the cell has its state when it is filled.
        cell->timeState
            = indexPath.section() == 0 ? TLFQGSYViewModel::timeStateRunning : TLFQGSYViewModel::timeStateComing;
        cell->handleModel(list[static_cast<size_t>(indexPath.row())]);
    }
    return cell;
}

void TLFQGMyRemindVC::reminderCancelled(const NSIndexPath& indexPath)
{
    // Only the rows still to start offer a cancel.
    if (indexPath.section() != 1 || indexPath.row() >= static_cast<long>(arrayGoodsList.size()))
        return;
    // The list shrinks before the row is deleted, because the table checks its new row count
    // against the data source during the delete.
    arrayGoodsList.erase(arrayGoodsList.begin() + indexPath.row());
    if (sbTableView)
        sbTableView->deleteRowsAtIndexPaths({ indexPath }, UITableViewRowAnimation::Fade);
    // Reloading also hands the rows below the deleted one their new index paths, which a later
    // cancel relies on to find the right entry.
    initTableView();
}

void TLFQGMyRemindVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto& list = listOfSection(indexPath.section());
    if (indexPath.row() >= static_cast<long>(list.size()))
        return;
    // The jump object is shared, so each field is set before the call; otherwise values from an
    // earlier jump, such as a button title, would still apply.
    auto jump = TLFQGSYJump::shareInstance();
    jump->timeState = indexPath.section() == 0 ? TLFQGSYViewModel::timeStateRunning : TLFQGSYViewModel::timeStateComing;
    jump->pageType = 3;
    jump->btnTitle = std::nullopt;
    TLFQGSYJump::jumpWithModel(Value(list[static_cast<size_t>(indexPath.row())]), self<TLFQGMyRemindVC>(), 2);
}
