/*
 * Draws one row of the conversation list and provides the unread badge and the placeholder picture
 * names, which TLFZXKFChatListRightCell uses too. The setters write straight into the views, so
 * initWithStyle must run before them. The chosen picture name is kept, and layoutSubviews sets the
 * picture from it again. The send state adds, swaps or removes a small icon and moves the message
 * text to make room.
 */
#include "src/chat/screens/TLFZXKFChatListCell.h"

#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLFZXKFChatListCell)

namespace {

// The value is a double, so the division keeps its fraction; equal channels give a pure grey.
Ref<UIColor> listGrey(double value) { return UIColor::colorWithRed(value / 255, value / 255, value / 255, 1); }

using ControlStyle::screenWidth;

}

Ref<UILabel> makeChatUnreadBadge()
{
    auto badge = std::make_shared<UILabel>();
    badge->initWithFrame(CGRectMake(0, 0, 20, 20));
    badge->setTextAlignment(NSTextAlignment::Center);
    badge->setFont(UIFont::systemFontOfSize(12));
    badge->setTextColor(UIColor::whiteColor());
    badge->setBackgroundColor(UIColor::redColor());
    badge->adjustsFontSizeToFitWidth = true;
    // Without clipping, the corner radius set in layoutChatUnreadBadge would not reliably round
    // the red background.
    badge->layer()->masksToBounds = true;
    badge->setHidden(true);
    return badge;
}

void layoutChatUnreadBadge(UILabel& badge, long long count, double pictureRight, double top)
{
    // Set in both directions, because a reused row may bring a hidden badge to a service with
    // unread messages.
    badge.setHidden(count < 1);
    if (count < 1)
        return;
    // Text, frame and radius change together in both branches, since a reused badge may come from
    // the other size. For a picture ending at 64 the round badge spans 54 to 74 and the wide one
    // 51 to 79.
    if (count < 100) {
        badge.setText(std::to_string(count));
        badge.setFrame(CGRectMake(pictureRight - 10, top, 20, 20));
        badge.layer()->cornerRadius = 10;
    } else {
        badge.setText("99+");
        badge.setFrame(CGRectMake(pictureRight - 13, top, 28, 16));
        badge.layer()->cornerRadius = 8;
    }
}

std::string TLFZXKFChatListCell::placeholderImage(unsigned long long style, bool isOnline)
{
    switch (style) {
    case 0:
        return isOnline ? "ZXKF_ziyingkefu_zaixian100" : "ZXKF_ziyingkefu_lixian100";
    case 1:
    case 2:
        return isOnline ? "ZXKF_lianyingkefu_zaixian100" : "ZXKF_lianyingkefu_lixian100";
    case 3:
        // The robot has a single picture, so isOnline makes no difference.
        return "ZXKF_jiqirenkefu_100";
    default:
        return {};
    }
}

void TLFZXKFChatListCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    double width = screenWidth();
    imgvIcon = std::make_shared<UIImageView>();
    imgvIcon->initWithFrame(CGRectMake(14, 12, 50, 50));
    contentView()->addSubview(imgvIcon);
    // The picture's right edge, 14 + 50; the texts are placed from it.
    double right = 64;
    labTime = std::make_shared<UILabel>();
    labTime->initWithFrame(CGRectMake(width - 216, 20, 200, 16));
    labTime->setTextAlignment(NSTextAlignment::Right);
    labTime->setFont(UIFont::systemFontOfSize(12));
    labTime->setTextColor(listGrey(204));
    contentView()->addSubview(labTime);
    labName = std::make_shared<UILabel>();
    // The name ends 80 points before the screen's right edge and the time 16 before it. Their
    // frames overlap, but the right-aligned time has 64 points clear of the name.
    labName->initWithFrame(CGRectMake(right + 17, 13, width - right - 97, 20));
    labName->setFont(UIFont::systemFontOfSize(15));
    labName->setTextColor(listGrey(51));
    contentView()->addSubview(labName);
    labDetail = std::make_shared<UILabel>();
    labDetail->initWithFrame(CGRectMake(right + 17, 43, width - right - 33, 20));
    labDetail->setFont(UIFont::systemFontOfSize(13));
    labDetail->setTextColor(listGrey(153));
    // The last message, of any length, previewed on one line.
    labDetail->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
    contentView()->addSubview(labDetail);
    labUnread = makeChatUnreadBadge();
    labUnread->setFrame(CGRectMake(right - 10, 8, 20, 20));
    contentView()->addSubview(labUnread);
}

void TLFZXKFChatListCell::layoutSubviews()
{
    SBTableViewCell::layoutSubviews();
    imgvIcon->setImage(UIImage::imageNamed(strPlaceholderImage));
    // The badge overlaps the picture's corner and must stay above it, and above views added later
    // such as the send-state icon.
    contentView()->bringSubviewToFront(labUnread);
}

void TLFZXKFChatListCell::setEnumKefuStyle(unsigned long long style)
{
    enumKefuStyle = style;
    // isOnline is read at this moment; changing it later shows nothing until the style is set
    // again.
    strPlaceholderImage = placeholderImage(style, isOnline);
    imgvIcon->setImage(UIImage::imageNamed(strPlaceholderImage));
}

void TLFZXKFChatListCell::setStrName(const std::string& name)
{
    strName = name;
    labName->setText(name);
}

void TLFZXKFChatListCell::setStrDetailMsg(const std::string& message) { labDetail->setText(message); }

void TLFZXKFChatListCell::setStrTime(const std::string& time) { labTime->setText(time); }

void TLFZXKFChatListCell::setIntNnreadCount(long long count)
{
    intNnreadCount = count;
    layoutChatUnreadBadge(*labUnread, count, CGRectGetMaxX(imgvIcon->frame()), 8);
}

void TLFZXKFChatListCell::setIntMessageState(long long state)
{
    double nameX = labName->frame().origin.x;
    // Gives the same message frame as initWithStyle: on a screen 320 wide, 320 - 64 - 33 = 223
    // points, at y 33 + 10 = 43.
    double fullWidth = screenWidth() - CGRectGetMaxX(imgvIcon->frame()) - 33;
    double y = CGRectGetMaxY(labName->frame()) + 10;
    // Stays empty for state 2, delivered, which shows no icon. Unknown states return before
    // anything is stored or moved.
    std::string icon;
    if (state == 0 || state == 1)
        icon = "ZXKF_fasongzhong";
    else if (state == 3)
        icon = "ZXKF_weisongda_xiao";
    else if (state != 2)
        return;
    intMessageState = state;
    if (icon.empty()) {
        if (imgvMessageState)
            imgvMessageState->removeFromSuperview();
        // Dropping the reference makes the next undelivered state build a new icon; between
        // waiting, sending and failed the existing one is reused.
        imgvMessageState = nullptr;
        labDetail->setFrame(CGRectMake(nameX, y, fullWidth, 20));
        return;
    }
    if (!imgvMessageState) {
        imgvMessageState = std::make_shared<UIImageView>();
        // At y 46 and 14 high, the icon has its middle at 53, level with the 20-point message line
        // that starts at 43.
        imgvMessageState->initWithFrame(CGRectMake(nameX, CGRectGetMaxY(labName->frame()) + 13, 14, 14));
        contentView()->addSubview(imgvMessageState);
    }
    imgvMessageState->setImage(UIImage::imageNamed(icon));
    // The text moves right by the icon and an 8-point gap and narrows by the same 22 points, so
    // its right edge stays put: on a 320-point screen, x 103 and width 201 still end at 304.
    labDetail->setFrame(CGRectMake(nameX + 14 + 8, y, fullWidth - 14 - 8, 20));
}
