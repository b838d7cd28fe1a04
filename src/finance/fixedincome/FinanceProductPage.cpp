/*
 * Supplies the views and small helpers that product pages are assembled from: head labels, the red
 * head body, the white strip below it, notice labels, a bar for the keyboard, the share body and
 * the agreement page. Most labels are made empty and without a size; a page fills them, through
 * showFigure for instance, and then positions them with placeFitted. Nothing is remembered here,
 * so the returned structs are the page's handles for later updates.
 */
#include "src/finance/fixedincome/FinanceProductPage.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/network/ServiceHosts.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace FinanceProductPage {

Ref<TLBLabel> headLabel(UIView& parent, const std::string& text, const Ref<UIFont>& font, const Ref<UIColor>& color)
{
    auto label = TLBLabel::getWithFrame(CGRectZero, text, color, font, NSTextAlignment::Left);
    label->setBackgroundColor(UIColor::clearColor());
    parent.addSubview(label);
    return label;
}

// The size comes from the current content, so this has to run after the text is set, and again
// whenever the text changes. Only the origin is chosen by the caller.
void placeFitted(UIView& view, double x, double y)
{
    view.sizeToFit();
    auto size = view.frame().size;
    view.setFrame(CGRect { x, y, size.width, size.height });
}

void showFigure(const Ref<TLBLabel>& label, const std::string& value, const std::string& unit, double valueSize)
{
    financeShowValueWithUnit(label, value, unit, UIFont::boldSystemFontOfSize(valueSize),
        UIFont::boldSystemFontOfSize(12), UIColor::whiteColor());
    // This has to come after the text is in place, because the range refers to it. For "5.2" with
    // the unit "%", the range covers the first 3 units and leaves the unit in its smaller size.
    label->setTextColor(
        UIColor::whiteColor(), UIFont::boldSystemFontOfSize(valueSize), NSRange { 0, Text::utf16Length(value) });
}

void showFooterText(const Ref<TLBLabel>& label, const std::string& text, size_t captionLength)
{
    label->setText(text);
    label->setFont(UIFont::systemFontOfSize(14));
    label->setTextColor(ControlStyle::rgbColor(239, 48, 48));
    // The caption is coloured over the red of the whole text, so the order matters. The length is
    // cut to what is there: a caption length of 5 on a text of 3 units gives a range of 3, where a
    // range past the end would be invalid.
    label->setTextColor(ControlStyle::rgbColor(51, 51, 51), UIFont::systemFontOfSize(14),
        NSRange { 0, std::min(captionLength, Text::utf16Length(text)) });
}

HeadBody addHeadBody(UIView& head)
{
    head.setBackgroundColor(ControlStyle::rgbColor(235, 69, 69));
    auto captionFont = UIFont::systemFontOfSize(13);
    auto valueFont = UIFont::boldSystemFontOfSize(12);
    HeadBody body;
    body.rateCaption = headLabel(head, "", captionFont, UIColor::whiteColor());
    body.amountCaption = headLabel(head, "", captionFont, UIColor::whiteColor());
    body.termCaption = headLabel(head, "", captionFont, UIColor::whiteColor());
    body.rateValue = headLabel(head, "", valueFont, UIColor::whiteColor());
    body.amountValue = headLabel(head, "", valueFont, UIColor::whiteColor());
    body.termValue = headLabel(head, "", valueFont, UIColor::whiteColor());
    // The tag area joins the head at zero size like the labels; the page gives it a frame once it
    // knows the tags.
    body.tags = std::make_shared<UIView>();
    body.tags->initWithFrame(CGRectZero);
    head.addSubview(body.tags);
    return body;
}

HeadStrip addHeadStrip(UIView& parent, double y)
{
    HeadStrip strip;
    auto width = financeScreenWidth();
    strip.view = std::make_shared<UIView>();
    strip.view->initWithFrame(CGRect { 0, y, width, 45 });
    strip.view->setBackgroundColor(UIColor::whiteColor());
    parent.addSubview(strip.view);
    strip.sold = headLabel(*strip.view, "", UIFont::systemFontOfSize(14), ControlStyle::rgbColor(239, 48, 48));
    strip.separator = std::make_shared<UIImageView>();
    strip.separator->initWithFrame(CGRectZero);
    strip.separator->setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
    strip.view->addSubview(strip.separator);
    strip.total = headLabel(*strip.view, "", UIFont::systemFontOfSize(14), ControlStyle::rgbColor(239, 48, 48));
    // Shrinking works only against a fixed width, so the page has to give this label a frame
    // narrower than its text needs. The 14-point font can go down to 7.
    strip.total->adjustsFontSizeToFitWidth = true;
    strip.total->minimumScaleFactor = 0.5;
    strip.bottomLine = std::make_shared<UIView>();
    // Half a point high from 44.5, the line ends exactly at the strip's lower edge of 45.
    strip.bottomLine->initWithFrame(CGRect { 0, 44.5, width, 0.5 });
    strip.bottomLine->setBackgroundColor(ControlStyle::rgbColor(210, 210, 210));
    strip.view->addSubview(strip.bottomLine);
    return strip;
}

// Answers one label per text in the same order, so an index into the texts also finds its label;
// no texts give no labels. All start at (0, 0) without a parent, and the caller adds and moves
// them.
std::vector<Ref<UILabel>> noticeLabels(const std::vector<std::string>& texts, double height)
{
    std::vector<Ref<UILabel>> labels;
    auto width = financeScreenWidth();
    for (auto& text : texts) {
        auto label = std::make_shared<UILabel>();
        label->initWithFrame(CGRect { 0, 0, width - 50, height });
        label->setFont(UIFont::fontWithName("Arial", 13));
        label->setTextColor(ControlStyle::rgbColor(255, 162, 0));
        label->setBackgroundColor(UIColor::whiteColor());
        label->setText(text);
        labels.push_back(label);
    }
    return labels;
}

Json shareBody(const std::string& name, const std::string& description, const std::string& link,
    const std::string& packageNo, const std::string& download)
{
    // The link and the description are written into the message itself, and the link also goes
    // separately as `shareUrl`, so a change to the link's form shows in both places.
    auto text = "我在 @途洛在线 发现这个东东不错~，快来看看吧！【" + description + "】" + link
        + "\r\n下载途洛在线iPhone客户端:" + download;
    return Json { { "title", name }, { "placeHolder", text }, { "shareUrl", link }, { "goodName", name },
        { "productId", packageNo } };
}

Ref<UIView> doneBar(double width, const TLBControlAction& done)
{
    auto bar = std::make_shared<UIView>();
    bar->initWithFrame(CGRect { 0, 0, width, 30 });
    bar->setBackgroundColor(ControlStyle::rgbColor(241, 241, 241));
    // The button is placed from the given width: a bar of 375 puts it at x 306, ending at the
    // right edge.
    auto button = TLBButton::getWithFrame(CGRect { width - 69, 0, 69, 30 }, done);
    button->setTitle("完成", UIControlState::Normal);
    button->setTitleColor(UIColor::blackColor(), UIControlState::Normal);
    button->layer()->cornerRadius = 2;
    bar->addSubview(button);
    return bar;
}

double keyboardDuration(const Json& userInfo)
{
    // The tests run in this order because indexing a constant JSON object by a key it lacks is
    // undefined. Integers pass is_number as well and are converted to double.
    return userInfo.is_object() && userInfo.contains(UIKeyboardAnimationDurationUserInfoKey)
            && userInfo[UIKeyboardAnimationDurationUserInfoKey].is_number()
        ? userInfo[UIKeyboardAnimationDurationUserInfoKey].get<double>()
        : 0.0;
}

void openAgreement(const Ref<NSObject>& screen, const std::string& page)
{
    // The values follow the selector's parts by position: screen, address, title, an empty `pro27`
    // and the close button flag. `page` is joined to the host with nothing in between, so it
    // brings its own leading slash.
    TLBCommonTool::sendMessageToPodManager("TLFJRPodManager",
        "pushCuXiaoWebViewControllerFromNav:url:title:pro27:isShowCloseBtn:",
        { Value(screen), Value(Json(ServiceHosts::setting("TLComUtil.host.wap.production") + page)),
            Value(Json("用户协议")), Value(), Value(Json(true)) });
}

}
