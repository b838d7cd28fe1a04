/*
 * Fills a table cell with two rows of icon buttons and reports taps to its delegate. The
 * initializer creates a fixed set of hidden slots, and setting the cell identifier fills them from
 * the app and user info, so reuse changes the contents without adding views. Each button carries
 * two tags: its own finds the slot again, while the one on its image view names the entry and
 * travels to btnClickBtnCell on tap.
 */
#include "src/account/centre/TLFShouYeBtnCell.h"

#include "src/account/TLFUserInfo.h"
#include "src/account/centre/AccountCentreLayout.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"

#include <algorithm>
#include <vector>

TULO_REGISTER_CLASS(TLFShouYeBtnCell)

using namespace AccountCentreLayout;

namespace {

constexpr double gridRowHeight = 80;
constexpr double gridIconSide = 34;
constexpr int gridTopSlots = 5;
constexpr int gridBottomSlots = 4;

struct GridEntry {
    std::string title;
    std::string icon;
    long long tag;
};

struct GridSlot {
    long long button;
    long long icon;
    long long title;
};

// Slots are found by base tag plus index. Those beyond the entries are hidden, which clears
// leftovers of an earlier fill, and entries beyond the slots are not drawn.
void layOutGridRow(
    UIView& cell, const std::vector<GridEntry>& entries, int slots, GridSlot tags, double y, double entryWidth)
{
    for (int index = 0; index < slots; ++index) {
        auto button = std::dynamic_pointer_cast<UIButton>(cell.viewWithTag(tags.button + index));
        auto icon = std::dynamic_pointer_cast<UIImageView>(cell.viewWithTag(tags.icon + index));
        auto title = std::dynamic_pointer_cast<UILabel>(cell.viewWithTag(tags.title + index));
        if (!button || !icon || !title)
            continue;
        bool isShown = index < static_cast<int>(entries.size());
        button->setHidden(!isShown);
        if (!isShown)
            continue;
        auto& entry = entries[index];
        button->setFrame(CGRectMake(index * entryWidth, y, entryWidth, gridRowHeight));
        // The button's own tag must stay as it is, or the next fill would not find the slot; the
        // entry's tag therefore goes on the image view.
        button->imageView()->tag = entry.tag;
        // Relative to the button: at an entry width of 80 the icon starts at x 23, and the title
        // runs from y 52 to 65, inside the row's 80.
        icon->setFrame(CGRectMake((entryWidth - gridIconSide) / 2, 12, gridIconSide, gridIconSide));
        icon->setImage(bundleImage(entry.icon));
        title->setFrame(CGRectMake(0, 12 + gridIconSide + 6, entryWidth, 13));
        title->setText(entry.title);
    }
}

}

void TLFShouYeBtnCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    setFltCommonDividerX(15);
    auto makeSlot = [this](long long buttonTagValue, long long iconTagValue, long long titleTagValue) {
        auto button = UIButton::buttonWithType(UIButtonType::Custom);
        button->tag = buttonTagValue;
        button->setHidden(true);
        button->addTarget(self<TLFShouYeBtnCell>(), &TLFShouYeBtnCell::btnClick, UIControlEvents::TouchUpInside);
        contentView()->addSubview(button);
        auto icon = std::make_shared<UIImageView>();
        icon->initWithFrame(CGRectZero);
        icon->tag = iconTagValue;
        button->addSubview(icon);
        auto title = label(CGRectZero, "", entryTextColor(), UIFont::systemFontOfSize(12), NSTextAlignment::Center);
        title->tag = titleTagValue;
        button->addSubview(title);
    };
    for (int index = 0; index < gridTopSlots; ++index)
        makeSlot(buttonTag + index, iconTag + index, titleTag + index);
    for (int index = 0; index < gridBottomSlots; ++index)
        makeSlot(bottomButtonTag + index, bottomIconTag + index, bottomTitleTag + index);
}

// Setting the same identifier again refills the grid, which is how changed user or app info
// reaches a reused cell.
void TLFShouYeBtnCell::setStrCellId(const std::string& identifier)
{
    _strCellId = identifier;
    if (identifier == "其他选择")
        updateOtherCellTwo();
}

void TLFShouYeBtnCell::updateOtherCellTwo()
{
    auto info = TLBAppInfo::shared();
    std::vector<GridEntry> top {
        { "领券中心", "MT_lingquanzhongxin", 1508111728 },
        { "分享收益", "MT_fenxiangshouyi", 1508111722 },
        { "礼物购", "MT_liwugou", 1508111730 },
    };
    // The club needs both an address and its switch, and goes in front, moving the others one slot
    // right.
    if (!info->memberClubUrl.empty() && info->isShowMemberClub)
        top.insert(top.begin(), { "会员俱乐部", "MT_huiyuan", 1508111721 });
    auto groupBuy = info->fightGroupTitle.empty() ? std::string(defaultGroupBuyTitle) : info->fightGroupTitle;
    std::vector<GridEntry> bottom {
        { "闪星商城", "MT_shanxingshangcheng", 1508111726 },
        { "我的预约", "MT_yuyue", 1508111723 },
        { groupBuy, "MT_pingou", 1508111724 },
    };
    if (TLFUserInfo::shared()->isStoreMember == "Y")
        bottom.push_back({ "门店积分", "MT_mendianjifen", 1508111729 });
    double width = screenWidth();
    // The top row shares the full width among its 3 or 4 entries: at 375 each gets 125 or 93.75.
    // The bottom row always divides by 4, so its last place stays blank without the store points
    // entry.
    layOutGridRow(*this, top, gridTopSlots, { buttonTag, iconTag, titleTag }, 0, width / top.size());
    layOutGridRow(*this, bottom, gridBottomSlots, { bottomButtonTag, bottomIconTag, bottomTitleTag }, gridRowHeight,
        width / gridBottomSlots);
}

// Holds the cell during the callback, in case the listener's reaction releases it. With no
// listener left, the tap does nothing.
void TLFShouYeBtnCell::btnClick(UIControl& sender)
{
    auto protectedSelf = self<TLFShouYeBtnCell>();
    auto* button = dynamic_cast<UIButton*>(&sender);
    if (auto listener = delegate.lock(); listener && button)
        listener->btnClickBtnCell(button->imageView()->tag);
}
