/*
 * Lays out a one-line finance row with an optional grey text beneath. The arrow is placed first,
 * since the other widths are measured from it; setting the title then moves the description to
 * begin after it. The static height method repeats the content label's width and top without
 * needing a cell, so a change to either in initWithStyle must be made there too.
 */
#include "src/finance/coupons/TLCFXComCell.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLCFXComCell)

namespace {

constexpr double arrowHeight = 14;
constexpr double arrowTop = 15.5;

// Points: the arrow's width when it is 14 high.
double arrowWidth()
{
    auto arrow = UIImage::imageNamed("goodsDetail_jiantou");
    auto size = arrow ? arrow->size() : CGSize { 0, 0 };
    // An image of 16 by 28 gives a width of 8. A missing image or one without height gives 7,
    // which also avoids dividing by zero.
    return size.height > 0 ? size.width * arrowHeight / size.height : arrowHeight / 2;
}

}

void TLCFXComCell::initWithStyle(UITableViewCellStyle, const std::string& reuseIdentifier)
{
    // The style passed in is ignored: these rows are always created as Value1.
    TLBTableViewCell::initWithStyle(UITableViewCellStyle::Value1, reuseIdentifier);
    auto width = financeScreenWidth();
    auto arrow = arrowWidth();
    imgvRight = std::make_shared<TLBImageView>();
    imgvRight->initWithFrame(CGRect { width - 15 - arrow, arrowTop, arrow, arrowHeight });
    imgvRight->setImage(UIImage::imageNamed("goodsDetail_jiantou"));
    contentView()->addSubview(imgvRight);
    auto dark = ControlStyle::rgbColor(51, 51, 51);
    labTitle = TLBLabel::getWithFrame(CGRect { 15, arrowTop, 0, arrowHeight }, "", dark, UIFont::systemFontOfSize(13));
    labDesc = TLBLabel::getWithFrame(CGRect { 28, arrowTop, width - 15 - arrow - 28, arrowHeight }, "", dark,
        UIFont::systemFontOfSize(13), NSTextAlignment::Right);
    labContent = TLBLabel::getWithFrame(CGRect { 15, arrowTop + arrowHeight + 10, width - 30 - arrow, 0 }, "",
        ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(13));
    for (const auto& label : { labTitle, labDesc, labContent })
        contentView()->addSubview(label);
}

void TLCFXComCell::setStrTitle(const std::string& title)
{
    strTitle = title;
    labTitle->setText(title);
    labTitle->sizeToFit();
    auto frame = labTitle->frame();
    // sizeToFit also changes the height, so only its width is kept and the title stays level with
    // the arrow.
    labTitle->setFrame(CGRect { 15, arrowTop, frame.size.width, arrowHeight });
    auto left = 15 + frame.size.width + 13;
    // On a 375-point screen with an arrow 8 wide, the arrow starts at 352. A title 26 wide puts
    // the description at 54 with a width of 352 - 15 - 54 = 283.
    labDesc->setFrame(CGRect { left, arrowTop, imgvRight->frame().origin.x - 15 - left, arrowHeight });
}

void TLCFXComCell::setStrDesc(const std::string& desc)
{
    strDesc = desc;
    labDesc->setText(desc);
}

void TLCFXComCell::setStrContent(const std::string& content)
{
    strContent = content;
    labContent->setText(content);
    labContent->sizeToFit();
}

double TLCFXComCell::getCellHeightWithContent(const std::string& content)
{
    if (content.empty())
        return 45;
    // The width has to equal that of labContent, or the measured height would not match the text
    // as drawn.
    auto line = TLBExtension::tlSizeWithFont(content, UIFont::systemFontOfSize(13),
        CGSize { financeScreenWidth() - 30 - arrowWidth(), 1e9 }, static_cast<long>(NSLineBreakMode::ByTruncatingTail));
    // 39.5 is the top of the content: 15.5 + 14 + 10. A text 16 high therefore gives a row of
    // 70.5.
    return 39.5 + line.height + 15;
}
