/*
 * Stacks a text label and the tab switch in the same frame and cross-fades between them by title
 * type. The switch's callback copies each selection into intCurrentSelect, which also picks the
 * edit title's wording.
 */
#include "src/account/favourites/TLFShouCangTitleView.h"

#include "src/account/favourites/TLFShouCangSegement.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLFShouCangTitleView)

void TLFShouCangTitleView::initWithFrame(const CGRect& frame, long selectedType)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::clearColor());
    setClipsToBounds(true);
    intCurrentSelect = selectedType;
    auto whole = CGRectMake(0, 0, frame.size.width, frame.size.height);
    labTitle = TLBLabel::getWithFrame(
        whole, " ", ControlStyle::fieldText(), UIFont::systemFontOfSize(18), NSTextAlignment::Center);
    addSubview(labTitle);
    shouCangSegment = std::make_shared<TLFShouCangSegement>();
    shouCangSegment->initWithFrame(whole);
    addSubview(shouCangSegment);
    // The title owns the switch and the switch owns this closure, so a strong capture would keep
    // both alive for ever.
    WeakRef<TLFShouCangTitleView> weakSelf = self<TLFShouCangTitleView>();
    shouCangSegment->changeCurrentSelect = [weakSelf](long select) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->intCurrentSelect = select;
    };
    // Comes after the callback is set, so the first selection takes the same path as later ones.
    shouCangSegment->setIntCurrentSelect(selectedType);
}

void TLFShouCangTitleView::setDelegateSegement(const WeakRef<TLDShouCangSegement>& delegate)
{
    delegateSegement = delegate;
    if (shouCangSegment)
        shouCangSegment->delegateSegement = delegate;
}

// Needs initWithFrame to have run, because the label and the switch are used untested. A type
// other than 1 or 2 is stored but changes nothing on screen.
void TLFShouCangTitleView::setIntCurrentTitleType(long type)
{
    intCurrentTitleType = type;
    auto title = labTitle;
    auto segment = shouCangSegment;
    if (type == 2) {
        segment->setIntCurrentSelect(intCurrentSelect);
        UIView::animateWithDuration(fadeSeconds, [title, segment] {
            title->setAlpha(0);
            segment->setAlpha(1);
        });
    } else if (type == 1) {
        title->setText(intCurrentSelect == 2 ? "店铺编辑" : intCurrentSelect == 1 ? "商品编辑" : "我的收藏");
        UIView::animateWithDuration(fadeSeconds, [title, segment] {
            title->setAlpha(1);
            segment->setAlpha(0);
        });
    }
}
