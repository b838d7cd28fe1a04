/*
 * Lays out a row of filter buttons from a list of mixed data objects and passes their taps to a
 * delegate. Setting the data rebuilds the row from scratch, with each button's state read from the
 * shared query object. A tap changes only the look of the buttons and is then reported; the query
 * is not written here. Tags tie the two halves together: a button carries the base tag plus its
 * data index, and the tap handler turns the tag back into that index. The pull-down that is open
 * is tracked by a weak reference, so opening another one can deselect it.
 */
#include "src/catalog/goodslist/TLFGLQuickFilterHeaderView.h"

#include "src/catalog/filter/TLMFilterCon.h"
#include "src/catalog/filter/TLMSpecialFilter.h"
#include "src/catalog/goodslist/TLFGLQuickFilterPullDownBtn.h"
#include "src/catalog/goodslist/TLGLParameterModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLFGLQuickFilterHeaderView)

namespace {

// Whether the query has the switch of that key on.
bool isQuickSwitchOn(const std::string& key)
{
    auto query = TLGLParameterModel::shared();
    if (key == "deliveryType")
        return query->deliveryType != 0;
    if (key == "promoType")
        return query->promoType != 0;
    if (key == "stockState")
        return query->stockState != 0;
    // Unlike the numeric fields above, this one is text, and a single value counts as on.
    if (key == "market")
        return query->market == "21";
    // A key not handled above leaves its switch unselected.
    return false;
}

}

void TLFGLQuickFilterHeaderView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::whiteColor());
}

// The rebuild reads floatWidth and isFromShouCang, so set those before the data, or call
// updateSubViews again afterwards.
void TLFGLQuickFilterHeaderView::setAryFilterData(const std::vector<Ref<NSObject>>& data)
{
    aryFilterData = data;
    updateSubViews();
}

Ref<UIView> TLFGLQuickFilterHeaderView::buttonAtIndex(long index) const
{
    auto found = _buttons.find(index);
    return found == _buttons.end() ? nullptr : found->second;
}

void TLFGLQuickFilterHeaderView::updateSubViews()
{
    // The loop walks a local copy, because removing a child changes the view's own list of
    // children.
    auto children = subviews();
    for (const auto& child : children)
        child->removeFromSuperview();
    // Both records refer to the views just removed. They are cleared before the empty check, so
    // empty data leaves a bare row with no buttons and no separator.
    _buttons.clear();
    _openPullDown.reset();
    if (aryFilterData.empty())
        return;

    double height = bounds().size.height;
    double pixel = TLBUITools::scaleAdaptWidth(1);
    auto separator = std::make_shared<UIView>();
    separator->initWithFrame(CGRectMake(0, height - pixel, bounds().size.width, pixel));
    separator->setBackgroundColor(ControlStyle::borderGrey());
    addSubview(separator);

    double screenWidth = ControlStyle::screenWidth();
    // The 50 points are five gaps of 10. On a screen 320 wide a button gets (320 - 50) / 4 = 67.5,
    // the fourth starts at 77.5 * 3 + 10 = 242.5 and ends at 310.
    double buttonWidth = floatWidth != 0 ? floatWidth : (screenWidth - 50) / 4;
    size_t limit = floatWidth == 0 ? 4 : 3;
    auto query = TLGLParameterModel::shared();
    TLBControlAction action { self<TLFGLQuickFilterHeaderView>(), &TLFGLQuickFilterHeaderView::btnShaiXuanClicked };
    // Items past the limit are dropped. Position and tag both come from the data index, so an item
    // of neither type leaves a gap instead of shifting the later ones.
    for (size_t index = 0; index < aryFilterData.size() && index < limit; ++index) {
        double x = (buttonWidth + 10) * static_cast<double>(index) + 10;
        long long tag = firstButtonTag + static_cast<long long>(index);
        if (auto special = dynamicCast<TLMSpecialFilter>(aryFilterData[index])) {
            auto button = TLBButton::getTypeB51WithFrame(
                CGRectMake(x, (height - 28) / 2, buttonWidth, 28), action, special->text);
            button->titleLabel()->setFont(UIFont::systemFontOfSize(12));
            button->tag = tag;
            button->setSelected(isQuickSwitchOn(special->key));
            addSubview(button);
            _buttons[static_cast<long>(index)] = button;
        } else if (auto condition = dynamicCast<TLMFilterCon>(aryFilterData[index])) {
            auto pullDown = std::make_shared<TLFGLQuickFilterPullDownBtn>();
            // This creates the inner button that the setters below write to, so it has to come
            // first.
            pullDown->initWithFrame(CGRectMake(x, 0, buttonWidth, height));
            pullDown->setIntBtnTag(tag);
            pullDown->setStrTitle(condition->filterConName);
            pullDown->setStrValue(isFromShouCang ? query->shouChangreadNameWithFilterConId(condition->filterConId, true)
                                                 : query->readNameWithFilterConId(condition->filterConId, true));
            pullDown->addTarget(action);
            addSubview(pullDown);
            _buttons[static_cast<long>(index)] = pullDown;
        }
    }
}

// Changes the look only; the delegate is not told. It does nothing to a pull-down that no longer
// exists.
void TLFGLQuickFilterHeaderView::deSelectCurrentSelectBtn()
{
    if (auto open = _openPullDown.lock())
        open->setSelected(false);
    _openPullDown.reset();
}

void TLFGLQuickFilterHeaderView::btnShaiXuanClicked(UIControl& sender)
{
    // Keeps the bar alive to the end of the method, even if the listener lets go of it.
    auto protectedSelf = self<TLFGLQuickFilterHeaderView>();
    // For a pull-down the sender is its inner button, so the outer view has to be found through
    // the tag: firstButtonTag + 2 gives index 2.
    long index = static_cast<long>(sender.tag - firstButtonTag);
    auto button = buttonAtIndex(index);
    if (!button)
        return;
    if (auto pullDown = dynamicCast<TLFGLQuickFilterPullDownBtn>(button)) {
        pullDown->setSelected(!pullDown->selected);
        if (pullDown->selected) {
            auto open = _openPullDown.lock();
            // Tapping a second pull-down closes the first, which keeps one open at a time.
            if (open && open != pullDown)
                open->setSelected(false);
            _openPullDown = pullDown;
        } else {
            _openPullDown.reset();
        }
    } else if (auto switchButton = dynamicCast<UIControl>(button)) {
        switchButton->setSelected(!switchButton->isSelected());
    }
    if (auto listener = delegate.lock())
        listener->quickFilterHeaderView(*this, *button, index);
}
