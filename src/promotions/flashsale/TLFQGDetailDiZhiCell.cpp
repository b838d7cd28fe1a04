/*
 * Shows where the goods would be delivered and the stock and freight tip for that area. The fixed
 * parts are laid out once when the cell is created; setModelDetailFrame then fills two labels with
 * texts and rectangles taken from the page model, so the cell measures nothing itself.
 */
#include "src/promotions/flashsale/TLFQGDetailDiZhiCell.h"

#include "src/promotions/flashsale/QGDetailCellSupport.h"
#include "src/promotions/flashsale/TLMQGDetailFrame.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLFQGDetailDiZhiCell)

Ref<TLFQGDetailDiZhiCell> TLFQGDetailDiZhiCell::qgDetailDiZhiCellInTableView(UITableView& tableView)
{
    return QGDetailCellSupport::dequeueCell<TLFQGDetailDiZhiCell>(tableView);
}

void TLFQGDetailDiZhiCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    double width = ControlStyle::screenWidth();
    auto content = contentView();
    content->addSubview(
        QGDetailCellSupport::dividerImageView(CGRectMake(15, 0, width - 15, TLBUITools::scaleAdaptWidth(1))));
    content->addSubview(
        TLBImageView::getWithFrame(CGRectMake(width - 30, 15, 9, 19), UIImage::imageNamed("goodsDetail_jiantou")));
    auto font = UIFont::systemFontOfSize(14);
    content->addSubview(
        TLBLabel::getWithFrame(CGRectMake(15, 13, 50, 18), "送至 : ", ControlStyle::rgbColor(51, 51, 51), font));
    // Both variable labels start with an empty rectangle and may wrap over any number of lines;
    // their size comes with the page model.
    labAddress = TLBLabel::getWithFrame(CGRectZero, "", ControlStyle::rgbColor(51, 51, 51), font);
    labAddress->numberOfLines = 0;
    labAddress->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
    content->addSubview(labAddress);
    labTiShiYu = TLBLabel::getWithFrame(CGRectZero, "", ControlStyle::rgbColor(132, 137, 139), font);
    labTiShiYu->numberOfLines = 0;
    labTiShiYu->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
    content->addSubview(labTiShiYu);
}

void TLFQGDetailDiZhiCell::setModelDetailFrame(const Ref<TLMQGDetailFrame>& frame)
{
    modelDetailFrame = frame;
    // A null model is stored, but the labels keep their last content.
    if (!frame)
        return;
    const auto& address = frame->mdicAddress;
    labAddress->setText(TLMQGDetailFrame::addressText(address));
    labAddress->setFrame(frame->rectAddress);
    labTiShiYu->setText(TLMQGDetailFrame::tiShiYuText(address));
    labTiShiYu->setFrame(frame->rectTiShiYu);
    // The stock word and the free-delivery note in red, the lead-in and the freight text in grey.
    auto arial = UIFont::fontWithName("Arial", 14);
    // Without an address both words are empty, and the ranges below shrink to match.
    std::string stock = address ? address->text("stockStateDesc") : "";
    std::string yunFei = address ? address->text("yunfei") : "";
    // Ranges count UTF-16 units, not bytes: this lead-in is 4 units but 10 bytes in UTF-8, so a
    // byte length would colour too far.
    size_t lead = Text::utf16Length("此区域 ");
    // Red is laid from the start over everything, then grey over the lead-in, so the order
    // matters: reversed, the lead-in would end up red. With a stock word of 2 units and a freight
    // text of 3, red covers 4 + 2 + 1 + 3 = 10 units and grey takes back the first 4.
    labTiShiYu->setTextColor(ControlStyle::rgbColor(239, 48, 48), arial,
        NSMakeRange(0, lead + Text::utf16Length(stock) + 1 + Text::utf16Length(yunFei)));
    labTiShiYu->setTextColor(ControlStyle::rgbColor(132, 137, 139), arial, NSMakeRange(0, lead));
}
