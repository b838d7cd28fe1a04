/*
 * Lays out a row of four sort buttons over the width of the screen and keeps the chosen sort code
 * in step with the red title, the red marker and the price arrow. Creation turns a code into a
 * button through buttonForSort, and a tap turns the button's tag back into a code in btnClicked,
 * so the two switches mirror each other and have to change together. A tap reaches the weakly held
 * delegate only after the view's own state is up to date. The arrow is placed in layoutSubviews,
 * since its position depends on the measured title.
 */
#include "src/shops/TLDianPuSortView.h"

#include "src/foundation/TLBaseAppInfo.h"
#include "src/shops/ShopValues.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLDianPuSortView)

namespace {

// Both the price button's tag and its place in btnArray, because tags are the loop index at
// creation. Moving the price title within titles means changing this too.
constexpr long priceTag = 1;

Ref<UIColor> selectedRed() { return ControlStyle::rgbColor(239, 48, 48); }

// The button that shows a code selected at creation; none for an unknown code.
long buttonForSort(std::int32_t sort)
{
    switch (sort) {
    case 3:
        return 0;
    case 1:
    // Rising and falling price share one button; only the arrow image tells them apart.
    case 2:
        return 1;
    case 5:
        return 2;
    case 4:
        return 3;
    default:
        return -1;
    }
}

}

void TLDianPuSortView::initWithFrame(const CGRect& frame, std::int32_t initialSort)
{
    UIView::initWithFrame(frame);
    sort = initialSort;
    double width = ShopValues::screenWidth();
    double quarter = width / 4;
    auto background = std::make_shared<UIImageView>();
    background->initWithFrame(CGRectMake(0, 0, width, 44));
    background->setImage(UIImage::imageNamed("buttonsBg"));
    addSubview(background);

    const char* titles[] = { "销量", "价格", "新品", "评价" };
    for (long index = 0; index < 4; ++index) {
        // Buttons start a quarter less one point apart. On a screen 320 wide they stand at 0, 79,
        // 158 and 237, 79 wide each but the last, which is 77 wide and ends at 314.
        double buttonWidth = quarter - (index == 3 ? 3 : 1);
        auto button = std::make_shared<UIButton>();
        button->initWithFrame(CGRectMake(index * (quarter - 1), 8, buttonWidth, 30));
        button->tag = index;
        button->setTitle(titles[index], UIControlState::Normal);
        button->setTitleColor(ControlStyle::rgbColor(102, 102, 102), UIControlState::Normal);
        button->setTitleColor(selectedRed(), UIControlState::Selected);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        button->addTarget(self<TLDianPuSortView>(), &TLDianPuSortView::btnClicked, UIControlEvents::TouchUpInside);
        addSubview(button);
        btnArray.push_back(button);
    }
    priceBtn = btnArray[priceTag];

    redBox = std::make_shared<UIView>();
    redBox->initWithFrame(CGRectMake(0, 41, quarter, 3));
    redBox->setBackgroundColor(selectedRed());
    addSubview(redBox);

    // For a code without a button, such as the default 0, no title turns red and the marker stays
    // at the left edge.
    long selected = buttonForSort(sort);
    if (selected >= 0) {
        btnArray[static_cast<size_t>(selected)]->setSelected(true);
        redBox->setFrame(CGRectMake(quarter * selected, 41, quarter, 3));
    }
    // The price button carries no arrow until a price code is in force.
    if (sort == 1 || sort == 2)
        priceBtn->setImage(UIImage::imageNamed(sort == 1 ? "04" : "02"), UIControlState::Normal);
}

void TLDianPuSortView::select(UIButton& tapped)
{
    // Compares addresses, so the tapped button is selected and its siblings are cleared in one
    // pass.
    for (auto& button : btnArray)
        button->setSelected(button.get() == &tapped);
}

void TLDianPuSortView::btnClicked(UIControl& sender)
{
    // Keeps the view alive to the end of the method, even if the listener lets go of it during the
    // callback.
    auto protectedSelf = self<TLDianPuSortView>();
    auto* tapped = dynamic_cast<UIButton*>(&sender);
    if (!tapped)
        return;
    select(*tapped);
    switch (tapped->tag) {
    case 0:
        sort = 3;
        break;
    case priceTag:
        // Coming from another button, price starts at 1 and then alternates: code 3 becomes 1, the
        // next tap gives 2, the one after that 1 again.
        sort = sort == 1 ? 2 : 1;
        priceBtn->setImage(UIImage::imageNamed(sort == 1 ? "04" : "02"), UIControlState::Normal);
        break;
    case 2:
        sort = 5;
        break;
    case 3:
        sort = 4;
        break;
    default:
        return;
    }
    redBox->setFrame(CGRectMake(tapped->frame().origin.x, 41, ShopValues::screenWidth() / 4, 3));
    // Comes last, so a listener that reads the view finds the new code, selection and marker.
    if (auto listener = delegate.lock())
        listener->dianPuSortView(*this, sort);
}

void TLDianPuSortView::layoutSubviews()
{
    UIView::layoutSubviews();
    // priceBtn is empty until initWithFrame has made the buttons, and a layout pass before that
    // has nothing to place.
    if (!priceBtn)
        return;
    // The arrow stands right of the title: the title moves left by the arrow's width and the arrow right by the
    // title's.
    double gap = TLBaseAppInfo::shared()->isPad ? 30 : 10;
    auto image = priceBtn->currentImage();
    double arrowWidth = image ? image->size().width : 0;
    double titleWidth = priceBtn->titleLabel()->intrinsicContentSize().width;
    priceBtn->setTitleEdgeInsets(UIEdgeInsets { 0, arrowWidth - gap, 0, arrowWidth });
    // With a title 28 wide and a gap of 10 the image insets are 38 on the left and -28 on the
    // right; the negative side lets the image move past the title without being squeezed.
    priceBtn->setImageEdgeInsets(UIEdgeInsets { 0, titleWidth + gap, 0, -titleWidth });
}
