#pragma once

#include "src/network/Forward.h"
#include "src/product/Forward.h"
#include "src/ui/controls/Forward.h"

#include "platform/core/Json.h"
#include "platform/ui/Geometry.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class NSObject;
class UIButton;
class UIControl;
class UIScrollView;
class UIScrollViewDelegate;
class UITableView;
class UIView;
class UIWebView;
class UIWebViewDelegate;
struct NSURLRequest;
enum class UIWebViewNavigationType;

// What the goods details surfaces share: the goods summary request, the four HTML tabs ("商品介绍", "规格参数",
// "包装清单", "售后服务") and the header of goods picture, name and price. Main thread.
namespace GoodsSummarySupport {

// The text every tab shows when its reply value is missing, not a text or empty.
extern const char* const placeholderHTML;
// The inner scroll view tag of the introduction's HTML view, the one that zooms.
constexpr long long introductionScrollTag = 10000;
// The first tab button's tag; the others follow.
constexpr long long firstTabTag = 100;
constexpr int tabCount = 4;
// Points: the tab bar's height.
constexpr double tabBarHeight = 39;

// Cancels the request held in the slot and sends a new one with the parameters. With an indicator view the
// pipeline shows its indicator and failure toast there; without one neither. `completion` gets the reply for a
// good reply (a dictionary whose "isSuccess" is "Y") and nothing for any failure; a cancelled request reports
// nothing. The caller ignores a completion whose request is no longer the one in the slot.
void sendSummaryRequest(Ref<SBRequest>& slot, const Json& params, const Ref<UIView>& indicatorView,
    std::function<void(TLBaseDataRequest& request, std::optional<Json> goodReply)> completion);

// The introduction with the viewport element put right after its first "<head>" (for the screen width in points);
// a text without "<head>" stays as it is.
std::string introductionHTML(const std::string& goodsDesc, double screenWidth);
// The viewport element's initial scale: W / 320 × 0.41 in single precision, six decimals.
std::string viewportScaleText(double screenWidth);
// The text tab `index` (0 to 3) loads from the reply held: its value when a non-empty text, else the placeholder;
// the introduction with its viewport element.
std::string tabHTML(const Json& reply, int index, double screenWidth);
// A white HTML view of the frame showing tab `index` of the reply; its scroll view and itself report to the
// delegates. Only the introduction scales to fit and has the zooming tag.
Ref<UIWebView> makeHTMLView(const CGRect& frame, int index, const Json& reply,
    const WeakRef<UIWebViewDelegate>& webDelegate, const WeakRef<UIScrollViewDelegate>& scrollDelegate);
// The same set-up of a web view made by the caller (of its own class), its frame already set.
void setUpHTMLView(UIWebView& webView, int index, const Json& reply, const WeakRef<UIWebViewDelegate>& webDelegate,
    const WeakRef<UIScrollViewDelegate>& scrollDelegate);
// Whether a load asked of one of these HTML views may go: they show server HTML, so only the loaded text itself,
// never a link, a redirect or a frame going elsewhere.
bool allowsHTMLLoad(const NSURLRequest& request, UIWebViewNavigationType navigationType);

// The tab bar and the HTML views of one surface.
struct Tabs {
    Ref<UIButton> curTypeBtn;
    Ref<UIView> selectView;
    double typeBtnWidth { 0 };
    // The HTML views by tab; a view is built when its tab is first chosen.
    std::array<Ref<UIWebView>, tabCount> webViews;
    Ref<UIWebView> curWebView;

    // Hairlines, the four buttons (touch-up-inside goes to `action`), separators and the underline of the given
    // width, on the view; the first tab selected.
    void build(UIView& view, double screenWidth, double underlineWidth, const TLBControlAction& action);
    // The tap on a tab button: nothing for the selected tab; otherwise selects it, builds its view with `make`
    // when missing, brings it to the front of its parent, moves the underline (0.2 s) and slides the view in from
    // the side of the tab (0.3 s).
    void select(UIControl& sender, double screenWidth, const std::function<Ref<UIWebView>(int index)>& make);
};

// The header of goods picture, name and price, and the promotion row.
struct Header {
    std::string name;
    std::string price;
    std::string pictureURL;

    // The integer part of W − 120: the width of the name and price.
    static double textWidth(double screenWidth);
    // Lines of the name in Arial 12, character wrapped.
    long nameLines(double screenWidth) const;
    // The price's height in Arial 16, character wrapped.
    double priceHeight(double screenWidth) const;
    // The name label's height for its lines: 40, 20 a line for two to four, 80.
    double nameHeight(double screenWidth) const;
    double rowHeight(double screenWidth) const;
    // Builds the picture, name and price into the view.
    void build(UIView& view, double screenWidth) const;
};

// Whether the promotion words make a row: without every space they are neither empty nor one single line feed.
bool hasPromotionRow(const std::string& words);
// The promotion view: a tip picture behind the words, links handed to `openLink` (a missing URL as "").
Ref<UIView> makePromotionView(
    const std::string& words, double screenWidth, std::function<void(const std::string&)> openLink);
// Opens a promotion link through the page-URL dispatcher with the screen as source.
void openPromotionLink(const Ref<NSObject>& screen, const std::string& URL);

// The scroll hand-over between a surface's table and its HTML views, for each scroll event. `topHeight` (the
// table offset where it pins) is measured by `measureTop` while it is 0. The table pins when it reaches
// `topHeight`; while `isAutoScroll`, the current HTML view scrolled up 50 points pins it and pulled down 30 frees
// it (0.25 s). Answers whether the event came from an HTML view.
bool handOverScroll(UIScrollView& scrolled, UITableView& table, const Ref<UIWebView>& curWebView, float& topHeight,
    bool isAutoScroll, const std::function<double()>& measureTop);

}
