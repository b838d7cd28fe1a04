/*
 * Builds the energy-saving subsidy row: an icon and the subsidy text on the left, and on the right
 * a button that opens the way to the subsidy notice through blockTapAction. initWithStyle places
 * the button once, from the measured width of its fixed title, while handleData fits the left
 * label to each new text.
 */
#include "src/product/TLFPTGDJieNengCell.h"

#include "src/product/TLMPTGDInventory.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLFPTGDJieNengCell)

namespace {

constexpr double jieNengRowHeight = 36;

}

void TLFPTGDJieNengCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLFPTGoodsDetailBaseCell::initWithStyle(style, reuseIdentifier);
    auto pale = ControlStyle::rgbColor(248, 248, 248);
    setBackgroundColor(pale);
    contentView()->setBackgroundColor(pale);
    setIsDivider(true);
    auto icon = std::make_shared<UIImageView>();
    icon->initWithFrame(CGRectMake(10, 12, 12, 12));
    icon->setImage(UIImage::imageNamed("ptgd_icon_jie"));
    contentView()->addSubview(icon);
    // Has no width, and so shows nothing, until handleData measures the subsidy text.
    labJieNengBiaoZhun_ = TLBLabel::getWithFrame(
        CGRectMake(27, 0, 0, jieNengRowHeight), "节能补贴", ControlStyle::midGrey(), UIFont::systemFontOfSize(12));
    contentView()->addSubview(labJieNengBiaoZhun_);

    const std::string title = "查看《节能补贴须知》";
    auto font = UIFont::systemFontOfSize(11);
    // Measured with the font the button's title gets below; the insets are worked out from this
    // width, so the two must agree. The extra 25 points make room for the image.
    double titleW = TextMetrics::sizeWithFont(title, font).width;
    double w = titleW + 25;
    btnJieNengBuTieXuZhi_
        = TLBButton::getWithFrame(CGRectMake(ControlStyle::screenWidth() - 10 - w, 0, w, jieNengRowHeight),
            TLBControlAction { self<TLFPTGDJieNengCell>(), &TLFPTGDJieNengCell::btnJieNengBuTieXuZhiClicked });
    btnJieNengBuTieXuZhi_->setTitle(title, UIControlState::Normal);
    btnJieNengBuTieXuZhi_->setTitleColor(ControlStyle::placeholderGrey(), UIControlState::Normal);
    btnJieNengBuTieXuZhi_->titleLabel()->setFont(font);
    auto image = UIImage::imageNamed("mendiandenglu");
    btnJieNengBuTieXuZhi_->setImage(image, UIControlState::Normal);
    // Without a picture the width counts as 0, and the title still lands at the left edge.
    double imageW = image ? image->size().width : 0;
    // The title at the left edge, the image centred 7.5 from the right edge. The button lays its image first and its
    // title after it, the two centred: the image starts where the pair does.
    double titleLeft = (w - titleW - imageW) / 2;
    // Equal and opposite insets move the title without squeezing it. With titleW 110 and imageW
    // 15, w is 135 and titleLeft 5: the title would start at 20 and moves 20 left, to 0.
    btnJieNengBuTieXuZhi_->setTitleEdgeInsets(UIEdgeInsetsMake(0, -titleLeft - imageW, 0, titleLeft + imageW));
    double imageCentre = titleLeft + imageW / 2;
    // 7.5 from the edge, or as near as a wider picture allows while it stays inside the button, where a tap reaches.
    double imageShift = (w - std::max(7.5, imageW / 2)) - imageCentre;
    // With the same numbers the image's centre moves by 115 from 12.5 to 127.5, so it covers 120
    // to 135. A picture 19 wide would get its centre at 125.5 and end flush with the edge.
    btnJieNengBuTieXuZhi_->setImageEdgeInsets(UIEdgeInsetsMake(0, imageShift, 0, -imageShift));
    contentView()->addSubview(btnJieNengBuTieXuZhi_);
}

void TLFPTGDJieNengCell::handleData(const Ref<NSObject>& data)
{
    idModel = data;
    auto info = std::dynamic_pointer_cast<TLMPTGDSubsidyInfo>(data);
    std::string desc = info ? info->buTieDesc : "";
    labJieNengBiaoZhun_->setText(desc);
    // Fitted again on every call, since a reused cell brings along the width of its former text.
    auto frame = labJieNengBiaoZhun_->frame();
    frame.size.width = TextMetrics::sizeWithFont(desc, labJieNengBiaoZhun_->font()).width;
    labJieNengBiaoZhun_->setFrame(frame);
}

double TLFPTGDJieNengCell::cellHeightWithModel(const Ref<NSObject>&)
{
    fltCellHeight = jieNengRowHeight;
    return fltCellHeight;
}

void TLFPTGDJieNengCell::btnJieNengBuTieXuZhiClicked(UIControl&)
{
    if (blockTapAction)
        blockTapAction(0);
}
