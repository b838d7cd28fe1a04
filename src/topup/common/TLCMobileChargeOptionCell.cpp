/*
 * Shows a list of denominations as a grid of buttons and marks the chosen one. Setting the options
 * rebuilds the grid, and a tap, or a default item of kind 1, runs through btnOptionClick, which
 * marks the button, unmarks the others and tells blockClickOptionBtn. isShowEmptyView, enumMCType
 * and the block must be set before the options, because the rebuild reads them at once.
 */
#include "src/topup/common/TLCMobileChargeOptionCell.h"

#include "src/foundation/SBModel.h"
#include "src/topup/common/TLMCService.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLCOptionBtn, TULO_PROPERTY(strJE), TULO_PROPERTY(intIndex))
TULO_REGISTER_CLASS(TLCMobileChargeOptionCell, TULO_PROPERTY(isShowEmptyView), TULO_PROPERTY(enumMCType))

namespace {

Ref<UIImage> optionImage(const char* name)
{
    auto image = UIImage::imageNamed(name);
    return image ? image->stretchableImageWithLeftCapWidth(10, 10) : nullptr;
}

std::string optionItemText(const Ref<SBModel>& item, const char* key)
{
    // A missing item, or a value that is not a string, gives an empty title; the button is still
    // made, so intIndex keeps matching aryOptions.
    auto value = item ? item->valueForKey(key).jsonOr(Json()) : Json();
    return value.is_string() ? value.get<std::string>() : std::string();
}

}

void TLCOptionBtn::initWithFrame(const CGRect& frame, const TLBControlAction& action)
{
    TLBButton::initWithFrame(frame, action);
    titleLabel()->setFont(UIFont::systemFontOfSize(14));
    setTitleColor(ControlStyle::rgbColor(51, 51, 51), UIControlState::Normal);
    setTitleColor(ControlStyle::rgbColor(51, 51, 51), UIControlState::Highlighted);
    setTitleColor(ControlStyle::rgbColor(204, 204, 204), UIControlState::Disabled);
    setTitleColor(ControlStyle::rgbColor(239, 48, 48), UIControlState::Selected);
    setBackgroundImage(optionImage("btn_30_normal"), UIControlState::Normal);
    setBackgroundImage(optionImage("btn_30_select"), UIControlState::Selected);
    setBackgroundImage(optionImage("btn_30_disable"), UIControlState::Disabled);
    // The corner badge is found again by its tag 31, so no field holds it; it shows once the
    // button is tapped.
    auto badge = std::make_shared<UIImageView>();
    badge->initWithFrame(CGRectMake(0, 0, 21, 21));
    badge->setImage(UIImage::imageNamed("btn_31_select_jiaobiao"));
    badge->setHidden(true);
    badge->tag = 31;
    addSubview(badge);
}

void TLCOptionBtn::setStrJE(const std::string& title)
{
    strJE = title;
    setTitle(title, UIControlState::Normal);
}

void TLCMobileChargeOptionCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    setIsDivider(false);
    setBackgroundColor(UIColor::clearColor());
    selectionStyle = UITableViewCellSelectionStyle::None;
}

double TLCMobileChargeOptionCell::getOptionListViewHeightWith(size_t count)
{
    // Handled first because count is unsigned and 0 - 1 would wrap. Otherwise a further row adds
    // 48 points, 38 of button and 10 of gap: 3 items give 58, 4 give 106.
    if (count == 0)
        return 100;
    return static_cast<double>((count - 1) / 3) * 48 + 38 + 20;
}

void TLCMobileChargeOptionCell::setAryOptions(const std::vector<Ref<SBModel>>& options)
{
    // Keeps the cell alive in case the click block, run from the loop below for a default item,
    // lets go of it.
    auto protectedSelf = self<TLCMobileChargeOptionCell>();
    aryOptions = options;
    // Walks a copy, since removing a view changes the list of subviews.
    for (const auto& subview : std::vector<Ref<UIView>>(contentView()->subviews())) {
        if (std::dynamic_pointer_cast<TLCOptionBtn>(subview))
            subview->removeFromSuperview();
    }
    if (aryOptions.empty() && isShowEmptyView) {
        showEmptyView();
        return;
    }
    if (labTip)
        labTip->setHidden(true);
    if (enumMCType != 1 && enumMCType != 2)
        return;
    // Margins of 10 and two gaps of 12: a 320 point screen gives buttons of 92 at x 10, 114 and
    // 218.
    double width = (ControlStyle::screenWidth() - 20 - 24) / 3;
    for (size_t index = 0; index < aryOptions.size(); ++index) {
        double x = 10 + (width + 12) * static_cast<double>(index % 3);
        double y = static_cast<double>(index / 3) * 48 + (enumMCType == 2 ? 10 : 0);
        auto button = TLBButton::getWithFrame<TLCOptionBtn>(CGRectMake(x, y, width, 38),
            { self<TLCMobileChargeOptionCell>(), &TLCMobileChargeOptionCell::btnOptionClick });
        button->intIndex = static_cast<long long>(index);
        button->setStrJE(optionItemText(aryOptions[index], enumMCType == 1 ? "cnname" : "gdfn"));
        contentView()->addSubview(button);
        auto isDefault = aryOptions[index]
            ? JsonDescription::longLongValue(aryOptions[index]->valueForKey("isdef").jsonOr(Json()))
            : 0;
        if (isDefault != 0) {
            // Kind 1 goes through the tap path, so the block runs while later buttons are not
            // added yet; with two defaults the later one ends up chosen. Kind 2 marks the button
            // with neither badge nor callback.
            if (enumMCType == 1)
                btnOptionClick(*button);
            else
                button->setSelected(true);
        }
    }
}

void TLCMobileChargeOptionCell::showEmptyView()
{
    if (!labTip) {
        labTip = TLBLabel::getWithFrame(
            CGRectMake(0, 0, ControlStyle::screenWidth(), getOptionListViewHeightWith(aryOptions.size())),
            "暂无可售面额", ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(14),
            NSTextAlignment::Center);
        contentView()->addSubview(labTip);
    }
    labTip->setHidden(false);
}

void TLCMobileChargeOptionCell::btnOptionClick(UIControl& sender)
{
    auto* button = dynamic_cast<TLCOptionBtn*>(&sender);
    if (!button)
        return;
    // Kind 1 ignores a second tap on the chosen button; kind 2 reports it again.
    if (enumMCType == 1 && button->isSelected())
        return;
    auto protectedSelf = self<TLCMobileChargeOptionCell>();
    button->setSelected(true);
    if (auto badge = button->viewWithTag(31))
        badge->setHidden(false);
    for (const auto& subview : contentView()->subviews()) {
        auto other = std::dynamic_pointer_cast<TLCOptionBtn>(subview);
        if (other && other->intIndex != button->intIndex && other->isSelected()) {
            other->setSelected(false);
            if (auto badge = other->viewWithTag(31))
                badge->setHidden(true);
        }
    }
    // Comes after the loop, so a block that rebuilds the grid does not change the subviews while
    // they are walked.
    if (blockClickOptionBtn)
        blockClickOptionBtn(*button);
}
