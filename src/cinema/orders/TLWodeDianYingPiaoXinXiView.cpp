/*
 * Lays out a ticket card in two passes. Building creates the rows and the foot once at provisional
 * places; filling then writes the texts, measures the seats and pushes everything below them down.
 * The final card height is the bottom edge of the foot, which the hosting cell reads back from the
 * frame, so the frame is meaningful only after the card has been filled. Filling again with
 * another order repeats the second pass on the same views.
 */
#include "src/cinema/orders/TLWodeDianYingPiaoXinXiView.h"

#include "src/cinema/orders/TLOrderListModel.h"
#include "src/cinema/orders/TLSubmitOrderParam.h"
#include "src/foundation/Date.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLWodeDianYingPiaoXinXiView)

namespace {

constexpr double rowHeight = 33;
constexpr double rowGap = 8;

Ref<UIColor> cardRed() { return ControlStyle::rgbColor(199, 0, 0); }

Ref<UILabel> cardLabel(const CGRect& frame, double fontSize)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setBackgroundColor(UIColor::clearColor());
    label->setFont(UIFont::systemFontOfSize(fontSize));
    return label;
}

// A row image with its caption; the value label starts at the caption's right edge and ends 5 short of the row's.
Ref<UIImageView> cardRow(UIView& card, const CGRect& frame, const char* caption, Ref<UILabel>& value)
{
    auto row = std::make_shared<UIImageView>();
    row->initWithFrame(frame);
    // Without the image the row still works; it just shows its labels on the card's own
    // background.
    if (auto image = UIImage::imageNamed("movie_myCouponList.png"))
        row->setImage(image->stretchableImageWithLeftCapWidth(10, 7));
    auto title = cardLabel(CGRectMake(5, 0, 50, rowHeight), 15);
    title->setTextColor(cardRed());
    title->setText(caption);
    row->addSubview(title);
    value = cardLabel(CGRectMake(55, 0, frame.size.width - 60, rowHeight), 15);
    value->numberOfLines = 0;
    row->addSubview(value);
    card.addSubview(row);
    return row;
}

// The height limit of 10000 is there so that the width alone decides where the text wraps and long
// text is measured in full.
double textHeight(const std::string& text, double fontSize, double width)
{
    return TextMetrics::sizeWithFont(
        text, UIFont::systemFontOfSize(fontSize), CGSizeMake(width, 10000), NSLineBreakMode::ByWordWrapping)
        .height;
}

}

void TLWodeDianYingPiaoXinXiView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    createView();
}

void TLWodeDianYingPiaoXinXiView::createView()
{
    double width = UIScreen::mainScreen()->bounds().size.width;
    double height = frame().size.height;
    backImageView = std::make_shared<UIImageView>();
    backImageView->initWithFrame(CGRectMake(10, 0, frame().size.width - 20, height));
    backImageView->setBackgroundColor(ControlStyle::rgbColor(248, 210, 210));
    backImageView->userInteractionEnabled = true;
    addSubview(backImageView);

    titleLabel = cardLabel(CGRectMake(25, 0, width - 50, 40), 16);
    titleLabel->setTextAlignment(NSTextAlignment::Center);
    titleLabel->setTextColor(cardRed());
    titleLabel->numberOfLines = 0;
    addSubview(titleLabel);

    // With rows 33 high and gaps of 8, the film row spans 40 to 73, showtime and hall 81 to 114,
    // the seats 122 to 155, and the code row starts at 163.
    _nameRow = cardRow(*this, CGRectMake(25, 40, width - 50, rowHeight), "片名:", nameLabel);
    double below = CGRectGetMaxY(_nameRow->frame()) + rowGap;
    // This row ends at 175, so the hall's row begins at 183 after the usual gap of 8. Its width of
    // screen width minus 208 ends it 25 short of the screen edge; on a 320 point screen it is 112
    // wide.
    _timeRow = cardRow(*this, CGRectMake(25, below, 150, rowHeight), "场次:", timeLabel);
    // The hall's row reaches the card's right edge as the film's does: narrower, its value had no room at all.
    _addressRow = cardRow(*this, CGRectMake(183, below, width - 208, rowHeight), "影厅:", addressLabel);
    below = CGRectGetMaxY(_timeRow->frame()) + rowGap;
    _numberRow = cardRow(*this, CGRectMake(25, below, width - 50, rowHeight), "座位:", numberLabel);
    below = CGRectGetMaxY(_numberRow->frame()) + rowGap;
    // This row would lie under the foot, which starts at 155; setContent hides it and shows the
    // code in the foot instead.
    _codeRow = cardRow(*this, CGRectMake(25, below, width - 50, rowHeight), "兑换码:", duiHuanMa);

    footView = std::make_shared<UIView>();
    footView->initWithFrame(CGRectMake(10, CGRectGetMaxY(_numberRow->frame()), width - 20, 59));
    footView->userInteractionEnabled = true;
    auto footImage = std::make_shared<UIImageView>();
    footImage->initWithFrame(footView->bounds());
    footImage->setImage(UIImage::imageNamed("movie_myCouponBg.png"));
    footView->addSubview(footImage);
    auto divider = cardLabel(CGRectMake(10, 13, width - 40, 2), 12);
    divider->setTextColor(ControlStyle::rgbColor(153, 153, 153));
    divider->setLineBreakMode(NSLineBreakMode::ByClipping);
    // 120 dashes are meant to be longer than the line; clipping cuts them at the label's edge,
    // where truncation would draw an ellipsis.
    divider->setText(std::string(120, '-'));
    footView->addSubview(divider);
    partnerNameLabel = cardLabel(CGRectMake(25, 17, width - 50, 40), 16);
    partnerNameLabel->setTextAlignment(NSTextAlignment::Center);
    partnerNameLabel->setTextColor(cardRed());
    partnerNameLabel->numberOfLines = 0;
    footView->addSubview(partnerNameLabel);
    addSubview(footView);
}

void TLWodeDianYingPiaoXinXiView::setContent(const Ref<TLOrderListItem>& newOrder)
{
    order = newOrder;
    // A null order, an empty product list and a null first line all end in a blank product, so a
    // reused card loses its previous texts instead of keeping them.
    auto product = order && !order->productList.empty() ? order->productList.front() : nullptr;
    auto line = product ? product : std::make_shared<TLProductitem>();
    // A code that did not decrypt is absent: the foot then shows the caption alone.
    partnerNameLabel->setText("兑换码：" + line->ticketCode);

    auto title = titleLabel->frame();
    title.origin.y = 10;
    title.size.height = textHeight(line->cinemaName, 16, title.size.width);
    titleLabel->setFrame(title);
    titleLabel->setText(line->cinemaName);

    nameLabel->setText(line->productName);
    // The show's day named from the phone's today: a card laid out before midnight, or a show of tomorrow the list
    // holds, never says 今日 for another day.
    timeLabel->setText(Date::timeOnNamedDay(line->foretellShowDate).value_or(""));
    addressLabel->setText(line->hallName);
    numberLabel->setText(line->seatName);

    // The seats are the part that grows. If they measure 36 high, the row becomes 36 + 16 = 52,
    // and with its top at 122 the foot moves to 174 and the card ends at 174 + 59 = 233.
    auto seatsText = numberLabel->frame();
    seatsText.origin.y = rowGap;
    seatsText.size.height = textHeight(line->seatName, 15, seatsText.size.width);
    numberLabel->setFrame(seatsText);
    auto seatsRow = _numberRow->frame();
    // The showtime and hall rows sit side by side, so the seats start below whichever reaches
    // further down.
    seatsRow.origin.y = std::max(CGRectGetMaxY(_timeRow->frame()), CGRectGetMaxY(_addressRow->frame())) + rowGap;
    seatsRow.size.height = seatsText.size.height + 2 * rowGap;
    _numberRow->setFrame(seatsRow);

    _codeRow->setHidden(true);
    auto foot = footView->frame();
    foot.origin.y = CGRectGetMaxY(seatsRow);
    footView->setFrame(foot);

    // This must come after the foot has been placed, since the foot's bottom edge is the card's
    // height. The tinted background stops at the foot's top, because the foot draws its own image.
    auto card = frame();
    card.size.height = CGRectGetMaxY(foot);
    setFrame(card);
    auto back = backImageView->frame();
    back.size.height = foot.origin.y;
    backImageView->setFrame(back);
}
