/*
 * Fills two kinds of caption and value rows. The info cell looks its index path up in a table that
 * names the model's fields, joins value and unit, and hands the text to showCaption, which
 * measures it and sets both frames; callers with facts of their own can enter at showCaption
 * directly. The arrow cell has fixed frames and takes its key and value as given. In both,
 * initWithStyle must come first, as it creates the labels.
 */
#include "src/finance/fixedincome/TLCGSGaiShuInfoCell.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/fixedincome/TLMGuShouGaiShuModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLCGSGaiShuInfoCell)
TULO_REGISTER_CLASS(TLCGSGaiShuHasArrowCell)

namespace {

// One fact of the overview: where it stands and which model fields supply it. A null unit means
// the value is shown alone.
struct gsInfoRow {
    long section;
    long row;
    const char* caption;
    std::string TLMGuShouGaiShuModel::*value;
    std::string TLMGuShouGaiShuModel::*unit;
    bool leftAligned;
};

using GSM = TLMGuShouGaiShuModel;
// Section and row must agree with the table that shows these cells. A pair without an entry, such
// as section 6 row 1, makes updateContentDataWithModel return with the labels untouched.
const gsInfoRow gsInfoRows[] = {
    { 1, 0, "加入人次", &GSM::buyCount, &GSM::buyCountUnit, false },
    { 1, 1, "应还款本息", &GSM::totalAmount, &GSM::totalAmountUnit, false },
    { 3, 0, "产品名称", &GSM::packageNm, nullptr, false },
    { 3, 1, "理财类型", &GSM::packageType, nullptr, false },
    { 3, 2, "合作伙伴", &GSM::strCoopPartner, nullptr, true },
    { 3, 3, "产品介绍", &GSM::pacakgeInfo, nullptr, true },
    { 3, 4, "产品优点", &GSM::packageExc, nullptr, true },
    { 4, 0, "投资单位", &GSM::unitAmount, &GSM::unitAmountUnit, false },
    { 4, 1, "单笔限额", &GSM::limitPerTxn, &GSM::limitPerTxnUnit, false },
    { 5, 0, "购买时间", &GSM::buyTime, nullptr, false },
    { 5, 1, "计息时间", &GSM::rateDate, nullptr, false },
    { 5, 2, "还款时间", &GSM::note, nullptr, false },
    { 5, 3, "还款方式", &GSM::payType, nullptr, false },
    { 6, 0, "融资用途", &GSM::purpose, nullptr, false },
    { 6, 2, "购买规则", &GSM::buyRule, nullptr, false },
};

Ref<UIColor> gsCaptionGrey() { return ControlStyle::rgbColor(153, 153, 153); }

}

void TLCGSGaiShuInfoCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setFltCommonDividerX(15);
    labLeft
        = TLBLabel::getWithFrame(CGRectZero, "", gsCaptionGrey(), UIFont::systemFontOfSize(13), NSTextAlignment::Left);
    contentView()->addSubview(labLeft);
    labRight = TLBLabel::getWithFrame(
        CGRectZero, "", UIColor::blackColor(), UIFont::systemFontOfSize(13), NSTextAlignment::Right);
    // Zero lifts the line limit, so a long value wraps into the height that showCaption measures.
    labRight->numberOfLines = 0;
    contentView()->addSubview(labRight);
}

void TLCGSGaiShuInfoCell::updateContentDataWithModel(const Ref<TLMGuShouGaiShuModel>& model)
{
    if (!model || !indexPath())
        return;
    auto section = indexPath()->section();
    auto row = indexPath()->row();
    for (auto& info : gsInfoRows) {
        if (info.section != section || info.row != row)
            continue;
        // Value and unit are joined without a space: "100" and "元" give "100元".
        auto value = (*model).*info.value + (info.unit ? (*model).*info.unit : std::string());
        showCaption(info.caption, value, info.leftAligned);
        return;
    }
}

void TLCGSGaiShuInfoCell::showCaption(const std::string& caption, const std::string& value, bool valueLeftAligned)
{
    auto width = financeScreenWidth();
    // The row less its 15-point margins is shared 3.2 to 1.8. At 320 wide, the value gets 185.6 of
    // the 290 points and the caption 104.4.
    auto valueWidth = (width - 30) * 3.2 / 5;
    // Replaced before measuring, so an empty value still takes the height of one line.
    auto shown = value.empty() ? std::string("--") : value;
    labLeft->setText(caption);
    labRight->setText(shown);
    labRight->setTextAlignment(valueLeftAligned ? NSTextAlignment::Left : NSTextAlignment::Right);
    // Font and width must be the same as labRight's, or the measured height would not fit the
    // wrapped text. The huge height leaves the text free to grow.
    auto height = TLBUITools::getTextFrameWithText(
        shown, UIFont::systemFontOfSize(13), CGSize { valueWidth, 1e9 }, NSLineBreakMode::ByWordWrapping)
                      .height;
    // Centres the 16-point caption in a row of the value's height plus 28: a value 48 high puts it
    // at 30, one 16 high at 14. In section 2 it stays at the top, level with the value's first
    // line.
    fltOrignY = indexPath() && indexPath()->section() == 2 ? 14 : (height + 28) / 2 - 8;
    labLeft->setFrame(CGRect { 15, fltOrignY, (width - 30) * 1.8 / 5, 16 });
    labRight->setFrame(CGRect { width - valueWidth - 15, 14, valueWidth, height });
}

void TLCGSGaiShuHasArrowCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setFltCommonDividerX(15);
    labCellKey
        = TLBLabel::getWithFrame(CGRectZero, "", gsCaptionGrey(), UIFont::systemFontOfSize(13), NSTextAlignment::Left);
    contentView()->addSubview(labCellKey);
    labCellValue = TLBLabel::getWithFrame(
        CGRectZero, "", ControlStyle::rgbColor(25, 127, 231), UIFont::systemFontOfSize(13), NSTextAlignment::Right);
    contentView()->addSubview(labCellValue);
    auto arrow = UIImage::imageNamed("icon_jiantou_small.png");
    // Without the picture, the frame still gets a size, which setGuShouHasArrowCellContent
    // subtracts from the value's width.
    auto size = arrow ? arrow->size() : CGSize { 7, 12 };
    imgvMore = std::make_shared<TLBImageView>();
    imgvMore->initWithFrame(
        CGRect { financeScreenWidth() - size.width - 10, (44 - size.height) / 2, size.width, size.height });
    imgvMore->setImage(arrow);
    imgvMore->setBackgroundColor(UIColor::clearColor());
    contentView()->addSubview(imgvMore);
}

void TLCGSGaiShuHasArrowCell::setGuShouHasArrowCellContent(const std::string& key, const std::string& value)
{
    auto half = (financeScreenWidth() - 30) / 2;
    labCellKey->setFrame(CGRect { 15, 0, half, 44 });
    labCellKey->setText(key);
    // Stops the value short of the arrow. At 320 wide with a 7-point arrow, it ends at 298 and the
    // arrow starts at 303.
    labCellValue->setFrame(CGRect { 15 + half, 0, half - imgvMore->frame().size.width, 44 });
    labCellValue->setText(value);
}
