/*
 * Draws a service in a narrow column: a centred picture, the name below it and the unread badge on
 * its corner, with picture names and badge layout shared with TLFZXKFChatListCell. The column's
 * width is taken from the bounds at layout, so the final frames are set there from the stored
 * picture name and count. Selection and highlighting each restore the badge's colour afterwards.
 */
#include "src/chat/screens/TLFZXKFChatListRightCell.h"

#include "src/chat/screens/TLFZXKFChatListCell.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLFZXKFChatListRightCell)

void TLFZXKFChatListRightCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    imgvIcon = std::make_shared<UIImageView>();
    imgvIcon->initWithFrame(CGRectMake(0, 17, 50, 50));
    contentView()->addSubview(imgvIcon);
    labName = std::make_shared<UILabel>();
    // The width stays 0 until layoutSubviews knows the column's; 67 is the picture's bottom edge,
    // 17 + 50.
    labName->initWithFrame(CGRectMake(0, 67, 0, 20));
    labName->setTextAlignment(NSTextAlignment::Center);
    labName->setFont(UIFont::systemFontOfSize(15));
    labName->setTextColor(UIColor::colorWithRed(51 / 255.0, 51 / 255.0, 51 / 255.0, 1));
    labName->numberOfLines = 1;
    // A service's name of any length in the narrow record column ends in an ellipsis.
    labName->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
    contentView()->addSubview(labName);
    labUnread = makeChatUnreadBadge();
    contentView()->addSubview(labUnread);
}

void TLFZXKFChatListRightCell::layoutSubviews()
{
    SBTableViewCell::layoutSubviews();
    double width = bounds().size.width;
    // Half of the 50-point picture is taken off the middle: in a column 80 wide it spans 15 to 65.
    imgvIcon->setFrame(CGRectMake(width / 2 - 25, 17, 50, 50));
    imgvIcon->setImage(UIImage::imageNamed(strPlaceholderImage));
    labName->setFrame(CGRectMake(0, CGRectGetMaxY(imgvIcon->frame()), width, 20));
    // Must follow the picture's new frame, because the badge is placed from its right edge: a
    // picture ending at 65 puts a badge for 5 unread at x 55.
    layoutChatUnreadBadge(*labUnread, intUnreadCount, CGRectGetMaxX(imgvIcon->frame()), 13);
    contentView()->bringSubviewToFront(labUnread);
}

void TLFZXKFChatListRightCell::setEnumKefuStyle(unsigned long long style)
{
    enumKefuStyle = style;
    // Reads isOnline now, so that must be set before the style.
    strPlaceholderImage = TLFZXKFChatListCell::placeholderImage(style, isOnline);
    imgvIcon->setImage(UIImage::imageNamed(strPlaceholderImage));
}

void TLFZXKFChatListRightCell::setStrName(const std::string& name)
{
    strName = name;
    labName->setText(name);
}

void TLFZXKFChatListRightCell::setIntUnreadCount(long long count)
{
    // Stored as well as shown, because layoutSubviews places the badge again once the width is
    // known.
    intUnreadCount = count;
    layoutChatUnreadBadge(*labUnread, count, CGRectGetMaxX(imgvIcon->frame()), 13);
}

// Table cells clear their subviews' background colours when selected or highlighted, which would
// leave the white number without its red ground.
void TLFZXKFChatListRightCell::keepBadgeRed()
{
    if (!labUnread->isHidden())
        labUnread->setBackgroundColor(UIColor::redColor());
}

void TLFZXKFChatListRightCell::setSelected(bool selected, bool animated)
{
    // The base goes first since it changes the colours; restoring the red before it would be
    // undone.
    SBTableViewCell::setSelected(selected, animated);
    keepBadgeRed();
}

void TLFZXKFChatListRightCell::setHighlighted(bool highlighted, bool animated)
{
    // A touch highlights the row before it is selected, so this path needs its own repair.
    SBTableViewCell::setHighlighted(highlighted, animated);
    keepBadgeRed();
}
