/*
 * Builds the consent page in one pass of initWithFrame and turns its taps into delegate calls.
 * Positions are fixed offsets, partly derived from the frame's width, inside a scroll view, so a
 * short screen can still reach the button. The agreement is held in isClick1 alone: tickTapped
 * flips it, and the tick's image and the authorise button follow it. The delegate is held weakly
 * and locked at each tap, so a tap after it has gone does nothing.
 */
#include "src/checkout/overseas/TLShouQuanView.h"

#include "src/account/TLFUserInfo.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"

TULO_REGISTER_CLASS(TLShouQuanView)

using namespace DeliveryRecords;

namespace {

// The sentence is kept in two parts because each is measured by itself to place the link right
// behind the lead.
constexpr const char* agreementLead = "我已经阅读并同意";
constexpr const char* agreementLink = "途洛海外购授权须知";

}

void TLShouQuanView::initWithFrame(const CGRect& frame)
{
    TLBView::initWithFrame(frame);
    auto width = frame.size.width;
    scrollView = std::make_shared<UIScrollView>();
    scrollView->initWithFrame(CGRectMake(0, 0, width, frame.size.height));
    scrollView->setBackgroundColor(UIColor::clearColor());
    addSubview(scrollView);

    auto panel = std::make_shared<UIView>();
    panel->initWithFrame(CGRectMake(10, 10, width - 20, 340));
    panel->setBackgroundColor(UIColor::whiteColor());
    panel->layer()->cornerRadius = 2;
    panel->layer()->borderWidth = 0.5;
    panel->layer()->borderColor = grey(210);
    scrollView->addSubview(panel);

    // The panel is only a backdrop. What follows is added to the scroll view after it, so it is
    // drawn above the panel and its coordinates count from the scroll view, not from the panel.
    auto& content = *scrollView;
    auto heading = labelIn(content, CGRectMake(20, 30, width - 40, 35),
        "为了能够提供给您更加优质的服务，途洛海外购希望能得到您的授权！", UIFont::systemFontOfSize(13), grey(51));
    heading->numberOfLines = 0;
    // The two icons and the arrows between them are centred as one group 237 wide. At a width of
    // 320 the left icon spans 41.5 to 101.5, the arrows 113.5 to 206.5 and the right icon 218.5 to
    // 278.5, with gaps of 12.
    imageIn(content, CGRectMake((width - 237) / 2, 90, 60, 60), "shouquan_icon");
    imageIn(content, CGRectMake((width + 117) / 2, 90, 60, 60), "common_logo_320_hui");
    imageIn(content, CGRectMake((width - 93) / 2, 114, 93, 4), "shouquanjiantou01");
    imageIn(content, CGRectMake((width - 93) / 2, 120, 93, 4), "shouquanjiantou02");
    // The captions share the arrows' x and width, so their centred texts sit in the middle of the
    // arrows.
    for (auto [y, caption] : { std::pair { 98.0, "提供授权信息" }, std::pair { 120.0, "提供增值服务" } }) {
        auto label = labelIn(
            content, CGRectMake((width - 93) / 2, y, 93, 20), caption, UIFont::systemFontOfSize(11), grey(153));
        label->setTextAlignment(NSTextAlignment::Center);
    }
    auto separator = std::make_shared<UIView>();
    separator->initWithFrame(CGRectMake(20, 180, width - 40, 0.5));
    separator->setBackgroundColor(grey(198));
    content.addSubview(separator);
    labelIn(content, CGRectMake(20, 190, 280, 25), "您授权后，途洛海外购可以", UIFont::systemFontOfSize(12), grey(153));
    imageIn(content, CGRectMake(37, 229, 8, 8), "sq_dian");
    imageIn(content, CGRectMake(37, 269, 8, 8), "sq_dian");
    // Up to a width of 320 the label is at most 220 wide, so it gets the height for a second line.
    // It then ends at y 260, exactly where the next label begins.
    auto first = labelIn(content, CGRectMake(50, 220, width - 100, width > 320 ? 25 : 40),
        // The member's own user name, which is what the authorisation hands over.
        "读取您的用户名等基本信息，途洛用户名" + TLFUserInfo::shared()->loginName, UIFont::systemFontOfSize(12), grey(153));
    first->numberOfLines = 0;
    auto second = labelIn(
        content, CGRectMake(50, 260, width - 100, 25), "为您创建新的交易订单", UIFont::systemFontOfSize(12), grey(153));
    second->numberOfLines = 0;

    btnTick
        = TLBButton::getWithFrame(CGRectMake(22, 293, 40, 40), { self<TLShouQuanView>(), &TLShouQuanView::tickTapped });
    // The ticked image has to match the initial value of isClick1, which is true; change one and
    // the other must follow.
    btnTick->setImage(UIImage::imageNamed("choose_press"), UIControlState::Normal);
    content.addSubview(btnTick);

    // The sentence with its link: the lead in dark text, the notice's name in blue under a button of its own.
    auto font = UIFont::systemFontOfSize(12);
    // Measured in the font both parts are drawn with, or the link would overlap the lead or stand
    // apart from it. If the lead were 96 wide, the link would start at 151.
    auto leadWidth = TextMetrics::widthOfText(agreementLead, *font);
    auto linkWidth = TextMetrics::widthOfText(agreementLink, *font);
    labelIn(content, CGRectMake(55, 300, leadWidth, 25), agreementLead, font, grey(51));
    btnNotice = TLBButton::getWithFrame(
        CGRectMake(55 + leadWidth, 300, linkWidth, 25), { self<TLShouQuanView>(), &TLShouQuanView::noticeTapped });
    btnNotice->setTitle(agreementLink, UIControlState::Normal);
    btnNotice->titleLabel()->setFont(font);
    btnNotice->setTitleColor(rgb(25, 126, 231), UIControlState::Normal);
    btnNotice->setTitleColor(rgb(0, 122, 255), UIControlState::Highlighted);
    content.addSubview(btnNotice);

    btnShouQuan = TLBButton::getTypeB20WithFrame(
        CGRectMake(10, 383, width - 20, 41), { self<TLShouQuanView>(), &TLShouQuanView::shouQuanTapped }, "授权");
    content.addSubview(btnShouQuan);
    // The button ends at 383 + 41 = 424, so 10 points stay free below it. A view 416 high would
    // therefore scroll.
    scrollView->setContentSize(CGSizeMake(width, 434));
    // Comes last because the button must exist before its state can be set.
    refreshBtnShouQuanStatue();
}

void TLShouQuanView::refreshBtnShouQuanStatue()
{
    // The check allows a call before initWithFrame has created the button.
    if (btnShouQuan)
        btnShouQuan->setEnabled(isClick1);
}

void TLShouQuanView::tickTapped(UIControl&)
{
    // Flipped first, since the image and the button both read the new value. The first tap on a
    // new page removes the tick and disables the button.
    isClick1 = !isClick1;
    btnTick->setImage(UIImage::imageNamed(isClick1 ? "choose_press" : "choose"), UIControlState::Normal);
    refreshBtnShouQuanStatue();
}

void TLShouQuanView::noticeTapped(UIControl&)
{
    if (auto receiver = delegate.lock())
        receiver->tldLabXZCheckDelegate();
}

void TLShouQuanView::shouQuanTapped(UIControl&)
{
    // Repeats the condition the button already shows, so the delegate is not called without the
    // agreement even if other code enabled the button.
    if (!isClick1)
        return;
    if (auto receiver = delegate.lock())
        receiver->tldBtnShouQuanCheckDelegate(*btnShouQuan);
}
