/*
 * Lays out a notice row once and refills it for each notice. initWithStyle creates the picture and
 * labels with frames taken from the screen width; setCellContent exchanges their contents and so
 * needs those views to exist.
 */
#include "src/finance/crowdfunding/TLCZCNoticeCell.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/crowdfunding/TLRZCNoticeRequest.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLCZCNoticeCell)

void TLCZCNoticeCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto width = financeScreenWidth();
    auto grey = ControlStyle::rgbColor(153, 153, 153);
    imgvPackage = TLBImageView::getWithFrame(CGRect { 15, 15, 100, 60 });
    contentView()->addSubview(imgvPackage);
    labPackageName = TLBLabel::getWithFrame(
        CGRect { 125, 15, width - 140, 14 }, "", ControlStyle::rgbColor(51, 51, 51), UIFont::systemFontOfSize(14));
    contentView()->addSubview(labPackageName);
    labLoginId = TLBLabel::getWithFrame(CGRect { 125, CGRectGetMaxY(labPackageName->frame()) + 11, width - 140, 12 },
        "", grey, UIFont::systemFontOfSize(12));
    contentView()->addSubview(labLoginId);
    auto lineY = CGRectGetMaxY(labLoginId->frame()) + 11;
    labWinning = TLBLabel::getWithFrame(
        CGRect { width - 65, lineY, 50, 12 }, "已中奖", grey, UIFont::systemFontOfSize(11), NSTextAlignment::Right);
    contentView()->addSubview(labWinning);
    // Ends at 125 + width - 190 = width - 65, exactly where labWinning begins, so the two share
    // the line without overlapping.
    labCreateTime
        = TLBLabel::getWithFrame(CGRect { 125, lineY, width - 190, 12 }, "", grey, UIFont::systemFontOfSize(12));
    contentView()->addSubview(labCreateTime);
}

void TLCZCNoticeCell::setCellContent(const Ref<TLMZCNoticeInfoModel>& notice)
{
    // A null notice is replaced by a default-built model, so the views are still overwritten and a
    // reused row does not go on showing the former notice.
    auto shown = notice ? notice : std::make_shared<TLMZCNoticeInfoModel>();
    imgvPackage->setImageURL(shown->imgPath);
    labPackageName->setText(shown->packageSnm);
    labLoginId->setText(shown->loginId);
    labCreateTime->setText(shown->createTime);
    labWinning->setText("已中奖");
}
