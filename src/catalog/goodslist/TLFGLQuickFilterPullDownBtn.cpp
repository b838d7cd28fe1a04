/*
 * Shows a filter button as an image view wrapped around an inner button. The outer view keeps the
 * selected flag and shows a background picture while selected; the inner button carries the text,
 * the arrow, the tag and the tap target. The title and value setters store their text and both end
 * in updateTitle, which picks the whole look by whether there is a value. initWithFrame has to run
 * before the other methods, since it creates the inner button they use.
 */
#include "src/catalog/goodslist/TLFGLQuickFilterPullDownBtn.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLFGLQuickFilterPullDownBtn)

namespace {

// The 10-point edges keep their size while the middle stretches, so one picture serves different
// widths. A picture that can't be found gives null.
Ref<UIImage> pullDownStretchedImage(const char* name)
{
    auto image = UIImage::imageNamed(name);
    return image ? image->resizableImageWithCapInsets(UIEdgeInsetsMake(10, 10, 10, 10)) : nullptr;
}

}

void TLFGLQuickFilterPullDownBtn::initWithFrame(const CGRect& frame)
{
    UIImageView::initWithFrame(frame);
    // Image views ignore touches by default, and the inner button would then get no taps.
    userInteractionEnabled = true;
    btn = TLBButtonType51::getWithFrame(CGRectMake(0, (frame.size.height - 28) / 2, frame.size.width, 28));
    btn->titleLabel()->setFont(UIFont::systemFontOfSize(12));
    btn->titleLabel()->setTextAlignment(NSTextAlignment::Center);
    btn->titleLabel()->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
    btn->adjustsImageWhenHighlighted = false;
    addSubview(btn);
    // These calls use btn, so they come after its creation; they give the closed look without a
    // value.
    setSelected(false);
    setStrValue(std::nullopt);
}

void TLFGLQuickFilterPullDownBtn::addTarget(const TLBControlAction& action) { btn->setTarget(action); }

void TLFGLQuickFilterPullDownBtn::setSelected(bool isSelected)
{
    selected = isSelected;
    // The inner button picks its arrow and background by its own selected state, so both views
    // have to change together.
    btn->setSelected(isSelected);
    if (isSelected)
        setImage(pullDownStretchedImage("btn_shaixuan_select"));
    else
        clearImage();
}

void TLFGLQuickFilterPullDownBtn::setIntBtnTag(long long tag)
{
    intBtnTag = tag;
    btn->tag = tag;
}

void TLFGLQuickFilterPullDownBtn::setStrValue(const std::optional<std::string>& value)
{
    strValue = value;
    updateTitle();
}

void TLFGLQuickFilterPullDownBtn::setStrTitle(const std::string& title)
{
    strTitle = title;
    updateTitle();
}

void TLFGLQuickFilterPullDownBtn::updateTitle()
{
    const UIControlState states[] = { UIControlState::Normal, UIControlState::Highlighted, UIControlState::Selected };
    // An empty text counts as no value, so the title and arrow come back.
    bool hasValue = strValue && !strValue->empty();
    auto color = hasValue ? ControlStyle::red() : ControlStyle::midGrey();
    for (auto state : states)
        btn->setTitleColor(color, state);
    for (auto state : states)
        btn->setTitle(hasValue ? *strValue : strTitle, state);
    if (hasValue) {
        // Both arrows are cleared because an earlier update without a value may have set them.
        btn->setImage(nullptr, UIControlState::Normal);
        btn->setImage(nullptr, UIControlState::Selected);
        btn->setBackgroundImage(pullDownStretchedImage("btn_30_select"), UIControlState::Normal);
    } else {
        btn->setImage(UIImage::imageNamed("icon_Arrow2"), UIControlState::Normal);
        btn->setImage(UIImage::imageNamed("icon_Arrowup"), UIControlState::Selected);
        btn->setBackgroundImage(pullDownStretchedImage("btn_50_normal"), UIControlState::Normal);
    }
    btn->setBackgroundImage(pullDownStretchedImage("btn_50_select"), UIControlState::Highlighted);
    btn->setBackgroundImage(pullDownStretchedImage("btn_50_select"), UIControlState::Selected);
}
