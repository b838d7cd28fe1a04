/*
 * Draws a row of voucher tags, as many as fit on one line, between a fixed title and an arrow. The
 * title and arrow are added once at init, while handleData rebuilds the tags each time it is
 * called. The height is fixed, so tickets that do not fit are left out instead of wrapping.
 */
#include "src/product/TLFPTGDGetTicketCell.h"

#include "src/product/TLMPTGoodsDetailTicket.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

TULO_REGISTER_CLASS(TLFPTGDGetTicketCell)

void TLFPTGDGetTicketCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLFPTGoodsDetailBaseCell::initWithStyle(style, reuseIdentifier);
    addTitleLabelWithTitle("领券", CGRectMake(10, 0, 35, 36));
    addRightArrowIcon();
    setIsDivider(true);
}

void TLFPTGDGetTicketCell::handleData(const Ref<NSObject>& data)
{
    idModel = data;
    // Only the tags are removed, which is why they are kept in a list of their own; clearing the
    // whole content view would take the title and arrow too.
    for (const auto& old : voucherTags_)
        old->removeFromSuperview();
    voucherTags_.clear();
    auto model = std::dynamic_pointer_cast<TLMPTGoodsDetailTicket>(data);
    if (!model)
        return;
    bool blue = model->ticketType == 1;
    auto image = UIImage::imageNamed(blue ? "common_voucher_blue" : "common_voucher_green");
    if (image)
        image = image->stretchableImageWithLeftCapWidth(10, 2);
    auto textColor = blue ? ControlStyle::rgbColor(65, 170, 236) : ControlStyle::rgbColor(112, 200, 35);
    auto font = UIFont::systemFontOfSize(12);
    double limit = ControlStyle::screenWidth() - 40;
    double x = 45;
    for (const auto& ticket : model->tickets) {
        if (!ticket)
            continue;
        double w = TextMetrics::widthOfText(ticket->limitprice, *font);
        // With 60-point texts on a 320 screen the limit is 280 and tags start at 45, 124 and 203;
        // the next would start at 282, so three are shown. The first text that does not fit ends
        // the row, even if a later one is shorter.
        if (x + w > limit)
            break;
        auto tag = std::make_shared<UIImageView>();
        // 10.5 centres the 15-point tag in the 36-point row.
        tag->initWithFrame(CGRectMake(x, 10.5, w + 11, 15));
        tag->setImage(image);
        tag->addSubview(TLBLabel::getWithFrame(
            CGRectMake(8, 0, w + 3, 15), ticket->limitprice, textColor, font, NSTextAlignment::Center));
        contentView()->addSubview(tag);
        voucherTags_.push_back(tag);
        x += w + 11 + 8;
    }
}

double TLFPTGDGetTicketCell::cellHeightWithModel(const Ref<NSObject>&)
{
    fltCellHeight = 36;
    return fltCellHeight;
}
