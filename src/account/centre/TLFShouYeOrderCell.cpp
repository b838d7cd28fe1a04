/*
 * Builds a row of equal order entries and puts count bubbles on the first three. The views are
 * created once and found again later by tag, a base for each kind of view plus the entry's index.
 * setStrCellId starts a refresh: it hides the bubbles, then updateOrderCell shows those that the
 * shared user's counts call for. A tap goes to the delegate as the reported tag that initWithStyle
 * stored on the button's image view.
 */
#include "src/account/centre/TLFShouYeOrderCell.h"

#include "src/account/TLFUserInfo.h"
#include "src/account/centre/AccountCentreLayout.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

TULO_REGISTER_CLASS(TLFShouYeOrderCell)

using namespace AccountCentreLayout;

namespace {

constexpr double orderCellHeight = 80;
constexpr double orderIconSide = 30;
// Sent to the delegate instead of the button's own tag, one for each entry in the order of the
// titles.
constexpr long long orderReportedTags[] = { 1508111711, 1508111712, 1508111713, 1508111714, 1508111715 };
// The entries that show a count.
constexpr int orderCountedEntries = 3;

// Returns a reference because updateOrderCell writes the count back into the user; index 2 takes
// the default branch.
std::string& orderCount(TLFUserInfo& user, int index)
{
    switch (index) {
    case 0:
        return user.waitPayOrderNum;
    case 1:
        return user.readyConfirmOrderNum;
    default:
        return user.waitEvaluateGoodsNum;
    }
}

}

void TLFShouYeOrderCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    setFltCommonDividerX(15);
    aryBtnTitile = { "待支付", "待收货", "待评价", "退款/售后", "全部订单" };
    aryImage
        = { "wdtl_icon_daizhifu", "wdtl_icon_daifahuo", "wdtl_icon_daipingjia", "wdtl_icon_tuikuan", "wodedindan" };
    double width = screenWidth() / 5;
    // Titles, icons and reported tags are read by the same index, so a new entry needs a place in
    // each of them, and the divisor of 5 in the width must follow.
    for (int index = 0; index < intOrderTypeCount; ++index) {
        auto button = UIButton::buttonWithType(UIButtonType::Custom);
        button->setFrame(CGRectMake(index * width, 0, width, orderCellHeight));
        button->tag = buttonTag + index;
        button->imageView()->tag = orderReportedTags[index];
        button->addTarget(self<TLFShouYeOrderCell>(), &TLFShouYeOrderCell::btnClick, UIControlEvents::TouchUpInside);
        contentView()->addSubview(button);

        auto icon = std::make_shared<UIImageView>();
        icon->initWithFrame(CGRectMake((width - orderIconSide) / 2, 13, orderIconSide, orderIconSide));
        icon->setImage(UIImage::imageNamed(aryImage[index]));
        icon->tag = iconTag + index;
        button->addSubview(icon);

        auto title = label(CGRectMake(0, 13 + orderIconSide + 5, width, 13), aryBtnTitile[index], entryTextColor(),
            UIFont::systemFontOfSize(12), NSTextAlignment::Center);
        title->tag = titleTag + index;
        button->addSubview(title);

        if (index < orderCountedEntries) {
            auto bubble = std::make_shared<UIImageView>();
            bubble->initWithFrame(CGRectZero);
            // The left 7 points of the picture keep their form when it is stretched to the width
            // of a longer count.
            if (auto image = UIImage::imageNamed("icon_paopao1"))
                bubble->setImage(image->stretchableImageWithLeftCapWidth(7, 0));
            bubble->tag = bubbleTag + index;
            bubble->setHidden(true);
            button->addSubview(bubble);
            auto count = label(CGRectZero, "", rgb(239, 48, 48), UIFont::systemFontOfSize(12), NSTextAlignment::Center);
            count->setBackgroundColor(UIColor::clearColor());
            count->tag = countTag + index;
            count->setHidden(true);
            button->addSubview(count);
        }
        if (index == intOrderTypeCount - 1) {
            auto line = std::make_shared<UIImageView>();
            line->initWithFrame(CGRectMake(0, 0, 3, orderCellHeight));
            line->setImage(UIImage::imageNamed("wdtl_line"));
            button->addSubview(line);
        }
    }
}

void TLFShouYeOrderCell::setStrCellId(const std::string& identifier)
{
    _strCellId = identifier;
    // Hiding comes first because updateOrderCell only shows bubbles: an entry it skips would
    // otherwise keep the count of an earlier use.
    hideNum();
    updateOrderCell();
}

void TLFShouYeOrderCell::hideNum()
{
    for (int index = 0; index < orderCountedEntries; ++index) {
        if (auto bubble = viewWithTag(bubbleTag + index))
            bubble->setHidden(true);
        if (auto count = viewWithTag(countTag + index))
            count->setHidden(true);
    }
}

void TLFShouYeOrderCell::updateOrderCell()
{
    auto user = TLFUserInfo::shared();
    auto font = UIFont::systemFontOfSize(12);
    // A member's count that has not come (its profile reply was lost) is unknown: no bubble would read as none.
    bool isMember = user->isLoggedIn();
    for (int index = 0; index < orderCountedEntries; ++index) {
        auto& stored = orderCount(*user, index);
        std::string text;
        if (stored.empty()) {
            if (!isMember)
                continue;
            text = std::string(TLBMoneyCompute::unknownFigure);
        } else {
            long long value = countOf(stored);
            // The parsed number replaces the stored text, so later readers of the shared user see
            // the same figure; zero or less leaves the bubble hidden.
            stored = std::to_string(value);
            if (value <= 0)
                continue;
            text = stored;
        }
        auto icon = viewWithTag(iconTag + index);
        auto count = std::dynamic_pointer_cast<UILabel>(viewWithTag(countTag + index));
        auto bubble = viewWithTag(bubbleTag + index);
        if (!icon || !count || !bubble)
            continue;
        double textWidth = TextMetrics::sizeWithFont(text, font).width;
        // Text up to 11 points wide gets the least width of 14; text 18 wide gets 23.
        double width = textWidth > 11 ? textWidth + 5 : 14;
        auto iconFrame = icon->frame();
        // The bubble overlaps the icon's right edge by 7 points: on a screen 320 wide the entry is
        // 64 wide, the icon ends at 47 and the bubble starts at 40. Icon, bubble and count share
        // the button as parent, so the icon's frame needs no conversion.
        CGRect frame = CGRectMake(CGRectGetMaxX(iconFrame) - 7, iconFrame.origin.y, width, 14);
        count->setText(text);
        count->setFrame(frame);
        count->setHidden(false);
        bubble->setFrame(frame);
        bubble->setHidden(false);
    }
}

void TLFShouYeOrderCell::btnClick(UIControl& sender)
{
    auto protectedSelf = self<TLFShouYeOrderCell>();
    auto* button = dynamic_cast<UIButton*>(&sender);
    if (auto listener = delegate.lock(); listener && button)
        listener->btnClickBtnCell(button->imageView()->tag);
}
