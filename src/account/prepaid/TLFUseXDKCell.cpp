/*
 * Builds the row once and fills it again for each card it shows. initWithStyle lays out a white
 * panel with the mark on the left, a thin vertical line and four caption and value pairs, and
 * keeps references to the mark and the value labels only. setupWithDic then writes a card
 * dictionary into those views, so it needs initWithStyle to have run first. selectCell swaps the
 * mark's picture and touches nothing else.
 */
#include "src/account/prepaid/TLFUseXDKCell.h"

#include "src/account/prepaid/PrepaidLayout.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFUseXDKCell)

namespace {

constexpr const char* appliedMark = "icon_duigou0102";
constexpr const char* emptyMark = "icon_duigou0101";

}

void TLFUseXDKCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    setBackgroundColor(PrepaidLayout::screenGrey());
    contentView()->setBackgroundColor(PrepaidLayout::screenGrey());
    selectionStyle = UITableViewCellSelectionStyle::None;
    double width = ControlStyle::screenWidth();
    auto panel = TLBView::getWithFrame(CGRectMake(0, 0, width, rowHeight - 10));
    panel->setBackgroundColor(UIColor::whiteColor());
    contentView()->addSubview(panel);

    auto mark = UIImage::imageNamed(emptyMark);
    // The picture's size drives the layout to its right, so a missing picture falls back to 22 by
    // 22. With that fallback dashX is 10 + 22 + 10 = 42, and on a screen of scale 2 the captions
    // start at 42 + 0.5 + 15 = 57.5.
    auto markSize = mark ? mark->size() : CGSizeMake(22, 22);
    imgvMark = TLBImageView::getWithFrame(CGRectMake(10, 51, markSize.width, markSize.height), mark);
    panel->addSubview(imgvMark);
    double dashX = 10 + markSize.width + 10;
    panel->addSubview(TLBImageView::getWithFrame(
        CGRectMake(dashX, 15, 1 / UIScreen::mainScreen()->scale(), 108), UIImage::imageNamed("xuxian-min")));

    auto font = UIFont::systemFontOfSize(13);
    auto grey = UIColor::colorWithWhite(0.4, 1);
    auto captionSize = TextMetrics::sizeWithFont("余额:", font);
    double captionX = dashX + 1 / UIScreen::mainScreen()->scale() + 15;
    // Only the first caption is measured; the extra 25 points leave room for the longer last one.
    double captionWidth = captionSize.width + 25;
    double valueX = captionX + captionWidth;
    double valueWidth = width - 20 - valueX;
    const char* captions[] = { "余额:", "卡号:", "面值:", "有效期:" };
    Ref<TLBLabel>* values[] = { &lblBalance, &lblCardNo, &lblAmount, &lblValidity };
    for (size_t index = 0; index < std::size(captions); ++index) {
        double y = 15 + static_cast<double>(index) * (captionSize.height + 10);
        panel->addSubview(TLBLabel::getWithFrame(CGRectMake(captionX, y, captionWidth, captionSize.height),
            captions[index], grey, font, NSTextAlignment::Left));
        // The validity is two lines of text, so its label is twice as high. It has to stay the
        // last row, because the step between rows allows for one line only.
        bool isValidity = index == 3;
        *values[index] = TLBLabel::getWithFrame(
            CGRectMake(valueX, y, valueWidth, isValidity ? 2 * captionSize.height : captionSize.height), "",
            index == 0 ? ControlStyle::rgbColor(239, 48, 48) : grey, font, NSTextAlignment::Left);
        panel->addSubview(*values[index]);
    }
    // Lifts the one-line limit, without which the second date after the line break would not show.
    lblValidity->numberOfLines = 0;
}

void TLFUseXDKCell::setupWithDic(const Json& card)
{
    lblBalance->setText("￥" + TLBMoneyCompute::readableAmount(card, "balance"));
    lblCardNo->setText(JsonField::textOrNumber(card, "ticketNo"));
    lblAmount->setText("￥" + TLBMoneyCompute::readableAmount(card, "amount"));
    lblValidity->setText(
        JsonField::textOrNumber(card, "startDate") + "  至\n" + JsonField::textOrNumber(card, "expirationDate"));
    // Every value label and the mark are set on each call, so a reused cell keeps nothing of the
    // card it showed before. Any value but "Y", a missing one too, gives the empty mark.
    selectCell(JsonField::textOrNumber(card, "selected") == "Y");
}

void TLFUseXDKCell::selectCell(bool isSelected)
{
    imgvMark->setImage(UIImage::imageNamed(isSelected ? appliedMark : emptyMark));
}
