/*
 * Stacks a banner and a strip of buttons and sizes itself to fit them. initWithFrame has to run
 * first, because the setters use the two child views without checking them. setAryImgs refills the
 * banner and moves the strip and the header's lower edge to match, while setAryBtns replaces only
 * the strip's buttons.
 */
#include "src/finance/draws/TLCOneWHeaderView.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLCJRAdView.h"
#include "src/finance/centre/TLCJRCategaryV.h"
#include "src/finance/centre/TLMJREntrance.h"
#include "src/finance/draws/TLMJROneWList.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLCOneWHeaderView)

namespace {

// Shared by the strip and its buttons, so each button fills the strip's full height.
constexpr double headerStripHeight = 45;

// Plain C strings let the table below be constexpr; setAryImgs turns each row into an entrance
// object.
struct DrawEntrance {
    const char* name;
    const char* icon;
};
constexpr DrawEntrance drawEntrances[] = { { "幸运榜单", "JR_Finance_Iist_Menu_bangdan" },
    { "夺宝指南", "JR_Finance_Iist_Menu_zhinan" }, { "我的夺宝", "JR_Finance_Iist_Menu_my" } };

// The title is measured with the same font the label gets; a different font would make the width
// wrong. extraWidth leaves room beside the text, and the origin stays at 0.
Ref<UIButton> headerStripButton(const std::string& title, double extraWidth)
{
    auto button = std::make_shared<UIButton>();
    auto font = UIFont::systemFontOfSize(15);
    auto width = TLBExtension::tlWidthWithFont(title, font) + extraWidth;
    button->initWithFrame(CGRect { 0, 0, width, headerStripHeight });
    button->setTitle(title, UIControlState::Normal);
    button->titleLabel()->setFont(font);
    return button;
}

}

void TLCOneWHeaderView::initWithFrame(const CGRect& frame, const Ref<SBViewController>& screen)
{
    // The height passed in is ignored: the header starts almost flat and takes its real height
    // from the strip's lower edge at the end.
    UIView::initWithFrame(CGRect { frame.origin.x, frame.origin.y, frame.size.width, 0.001 });
    setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    viewAd = std::make_shared<TLCJRAdView>();
    viewAd->initWithFrame(CGRect { 0, 0, frame.size.width, financeNoHeight }, screen);
    addSubview(viewAd);
    viewCategary = std::make_shared<TLCJRCategaryV>();
    viewCategary->initWithFrame(
        CGRect { 0, CGRectGetMaxY(viewAd->frame()) + 10, frame.size.width, headerStripHeight }, screen);
    addSubview(viewCategary);
    auto own = this->frame();
    own.size.height = CGRectGetMaxY(viewCategary->frame());
    setFrame(own);
}

void TLCOneWHeaderView::setAryImgs(const std::vector<Ref<TLMJRADImgMod>>& images)
{
    std::vector<Ref<TLMJREntrance>> entrances;
    for (const auto& entry : drawEntrances) {
        auto entrance = std::make_shared<TLMJREntrance>();
        entrance->menuName = entry.name;
        entrance->imgIcon = UIImage::imageNamed(entry.icon);
        entrances.push_back(entrance);
    }
    viewAd->setAryUrls(images);
    viewAd->setAryEntrance(entrances);
    viewAd->setAryMessages({});
    // The banner's frame is read only after it has been filled, as its height may have changed. A
    // banner ending at 150 puts the strip at 160 and the header's height at 205.
    auto strip = viewCategary->frame();
    strip.origin.y = CGRectGetMaxY(viewAd->frame()) + 10;
    viewCategary->setFrame(strip);
    auto own = frame();
    own.size.height = CGRectGetMaxY(strip);
    setFrame(own);
}

void TLCOneWHeaderView::setAryBtns(
    const std::vector<Ref<TLMOneWStatueInf>>& orderings, std::function<void(UIButton&)> allGoods)
{
    std::vector<Ref<UIButton>> buttons;
    for (auto& ordering : orderings)
        if (ordering)
            buttons.push_back(headerStripButton(ordering->statusNa, 0));
    // Built once, so that a rebuild of the strip does not lay a second arrow over the first.
    if (!btnAllGoods) {
        btnAllGoods = headerStripButton(allGoodsTitle, 24);
        auto size = btnAllGoods->frame().size;
        auto arrow = std::make_shared<UIImageView>();
        // The 24 extra points leave 12 on each side of a centred title, enough for the 9-point
        // arrow at the right edge; (45 - 6) / 2 = 19.5 centres it vertically.
        arrow->initWithFrame(CGRect { size.width - 9, (size.height - 6) / 2, 9, 6 });
        arrow->setImage(UIImage::imageNamed("Map_sanjiao"));
        arrow->setAlpha(0.8);
        arrow->tag = arrowTag;
        btnAllGoods->addSubview(arrow);
    }
    // The button outlives a rebuild, so a title set on it in the meantime is put back here.
    btnAllGoods->setTitle(allGoodsTitle, UIControlState::Normal);
    buttons.push_back(btnAllGoods);
    // The all-goods button is last: after three orderings its index is 3. Null orderings were
    // skipped above, so the index counts real buttons.
    viewCategary->setNumSpecialBtnIndex(static_cast<long>(buttons.size()) - 1);
    viewCategary->setBlockSpecalBtnClickEvent(std::move(allGoods));
    viewCategary->setAryBtns(buttons);
}

void TLCOneWHeaderView::setLoopImgClickEvent(std::function<void(long)> block)
{
    viewAd->setLoopViewClickedBlock(std::move(block));
}
