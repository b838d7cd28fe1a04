/*
 * Shows a list whose titles come from aryShow and whose section number decides what else a row
 * does. Section 0 reports the notification state as text, section 1 carries two switches, and
 * section 2 opens a confirmation. Building the switch rows loads isSound and isShake from the
 * stored value; a switch change updates one of them and stores both together. A tap in section 2
 * reaches the button callback through the alert's tag, and the callback does the emptying, shows
 * the result and tracks it.
 */
#include "src/chat/screens/TLFZXKFChatSetVC.h"

#include "src/analytics/tables/TLFZXKFMaiMa.h"
#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCSwitch.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLFChatSetCell)
TULO_REGISTER_CLASS(TLFZXKFChatSetVC, TULO_PROPERTY(prop27))

namespace {

// One level from 0 to 255 serves the three channels: 0x33 gives 51 / 255 = 0.2. The 255.0 keeps
// the fraction that integer division would drop.
Ref<UIColor> settingGrey(int value) { return UIColor::colorWithRed(value / 255.0, value / 255.0, value / 255.0, 1); }

double settingScreenWidth() { return UIScreen::mainScreen()->bounds().size.width; }

}

// Keeps the title and shows it in one step; setting strId directly would leave the label
// unchanged.
void TLFChatSetCell::setStrId(const std::string& title)
{
    strId = title;
    textLabel()->setText(title);
    textLabel()->setTextColor(UIColor::blackColor());
    textLabel()->setFont(UIFont::systemFontOfSize(17));
}

void TLFZXKFChatSetVC::viewDidLoad()
{
    TLFZXKFBaseVC::viewDidLoad();
    // The outer index is the section and the inner one the row, giving 1, 2 and 2 rows. Cells,
    // headers, footers and taps test these positions, not the titles, so moving an entry means
    // changing those tests too. Filled before the table is made, because the table's answers are
    // read from it.
    aryShow = { { "接收新消息通知" }, { "声音", "震动" }, { "清空客服列表", "清空所有聊天记录" } };
    strPageName = "在线客服:客服列表页:设置";
    TLFZXKFMaiMa::trackStateKeFuSet(prop27);
    createNavBarViewWithTitle(std::string("设置"));
    // The button's block holds the screen weakly; a strong reference would tie the screen's life
    // to that of its own button.
    WeakRef<TLFZXKFChatSetVC> weakSelf = self<TLFZXKFChatSetVC>();
    createNavLeftBtnWithItem(std::string(), TLBControlAction([weakSelf](UIControl&) {
        auto strongSelf = weakSelf.lock();
        if (auto navigation = strongSelf ? strongSelf->navigationController() : nullptr)
            navigation->popViewControllerAnimated(true);
    }));
    createOrUpdateDefaultTableView();
    sbTableView->setRowHeight(43.5);
}

void TLFZXKFChatSetVC::viewWillAppear(bool animated)
{
    TLFZXKFBaseVC::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

std::optional<long> TLFZXKFChatSetVC::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(aryShow.size());
}

long TLFZXKFChatSetVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    // A section outside aryShow has zero rows. The sign is tested before the cast, because -1 as
    // size_t would become a huge index.
    return section >= 0 && static_cast<size_t>(section) < aryShow.size()
        ? static_cast<long>(aryShow[static_cast<size_t>(section)].size())
        : 0;
}

std::optional<CGFloat> TLFZXKFChatSetVC::tableViewHeightForFooterInSection(UITableView&, long section)
{
    // Room for the 30-point note of the footer view and 15 points below it.
    if (section == 0)
        return 45;
    return section == 1 ? 20 : 0.1;
}

Ref<UIView> TLFZXKFChatSetVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    // No title here, although the header height answered for this section is 35 as well.
    if (section == 0)
        return nullptr;
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRectMake(0, 0, settingScreenWidth(), 35));
    auto label = std::make_shared<TLBLabel>();
    label->initWithFrame(CGRectMake(15, 0, settingScreenWidth() - 30, 35));
    label->setTextColor(settingGrey(0x55));
    label->setFont(UIFont::systemFontOfSize(15));
    label->setText(section == 1 ? "提示音效" : "聊天消息");
    header->addSubview(label);
    return header;
}

Ref<UIView> TLFZXKFChatSetVC::tableViewViewForFooterInSection(UITableView&, long section)
{
    if (section != 0)
        return nullptr;
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRectMake(0, 0, settingScreenWidth(), 45));
    auto note = std::make_shared<UILabel>();
    note->initWithFrame(CGRectMake(15, 0, settingScreenWidth() - 30, 30));
    note->setTextColor(settingGrey(0x99));
    note->setFont(UIFont::systemFontOfSize(12));
    note->setText("如果需要开启或关闭，您可以在“设置>通知”中修改");
    footer->addSubview(note);
    return footer;
}

Ref<UITableViewCell> TLFZXKFChatSetVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    // One reuse identifier serves the three sections, so a cell may come back with another
    // section's accessory. Each branch below therefore sets the accessory view, the last one to
    // nothing.
    auto cell = std::dynamic_pointer_cast<TLFChatSetCell>(tableView.dequeueReusableCellWithIdentifier("cell"));
    if (!cell) {
        cell = std::make_shared<TLFChatSetCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "cell");
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
    }
    auto section = static_cast<size_t>(indexPath.section());
    auto row = static_cast<size_t>(indexPath.row());
    cell->setStrId(aryShow.at(section).at(row));
    if (section == 0) {
        auto state = std::make_shared<UILabel>();
        state->initWithFrame(CGRectMake(0, 0, 100, 58));
        state->setTextAlignment(NSTextAlignment::Right);
        state->setTextColor(settingGrey(0x66));
        state->setFont(UIFont::systemFontOfSize(17));
        // Read while the cell is built, so a change in the system settings shows once the row is
        // built again.
        state->setText(TLFZXKFEMRegistUtil::getAppTuiSongIsOpen() ? "已开启" : "已关闭");
        cell->setAccessoryView(state);
    } else if (section == 1) {
        auto control = std::make_shared<TLCSwitch>();
        control->initWithFrame(CGRectMake(0, 0, 49, 33));
        auto kind = TLFZXKFEMRegistUtil::getChatMessageWarnType();
        // One stored kind covers both switches: 0 is sound and vibration, 1 sound only, 2
        // vibration only, and another value turns both off. With kind 2, row 0 gets false and row
        // 1 gets true.
        bool on = row == 0 ? (kind == 0 || kind == 1) : (kind == 0 || kind == 2);
        control->setIsOn(on);
        control->accessibilityLabel = aryShow[section][row];
        control->addTarget(
            self<TLFZXKFChatSetVC>(), &TLFZXKFChatSetVC::soundSwitchChanged, UIControlEvents::ValueChanged);
        (row == 0 ? isSound : isShake) = on;
        (row == 0 ? switchSound : switchShake) = control;
        cell->setAccessoryView(control);
    } else {
        cell->setAccessoryView(nullptr);
    }
    return cell;
}

void TLFZXKFChatSetVC::soundSwitchChanged(UIControl& sender)
{
    auto* control = dynamic_cast<TLCSwitch*>(&sender);
    if (!control)
        return;
    // The rows are told apart by the pointers kept when their cells were last built; a control
    // that is neither of the two stores nothing.
    if (control == switchSound.get())
        isSound = control->isOn();
    else if (control == switchShake.get())
        isShake = control->isOn();
    else
        return;
    TLFZXKFEMRegistUtil::setChatMessageWarnType(isSound, isShake);
}

void TLFZXKFChatSetVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, false);
    if (indexPath.section() != 2)
        return;
    bool isList = indexPath.row() == 0;
    viewClearAlert = std::make_shared<TLCusomAlertView>();
    // The cancel title plus one further button make the confirming button index 1, which the
    // colour below and the callback both count on.
    viewClearAlert->initWithContentView(nullptr, std::nullopt, nullptr, nullptr,
        std::string(isList ? "清空客服列表，聊天记录依然保留，确定清空？" : "确定清空本地所有聊天记录？"),
        UIFont::systemFontOfSize(16), settingGrey(0x33), false,
        std::static_pointer_cast<TLCusomAlertViewDelegate>(self<TLFZXKFChatSetVC>()), std::string("取消"), { "确定" });
    viewClearAlert->setMessageTextAlignment(NSTextAlignment::Center);
    viewClearAlert->setButtonTitleColor(UIColor::colorWithRed(0xEF / 255.0, 0x30 / 255.0, 0x30 / 255.0, 1), 1);
    // The tag carries the choice to the callback, which receives only the alert and the button
    // index.
    viewClearAlert->tag = isList ? clearListTag : clearMessagesTag;
    viewClearAlert->showFromView(view());
}

void TLFZXKFChatSetVC::customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex)
{
    // Cancelling, or an alert with another tag, ends here before any data is touched.
    if ((alert.tag != clearListTag && alert.tag != clearMessagesTag) || buttonIndex != 1)
        return;
    bool isList = alert.tag == clearListTag;
    bool isDone = isList ? TLFZXKFEMRegistUtil::clearChatList() : TLFZXKFEMRegistUtil::clearMessageHistory();
    showToastWithMessage(std::string(isDone ? "清空完成" : "清空失败"));
    // Tracked whether or not the emptying succeeded: 0 for the list, 1 for the messages.
    TLFZXKFMaiMa::trackActionMyTuloKeSet(isList ? 0 : 1);
}
