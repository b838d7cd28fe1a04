/*
 * Lays out twelve keys in three columns and four rows and turns a tap into a call on the delegate.
 * A key's place in keyTitles gives its position, caption and tag, and btnNumClick works back from
 * the tag alone, so the order of the titles and the index tests there must change together.
 */
#include "src/finance/centre/TLJRNumInputView.h"

#include "src/finance/centre/TLJRNumTextField.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIScreen.h"

#include <array>

TULO_REGISTER_CLASS(TLJRNumInputView)

namespace {

constexpr std::array<const char*, 12> keyTitles { "1", "2", "3", "4", "5", "6", "7", "8", "9", "删除", "0", "完成" };

}

void TLJRNumInputView::initWithFrame(const CGRect& frame, const WeakRef<TLPNumTextfieldDelegate>& keyDelegate)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::whiteColor());
    // A screen 320 wide gives keys of 107. They start at -0.5, 106.5 and 213.5 and end at 320.5,
    // so the outer borders hang half a point over each edge.
    fltBtnWidth = (UIScreen::mainScreen()->bounds().size.width + 1) / 3;
    fltBtnHeight = (frame.size.height + 1) / 4;
    // The keys are built from both sizes, so these must be set first.
    createInputBtns();
    delegate = keyDelegate;
}

void TLJRNumInputView::createInputBtns()
{
    for (size_t i = 0; i < keyTitles.size(); ++i) {
        auto column = static_cast<double>(i % 3);
        auto row = static_cast<double>(i / 3);
        auto key = TLBButton::getWithFrame(
            CGRect { fltBtnWidth * column - 0.5, fltBtnHeight * row - 0.5, fltBtnWidth, fltBtnHeight },
            TLBControlAction { self<TLJRNumInputView>(), &TLJRNumInputView::btnNumClick });
        key->setBackgroundColor(UIColor::whiteColor());
        key->tag = firstKeyTag + static_cast<long long>(i);
        key->layer()->borderWidth = 0.5;
        key->layer()->borderColor = ControlStyle::rgbColor(189, 189, 189);
        key->setTitle(keyTitles[i], UIControlState::Normal);
        key->setTitleColor(UIColor::blackColor(), UIControlState::Normal);
        key->setTitleColor(UIColor::purpleColor(), UIControlState::Highlighted);
        addSubview(key);
    }
}

void TLJRNumInputView::btnNumClick(UIControl& sender)
{
    // The field is held weakly, so a tap after it has gone does nothing.
    auto field = delegate.lock();
    if (!field)
        return;
    auto index = sender.tag - firstKeyTag;
    // Tag 1004 gives index 4 and types "5"; index 10 is the "0" in the middle of the last row.
    if (index >= 0 && index <= 8)
        field->texfieldInputString(std::to_string(index + 1));
    else if (index == 9)
        field->texfieldInputDel();
    else if (index == 10)
        field->texfieldInputString("0");
    else if (index == 11)
        field->texfieldInputReturn();
}
