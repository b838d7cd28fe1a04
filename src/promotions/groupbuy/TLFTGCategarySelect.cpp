#include "src/promotions/groupbuy/TLFTGCategarySelect.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"

TULO_REGISTER_CLASS(TLFTGCategarySelect)

Ref<TLFTGCategarySelect> TLFTGCategarySelect::categaryViewWithFrame(
    const CGRect& frame, const std::vector<std::string>& titles, double viewHeight, long long selectedIndex)
{
    auto select = std::make_shared<TLFTGCategarySelect>();
    select->initWithFrame(frame);
    select->setBackgroundColor(UIColor::whiteColor());
    select->arrayTitle = titles;
    select->viewHeight = viewHeight;
    if (titles.empty())
        return select;
    select->categaryBar = TLCategaryBar::categaryBarWithArrayTitle(titles, false, frame.size.width);
    // The bar lies inside its holder's own height, where its titles take taps.
    auto barFrame = select->categaryBar->frame();
    select->categaryBar->setFrame(CGRectMake(0, 0, barFrame.size.width, barFrame.size.height));
    select->categaryBar->delegateCategary = std::static_pointer_cast<TLCategaryBarDelegate>(select);
    select->addSubview(select->categaryBar);
    select->automaticScrollDivider(selectedIndex);
    return select;
}

void TLFTGCategarySelect::categaryBarOptionalDelegateWithBtnIndex(TLCategaryBar&, long index)
{
    intSelectedIndex = index;
    if (blockCategaryBarClick)
        blockCategaryBarClick(index);
}

void TLFTGCategarySelect::automaticScrollDivider(long long index)
{
    if (index < 0 || index >= static_cast<long long>(arrayTitle.size()))
        return;
    intSelectedIndex = index;
    if (categaryBar)
        categaryBar->automaticScrollDivider(static_cast<long>(index));
}
