/*
 * Lays out the 53-point bar at the bottom of the goods page from a bit mask. setupBottomViews
 * looks the mask up in a fixed table, which names the arrangement of the left part and the buttons
 * of the right part, then places an element for each bit. Elements are created on first request
 * and kept in members, so they and their state outlive a change of layout. A tap on a button built
 * with bottomSubBtnClick reaches the owner's block as the button's tag, while the favourite heart
 * handles its own taps. A hold can disable the right-hand buttons and later restore them.
 */
#include "src/product/TLFPTGDBottomView.h"

#include "src/product/TLFPTGDBottomGouWuCheBtn.h"
#include "src/product/TLFPTGDBottomManager.h"
#include "src/product/TLFPTGDBottomShouCangBtn.h"
#include "src/product/TLMPTGDModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"

#include <vector>

TULO_REGISTER_CLASS(TLFPTGDBottomView)

namespace {

using Bar = TLFPTGDBottomManager;

constexpr double barHeight = 53; // Points.
// On a screen 375 points wide the left part is 165 points and the right part 210.
constexpr double barIconShare = 0.44; // Of the screen width, for the left part.

// How the left part is filled. ThreePiece is the one arrangement that moves the border between the
// parts, because its strip reaches beyond the left 44 percent.
enum class BarLeft { None, ThreeIcons, FavouriteCart, ShopCart, WideCart, WideFavourite, ThreePiece, WideGift };
// Keep leaves the button as it is. It suits elements that are created disabled and must stay so,
// such as the one for the ended, reserved and bought states.
enum class BarEnabled { Keep, On, Off };

// One right-hand button: the bit that selects its element, and what the layout does to its enabled
// state.
struct BarButton {
    long long bit;
    BarEnabled enabled { BarEnabled::Keep };
};

// One row of the table. The mask is compared as a whole, and the buttons in right share the right
// part equally, in order from left to right.
struct BarLayout {
    long long mask;
    BarLeft left;
    std::vector<BarButton> right;
};

constexpr BarEnabled on = BarEnabled::On;
constexpr BarEnabled off = BarEnabled::Off;

// Every mask the bar knows. A disabled variant names its enabled twin's element with the flag off.
const std::vector<BarLayout>& barLayouts()
{
    // The masks are sums of bits. 62 is 14 for the three icons, plus 16 for the cart button and 32
    // for the buy button. 94 has 64 in place of 32 and shows the same buy button disabled. A new
    // combination needs a row of its own, since nothing is assembled from single bits.
    static const std::vector<BarLayout> layouts = {
        { 30, BarLeft::ThreeIcons, { { Bar::addToCart, on } } },
        { 46, BarLeft::ThreeIcons, { { Bar::buyNow, on } } },
        { 78, BarLeft::ThreeIcons, { { Bar::buyNow, off } } },
        { 62, BarLeft::ThreeIcons, { { Bar::addToCart, on }, { Bar::buyNow, on } } },
        { 94, BarLeft::ThreeIcons, { { Bar::addToCart, on }, { Bar::buyNow, off } } },
        { 158, BarLeft::ThreeIcons, { { Bar::addToCart, on }, { Bar::subsidy } } },
        { 270, BarLeft::ThreeIcons, { { Bar::presale, on } } },
        { 0x20000e, BarLeft::ThreeIcons, { { Bar::presale, off } } },
        { 1038, BarLeft::ThreeIcons, { { Bar::otherSpecifications } } },
        { 2062, BarLeft::ThreeIcons, { { Bar::findSimilar } } },
        { 0x80000e, BarLeft::ThreeIcons, { { Bar::addToCart, off } } },
        { 28, BarLeft::FavouriteCart, { { Bar::addToCart, on } } },
        { 44, BarLeft::FavouriteCart, { { Bar::buyNow, on } } },
        { 76, BarLeft::FavouriteCart, { { Bar::buyNow, off } } },
        { 60, BarLeft::FavouriteCart, { { Bar::addToCart, on }, { Bar::buyNow, on } } },
        { 92, BarLeft::FavouriteCart, { { Bar::addToCart, on }, { Bar::buyNow, off } } },
        { 156, BarLeft::FavouriteCart, { { Bar::addToCart, on }, { Bar::subsidy } } },
        { 268, BarLeft::FavouriteCart, { { Bar::presale, on } } },
        { 0x20000c, BarLeft::FavouriteCart, { { Bar::presale, off } } },
        { 1036, BarLeft::FavouriteCart, { { Bar::otherSpecifications, on } } },
        { 2060, BarLeft::FavouriteCart, { { Bar::findSimilar, on } } },
        { 0x80000c, BarLeft::FavouriteCart, { { Bar::addToCart, off } } },
        { 2058, BarLeft::ShopCart, { { Bar::findSimilar } } },
        { 2056, BarLeft::WideCart, { { Bar::findSimilar } } },
        { 2052, BarLeft::WideFavourite, { { Bar::findSimilar } } },
        { 1028, BarLeft::WideFavourite, { { Bar::otherSpecifications } } },
        { 0x400004, BarLeft::WideFavourite, { { Bar::rushBuyNotStarted } } },
        { 0x8204, BarLeft::ThreePiece, { { Bar::reserveNow, on } } },
        { 0x10204, BarLeft::ThreePiece, { { Bar::rushBuyNow, on } } },
        { 0x20204, BarLeft::ThreePiece, { { Bar::reservationEnded } } },
        { 0x40204, BarLeft::ThreePiece, { { Bar::reserved } } },
        { 0x80204, BarLeft::ThreePiece, { { Bar::bought } } },
        { 0x100204, BarLeft::ThreePiece, { { Bar::notReserved } } },
        { 0x5000, BarLeft::WideGift, { { Bar::gift, on } } },
        { 0x6000, BarLeft::WideGift, { { Bar::gift, off } } },
        { 0x4400, BarLeft::WideGift, { { Bar::otherSpecifications } } },
        { 0x4800, BarLeft::WideGift, { { Bar::findSimilar } } },
        { 16, BarLeft::None, { { Bar::addToCart, on } } },
        { 32, BarLeft::None, { { Bar::buyNow, on } } },
        { 64, BarLeft::None, { { Bar::buyNow, off } } },
        { 256, BarLeft::None, { { Bar::presale, on } } },
        { 1024, BarLeft::None, { { Bar::otherSpecifications } } },
        { 2048, BarLeft::None, { { Bar::findSimilar } } },
        { 4096, BarLeft::None, { { Bar::gift, on } } },
        { 8192, BarLeft::None, { { Bar::gift, off } } },
        { 0x8000, BarLeft::None, { { Bar::reserveNow } } },
        { 0x10000, BarLeft::None, { { Bar::rushBuyNow } } },
        { 0x20000, BarLeft::None, { { Bar::reservationEnded } } },
        { 0x40000, BarLeft::None, { { Bar::reserved } } },
        { 0x80000, BarLeft::None, { { Bar::bought } } },
        { 0x100000, BarLeft::None, { { Bar::notReserved } } },
        { 0x800000, BarLeft::None, { { Bar::addToCart, off } } },
        { 48, BarLeft::None, { { Bar::addToCart, on }, { Bar::buyNow, on } } },
        { 80, BarLeft::None, { { Bar::addToCart, on }, { Bar::buyNow, off } } },
        { 144, BarLeft::None, { { Bar::addToCart, on }, { Bar::subsidy } } },
    };
    return layouts;
}

// A long title on a bar button narrower than it shrinks to fit, rather than losing its middle to an ellipsis.
void shrinkTitleToFit(TLBButton& button)
{
    button.titleLabel()->adjustsFontSizeToFitWidth = true;
    // With the bar's 16-point font this allows 12 points at the smallest. On a 320-point screen
    // two buttons get 89.6 points each, less than the roughly 96 that a title of six Chinese
    // characters takes at full size.
    button.titleLabel()->minimumScaleFactor = 0.75;
}

// Finds the row whose mask is equal, not one that merely contains the bits: 14, the three icons
// without a button, has no row and gives null. The pointer stays valid because the table is a
// static that is built once and never changed.
const BarLayout* barLayoutForMask(long long mask)
{
    for (const auto& layout : barLayouts()) {
        if (layout.mask == mask)
            return &layout;
    }
    return nullptr;
}

// The state button's title for its bits; empty for any other bit.
const char* barStateTitle(long long bit)
{
    switch (bit) {
    case Bar::reservationEnded:
        return "已结束";
    case Bar::reserved:
        return "已预约";
    case Bar::bought:
        return "已购买";
    default:
        return "";
    }
}

// Horizontal place of one element in points. Top and height are the same for the whole bar, so
// they are not kept here.
struct BarPlace {
    long long bit;
    double x;
    double width;
};

// The left elements and the room left for the buttons, for the screen width.
std::vector<BarPlace> barLeftPlaces(BarLeft left, double screenWidth, double& rightX, double& rightWidth)
{
    // A third of the left part, 55 points on a 375-point screen. ThreeIcons then puts its elements
    // at 0, 55 and 110.
    double icon = screenWidth * barIconShare / 3;
    double leftWidth = barIconShare * screenWidth;
    rightX = leftWidth;
    rightWidth = screenWidth - leftWidth;
    switch (left) {
    case BarLeft::None:
        rightX = 0;
        rightWidth = screenWidth;
        return {};
    case BarLeft::ThreeIcons:
        return { { Bar::shop, 0, icon }, { Bar::favourite, icon, icon }, { Bar::cart, 2 * icon, icon } };
    case BarLeft::FavouriteCart:
        // Two icons leave one icon width over, which is split into three equal gaps. At 375 points
        // the first icon starts at 18.3, the second at 165 - 18.3 - 55 = 91.7, and 18.3 points
        // remain on its right.
        return { { Bar::favourite, icon / 3, icon }, { Bar::cart, leftWidth - icon / 3 - icon, icon } };
    case BarLeft::ShopCart:
        return { { Bar::shop, icon / 3, icon }, { Bar::cart, leftWidth - icon / 3 - icon, icon } };
    case BarLeft::WideCart:
        return { { Bar::cart, 0, leftWidth } };
    case BarLeft::WideFavourite:
        return { { Bar::favourite, 0, leftWidth } };
    case BarLeft::WideGift:
        return { { Bar::giftDescription, 0, leftWidth } };
    case BarLeft::ThreePiece:
        // The strip starts after one icon and is two icons plus 0.28 of the screen wide, so it
        // ends at 0.72, where the button begins. At 375 points the strip runs from 55 to 270 and
        // the button takes the last 105.
        rightX = 0.72 * screenWidth;
        rightWidth = 0.28 * screenWidth;
        return { { Bar::favourite, 0, icon }, { Bar::reservationStrip, icon, 2 * icon + 0.28 * screenWidth } };
    }
    return {};
}

// Makes a background from a plain colour, because a button takes its background per control state
// as an image.
Ref<UIImage> barColourImage(int red, int green, int blue, double alpha = 1)
{
    return UIImage::imageWithColor(ControlStyle::rgbColor(red, green, blue, alpha));
}

}

// Takes the origin and width from the frame but replaces its height with barHeight. The model is
// stored before any element exists, since the heart and the reservation strip receive it when they
// are created.
void TLFPTGDBottomView::initWithFrame(const CGRect& frame, const Ref<TLMPTGDModel>& model)
{
    UIView::initWithFrame(CGRectMake(frame.origin.x, frame.origin.y, frame.size.width, barHeight));
    setBackgroundColor(UIColor::whiteColor());
    modelPTGD = model;
    // Zero stands for no layout yet, so calling setupBottomViews with 0 on a new view does
    // nothing.
    bottomBtnType = 0;
    viewLine = std::make_shared<UIView>();
    viewLine->initWithFrame(
        CGRectMake(0, 0, UIScreen::mainScreen()->bounds().size.width, TLBUITools::scaleAdaptWidth(1)));
    viewLine->setBackgroundColor(ControlStyle::rgbColor(210, 210, 210));
    addSubview(viewLine);
}

// Replaces the current layout by the one for the mask. The same mask again returns at once and
// leaves the button states untouched. A mask without a row empties the bar down to its top line
// and is still remembered as the current one.
void TLFPTGDBottomView::setupBottomViews(long long mask)
{
    if (mask == bottomBtnType)
        return;
    bottomBtnType = mask;
    // Works on a copy of the list, because removing a subview changes the list being walked. The
    // removed elements stay alive through the members that cache them.
    for (const auto& subview : std::vector<Ref<UIView>>(subviews())) {
        if (subview != viewLine)
            subview->removeFromSuperview();
    }
    const auto* layout = barLayoutForMask(mask);
    if (!layout)
        return;
    double screenWidth = UIScreen::mainScreen()->bounds().size.width;
    double rightX = 0;
    double rightWidth = 0;
    auto places = barLeftPlaces(layout->left, screenWidth, rightX, rightWidth);
    // Positions follow from the screen width, not from the width of this view. For mask 62 at 375
    // points the two buttons are 105 wide and start at 165 and 270.
    double buttonWidth = rightWidth / static_cast<double>(layout->right.size());
    for (size_t i = 0; i < layout->right.size(); ++i)
        places.push_back({ layout->right[i].bit, rightX + buttonWidth * static_cast<double>(i), buttonWidth });
    for (const auto& place : places) {
        auto element = elementForBit(place.bit);
        // The reservation strip can be missing when its class cannot be created. Its place then
        // stays empty and the other elements keep theirs.
        if (!element)
            continue;
        // The frame is set on every layout because a cached element moves between arrangements.
        // The cart is 55 points wide at 110 among three icons, but 165 wide at 0 when it stands
        // alone.
        element->setFrame(CGRectMake(place.x, 0, place.width, barHeight));
        addSubview(element);
    }
    // Needs bottomBtnType to hold the new mask already, because it looks the layout up again from
    // there.
    applyRightButtonStates();
    // The strip is cached, so it is told to update its timer each time this arrangement is laid
    // out, not just when it is created. The call goes by name because the strip is known here as a
    // plain view.
    if (layout->left == BarLeft::ThreePiece && _viewYuYueQiangGou)
        ClassRegistry::shared().performOn(*_viewYuYueQiangGou, "updateTimer", {});
}

// Disables the right-hand buttons while held and gives each its former state back on release. The
// flag is kept even when no layout is shown, so a layout set up later starts out held.
void TLFPTGDBottomView::setBuyButtonsHeld(bool isHeld)
{
    // A second hold must not get through: it would record the buttons as disabled, and the release
    // would then leave them so.
    if (_isBuyHeld == isHeld)
        return;
    _isBuyHeld = isHeld;
    if (isHeld) {
        holdRightButtons();
        return;
    }
    // Restores the recorded state instead of enabling everything. A buy button that its layout
    // shows disabled stays disabled after the release.
    for (auto& [button, wasEnabled] : _heldButtons)
        button->setEnabled(wasEnabled);
    _heldButtons.clear();
}

// Applies the layout's flags and titles to the right-hand buttons, then renews a running hold. The
// order matters: the hold records the enabled state it finds, so On and Off have to be applied
// first.
void TLFPTGDBottomView::applyRightButtonStates()
{
    _heldButtons.clear();
    const auto* layout = barLayoutForMask(bottomBtnType);
    if (!layout)
        return;
    for (const auto& button : layout->right) {
        auto control = std::dynamic_pointer_cast<TLBButton>(elementForBit(button.bit));
        if (!control)
            continue;
        if (button.enabled != BarEnabled::Keep)
            control->setEnabled(button.enabled == BarEnabled::On);
        // One button serves three states, so its title is set again on each layout. It is set for
        // the disabled state, the state in which this button is shown.
        if (control == _btnYuYueEndOrYiYuYueOrYiGouMai)
            control->setTitle(barStateTitle(button.bit), UIControlState::Disabled);
    }
    if (_isBuyHeld)
        holdRightButtons();
}

// Records each right-hand button with its present enabled state, then disables it. It appends to
// _heldButtons, so the list has to be empty beforehand; both callers see to that.
void TLFPTGDBottomView::holdRightButtons()
{
    const auto* layout = barLayoutForMask(bottomBtnType);
    if (!layout)
        return;
    for (const auto& button : layout->right) {
        auto control = std::dynamic_pointer_cast<TLBButton>(elementForBit(button.bit));
        if (!control)
            continue;
        _heldButtons.emplace_back(control, control->isEnabled());
        control->setEnabled(false);
    }
}

// Maps a bit to its element and creates the element on first use. The ended, reserved and bought
// bits share one button. The result is null for an unlisted bit or when the reservation strip
// cannot be created.
Ref<UIView> TLFPTGDBottomView::elementForBit(long long bit)
{
    switch (bit) {
    case Bar::shop:
        return btnDianPu();
    case Bar::favourite:
        return btnShouCang();
    case Bar::cart:
        return btnGouWuChe();
    case Bar::addToCart:
        return btnJiaRuGouWuChe();
    case Bar::buyNow:
        return btnLiJiGouMai();
    case Bar::subsidy:
        return btnJieNengBuTie();
    case Bar::presale:
        return btnLiJiYuDing();
    case Bar::reservationStrip:
        return viewYuYueQiangGou();
    case Bar::otherSpecifications:
        return btnXuanZeQiTaShuXing();
    case Bar::findSimilar:
        return btnZhaoXiangSi();
    case Bar::gift:
        return btnWeiXinSongLi();
    case Bar::giftDescription:
        return btnLiWuShuoMing();
    case Bar::reserveNow:
        return btnLiJiYuYue();
    case Bar::rushBuyNow:
        return btnLiJiQiangGou();
    case Bar::reservationEnded:
    case Bar::reserved:
    case Bar::bought:
        return btnYuYueEndOrYiYuYueOrYiGouMai();
    case Bar::notReserved:
        return btnUserWeiYuYue();
    case Bar::rushBuyNotStarted:
        return btnQiangGouNotStart();
    default:
        return nullptr;
    }
}

// Goes through the accessor, so the cart button is created if needed and carries the count before
// a layout shows it.
void TLFPTGDBottomView::updateGouWuCheBadgeValue(long long count) { btnGouWuChe()->setIntIcon(count); }

void TLFPTGDBottomView::updateShouCangState(bool isFavourited)
{
    // Uses the member, not the accessor, so a call made before the heart exists has no effect and
    // creates nothing.
    if (_btnShouCang) {
        _btnShouCang->changeBtnImageAndTitleWithState(
            isFavourited ? TLFPTGDBottomShouCangBtn::favourited : TLFPTGDBottomShouCangBtn::notFavourited);
    }
}

// Common target of the plain buttons and the cart button. The tag it passes on is the element's
// bit, which tells the owner what was tapped.
void TLFPTGDBottomView::bottomSubBtnClick(UIControl& sender)
{
    // The block may make the owner drop this bar, so a reference is held until the call returns.
    auto protectedSelf = self<TLFPTGDBottomView>();
    if (blockBottomSubBtnEvent) {
        // Runs a copy, so that the block can replace or clear blockBottomSubBtnEvent while it is
        // running.
        auto block = blockBottomSubBtnEvent;
        block(sender.tag);
    }
}

// Makes a button that reports taps under the given tag. It starts with an empty frame because
// setupBottomViews places it, and an empty title leaves the title unset for buttons that show an
// image or get their text later.
Ref<TLBButton> TLFPTGDBottomView::makeButton(const std::string& title, long long tag)
{
    auto button = TLBButton::getWithFrame(
        CGRectZero, TLBControlAction { self<TLFPTGDBottomView>(), &TLFPTGDBottomView::bottomSubBtnClick });
    if (!title.empty())
        button->setTitle(title, UIControlState::Normal);
    button->tag = tag;
    return button;
}

Ref<TLBButton> TLFPTGDBottomView::makeActionButton(const std::string& title, long long tag)
{
    auto button = makeButton(title, tag);
    setBtnAttr(*button, tag);
    return button;
}

// Sets the common font and white titles, then picks the colours by tag. Most disabled backgrounds
// are the normal colour at 0.3 opacity; the presale button has its own disabled and pressed
// colours. A tag not listed gets no background.
void TLFPTGDBottomView::setBtnAttr(TLBButton& button, long long tag)
{
    button.titleLabel()->setFont(UIFont::systemFontOfSize(16));
    button.setTitleColor(UIColor::whiteColor(), UIControlState::Normal);
    button.setTitleColor(UIColor::whiteColor(), UIControlState::Disabled);
    switch (tag) {
    case Bar::addToCart:
    case Bar::otherSpecifications:
    case Bar::findSimilar:
    case Bar::gift:
        button.setBackgroundImage(barColourImage(239, 48, 48), UIControlState::Normal);
        button.setBackgroundImage(barColourImage(239, 48, 48, 0.3), UIControlState::Disabled);
        break;
    case Bar::buyNow:
    case Bar::reserveNow:
    case Bar::rushBuyNow:
    case Bar::notReserved:
    case Bar::rushBuyNotStarted:
        button.setBackgroundImage(barColourImage(253, 145, 7), UIControlState::Normal);
        button.setBackgroundImage(barColourImage(253, 145, 7, 0.3), UIControlState::Disabled);
        break;
    case Bar::subsidy:
        button.setBackgroundImage(barColourImage(26, 193, 11), UIControlState::Normal);
        button.setBackgroundImage(barColourImage(26, 193, 11, 0.3), UIControlState::Disabled);
        break;
    case Bar::presale:
        button.setBackgroundImage(barColourImage(45, 175, 10), UIControlState::Normal);
        button.setBackgroundImage(barColourImage(37, 147, 7), UIControlState::Highlighted);
        button.setBackgroundImage(barColourImage(209, 235, 202), UIControlState::Disabled);
        break;
    default:
        break;
    }
}

Ref<TLBButton> TLFPTGDBottomView::btnDianPu()
{
    if (!_btnDianPu) {
        _btnDianPu = makeButton({}, Bar::shop);
        _btnDianPu->setImage(UIImage::imageNamed("tabr_06dinpu_up"), UIControlState::Normal);
    }
    return _btnDianPu;
}

Ref<TLFPTGDBottomShouCangBtn> TLFPTGDBottomView::btnShouCang()
{
    if (!_btnShouCang) {
        // Created without an action, so its taps do not pass through bottomSubBtnClick. It needs
        // the model to act on the goods itself, and gets it once, here.
        _btnShouCang = std::make_shared<TLFPTGDBottomShouCangBtn>();
        _btnShouCang->init();
        _btnShouCang->modelPTGD = modelPTGD;
    }
    return _btnShouCang;
}

Ref<TLFPTGDBottomGouWuCheBtn> TLFPTGDBottomView::btnGouWuChe()
{
    if (!_btnGouWuChe) {
        _btnGouWuChe = TLFPTGDBottomGouWuCheBtn::getWithFrame(
            CGRectZero, TLBControlAction { self<TLFPTGDBottomView>(), &TLFPTGDBottomView::bottomSubBtnClick });
        _btnGouWuChe->tag = Bar::cart;
    }
    return _btnGouWuChe;
}

Ref<TLBButton> TLFPTGDBottomView::btnJiaRuGouWuChe()
{
    if (!_btnJiaRuGouWuChe)
        _btnJiaRuGouWuChe = makeActionButton("加入购物车", Bar::addToCart);
    return _btnJiaRuGouWuChe;
}

Ref<TLBButton> TLFPTGDBottomView::btnLiJiGouMai()
{
    if (!_btnLiJiGouMai)
        _btnLiJiGouMai = makeActionButton("立即购买", Bar::buyNow);
    return _btnLiJiGouMai;
}

// Creates the strip by class name and caches it only on success, so a failed attempt is repeated
// at the next request. The model is passed by name too, and is left out when there is none.
Ref<UIView> TLFPTGDBottomView::viewYuYueQiangGou()
{
    if (_viewYuYueQiangGou)
        return _viewYuYueQiangGou;
    auto strip = std::dynamic_pointer_cast<UIView>(ClassRegistry::shared().create(reservationStripClassName));
    if (!strip)
        return nullptr;
    double screenWidth = UIScreen::mainScreen()->bounds().size.width;
    double icon = screenWidth * barIconShare / 3;
    strip->initWithFrame(CGRectMake(icon, 0, 2 * icon + 0.28 * screenWidth, barHeight));
    strip->tag = Bar::reservationStrip;
    if (modelPTGD)
        ClassRegistry::shared().performOn(*strip, "setModelPTGD:", { Value(modelPTGD) });
    _viewYuYueQiangGou = strip;
    return _viewYuYueQiangGou;
}

Ref<TLBButton> TLFPTGDBottomView::btnLiJiYuDing()
{
    if (!_btnLiJiYuDing)
        _btnLiJiYuDing = makeActionButton("立即预定", Bar::presale);
    return _btnLiJiYuDing;
}

Ref<TLBButton> TLFPTGDBottomView::btnJieNengBuTie()
{
    if (!_btnJieNengBuTie) {
        _btnJieNengBuTie = makeActionButton("参加节能补贴", Bar::subsidy);
        // Must follow makeActionButton, which creates the button and sets the font size that the
        // shrinking starts from.
        shrinkTitleToFit(*_btnJieNengBuTie);
    }
    return _btnJieNengBuTie;
}

Ref<TLBButton> TLFPTGDBottomView::btnXuanZeQiTaShuXing()
{
    if (!_btnXuanZeQiTaShuXing) {
        _btnXuanZeQiTaShuXing = makeActionButton("看看其他规格属性", Bar::otherSpecifications);
        shrinkTitleToFit(*_btnXuanZeQiTaShuXing);
    }
    return _btnXuanZeQiTaShuXing;
}

Ref<TLBButton> TLFPTGDBottomView::btnZhaoXiangSi()
{
    if (!_btnZhaoXiangSi)
        _btnZhaoXiangSi = makeActionButton("找相似", Bar::findSimilar);
    return _btnZhaoXiangSi;
}

Ref<TLBButton> TLFPTGDBottomView::btnLiWuShuoMing()
{
    if (!_btnLiWuShuoMing) {
        // Sits in the left part beside a coloured button, so it is built without setBtnAttr and
        // gets grey text and a smaller font. The leading space keeps the title off the icon.
        _btnLiWuShuoMing = makeButton(" 送礼说明", Bar::giftDescription);
        _btnLiWuShuoMing->setImage(UIImage::imageNamed("icon_wenhao"), UIControlState::Normal);
        _btnLiWuShuoMing->setTitleColor(ControlStyle::darkGrey(), UIControlState::Normal);
        _btnLiWuShuoMing->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    }
    return _btnLiWuShuoMing;
}

Ref<TLBButton> TLFPTGDBottomView::btnWeiXinSongLi()
{
    if (!_btnWeiXinSongLi)
        _btnWeiXinSongLi = makeActionButton("微信送礼", Bar::gift);
    return _btnWeiXinSongLi;
}

Ref<TLBButton> TLFPTGDBottomView::btnLiJiYuYue()
{
    if (!_btnLiJiYuYue)
        _btnLiJiYuYue = makeActionButton("立即预约", Bar::reserveNow);
    return _btnLiJiYuYue;
}

Ref<TLBButton> TLFPTGDBottomView::btnLiJiQiangGou()
{
    if (!_btnLiJiQiangGou)
        _btnLiJiQiangGou = makeActionButton("立即抢购", Bar::rushBuyNow);
    return _btnLiJiQiangGou;
}

// The shared button for the ended, reserved and bought states. It has no title here because
// applyRightButtonStates sets one for the bit in use. Its tag is 0, as it stands for no single
// bit.
Ref<TLBButton> TLFPTGDBottomView::btnYuYueEndOrYiYuYueOrYiGouMai()
{
    if (!_btnYuYueEndOrYiYuYueOrYiGouMai) {
        auto button = makeButton({}, 0);
        button->setTitleColor(ControlStyle::lightGrey(), UIControlState::Disabled);
        button->setBackgroundImage(barColourImage(230, 230, 230), UIControlState::Disabled);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(16));
        // The table rows for these states use Keep, so the disabled state set here lasts. A hold
        // records it as disabled and the release puts that back.
        button->setEnabled(false);
        _btnYuYueEndOrYiYuYueOrYiGouMai = button;
    }
    return _btnYuYueEndOrYiYuYueOrYiGouMai;
}

Ref<TLBButton> TLFPTGDBottomView::btnUserWeiYuYue()
{
    if (!_btnUserWeiYuYue) {
        _btnUserWeiYuYue = makeActionButton("未预约", Bar::notReserved);
        _btnUserWeiYuYue->setTitle("未预约", UIControlState::Disabled);
        // Shown as a notice: its rows leave the enabled state alone, so laying out the bar does
        // not make it tappable.
        _btnUserWeiYuYue->setEnabled(false);
    }
    return _btnUserWeiYuYue;
}

Ref<TLBButton> TLFPTGDBottomView::btnQiangGouNotStart()
{
    if (!_btnQiangGouNotStart) {
        _btnQiangGouNotStart = makeActionButton("即将开抢", Bar::rushBuyNotStarted);
        _btnQiangGouNotStart->setTitle("即将开抢", UIControlState::Disabled);
        // Disabled from the start for the same reason; the faded orange background from setBtnAttr
        // is therefore the one that shows.
        _btnQiangGouNotStart->setEnabled(false);
    }
    return _btnQiangGouNotStart;
}
