/*
 * Builds a fixed success prompt that can be used as it is or switched to a caller's own title and
 * description. The initialiser places everything and leaves the description hidden; the update
 * method only changes texts, visibility and the description's height. The switch goes one way, as
 * the method neither shows the divider again nor restores the default title.
 */
#include "src/finance/centre/TLCJRPaySuccessPromptCell.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLCJRPaySuccessPromptCell)

void TLCJRPaySuccessPromptCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setBackgroundColor(UIColor::clearColor());
    auto width = financeScreenWidth();
    imgDuiGou = std::make_shared<TLBImageView>();
    imgDuiGou->initWithFrame(CGRect { (width - 50) / 2, 27, 50, 50 });
    imgDuiGou->setImage(UIImage::imageNamed("pay_success"));
    labTitle = TLBLabel::getWithFrame(CGRect { 0, 90, width, 20 }, "恭喜您，购买成功", UIColor::colorWithWhite(0.2, 1),
        UIFont::fontWithName("Arial", 16), NSTextAlignment::Center);
    labPrompt = TLBLabel::getWithFrame(
        CGRect { 15, 125, width - 30, 20 }, "", UIColor::colorWithWhite(0.6, 1), UIFont::fontWithName("Arial", 12));
    labPrompt->numberOfLines = 0;
    labPrompt->setHidden(true);
    viewLine = std::make_shared<UIView>();
    viewLine->initWithFrame(CGRect { (width - 150) / 2, 139.5, 150, 0.5 });
    viewLine->setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
    // The element type is spelled out because the views have different pointer types, from which
    // no common list type can be deduced.
    for (const auto& view : std::initializer_list<Ref<UIView>> { imgDuiGou, labTitle, labPrompt, viewLine })
        contentView()->addSubview(view);
}

void TLCJRPaySuccessPromptCell::oneSnatchSuccessPrompViewUpdateWithTitle(
    const std::string& title, const std::string& des)
{
    viewLine->setHidden(true);
    contentView()->setBackgroundColor(UIColor::whiteColor());
    labTitle->setText(title);
    // The old text and frame stay in the hidden label, and the next description that is not empty
    // replaces both.
    if (des.empty()) {
        labPrompt->setHidden(true);
        return;
    }
    auto width = financeScreenWidth();
    labPrompt->setText(des);
    // The height is measured with the label's own font and width; if either changes in one place
    // only, a wrapped description is cut off or leaves a gap.
    labPrompt->setFrame(CGRect {
        15, 125, width - 30, TLBExtension::tlHeightWithFont(des, UIFont::fontWithName("Arial", 12), width - 30) });
    labPrompt->setHidden(false);
}
