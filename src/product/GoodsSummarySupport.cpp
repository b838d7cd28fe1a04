/*
 * Sends the goods summary request and turns its reply into a goods header, a tab bar and four HTML
 * views, then passes scrolling between the table and those views. A good reply reaches the views
 * through tabHTML and setUpHTMLView, which picks one text per tab. Tabs::build has to run before
 * Tabs::select, since it creates the underline and sets the width that select animates. select
 * fills webViews as tabs are chosen and sets curWebView, the view whose offset handOverScroll
 * reads. Header derives its row height and its label frames from the same text measurements, so
 * these have to change together.
 */
#include "src/product/GoodsSummarySupport.h"

#include "src/foundation/TLBExtensionString.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/shell/TLFSchemeModel.h"
#include "src/shell/TLFSchemeVC.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/ui/NSParagraphStyle.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITableView.h"
#include "platform/web/UIWebView.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>

namespace {

constexpr const char* summaryPath = "/mobile/product/productSummaryInfo.jsp";
constexpr const char* tabReplyKeys[GoodsSummarySupport::tabCount]
    = { "goodsDesc", "specifications", "packeList", "service" };
constexpr const char* tabTitles[GoodsSummarySupport::tabCount] = { "商品介绍", "规格参数", "包装清单", "售后服务" };
// The only load these views allow: the text handed to them, shown without a base URL.
constexpr const char* loadedTextURL = "about:blank";
constexpr double underlineSeconds = 0.2;
constexpr double tabSlideSeconds = 0.3;
constexpr double pinSeconds = 0.25;
// Points an HTML view scrolls up to pin the table, and is pulled down to free it.
constexpr double pinPull = 50;
constexpr double freePull = -30;

Ref<UIColor> summaryLineGrey(double alpha) { return ControlStyle::rgbColor(132, 137, 139, alpha); }

void addSummaryLine(UIView& view, const CGRect& frame, const Ref<UIColor>& colour)
{
    auto line = std::make_shared<UIView>();
    line->initWithFrame(frame);
    line->setBackgroundColor(colour);
    view.addSubview(line);
}

std::optional<std::string> nonEmptyText(const Json& reply, const char* key)
{
    if (!reply.is_object())
        return std::nullopt;
    auto found = reply.find(key);
    // The type test has to come before get, which throws for a value that is not a string.
    if (found == reply.end() || !found->is_string() || found->get<std::string>().empty())
        return std::nullopt;
    return found->get<std::string>();
}

// Offset and scrolling change together, which leaves the table in one of two states here: pinned
// at topHeight with scrolling off, or freed at 0 with scrolling on.
void setTableOffset(UITableView& table, double y, bool scrolls)
{
    table.setContentOffset(CGPoint { 0, y });
    table.scrollEnabled = scrolls;
}

}

namespace GoodsSummarySupport {

const char* const placeholderHTML = "<font style='font-size:15px;'>暂无商品介绍</font></br>";

void sendSummaryRequest(Ref<SBRequest>& slot, const Json& params, const Ref<UIView>& indicatorView,
    std::function<void(TLBaseDataRequest& request, std::optional<Json> goodReply)> completion)
{
    if (slot)
        slot->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    // The slot holds the new request before any handler is registered, so a completion can compare
    // the request it receives with the slot.
    slot = request;
    request->setReqUrl(TLComUtilReqURL::getDefaultUrl() + summaryPath);
    request->setReqParams(params);
    if (indicatorView)
        request->setNetHUDShowView(indicatorView);
    request->reqSuccess(
        [completion](TLBaseDataRequest& finished, long long) {
            const auto& reply = finished.idHandleredResult;
            // The object test guards value(), which throws on other JSON types. A missing key
            // yields null, which differs from "Y", so a refused answer ends in the same empty
            // completion as a failed request.
            bool isGood = reply.is_object() && reply.value("isSuccess", Json()) == "Y";
            completion(finished, isGood ? std::optional<Json>(reply) : std::nullopt);
        },
        [completion](TLBaseDataRequest& finished, long long) { completion(finished, std::nullopt); },
        [](TLBaseDataRequest&) {});
}

std::string viewportScaleText(double screenWidth)
{
    // A width of 320 gives "0.410000"; 375 gives 1.171875 × 0.41, written as "0.480469".
    auto scale = static_cast<float>(screenWidth / 320 * 0.41);
    char text[32];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(scale));
    return text;
}

std::string introductionHTML(const std::string& goodsDesc, double screenWidth)
{
    // Without a head there is no place for the viewport element; the text is shown as it came.
    auto head = goodsDesc.find("<head>");
    if (head == std::string::npos)
        return goodsDesc;
    std::string viewport = "<meta name=\"viewport\" content=\"width=750; initial-scale="
        + viewportScaleText(screenWidth) + "; maximum-scale=1.0; user-scalable=yes\" />";
    auto html = goodsDesc;
    // The tag is matched exactly, so a text with "<HEAD>" or a head tag with attributes has
    // already been returned unchanged. In "<html><head>" the match is at 6 and the element goes in
    // at 12.
    html.insert(head + std::string_view("<head>").size(), viewport);
    return html;
}

std::string tabHTML(const Json& reply, int index, double screenWidth)
{
    // The range test protects the key array below; an index of -1 or 4 shows the placeholder.
    if (index < 0 || index >= tabCount)
        return placeholderHTML;
    auto text = nonEmptyText(reply, tabReplyKeys[index]);
    if (!text)
        return placeholderHTML;
    return index == 0 ? introductionHTML(*text, screenWidth) : *text;
}

Ref<UIWebView> makeHTMLView(const CGRect& frame, int index, const Json& reply,
    const WeakRef<UIWebViewDelegate>& webDelegate, const WeakRef<UIScrollViewDelegate>& scrollDelegate)
{
    auto webView = std::make_shared<UIWebView>();
    webView->initWithFrame(frame);
    setUpHTMLView(*webView, index, reply, webDelegate, scrollDelegate);
    return webView;
}

void setUpHTMLView(UIWebView& webView, int index, const Json& reply, const WeakRef<UIWebViewDelegate>& webDelegate,
    const WeakRef<UIScrollViewDelegate>& scrollDelegate)
{
    webView.setBackgroundColor(UIColor::whiteColor());
    webView.scrollView()->setDelegate(scrollDelegate);
    webView.setDelegate(webDelegate);
    webView.userInteractionEnabled = true;
    webView.dataDetectorTypes = UIDataDetectorTypeNone;
    // The tag sits on the inner scroll view because that is the object scroll and zoom callbacks
    // pass on, and a delegate shared by four views needs it to recognise the introduction.
    if (index == 0) {
        webView.scalesPageToFit = true;
        webView.scrollView()->tag = introductionScrollTag;
    }
    // Loading comes last, so the web delegate is already in place to be asked about this first
    // load and the scaling applies to it.
    webView.loadHTMLString(tabHTML(reply, index, ControlStyle::screenWidth()), "");
}

bool allowsHTMLLoad(const NSURLRequest& request, UIWebViewNavigationType navigationType)
{
    // Both tests are needed: a navigation started by a script or a frame also arrives as Other and
    // is stopped by its URL, while a tapped link is stopped by its type.
    return navigationType == UIWebViewNavigationType::Other && request.URL == loadedTextURL;
}

void Tabs::build(UIView& view, double screenWidth, double underlineWidth, const TLBControlAction& action)
{
    double w = screenWidth;
    addSummaryLine(view, CGRectMake(0, 0, w, 0.5), summaryLineGrey(0.5));
    addSummaryLine(view, CGRectMake(0, 38.5, w, 0.5), summaryLineGrey(0.7));
    // Building again replaces the buttons and the underline but leaves webViews and curWebView
    // untouched.
    curTypeBtn = nullptr;
    for (int i = 0; i < tabCount; ++i) {
        auto button = TLBButton::getWithFrame(CGRectMake(i * w / 4, 0, w / 4, tabBarHeight), action);
        // The tag carries the tab index that select recovers by subtraction: the third button has
        // 102, and 102 - 100 gives 2. On a width of 320 that button starts at 2 × 320 / 4 = 160.
        button->tag = firstTabTag + i;
        button->setTitle(tabTitles[i], UIControlState::Normal);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        button->setTitleColor(ControlStyle::rgbColor(51, 51, 51), UIControlState::Normal);
        button->setTitleColor(ControlStyle::rgbColor(239, 48, 48), UIControlState::Selected);
        button->exclusiveTouch = true;
        view.addSubview(button);
        if (i > 0)
            addSummaryLine(view, CGRectMake(i * w / 4, 8, 0.5, 23), summaryLineGrey(0.5));
        if (i == 0) {
            button->setSelected(true);
            curTypeBtn = button;
        }
    }
    // select places the underline at index × this width, so it lines up with the buttons when the
    // width is a quarter of the screen's, such as 80 for 320.
    typeBtnWidth = underlineWidth;
    selectView = std::make_shared<UIView>();
    // The underline spans 37 to 39, the bottom edge of the bar, and is added last so that it
    // covers the lower hairline.
    selectView->initWithFrame(CGRectMake(0, 37, underlineWidth, 2));
    selectView->setBackgroundColor(ControlStyle::rgbColor(239, 48, 48));
    view.addSubview(selectView);
}

void Tabs::select(UIControl& sender, double screenWidth, const std::function<Ref<UIWebView>(int index)>& make)
{
    auto* tapped = dynamic_cast<UIButton*>(&sender);
    if (!tapped || curTypeBtn.get() == tapped)
        return;
    auto& button = *tapped;
    // The old tag is read before curTypeBtn changes, because the slide direction at the end
    // depends on it.
    long long oldTag = curTypeBtn ? curTypeBtn->tag : firstTabTag;
    long long newTag = button.tag;
    if (curTypeBtn)
        curTypeBtn->setSelected(false);
    button.setSelected(true);
    // The sender comes in as a plain reference, so the shared owner is fetched from the object
    // itself; the cast holds because the dynamic_cast above succeeded.
    curTypeBtn = std::static_pointer_cast<UIButton>(button.self<UIView>());
    int index = static_cast<int>(newTag - firstTabTag);
    if (index >= 0 && index < tabCount) {
        // This is a reference into the array, so a view made here is kept and reused. A null from
        // make leaves the slot empty and curWebView as it was, and a later choice of the tab asks
        // make again.
        auto& webView = webViews[static_cast<size_t>(index)];
        if (!webView)
            webView = make(index);
        if (webView) {
            // Nothing hides the other tabs' views; the chosen one shows by lying above its
            // siblings.
            if (auto parent = webView->superview())
                parent->bringSubviewToFront(webView);
            curWebView = webView;
        }
    }
    auto underline = selectView;
    double width = typeBtnWidth;
    UIView::animateWithDuration(underlineSeconds, [underline, index, width] {
        if (underline)
            underline->setFrame(CGRectMake(index * width, 37, width, 2));
    });
    if (auto current = curWebView) {
        auto frame = current->frame();
        // The start position is set outside the animation, so the view jumps there and only the
        // way back to x = 0 is animated. Going from tag 100 to 102 it enters from the right, going
        // back from the left.
        frame.origin.x = oldTag < newTag ? screenWidth : -screenWidth;
        current->setFrame(frame);
        UIView::animateWithDuration(tabSlideSeconds, [current] {
            auto frame = current->frame();
            frame.origin.x = 0;
            current->setFrame(frame);
        });
    }
}

double Header::textWidth(double screenWidth) { return std::floor(screenWidth - 120); }

long Header::nameLines(double screenWidth) const
{
    return TLBUITools::getTextAllRowWithText(name, UIFont::fontWithName("Arial", 12),
        CGSize { textWidth(screenWidth), 2000 }, NSLineBreakMode::ByCharWrapping);
}

double Header::priceHeight(double screenWidth) const
{
    return TLBUITools::getTextFrameWithText(price, UIFont::fontWithName("Arial", 16),
        CGSize { textWidth(screenWidth), 2000 }, NSLineBreakMode::ByCharWrapping)
        .height;
}

double Header::nameHeight(double screenWidth) const
{
    // One line gets the same 40 points as two; three get 60, and five or more stay at 80.
    auto lines = nameLines(screenWidth);
    if (lines <= 1)
        return 40;
    return lines <= 4 ? 20.0 * static_cast<double>(lines) : 80;
}

double Header::rowHeight(double screenWidth) const
{
    auto lines = nameLines(screenWidth);
    // Each case is nameHeight plus 20, so the two sets of limits must stay in step. With three
    // name lines and a price 18 high the row is 80 + 28 = 108; build puts the price at 60 + 15 =
    // 75, ending at 93, which leaves 15 below it.
    double namePart = lines <= 1 ? 60 : lines <= 4 ? 20.0 * static_cast<double>(lines) + 20 : 100;
    double price = priceHeight(screenWidth);
    return namePart + (price == 0 ? 28 : price + 10);
}

void Header::build(UIView& view, double screenWidth) const
{
    double w = textWidth(screenWidth);
    auto picture = TLBButton::getWithFrame(CGRectMake(10, 10, 75, 75));
    // The button only holds the picture, so it takes no touches and they go to the view behind it.
    picture->userInteractionEnabled = false;
    picture->setImageURL(pictureURL);
    view.addSubview(picture);
    double nameH = nameHeight(screenWidth);
    auto nameLabel = TLBLabel::getWithFrame(
        CGRectMake(100, 10, w, nameH), name, ControlStyle::rgbColor(51, 51, 51), UIFont::systemFontOfSize(14));
    nameLabel->numberOfLines = 0;
    nameLabel->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
    view.addSubview(nameLabel);
    auto priceLabel = TLBLabel::getWithFrame(CGRectMake(100, nameH + 15, w, priceHeight(screenWidth)), price,
        ControlStyle::rgbColor(239, 48, 48), UIFont::fontWithName("Arial", 16));
    priceLabel->setBackgroundColor(UIColor::clearColor());
    view.addSubview(priceLabel);
}

bool hasPromotionRow(const std::string& words)
{
    auto trimmed = TLBExtension::tlSpaceTrimAll(words);
    return !trimmed.empty() && trimmed != "\n";
}

void openPromotionLink(const Ref<NSObject>& screen, const std::string& URL)
{
    auto model = std::make_shared<TLFSchemeModel>();
    model->strURL = URL;
    std::make_shared<TLFSchemeVC>()->initSchemeVC(screen, model, Json());
}

bool handOverScroll(UIScrollView& scrolled, UITableView& table, const Ref<UIWebView>& curWebView, float& topHeight,
    bool isAutoScroll, const std::function<double()>& measureTop)
{
    // The caller's variable is the cache: a measured value serves later events until the caller
    // sets it back to 0. A measurement of 0 is repeated at the next event.
    if (topHeight == 0)
        topHeight = static_cast<float>(measureTop());
    if (&scrolled == &table) {
        // A quick scroll can pass topHeight between two events, hence the test for at least; the
        // table is then set back to exactly topHeight. From there only the pull on an HTML view
        // below frees it again.
        if (table.contentOffset().y >= topHeight) {
            if (curWebView)
                curWebView->userInteractionEnabled = true;
            setTableOffset(table, topHeight, false);
        }
        return false;
    }
    if (isAutoScroll && curWebView) {
        // The offset comes from the current tab's view, whichever HTML view sent the event.
        double y = curWebView->scrollView()->contentOffset().y;
        auto protectedTable = std::static_pointer_cast<UITableView>(table.self<UIView>());
        // topHeight refers to the caller's variable, so the block takes a copy of the number, as
        // it takes its own reference to the table.
        double pinAt = topHeight;
        // Offsets between the two limits change nothing: at 20 a pinned table stays pinned and a
        // free one stays free, which keeps small movements from switching it back and forth.
        if (y >= pinPull)
            UIView::animateWithDuration(
                pinSeconds, [protectedTable, pinAt] { setTableOffset(*protectedTable, pinAt, false); });
        else if (y <= freePull)
            UIView::animateWithDuration(pinSeconds, [protectedTable] { setTableOffset(*protectedTable, 0, true); });
    }
    return true;
}

}
