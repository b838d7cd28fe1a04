/*
 * Lays out three labels and a dividing line once when the cell is created, then fills the labels
 * from a model each time one is set, which lets a reused cell change its content without new
 * views.
 */
#include "src/account/points/TLFJiFenMingXiCell.h"

#include "src/account/TLAccountViews.h"
#include "src/account/centre/TLMJiFenMingXiModel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLFJiFenMingXiCell)

void TLFJiFenMingXiCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setIsDivider(false);
    double width = UIScreen::mainScreen()->bounds().size.width;
    // The 180 left out is the 15 margin on both sides plus the 150 of the amount. On a screen 320
    // wide the name spans 15 to 155 and the amount 155 to 305.
    labName = TLAccountViews::label(CGRectMake(15, 8, width - 180, 18), "", 14, UIColor::blackColor());
    contentView()->addSubview(labName);
    labDate = TLAccountViews::label(CGRectMake(15, 30, width - 180, 16), "", 14, TLAccountViews::rgb(153, 153, 153));
    contentView()->addSubview(labDate);
    labScore = TLAccountViews::label(CGRectMake(width - 15 - 150, 0, 150, rowHeight), "", 18, UIColor::blackColor());
    labScore->setTextAlignment(NSTextAlignment::Right);
    contentView()->addSubview(labScore);
    auto line = std::make_shared<UIImageView>();
    line->initWithFrame(CGRectMake(0, rowHeight - 1, width, 1));
    line->setImage(UIImage::imageNamed("line"));
    contentView()->addSubview(line);
}

void TLFJiFenMingXiCell::setModel(const Ref<TLMJiFenMingXiModel>& newModel)
{
    model = newModel;
    // A null model is stored, but the labels keep the texts they had.
    if (!model)
        return;
    labName->setText(model->pointSource);
    labDate->setText(model->pointDate);
    labScore->setText(model->point);
    // The colour follows the text, not a number: a minus sign anywhere makes it red, so "-20" is
    // red while "20" and "+20" are green.
    bool isDeduction = model->point.find('-') != std::string::npos;
    labScore->setTextColor(isDeduction ? TLAccountViews::rgb(239, 48, 48) : TLAccountViews::rgb(0, 153, 0));
}
