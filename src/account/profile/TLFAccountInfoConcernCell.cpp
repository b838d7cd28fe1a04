/*
 * Shows a multiple-choice question as a row of wrapping tags, or an invitation when nothing is
 * marked "Y". The fixed views are built once, while the tag container is thrown away and rebuilt
 * each time a model is set. tagFrames does the wrapping for both the drawing and the static row
 * height, so the table can ask for a height without a cell and the two agree. Both edit controls
 * end in the same delegate call.
 */
#include "src/account/profile/TLFAccountInfoConcernCell.h"

#include "src/account/profile/TLMPersonFileInfo.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <cmath>

TULO_REGISTER_CLASS(TLFAccountInfoConcernCell)

namespace {

// Must occur in the invitation, because its range there gets the colour, the underline and the
// tap.
constexpr const char* settingWord = "设置";

double tagWidth(const std::string& name)
{
    // The font must stay the one the tag labels use, or the frames no longer fit the names.
    return TLBUITools::getTextFrameWithText(name, UIFont::systemFontOfSize(11),
        CGSizeMake(ControlStyle::screenWidth(), 20), NSLineBreakMode::ByCharWrapping)
        .width;
}

std::vector<std::string> chosenNames(const Ref<TLMPersonFileInfo>& info)
{
    std::vector<std::string> names;
    if (!info)
        return names;
    // List order is kept, null options are skipped, and a null question gives an empty list.
    for (auto& option : info->aryPersonFileList) {
        if (option && option->isSelected == "Y")
            names.push_back(option->name);
    }
    return names;
}

}

std::vector<CGRect> TLFAccountInfoConcernCell::tagFrames(const std::vector<std::string>& names)
{
    double width = ControlStyle::screenWidth();
    double x = 15;
    double y = 10;
    std::vector<CGRect> frames;
    for (auto& name : names) {
        double w = tagWidth(name);
        // The 10 is the padding inside a tag and the 15 the right margin. With names 80 wide on a
        // 375-point screen, tags of 90 start at 15, 115 and 215; the fourth would need 315 + 90 +
        // 15 = 420, so it goes to x 15, y 45. The test has no exception for the first tag, so one
        // too wide for a line also moves down.
        if (x + (w + 10) + 15 > width) {
            x = 15;
            y += 35;
        }
        frames.push_back(CGRectMake(x, y, w + 10, 25));
        // The next tag starts after this one's width of w + 10 and a gap of 10.
        x += w + 20;
    }
    return frames;
}

double TLFAccountInfoConcernCell::getHeightWithConCerList(const Ref<TLMPersonFileInfo>& info)
{
    auto frames = tagFrames(chosenNames(info));
    if (frames.empty())
        return 130;
    // The frames are relative to the container, which starts 45 below the cell's top. One line
    // gives 10 + 25 + 15 + 45 = 95 and two give 130.
    return frames.back().origin.y + 25 + 15 + 45;
}

void TLFAccountInfoConcernCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLBTableViewCell::initWithStyle(style, reuseIdentifier);
    initMainViews();
}

void TLFAccountInfoConcernCell::initMainViews()
{
    double width = ControlStyle::screenWidth();
    double pixel = TLBTool::scaleAdaptWidth(1);
    setBackgroundColor(UIColor::whiteColor());
    userInteractionEnabled = true;
    auto cell = self<TLFAccountInfoConcernCell>();

    labTitle = TLBLabel::getWithFrame(
        CGRectMake(15, 0, width / 2, 20), "", ControlStyle::rgbColor(51, 51, 51), UIFont::systemFontOfSize(15));
    // Centred on 22, level with the edit button, whose middle is 12 + 10.
    labTitle->setCenter(CGPointMake(labTitle->center().x, 22));
    contentView()->addSubview(labTitle);

    btnEdit = TLBButton::getWithFrame(
        CGRectMake(width - 58, 12, 43, 20), TLBControlAction { cell, &TLFAccountInfoConcernCell::btnClickedEdit });
    btnEdit->setTitle("编辑", UIControlState::Normal);
    btnEdit->setTitleColor(ControlStyle::rgbColor(239, 48, 48), UIControlState::Normal);
    btnEdit->titleLabel()->setFont(UIFont::systemFontOfSize(12));
    btnEdit->layer()->borderColor = ControlStyle::rgbColor(239, 48, 48);
    btnEdit->layer()->borderWidth = pixel;
    btnEdit->layer()->cornerRadius = 3;
    contentView()->addSubview(btnEdit);

    auto line = std::make_shared<UIImageView>();
    line->initWithFrame(CGRectMake(0, 45, width, pixel));
    line->setImage(UIImage::imageNamed("line"));
    contentView()->addSubview(line);

    std::string text = invitation;
    double textWidth = TLBUITools::getTextFrameWithText(
        text, UIFont::systemFontOfSize(13), CGSizeMake(width, 20), NSLineBreakMode::ByWordWrapping)
                           .width;
    imgvSmile = std::make_shared<UIImageView>();
    // Icon, a gap of 5 and text are centred as one group. For a text 200 wide on a 375-point
    // screen the icon starts at (375 - 28 - 200) / 2 = 73.5 and ends at 96.5, and the label starts
    // at 96 + 5 = 101.
    imgvSmile->initWithFrame(CGRectMake((width - 23 - 5 - textWidth) / 2, 76, 23, 23));
    imgvSmile->setImage(UIImage::imageNamed("TL_Shoucang_lian"));
    // Both invitation views start hidden; setting a model decides whether they appear.
    imgvSmile->setHidden(true);
    contentView()->addSubview(imgvSmile);

    auto iconFrame = imgvSmile->frame();
    labNoConcern = TLBLabel::getWithFrame(
        CGRectMake(std::floor(iconFrame.origin.x + iconFrame.size.width) + 5, 77, textWidth, 20), text,
        ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(12));
    auto grey = ControlStyle::rgbColor(102, 102, 102);
    // One range serves the colour, the underline and the tap target, so only this word opens the
    // chooser.
    auto range = Text::rangeOfString(text, settingWord);
    labNoConcern->setTextColor(grey, UIFont::systemFontOfSize(12), range);
    labNoConcern->addUnderline(grey, range);
    labNoConcern->addTarget(
        TLBLabelAction { cell, &TLFAccountInfoConcernCell::labelClickedEdit }, grey, grey, nullptr, nullptr, range);
    // UIKit labels ignore touches unless this is switched on.
    labNoConcern->userInteractionEnabled = true;
    labNoConcern->setHidden(true);
    contentView()->addSubview(labNoConcern);
}

void TLFAccountInfoConcernCell::setModelPersonFileInfo(const Ref<TLMPersonFileInfo>& info)
{
    modelPersonFileInfo = info;
    // A reused cell may still show the invitation from its last question, so it is hidden before
    // the choice is made anew.
    labNoConcern->setHidden(true);
    imgvSmile->setHidden(true);
    labTitle->setText(info ? info->strName : std::string());
    // Removing the whole container takes its tags along; otherwise those of the last fill would
    // stay under the new ones.
    if (viewBack) {
        viewBack->removeFromSuperview();
        viewBack = nullptr;
    }
    auto names = chosenNames(info);
    // A null question also ends here, with an empty title and the invitation.
    if (names.empty()) {
        labNoConcern->setHidden(false);
        imgvSmile->setHidden(false);
        return;
    }
    double width = ControlStyle::screenWidth();
    viewBack = std::make_shared<TLBView>();
    // The height is unknown until the tags are placed, so it starts at 0 and is set at the end.
    viewBack->initWithFrame(CGRectMake(0, 45, width, 0));
    contentView()->addSubview(viewBack);
    // Frames and names share their index, one frame for each name.
    auto frames = tagFrames(names);
    double pixel = TLBTool::scaleAdaptWidth(1);
    for (size_t i = 0; i < names.size(); ++i) {
        auto tag = TLBLabel::getWithFrame(
            frames[i], names[i], ControlStyle::rgbColor(102, 102, 102), UIFont::systemFontOfSize(11));
        tag->setTextAlignment(NSTextAlignment::Center);
        tag->layer()->borderColor = ControlStyle::rgbColor(210, 210, 210);
        tag->layer()->borderWidth = pixel;
        tag->layer()->cornerRadius = 3;
        viewBack->addSubview(tag);
    }
    auto frame = viewBack->frame();
    // 40 is the last tag's 25 plus 15 below it. With the 45 above the container this equals the
    // height from getHeightWithConCerList, so a change here has to be made there too.
    frame.size.height = frames.back().origin.y + 40;
    viewBack->setFrame(frame);
}

void TLFAccountInfoConcernCell::btnClickedEdit(UIControl&)
{
    // The delegate is held weakly, and a tap after it is gone does nothing.
    if (auto delegate = delegateEdit.lock())
        delegate->btnClickedConcernEdit();
}

void TLFAccountInfoConcernCell::labelClickedEdit(TLBLabel&)
{
    // The word in the invitation does the same as the edit button.
    if (auto delegate = delegateEdit.lock())
        delegate->btnClickedConcernEdit();
}
