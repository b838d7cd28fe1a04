/*
 * Draws one row of the message centre and derives from the row number which of the message kinds
 * it shows. initWithStyle creates the subviews once; setCellContent then works out the kind and
 * passes its texts to showTwoLines, or falls back to showTitleOnly when the kind has nothing to
 * report. Cells are reused, so both of these set the title's frame, the texts and the dot afresh.
 * The cell's index path must be set before setCellContent is called.
 */
#include "src/account/messages/TLFMTXiaoXiCell.h"

#include "src/account/TLRXiaoXiHuoQv.h"
#include "src/account/messages/TLMHYMTXXYouHuiModel.h"
#include "src/account/messages/TLMMTXiaoXiModel.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFMTXiaoXiCell, TULO_PROPERTY(strId))

namespace {

constexpr double messageIconSide = 35;

struct MessageKind {
    const char* title;
    const char* icon;
};

// Indexed by kind, so the order must match the cases in setCellContent and in the message centre's
// tap handler.
constexpr MessageKind messageKinds[] = {
    { "小星客服", "XXZX_xiaoxing" },
    { "物流消息", "XXZX_wuliu" },
    { "优惠促销", "XXZX_youhui" },
    { "商城公告", "XXZX_shangcheng" },
    { "咨询回复", "XXZX_zixun" },
};

double messageScreenWidth() { return UIScreen::mainScreen()->bounds().size.width; }

// Takes a grey level from 0 to 255 and scales it to 0 to 1: 51 gives 0.2 and 153 gives 0.6.
Ref<UIColor> messageGrey(double white) { return UIColor::colorWithWhite(white / 255.0, 1); }

}

void TLFMTXiaoXiCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    double width = messageScreenWidth();
    imgvTuBiao = std::make_shared<UIImageView>();
    imgvTuBiao->initWithFrame(CGRectMake(15, 12.5, messageIconSide, messageIconSide));
    contentView()->addSubview(imgvTuBiao);
    labBiaoTi = TLBLabel::getWithFrame(CGRectZero, "", messageGrey(51), UIFont::systemFontOfSize(16));
    contentView()->addSubview(labBiaoTi);
    labDesc = TLBLabel::getWithFrame(CGRectZero, "", messageGrey(153), UIFont::systemFontOfSize(12));
    // A promotion's body, of any length, previewed on one line.
    labDesc->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
    contentView()->addSubview(labDesc);
    labTime = TLBLabel::getWithFrame(
        CGRectZero, "", messageGrey(153), UIFont::systemFontOfSize(12), NSTextAlignment::Right);
    contentView()->addSubview(labTime);
    imgvXiaoxi = std::make_shared<UIImageView>();
    // The dot starts at 15 + 35 - 6 = 44 while the icon ends at 50, so it covers 6 points of the
    // icon's upper right corner and sticks out by 4.
    imgvXiaoxi->initWithFrame(CGRectMake(15 + messageIconSide - 6, 13, 10, 10));
    imgvXiaoxi->setImage(UIImage::imageNamed("XXZX_diandian"));
    imgvXiaoxi->setHidden(true);
    contentView()->addSubview(imgvXiaoxi);
    auto separator = std::make_shared<UIView>();
    // The line starts at 65, under the titles of showTwoLines (15 + 35 + 15), and fills the last
    // half point of the row.
    separator->initWithFrame(CGRectMake(65, rowHeight - 0.5, width - 65, 0.5));
    separator->setBackgroundColor(UIColor::colorWithRed(230 / 255.0, 230 / 255.0, 230 / 255.0, 1));
    contentView()->addSubview(separator);
}

void TLFMTXiaoXiCell::setCellContent(const Ref<TLMMTXiaoXiModel>& summary,
    const Ref<TLMHYMTXXYouHuiListModel>& promotion, bool isKefu, long long kefuNum)
{
    auto stored = TLBTool::getNSUserDefaultsValueForKey(TLRXiaoXiHuoQv::seenNoticeDefaultsKey);
    // A stored value that is not a string becomes an empty id, and then a newest notice with an id
    // counts as unread.
    strId = stored.is_string() ? stored.get<std::string>() : std::string();
    // With the chat closed, row 0 is kind 1 and row 3 is kind 4. A cell without an index path
    // counts as row 0.
    long kind = (indexPath() ? indexPath()->row() : 0) + (isKefu ? 0 : 1);
    if (kind < 0 || kind > 4)
        return;
    labBiaoTi->setText(messageKinds[kind].title);
    imgvTuBiao->setImage(UIImage::imageNamed(messageKinds[kind].icon));
    switch (kind) {
    case 0:
        showTwoLines("点击查看您与客服的沟通记录", "", kefuNum != 0);
        return;
    case 1: {
        // Without a summary this is 0, which takes the title-only branch; the code after that
        // branch can therefore use summary without a check.
        long long shipping = summary ? summary->hasShippingMes : 0;
        if (shipping != 1 && shipping != 2) {
            showTitleOnly();
            return;
        }
        showTwoLines(shipping == 1 ? "您有一笔订单已发货" : "您有一笔订单已签收", summary->shippingMesTime,
            summary->shippingMesReadState != "1");
        return;
    }
    case 2:
        if (!promotion || (promotion->status != 0 && promotion->status != 1)) {
            showTitleOnly();
            return;
        }
        showTwoLines(promotion->body, promotion->time, promotion->status == 0);
        return;
    case 3: {
        std::string newest = summary ? summary->newestNoticeId : std::string();
        // The ids are compared for equality only, not for order: with "12" stored, a newest id of
        // "15" shows the dot.
        showTwoLines("点击查看您的商城公告", summary ? summary->newestNoticeTime : std::string(),
            !newest.empty() && newest != strId);
        return;
    }
    default:
        showTwoLines("点击查看您的咨询回复", summary ? summary->consultTime : std::string(),
            summary && summary->hasConsult == 1 && summary->consultReadState != "1");
        return;
    }
}

void TLFMTXiaoXiCell::showTwoLines(const std::string& description, const std::string& time, bool isUnread)
{
    double width = messageScreenWidth();
    double titleX = 15 + messageIconSide + 15;
    // On a screen 375 points wide the title runs from 65 to 210, exactly where the time label
    // begins (375 - 15 - 150).
    labBiaoTi->setFrame(CGRectMake(titleX, 15, width - titleX - 165, 16));
    labDesc->setFrame(CGRectMake(titleX, 35, width - 80, 14));
    labDesc->setText(description);
    labTime->setFrame(CGRectMake(width - 15 - 150, 15, 150, 14));
    labTime->setText(time);
    imgvXiaoxi->setHidden(!isUnread);
}

void TLFMTXiaoXiCell::showTitleOnly()
{
    double titleX = 15 + messageIconSide + 10;
    // With no second line the title takes the full row height. The other texts must be cleared, as
    // a reused cell may still hold them.
    labBiaoTi->setFrame(CGRectMake(titleX, 0, messageScreenWidth() - titleX - 15, rowHeight));
    labDesc->setText("");
    labTime->setText("");
    imgvXiaoxi->setHidden(true);
}
