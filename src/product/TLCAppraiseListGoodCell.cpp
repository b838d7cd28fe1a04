/*
 * Builds the panel, picture, name and button once in initWithStyle; setModelAppraise then only
 * swaps the content, so a reused cell keeps its views. Taps on the panel and on the button go to
 * the weakly held delegate together with the model stored last. Once that delegate is gone, both
 * taps do nothing.
 */
#include "src/product/TLCAppraiseListGoodCell.h"

#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <cmath>

TULO_REGISTER_CLASS(TLCAppraiseListGoodCell)

void TLCAppraiseListGoodCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setIsDivider(false);
    auto width = ControlStyle::screenWidth();
    auto me = self<TLCAppraiseListGoodCell>();

    viewBack = TLBView::getWithFrame(CGRectMake(0, 0, width, 88));
    viewBack->setBackgroundColor(ControlStyle::rgbColor(248, 248, 248));
    viewBack->userInteractionEnabled = true;
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(me, &TLCAppraiseListGoodCell::tapClickedDetail);
    viewBack->addGestureRecognizer(tap);
    contentView()->addSubview(viewBack);

    // The picture is 76 points high with 6 above and below it, which fills the panel's 88.
    imgvGood = TLBImageView::getWithFrame(CGRectMake(10, 6, 76, 76));
    imgvGood->setBackgroundColor(UIColor::whiteColor());
    viewBack->addSubview(imgvGood);

    // The name always takes two lines' height, measured on a two-line sample.
    auto font = UIFont::systemFontOfSize(12);
    auto nameHeight = std::ceil(TLBExtension::tlSizeWithFont("赠品\n 赠品", font, CGSizeMake(100, 100), 0).height);
    // Starts 9 points right of the picture (10 + 76 + 9 = 95) and stops 10 short of the edge: 215
    // points wide on a 320-point screen.
    labName = TLBLabel::getWithFrame(CGRectMake(95, 6, width - 95 - 10, nameHeight), std::string(),
        ControlStyle::rgbColor(51, 51, 51), font, NSTextAlignment::Left);
    labName->numberOfLines = 2;
    viewBack->addSubview(labName);

    auto red = ControlStyle::rgbColor(239, 48, 48);
    // Sits 12 points below the panel, as its sibling and not its child, so a press here does not
    // also reach the panel's tap recognizer. The right margin is 10 points (82 - 72).
    btnAppraise = TLBButton::getWithFrame(
        CGRectMake(width - 82, 100, 72, 28), { me, &TLCAppraiseListGoodCell::btnClickedAppraise });
    btnAppraise->setClipsToBounds(true);
    btnAppraise->layer()->cornerRadius = 2;
    btnAppraise->layer()->borderWidth = TLBTool::scaleAdaptWidth(1);
    btnAppraise->layer()->borderColor = red;
    btnAppraise->setTitle("评价得闪星", UIControlState::Normal);
    btnAppraise->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    btnAppraise->setTitleColor(red, UIControlState::Normal);
    contentView()->addSubview(btnAppraise);
}

void TLCAppraiseListGoodCell::setModelAppraise(const Ref<TLMAppraise>& item)
{
    // A null item is stored too and clears the name and the picture address, so a reused cell
    // shows nothing of its former item.
    modelAppraise = item;
    labName->setText(item ? item->skuName : std::string());
    imgvGood->setImageURL(item ? item->productImgURL : std::string());
}

void TLCAppraiseListGoodCell::btnClickedAppraise(UIControl&)
{
    // The model is passed on as it stands, null included; tapClickedDetail stops on null instead.
    if (auto delegate = delegateAppraise.lock())
        delegate->btnClickedGotoAppraise(modelAppraise);
}

void TLCAppraiseListGoodCell::tapClickedDetail(UIGestureRecognizer&)
{
    if (!modelAppraise)
        return;
    if (auto delegate = delegateAppraise.lock())
        delegate->btnClickedDetail(modelAppraise);
}
