/*
 * Builds a fixed card once per cell and refills it for each contract entry. Four buttons share one
 * handler and differ by tag, which holds the action code. On a tap the cell passes its index and
 * that code to the delegate and leaves their meaning to it. The owner must therefore set delegate
 * and indexforcell, and set them again when a cell is reused.
 */
#include "src/orders/warranty/TLMyYanBaoCell.h"

#include "src/orders/detail/OrderDetailLayout.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMyYanBaoCell)

namespace {

Ref<TLBButton> warrantyOutlinedButton(const CGRect& frame, const TLBControlAction& action, const std::string& title,
    const Ref<UIColor>& color, long long code)
{
    auto button = TLBButton::getWithFrame(frame, action);
    button->setTitle(title, UIControlState::Normal);
    button->titleLabel()->setFont(OrderDetailLayout::systemFont(14));
    button->setTitleColor(color, UIControlState::Normal);
    button->setTitleColor(UIColor::whiteColor(), UIControlState::Highlighted);
    button->setBackgroundImage(
        UIImage::imageWithColor(UIColor::whiteColor(), CGSizeMake(72, 30)), UIControlState::Normal);
    // Pressing inverts the button: the background fills with the outline colour while the title
    // turns white.
    button->setBackgroundImage(UIImage::imageWithColor(color, CGSizeMake(72, 30)), UIControlState::Highlighted);
    button->layer()->borderWidth = 1;
    button->layer()->borderColor = color;
    button->layer()->cornerRadius = 3;
    // Without clipping, the square background image would cover the rounded corners.
    button->setClipsToBounds(true);
    button->tag = code;
    return button;
}

}

void TLMyYanBaoCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLTableViewCellBase::initWithStyle(style, reuseIdentifier);
    using namespace OrderDetailLayout;
    // The cell stays clear around the white card, so where a row is taller than the card the
    // table's own background shows as a gap.
    setBackgroundColor(UIColor::clearColor());
    contentView()->setBackgroundColor(UIColor::clearColor());
    selectionStyle = UITableViewCellSelectionStyle::None;
    double width = screenWidth();
    auto card = plainView(CGRectMake(0, 0, width, cardHeight), UIColor::whiteColor());
    contentView()->addSubview(card);
    auto dark = rgb(51, 51, 51);
    card->addSubview(label(CGRectMake(15, 15, 63, 14), "订单编号:", UIColor::blackColor(), 14));
    // The value starts where its caption ends, 15 + 63 = 78, and takes the rest of the width. The
    // contract number below does the same with 15 + 76 = 91. A longer caption needs both numbers
    // changed.
    dingDanHao = label(CGRectMake(78, 15, width - 78, 14), {}, dark, 14);
    dingDanHao->setFont(UIFont::boldSystemFontOfSize(14));
    card->addSubview(dingDanHao);
    card->addSubview(label(CGRectMake(15, 39, 76, 14), "延保合同号:", UIColor::blackColor(), 14));
    yanBaoHeTongHao = label(CGRectMake(91, 39, width - 91, 14), {}, dark, 14);
    yanBaoHeTongHao->setFont(UIFont::boldSystemFontOfSize(14));
    card->addSubview(yanBaoHeTongHao);
    card->addSubview(hairLine(CGRectMake(0, 63, width, 1)));
    imageIcon = TLBImageView::getWithFrame(CGRectMake(15, 79, 60, 60));
    card->addSubview(imageIcon);
    // Starting at 81 with a width of width - 158, the text ends 77 points before the right edge:
    // at 243 on a screen 320 wide.
    detail = label(CGRectMake(81, 86, width - 158, 30), {}, dark, 12);
    detail->numberOfLines = 2;
    card->addSubview(detail);
    card->addSubview(hairLine(CGRectMake(15, 154, width, 1)));
    imageIconGoods = TLBImageView::getWithFrame(CGRectMake(15, 168, 60, 60));
    card->addSubview(imageIconGoods);
    detailGoods = label(CGRectMake(81, 175, width - 158, 30), {}, dark, 12);
    detailGoods->numberOfLines = 2;
    card->addSubview(detailGoods);
    card->addSubview(hairLine(CGRectMake(15, 244, width, 1)));
    TLBControlAction action { self<TLMyYanBaoCell>(), &TLMyYanBaoCell::buttonclick };
    // On a width of 320 this button spans 150 to 224 and the next one 235 to 309, which leaves 11
    // points between them and 11 at the right edge.
    yanBaoHeTong = warrantyOutlinedButton(
        CGRectMake(width - 170, 257, 74, 30), action, "延保合同", rgb(102, 102, 102), contractCode);
    card->addSubview(yanBaoHeTong);
    chaKanDingDan
        = warrantyOutlinedButton(CGRectMake(width - 85, 257, 74, 30), action, "查看订单", rgb(199, 0, 0), orderCode);
    card->addSubview(chaKanDingDan);
    card->addSubview(hairLine(CGRectMake(0, 300, width, 1)));
    // The two large buttons have no title or picture and are added last, so they lie over the
    // images and names and take their taps. They cover 64 to 153 and 155 to 245, which ends above
    // the outlined buttons at 257.
    auto warrantyBlock = TLBButton::getWithFrame(CGRectMake(0, 64, width, 89), action);
    warrantyBlock->tag = warrantyProductCode;
    card->addSubview(warrantyBlock);
    auto mainBlock = TLBButton::getWithFrame(CGRectMake(0, 155, width, 90), action);
    mainBlock->tag = mainProductCode;
    card->addSubview(mainBlock);
}

void TLMyYanBaoCell::setDatesouce(const Json& entry)
{
    // A reused cell still holds the pictures of its former entry. They are cleared first because
    // an entry without a usable image address starts no load that would replace them.
    imageIcon->clearImage();
    imageIconGoods->clearImage();
    // Anything but an object is replaced by an empty one, so the lookups below have an object to
    // search.
    datesouce = entry.is_object() ? entry : Json::object();
    dingDanHao->setText(JsonField::textOrNumber(datesouce, "orderId"));
    yanBaoHeTongHao->setText(JsonField::textOrNumber(datesouce, "warrantyContraceNo"));
    detail->setText(JsonField::textOrNumber(datesouce, "warrantyProductName"));
    detailGoods->setText(JsonField::textOrNumber(datesouce, "mainProductName"));
    for (auto& [view, key] :
        { std::pair { imageIcon, "warrantyProductImage" }, std::pair { imageIconGoods, "mainProductImage" } }) {
        auto url = datesouce.find(key);
        if (url != datesouce.end() && url->is_string() && !url->get<std::string>().empty())
            view->setImageURL(url->get<std::string>());
    }
}

void TLMyYanBaoCell::buttonclick(TLBButton& sender)
{
    // The delegate may reload the table or leave the screen in answer; this keeps the cell alive
    // until the call returns.
    auto protectedSelf = self<TLMyYanBaoCell>();
    auto listener = delegate.lock();
    // A tap is dropped when the delegate is gone or no index has been set.
    if (listener && indexforcell)
        listener->selectcellwithindex(*indexforcell, Value(sender.tag));
}
