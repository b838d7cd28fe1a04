/*
 * Loads a page over HTTP, from a file, from the URL cache or from a given string, and shows it as
 * native labels, buttons and image views. A load asks the delegate, cancels the load before it and
 * takes a new number from _loadSequence; what arrives later counts only while that number is
 * current. finishLoad then updates the history, has showPage keep the HTML and layOutPage build
 * the views from it, and tells the delegate. The functions in UIWebViewPage work on the HTML text
 * alone and keep no state. Delegate calls may start or stop loads themselves, which is why the
 * number is compared again after several of them.
 */
#include "platform/web/UIWebView.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "platform/net/NSURLCache.h"
#include "platform/net/ParsedURL.h"
#include "platform/net/RedirectCookies.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/HTMLText.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/WebImageDownloader.h"
#include "platform/web/WebPageStyle.h"
#include "platform/web/WebScriptTable.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <utility>

namespace {

// The web view's document view: the page's texts and links live in it.
class UIWebBrowserView final : public UIView {
    TULO_OBJECT(UIWebBrowserView, UIView)
};

// The web view's scroll view. Its owner may set any delegate, as on the platform, and the page still zooms when it
// scales to fit: the scroll view's own delegate is a relay that hands the document view out for zooming and passes
// every message on to the owner's delegate.
class UIWebScrollView final : public UIScrollView {
    TULO_OBJECT(UIWebScrollView, UIScrollView)
public:
    class Relay final : public UIScrollViewDelegate {
    public:
        // Null once the owner's delegate is gone; otherwise the returned reference keeps it alive
        // for the length of the call made on it.
        Ref<UIScrollViewDelegate> client() const { return clientDelegate.lock(); }
        // Passes one message on to the owner's delegate, if it has one.
        template <class Method, class... Arguments> void pass(Method method, Arguments&&... arguments)
        {
            // The call goes through a pointer to a virtual member, so the override of the owner's
            // delegate runs, not the base version.
            if (auto target = client())
                ((*target).*method)(std::forward<Arguments>(arguments)...);
        }

        void scrollViewDidScroll(UIScrollView& view) override
        {
            pass(&UIScrollViewDelegate::scrollViewDidScroll, view);
        }
        void scrollViewWillBeginDragging(UIScrollView& view) override
        {
            pass(&UIScrollViewDelegate::scrollViewWillBeginDragging, view);
        }
        void scrollViewWillEndDragging(UIScrollView& view, CGPoint velocity, CGPoint& targetContentOffset) override
        {
            // The target offset is forwarded as a reference, so a value the owner's delegate
            // writes into it reaches the scroll view that asked.
            pass(&UIScrollViewDelegate::scrollViewWillEndDragging, view, velocity, targetContentOffset);
        }
        void scrollViewDidEndDragging(UIScrollView& view, bool willDecelerate) override
        {
            pass(&UIScrollViewDelegate::scrollViewDidEndDragging, view, willDecelerate);
        }
        void scrollViewWillBeginDecelerating(UIScrollView& view) override
        {
            pass(&UIScrollViewDelegate::scrollViewWillBeginDecelerating, view);
        }
        void scrollViewDidEndDecelerating(UIScrollView& view) override
        {
            pass(&UIScrollViewDelegate::scrollViewDidEndDecelerating, view);
        }
        void scrollViewDidEndScrollingAnimation(UIScrollView& view) override
        {
            pass(&UIScrollViewDelegate::scrollViewDidEndScrollingAnimation, view);
        }
        Ref<UIView> viewForZoomingInScrollView(UIScrollView& view) override
        {
            // The owner's delegate chooses first. Only when it is absent or names no view does the
            // page's document view zoom, and then only with scalesPageToFit set; a null answer
            // leaves nothing to zoom.
            if (auto target = client()) {
                if (auto chosen = target->viewForZoomingInScrollView(view))
                    return chosen;
            }
            auto web = webView.lock();
            return web && web->scalesPageToFit ? documentView.lock() : nullptr;
        }
        void scrollViewWillBeginZooming(UIScrollView& view, UIView* zoomed) override
        {
            pass(&UIScrollViewDelegate::scrollViewWillBeginZooming, view, zoomed);
        }
        void scrollViewDidZoom(UIScrollView& view) override { pass(&UIScrollViewDelegate::scrollViewDidZoom, view); }
        void scrollViewDidEndZooming(UIScrollView& view, UIView* zoomed, double scale) override
        {
            pass(&UIScrollViewDelegate::scrollViewDidEndZooming, view, zoomed, scale);
        }

        // All three are weak: the web view holds the scroll view, and the scroll view holds this
        // relay, so strong references back to the web view or the document view would keep all of
        // them alive for ever.
        WeakRef<UIScrollViewDelegate> clientDelegate;
        WeakRef<UIWebView> webView;
        WeakRef<UIView> documentView;
    };

    // Keeps the owner's delegate aside and installs the relay in its place. An empty delegate is a
    // valid argument: the relay is installed all the same, so zooming works without an owner's
    // delegate.
    void setDelegate(const WeakRef<UIScrollViewDelegate>& delegate) override
    {
        relay->clientDelegate = delegate;
        UIScrollView::setDelegate(relay);
    }

    // The base class is given this relay as a delegate and may hold it weakly, so the scroll view
    // itself owns it, and the pointer never changes during the view's life.
    const std::shared_ptr<Relay> relay = std::make_shared<Relay>();
};

constexpr double webLineHeight = 30; // Points per title or link line of the page.
// Also the size of a row whose own style and body set none.
constexpr double webTextFontSize = 15; // Points: the font the page's text is measured in.
constexpr double webMaximumZoomScale = 4;
constexpr double webBulletWidth = 12; // Points a list item's marker takes in its indent.
constexpr double webBulletSide = 5; // Points across the marker's dot.

// A browser's look for a page without styles of its own, in the points of the page's text: 8 round the body, headings
// of twice, one and a half and one and a sixth the text's size, a line's height between paragraphs.
const WebPageStyle::StyleSheet& webDefaultSheet()
{
    // Parsed once, on first use. It replaces an empty sheet as a whole and is not mixed with a
    // page's own rules, so a page with rules of its own gets none of these margins.
    static const auto sheet
        = WebPageStyle::StyleSheet::parse("body { margin: 8px; }\n"
                                          "h1 { font-size: 30px; font-weight: bold; margin: 20px 0; }\n"
                                          "h2 { font-size: 22px; font-weight: bold; margin: 18px 0; }\n"
                                          "h3 { font-size: 17px; font-weight: bold; margin: 17px 0; }\n"
                                          "p { margin: 15px 0; }\n");
    return sheet;
}
constexpr const char* urlErrorDomain = "NSURLErrorDomain";

// Whether a text is only marks that close a sentence or a clause ("。", "，", "）" …), which never start a line.
bool webIsClosingMarks(const std::string& text)
{
    static const std::u16string marks = u"。，、；：！？）」』》】….,;:!?)";
    // Compared in UTF-16 because each of the marks is one unit there, while in UTF-8 "。" takes
    // three bytes. An empty text is no mark, though all_of alone would say yes. "）。" passes; ".
    // See" does not, for its blank and letters.
    auto characters = Text::toUtf16(text);
    return !characters.empty() && std::all_of(characters.begin(), characters.end(), [](char16_t c) {
        return marks.find(c) != std::u16string::npos;
    });
}

Ref<UIColor> webColour(const WebPageStyle::Colour& colour)
{
    return UIColor::colorWithRed(colour.red, colour.green, colour.blue, colour.alpha);
}

std::string webLowercased(std::string text)
{
    // Works byte by byte, so the length stays the same. The parsing below relies on this: it finds
    // positions in the lowered copy and cuts the original text at them. The parameter is unsigned
    // because tolower is undefined for negative values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string webTrimmed(const std::string& text)
{
    auto first = text.find_first_not_of(" \t\r\n");
    // A text of blanks alone has no first character to keep and becomes empty.
    if (first == std::string::npos)
        return {};
    auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The text without its tags, blanks folded and the common entities decoded.
std::string webPlainText(const std::string& html)
{
    std::string text;
    bool inTag = false;
    // Tabs and line ends become one space each; a run of them stays a run.
    for (char c : html) {
        if (c == '<')
            inTag = true;
        else if (c == '>')
            inTag = false;
        else if (!inTag)
            text += (c == '\n' || c == '\r' || c == '\t') ? ' ' : c;
    }
    // "&amp;" comes last so that nothing is decoded twice: "&amp;lt;" holds no "&lt;" when that
    // entity is looked for, and ends as the text "&lt;", not as "<".
    static const std::pair<const char*, const char*> entities[] = { { "&lt;", "<" }, { "&gt;", ">" },
        { "&quot;", "\"" }, { "&#39;", "'" }, { "&nbsp;", " " }, { "&amp;", "&" } };
    for (auto& [entity, replacement] : entities) {
        // The search goes on after the character just put in, so "&amp;amp;" becomes "&amp;" and
        // is not decoded a second time.
        for (auto at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, std::string_view(entity).size(), replacement);
    }
    // Trimmed after decoding, so blanks that were written as "&nbsp;" at either end go too.
    return webTrimmed(text);
}

// The attribute's value within one tag's text; nothing when absent.
std::optional<std::string> webAttribute(const std::string& tag, const std::string& name)
{
    // The name is looked for in the lowered copy, so it must be passed in lower case; the value is
    // cut from the original tag and keeps its case.
    auto lowered = webLowercased(tag);
    for (auto at = lowered.find(name); at != std::string::npos; at = lowered.find(name, at + 1)) {
        // A blank must stand before the name, so that "href" is not found inside "data-href".
        if (at == 0 || !std::isspace(static_cast<unsigned char>(lowered[at - 1])))
            continue;
        auto cursor = lowered.find_first_not_of(" \t\r\n", at + name.size());
        // The name must be followed by "=", blanks allowed: for "href", the attribute "hreflang"
        // fails here, as its next character is "l", and the search moves on.
        if (cursor == std::string::npos || lowered[cursor] != '=')
            continue;
        cursor = lowered.find_first_not_of(" \t\r\n", cursor + 1);
        // An "=" with nothing after it is an attribute that is present but empty, which callers
        // can tell from an absent one.
        if (cursor == std::string::npos)
            return std::string();
        // A quoted value runs to the next quote of the same kind, so the other kind may stand
        // inside it; when the closing quote is missing the rest of the tag is taken.
        if (tag[cursor] == '"' || tag[cursor] == '\'') {
            auto end = tag.find(tag[cursor], cursor + 1);
            return tag.substr(cursor + 1, end == std::string::npos ? std::string::npos : end - cursor - 1);
        }
        // An unquoted value ends at the first blank or ">".
        auto end = tag.find_first_of(" \t\r\n>", cursor);
        return tag.substr(cursor, end == std::string::npos ? std::string::npos : end - cursor);
    }
    return std::nullopt;
}

}

TULO_REGISTER_CLASS(UIWebBrowserView)
TULO_REGISTER_CLASS(UIWebView)
TULO_REGISTER_CLASS(UIWebScrollView)

namespace UIWebViewPage {

// Takes the first title element, whatever attributes it has, and cleans its text: "<title
// lang=en>Tea &amp; milk</title>" gives "Tea & milk". Without a closing tag the rest of the page
// counts as title; without an opening one the title is empty.
std::string titleOf(const std::string& html)
{
    auto lowered = webLowercased(html);
    auto open = lowered.find("<title");
    if (open == std::string::npos)
        return {};
    auto start = lowered.find('>', open);
    if (start == std::string::npos)
        return {};
    auto end = lowered.find("</title", start);
    return webPlainText(html.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1));
}

// Finds the first meta tag whose http-equiv is "refresh", and that tag alone decides: if its
// content cannot be used, later tags are not tried. For "3; URL='next.html'" the seconds are "3",
// the rest loses "URL", "=" and the quotes in turn, and "next.html" is resolved against the base.
std::optional<Refresh> refreshOf(const std::string& html, const std::string& baseURL)
{
    auto lowered = webLowercased(html);
    for (auto open = lowered.find("<meta"); open != std::string::npos; open = lowered.find("<meta", open + 1)) {
        auto close = lowered.find('>', open);
        auto tag = html.substr(open, close == std::string::npos ? std::string::npos : close - open);
        if (webLowercased(webTrimmed(webAttribute(tag, "http-equiv").value_or(""))) != "refresh")
            continue;
        // "SECONDS; url=ADDRESS", the address optionally quoted; the seconds a whole or decimal number.
        auto content = webAttribute(tag, "content").value_or("");
        auto separator = content.find_first_of(";,");
        auto seconds = webTrimmed(content.substr(0, separator));
        // Seconds with a sign or a letter are refused. A content without a separator names no
        // address and is refused as well, which must happen before the substr below: npos + 1
        // would wrap to 0 and read the whole content as the address.
        if (seconds.empty() || seconds.find_first_not_of("0123456789.") != std::string::npos
            || separator == std::string::npos)
            return std::nullopt;
        auto rest = webTrimmed(content.substr(separator + 1));
        if (webLowercased(rest.substr(0, 3)) != "url")
            return std::nullopt;
        rest = webTrimmed(rest.substr(3));
        if (rest.empty() || rest[0] != '=')
            return std::nullopt;
        rest = webTrimmed(rest.substr(1));
        if (!rest.empty() && (rest[0] == '"' || rest[0] == '\'')) {
            auto end = rest.find(rest[0], 1);
            rest = rest.substr(1, end == std::string::npos ? std::string::npos : end - 1);
        }
        auto URL = rest.empty() ? std::string() : resolve(rest, baseURL);
        // A refresh to the page's own address is dropped; otherwise the page would load itself
        // again each time its seconds were up.
        if (URL.empty() || URL == baseURL)
            return std::nullopt;
        return Refresh { std::strtod(seconds.c_str(), nullptr), URL };
    }
    return std::nullopt;
}

// Collects the anchors in page order with their text and resolved address. Anchors without an
// href, or with no text left once tags are removed (a picture alone), are left out.
std::vector<UIWebViewLink> linksOf(const std::string& html, const std::string& baseURL)
{
    std::vector<UIWebViewLink> links;
    auto lowered = webLowercased(html);
    for (auto open = lowered.find("<a"); open != std::string::npos; open = lowered.find("<a", open + 2)) {
        // Only a blank after "<a" makes it an anchor; "<abbr" and "<article" begin the same way.
        if (open + 2 >= lowered.size() || !std::isspace(static_cast<unsigned char>(lowered[open + 2])))
            continue;
        auto tagEnd = lowered.find('>', open);
        // With no ">" after this point no later tag can be complete either, so the search ends.
        if (tagEnd == std::string::npos)
            break;
        auto close = lowered.find("</a", tagEnd);
        auto href = webAttribute(html.substr(open, tagEnd - open), "href");
        auto text = webPlainText(
            html.substr(tagEnd + 1, close == std::string::npos ? std::string::npos : close - tagEnd - 1));
        // The address goes through webPlainText for its entities: "a?x=1&amp;y=2" has to be asked
        // for as "a?x=1&y=2".
        if (href && !text.empty())
            links.push_back({ text, resolve(webPlainText(*href), baseURL) });
    }
    return links;
}

// Turns the runs HTMLText finds into the rows layOutPage sets out one under the other. A picture
// is a row with an empty block. A text is cut at its line ends, and every piece keeps the block
// number of its run, by which the layout knows that rows belong together.
std::vector<Row> rowsOf(const std::string& html, const std::string& baseURL)
{
    std::vector<Row> rows;
    for (auto& run : HTMLText::runsFromHTML(html)) {
        if (run.picture) {
            auto picture = *run.picture;
            picture.source = resolve(webTrimmed(picture.source), baseURL);
            rows.push_back({ {}, picture, run.block, run.blockClass, run.linkClass, run.blockNumber });
            continue;
        }
        // "One\n\n Two " gives the rows "One" and "Two": the empty piece between the line ends is
        // skipped. The start may equal the size, after a closing line end; substr then returns an
        // empty piece and the loop ends at the break.
        for (size_t start = 0; start <= run.text.size();) {
            auto end = run.text.find('\n', start);
            auto piece = webTrimmed(run.text.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (!piece.empty()) {
                // Plain text gets no URL at all instead of an empty one, since the layout tells a
                // link from text by whether the URL is there.
                auto URL = run.link.empty() ? std::nullopt : std::optional(resolve(run.link, baseURL));
                rows.push_back(
                    { { piece, URL }, std::nullopt, run.block, run.blockClass, run.linkClass, run.blockNumber });
            }
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
    }
    return rows;
}

// The same rows without the pictures and without what only the layout needs.
std::vector<Block> blocksOf(const std::string& html, const std::string& baseURL)
{
    std::vector<Block> blocks;
    for (auto& row : rowsOf(html, baseURL)) {
        if (!row.picture)
            blocks.push_back(std::move(row.block));
    }
    return blocks;
}

std::string plainTextOf(const std::string& html)
{
    // Scripts and styles are no text a reader sees.
    auto lowered = webLowercased(html);
    std::string visible;
    size_t cursor = 0;
    while (cursor < html.size()) {
        auto script = lowered.find("<script", cursor);
        auto style = lowered.find("<style", cursor);
        // npos is the largest size_t, so the minimum is whichever element comes first, and npos
        // only when neither follows.
        auto open = std::min(script, style);
        if (open == std::string::npos) {
            visible += html.substr(cursor);
            break;
        }
        visible += html.substr(cursor, open - cursor);
        auto close = lowered.find(open == script ? "</script" : "</style", open);
        // An element that is never closed hides everything after it.
        if (close == std::string::npos)
            break;
        auto end = lowered.find('>', close);
        // Goes on behind the closing tag, so the cursor moves forward in every round.
        cursor = end == std::string::npos ? html.size() : end + 1;
    }
    return webPlainText(visible);
}

std::string resolve(const std::string& reference, const std::string& baseURL)
{
    // A reference that cannot be read against the base ("tel:", "javascript:", no base at all) is left as written.
    return ParsedURL::resolve(reference, baseURL).value_or(reference);
}

}

UIWebView::UIWebView() = default;

UIWebView::~UIWebView()
{
    // Cancelled directly and not through cancelCurrent, which would report a failure to the
    // delegate and hand it a view that is being destroyed.
    if (_transfer)
        HTTPTransferEngine::shared().cancel(*_transfer);
    for (auto& [URL, load] : _pictureLoads)
        load->cancel();
}

void UIWebView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    // A web view is opaque white until its owner says otherwise, as the platform's is: a page shows on white
    // whatever lies under the view.
    setBackgroundColor(UIColor::whiteColor());
    auto scrollView = std::make_shared<UIWebScrollView>();
    scrollView->initWithFrame(CGRect { { 0, 0 }, frame.size });
    // The page follows the view's size, as the platform's does: a web view made with a zero frame and sized later
    // shows its page at the later size.
    scrollView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    // A page that scales to fit can be pinched up to four times its size.
    scrollView->maximumZoomScale = webMaximumZoomScale;
    // A page follows a finger's pull down or up however short it is, as a phone's page bounces.
    scrollView->alwaysBounceVertical = true;
    _scrollView = scrollView;
    addSubview(_scrollView);
    _documentView = std::make_shared<UIWebBrowserView>();
    _documentView->initWithFrame(CGRect { { 0, 0 }, frame.size });
    _scrollView->addSubview(_documentView);
    scrollView->relay->webView = self<UIWebView>();
    scrollView->relay->documentView = _documentView;
    // Installs the relay with no owner's delegate behind it; without this call the page could not
    // zoom until an owner set a delegate. The owner may set one later through the same method.
    scrollView->setDelegate(WeakRef<UIScrollViewDelegate>());
}

void UIWebView::layoutSubviews()
{
    UIView::layoutSubviews();
    _scrollView->setFrame(CGRect { { 0, 0 }, bounds().size });
    // No page has been laid out while _laidOutSize is empty. After that only a changed size needs
    // a new layout, because the rows are wrapped to the width; an equal size must do nothing, or
    // each layout pass would rebuild all the page's views.
    if (_laidOutSize && *_laidOutSize != bounds().size)
        layOutPage();
}

// Without a history target, so the page becomes a new entry once it has loaded.
void UIWebView::loadRequest(const NSURLRequest& request) { startLoad(request, UIWebViewNavigationType::Other, {}); }

void UIWebView::loadHTMLString(const std::string& html, const std::string& baseURL)
{
    // Keeps the view alive through the delegate calls, in which its owner may let go of it.
    auto protectedSelf = self<UIWebView>();
    NSURLRequest request;
    // Without a base address the page goes into the history and to the delegate as "about:blank".
    request.URL = baseURL.empty() ? "about:blank" : baseURL;
    if (auto delegate = this->delegate();
        delegate && !delegate->webViewShouldStartLoadWithRequest(*this, request, UIWebViewNavigationType::Other))
        return;
    // Only after the delegate has agreed: a refused page leaves the running load and its request
    // as they were.
    cancelCurrent(true);
    _request = request;
    auto sequence = ++_loadSequence;
    // Set before the delegate hears of the start, so that a stopLoading from inside that call
    // clears it and the block queued below does nothing.
    _pendingHTML = true;
    if (auto delegate = this->delegate())
        delegate->webViewDidStartLoad(*this);
    WeakRef<UIWebView> weakSelf = protectedSelf;
    // The page is shown in a later turn of the main queue, so the caller gets control back before
    // the finish is reported. The block holds the view weakly and drops its page if the view is
    // gone or another load or a stop came first.
    DispatchQueue::main()->async([weakSelf, sequence, html, URL = request.URL] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf || strongSelf->_loadSequence != sequence || !strongSelf->_pendingHTML)
            return;
        strongSelf->_pendingHTML = false;
        strongSelf->finishLoad(URL, html, {});
    });
}

void UIWebView::reload()
{
    // Repeats the last request with its method and body. The target is the current history entry,
    // so reloading overwrites that entry and adds none; with no history yet the page is added as
    // usual.
    if (!_request.URL.empty())
        startLoad(
            _request, UIWebViewNavigationType::Reload, _history.empty() ? std::nullopt : std::optional(_historyIndex));
}

// Reports a cancelled load to the delegate if one was running, and nothing otherwise.
void UIWebView::stopLoading() { cancelCurrent(true); }

void UIWebView::goBack()
{
    if (!canGoBack())
        return;
    // Starts from the last request to keep its headers, timeout and cache policy, but the history
    // holds addresses alone, so the page is fetched with GET and no body even if it first came
    // from a POST.
    NSURLRequest request = _request;
    request.URL = _history[_historyIndex - 1];
    request.HTTPMethod = "GET";
    request.HTTPBody.clear();
    // _historyIndex is left alone here: finishLoad moves it when the page has arrived, so a step
    // that fails or is refused leaves the place in the history unchanged.
    startLoad(request, UIWebViewNavigationType::BackForward, _historyIndex - 1);
}

void UIWebView::goForward()
{
    if (!canGoForward())
        return;
    NSURLRequest request = _request;
    request.URL = _history[_historyIndex + 1];
    request.HTTPMethod = "GET";
    request.HTTPBody.clear();
    // canGoForward has made sure that the entry after the current one exists. As in goBack, the
    // index moves only when the page has arrived.
    startLoad(request, UIWebViewNavigationType::BackForward, _historyIndex + 1);
}

// Runs no script. The title is answered from the parsed page; other texts are looked up in
// WebScriptTable by the page's address and the script exactly as passed, untrimmed. A script
// without an entry gives an empty string.
std::string UIWebView::stringByEvaluatingJavaScriptFromString(const std::string& script)
{
    _scripts.push_back(script);
    auto trimmed = webTrimmed(script);
    if (trimmed == "document.title" || trimmed == "document.title;")
        return _title;
    // The address of the page shown, or that of the request while no page has finished yet.
    auto page = _history.empty() ? _request.URL : _history[std::min(_historyIndex, _history.size() - 1)];
    if (auto* answer = WebScriptTable::answerFor(page, script))
        return *answer;
    return {};
}

// What a link's button calls. The request is a new one and takes over nothing from the request
// that loaded the page, neither headers nor body.
void UIWebView::followLink(const std::string& URL)
{
    NSURLRequest request;
    request.URL = URL;
    startLoad(request, UIWebViewNavigationType::LinkClicked, {});
}

// Like followLink, but the delegate is told the type Other, so it can tell this from a tapped
// link.
void UIWebView::navigateFromPage(const std::string& URL)
{
    NSURLRequest request;
    request.URL = URL;
    startLoad(request, UIWebViewNavigationType::Other, {});
}

void UIWebView::setPageContentSize(std::optional<CGSize> size)
{
    // Kept for the layouts to come, which prefer it to the measured size, also when another page
    // is loaded. Passing nothing goes back to what layOutPage measured last.
    _pageContentSize = size;
    _scrollView->setContentSize(size.value_or(_measuredContentSize));
}

// Every load by address comes through here. The order is fixed: ask the delegate, cancel the old
// load, take over the request, then try file, scheme, cache and network in turn. historyTarget
// names the entry to overwrite when the page has arrived; empty means a new one. The request is a
// copy because reload passes _request, which a delegate's own load could change underneath.
void UIWebView::startLoad(NSURLRequest request, UIWebViewNavigationType type, std::optional<size_t> historyTarget)
{
    auto protectedSelf = self<UIWebView>();
    if (auto delegate = this->delegate();
        delegate && !delegate->webViewShouldStartLoadWithRequest(*this, request, type))
        return;
    // Must come before _request is replaced, since the failure it reports carries the address of
    // the load being cancelled.
    cancelCurrent(true);
    _request = request;
    auto sequence = ++_loadSequence;
    if (request.URL.starts_with("file://")) {
        auto page = readFileURL(request.URL);
        if (auto delegate = this->delegate())
            delegate->webViewDidStartLoad(*this);
        // The delegate may have stopped this load or begun another while hearing of the start;
        // neither a page nor a failure of this one may follow then.
        if (_loadSequence != sequence)
            return;
        if (!page) {
            failLoad(-1100, urlErrorDomain, request.URL);
            return;
        }
        _pendingHTML = true;
        WeakRef<UIWebView> weakSelf = protectedSelf;
        DispatchQueue::main()->async([weakSelf, sequence, page = std::move(*page), URL = request.URL, historyTarget] {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || strongSelf->_loadSequence != sequence || !strongSelf->_pendingHTML)
                return;
            strongSelf->_pendingHTML = false;
            strongSelf->finishLoad(URL, page, historyTarget);
        });
        return;
    }
    auto parsed = ParsedURL::parse(request.URL);
    // An address of another kind, "tel:" for example, comes this far when there is no delegate or
    // the delegate let it pass. The delegate hears of a start and then of a failure, in the same
    // pair as for other loads.
    if (!parsed || !parsed->isHTTP()) {
        if (auto delegate = this->delegate())
            delegate->webViewDidStartLoad(*this);
        failLoad(-1002, urlErrorDomain, request.URL);
        return;
    }
    // A page the installed URL cache holds is shown from it without a load, when the request allows it.
    if (request.cachePolicy == NSURLRequestCachePolicy::ReturnCacheDataElseLoad && request.HTTPMethod == "GET") {
        auto cache = NSURLCache::sharedURLCache();
        if (auto cached = cache ? cache->cachedResponseForRequest(request) : std::nullopt) {
            if (auto delegate = this->delegate())
                delegate->webViewDidStartLoad(*this);
            if (_loadSequence != sequence)
                return;
            // From here a cached page goes the way of a file: it is shown in a later turn, so
            // start and finish reach the delegate in separate turns and the load can still be
            // stopped in between.
            _pendingHTML = true;
            WeakRef<UIWebView> weakSelf = protectedSelf;
            DispatchQueue::main()->async(
                [weakSelf, sequence, page = std::move(cached->data), URL = request.URL, historyTarget] {
                    auto strongSelf = weakSelf.lock();
                    if (!strongSelf || strongSelf->_loadSequence != sequence || !strongSelf->_pendingHTML)
                        return;
                    strongSelf->_pendingHTML = false;
                    strongSelf->finishLoad(URL, page, historyTarget);
                });
            return;
        }
    }

    HTTPTransfer transfer;
    transfer.URL = request.URL;
    transfer.method = request.HTTPMethod;
    transfer.headers = request.allHTTPHeaderFields;
    transfer.body = request.HTTPBody;
    transfer.timeoutSeconds = request.timeoutInterval;
    // Set after the request's own headers were copied, as that copy would otherwise overwrite it.
    // Without a stored value the request's headers stay as they are.
    if (auto agent = NSUserDefaults::standardUserDefaults()->stringForKey("UserAgent"); agent && !agent->empty())
        transfer.headers.set("User-Agent", *agent);
    if (request.HTTPShouldHandleCookies)
        RedirectCookies::installSharedStorage(transfer);

    WeakRef<UIWebView> weakSelf = protectedSelf;
    HTTPTransferHandlers handlers;
    handlers.didReceiveRedirect = [weakSelf, sequence](const NSHTTPURLResponse& hop) {
        auto strongSelf = weakSelf.lock();
        // _transfer is filled only when start() has returned, and both handlers ignore what
        // reaches them while it is empty, so they count on the engine to report after that.
        // Emptied, it marks a load that has ended.
        if (!strongSelf || strongSelf->_loadSequence != sequence || !strongSelf->_transfer)
            return;
        NSURLRequest next;
        // The new address may be relative, so it is read against the address that sent the
        // redirect.
        next.URL = UIWebViewPage::resolve(hop.allHeaderFields.value("Location").value_or(""), hop.URL);
        auto delegate = strongSelf->delegate();
        // Without a delegate, or with its consent, there is nothing to do: the transfer follows
        // the redirect by itself.
        if (!delegate || delegate->webViewShouldStartLoadWithRequest(*strongSelf, next, UIWebViewNavigationType::Other))
            return;
        HTTPTransferEngine::shared().cancel(*strongSelf->_transfer);
        // Emptied before the failure is reported, so that a load the delegate starts in answer
        // finds no transfer left to cancel.
        strongSelf->_transfer.reset();
        strongSelf->failLoad(UIWebViewError::frameLoadInterrupted, "WebKitErrorDomain", next.URL);
    };
    handlers.didComplete = [weakSelf, sequence, historyTarget](HTTPTransferResult result) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf || strongSelf->_loadSequence != sequence || !strongSelf->_transfer)
            return;
        strongSelf->_transfer.reset();
        // Only an error of the transfer counts as a failure, and one that is neither a timeout nor
        // a cancellation is told as no connection. The status code is not looked at: an error page
        // that arrives as a response is shown like any other.
        if (result.error) {
            int code = result.error->kind == ErrorKind::TimedOut ? UIWebViewError::timedOut
                : result.error->kind == ErrorKind::Cancelled     ? UIWebViewError::cancelled
                                                                 : UIWebViewError::cannotConnectToHost;
            strongSelf->failLoad(code, urlErrorDomain, strongSelf->_request.URL);
            return;
        }
        auto& response = result.response;
        NSHTTPCookieStorage::sharedHTTPCookieStorage().setCookies(
            NSHTTPCookie::cookiesWithResponseHeaderFields(response.allHeaderFields, response.URL), response.URL);
        // After redirects the response's address differs from the one asked for, and relative
        // links must be resolved against the final one; the request's address stands in when the
        // response names none.
        strongSelf->finishLoad(
            response.URL.empty() ? strongSelf->_request.URL : response.URL, result.body, historyTarget);
    };
    if (auto delegate = this->delegate())
        delegate->webViewDidStartLoad(*this);
    // The delegate may have started another load meanwhile.
    if (_loadSequence != sequence)
        return;
    _transfer = HTTPTransferEngine::shared().start(std::move(transfer), std::move(handlers));
}

// Ends whatever is under way, be it a transfer or a page waiting in the queue. The higher number
// also makes a refresh that waits for its time void, so stopLoading on a finished page keeps it
// from moving on.
void UIWebView::cancelCurrent(bool reportsFailure)
{
    // Read first, because the lines below clear what it is judged by. The delegate is called last,
    // when the state is already clean, so it may start a new load from that call.
    bool wasLoading = isLoading();
    if (_transfer)
        HTTPTransferEngine::shared().cancel(*_transfer);
    _transfer.reset();
    _pendingHTML = false;
    ++_loadSequence;
    if (wasLoading && reportsFailure)
        failLoad(UIWebViewError::cancelled, urlErrorDomain, _request.URL);
}

void UIWebView::finishLoad(const std::string& finalURL, const std::string& body, std::optional<size_t> historyTarget)
{
    auto protectedSelf = self<UIWebView>();
    _request.URL = finalURL;
    // A target that no longer lies within the history is treated as a new page.
    if (historyTarget && *historyTarget < _history.size()) {
        _historyIndex = *historyTarget;
        _history[_historyIndex] = finalURL;
    } else {
        // A new page drops the entries ahead of the current one: with A, B, C and the index at A,
        // loading D cuts the list to A and adds D, leaving A, D and the index 1.
        if (!_history.empty())
            _history.resize(_historyIndex + 1);
        _history.push_back(finalURL);
        _historyIndex = _history.size() - 1;
    }
    showPage(body, finalURL);
    if (auto delegate = this->delegate())
        delegate->webViewDidFinishLoad(*this);
    // A page that moves itself on by its refresh goes there once its time is up, unless another load came first; the
    // page it leaves is replaced in the history, so going back does not land on it to be moved on again.
    auto refresh = UIWebViewPage::refreshOf(_html, _baseURL);
    // The delegate has just been told of the finish and may have gone elsewhere, in which case
    // this page's refresh no longer applies.
    if (!refresh || _request.URL != finalURL || isLoading())
        return;
    WeakRef<UIWebView> weakSelf = protectedSelf;
    // Finishing a load does not change the number, while each start or stop raises it, so an equal
    // number after the wait means that the page is still the one being shown.
    DispatchQueue::main()->after(refresh->seconds, [weakSelf, sequence = _loadSequence, URL = refresh->URL] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf || strongSelf->_loadSequence != sequence || strongSelf->isLoading())
            return;
        NSURLRequest request;
        request.URL = URL;
        strongSelf->startLoad(request, UIWebViewNavigationType::Other, strongSelf->_historyIndex);
    });
}

// Only tells the delegate. The page on show and the history stay as they are, and the callers have
// already settled the load's state.
void UIWebView::failLoad(int code, const std::string& domain, const std::string& URL)
{
    auto protectedSelf = self<UIWebView>();
    if (auto delegate = this->delegate())
        delegate->webViewDidFailLoadWithError(*this, UIWebViewError { code, domain, URL });
}

std::optional<std::string> UIWebView::readFileURL(const std::string& URL) const
{
    // No root means that pages may not be read from files at all.
    if (fileAccessRoot.empty())
        return std::nullopt;
    auto path = URL.substr(std::string_view("file://").size());
    // The query and the fragment are cut off before unescaping, so that an escaped "#" in a file's
    // name survives: "/a%23b.html#top" becomes "/a%23b.html" and then "/a#b.html".
    path = path.substr(0, path.find_first_of("?#"));
    auto unescaped = Text::percentUnescape(path);
    // The path must be absolute; an address that names a host leaves a text without the leading
    // "/" and is refused.
    if (!unescaped || unescaped->empty() || (*unescaped)[0] != '/')
        return std::nullopt;
    std::error_code error;
    // Both paths have their ".." parts and symbolic links resolved before they are compared;
    // compared as written, a path could begin with the root and still lead out of it.
    auto file = std::filesystem::weakly_canonical(*unescaped, error);
    auto root = std::filesystem::weakly_canonical(fileAccessRoot, error);
    if (error)
        return std::nullopt;
    // With the root /app/pages, /app/pages/help/a.html gives "help/a.html" and is read, while
    // /app/other/a.html gives "../other/a.html" and is refused.
    auto relative = file.lexically_relative(root);
    if (relative.empty() || relative.native().starts_with(".."))
        return std::nullopt;
    return FileIO::readFile(file.string());
}

void UIWebView::showPage(const std::string& html, const std::string& baseURL)
{
    // The HTML and its base are kept because layOutPage builds the views anew from them whenever
    // the size changes or a picture arrives.
    _html = html;
    _baseURL = baseURL;
    _title = UIWebViewPage::titleOf(html);
    _links = UIWebViewPage::linksOf(html, baseURL);
    for (auto& [URL, load] : _pictureLoads)
        load->cancel();
    // Both lists are emptied before the layout, which consults them and starts the new page's
    // loads. Forgetting the failures lets a reload try those pictures again.
    _pictureLoads.clear();
    _failedPictures.clear();
    layOutPage();
}

// Gives the picture if it is cached; otherwise starts its load, once per address, and returns
// null. The arrival lays the page out again, and that layout finds the picture in the cache.
Ref<UIImage> UIWebView::pagePicture(const std::string& URL)
{
    auto& loader = WebImageDownloader::shared();
    if (auto image = loader.cachedImageForURL(URL))
        return image;
    // Each layout asks for every picture again. A load under way must not be started twice, and a
    // failed one is not repeated until showPage clears the list.
    if (_pictureLoads.count(URL) || _failedPictures.count(URL))
        return nullptr;
    WeakRef<UIWebView> weakSelf = self<UIWebView>();
    auto load = loader.downloadImageWithURL(URL, ImageLoadOptionNone,
        [weakSelf, URL](
            const Ref<UIImage>& image, const std::optional<Error>&, ImageCacheType, bool, const std::string&) {
            auto strongSelf = weakSelf.lock();
            // Covers loads cancelled by a new page, and also a report made inside the download
            // call, before the entry below exists. Returning there keeps layOutPage from being
            // entered a second time while it is still running.
            if (!strongSelf || !strongSelf->_pictureLoads.count(URL))
                return;
            strongSelf->_pictureLoads.erase(URL);
            if (!image) {
                strongSelf->_failedPictures.insert(URL);
                return;
            }
            // The whole page is laid out, as the picture's own size may move everything below it.
            strongSelf->layOutPage();
        });
    // A load that reported within the call (an address that cannot be loaded) left nothing running.
    if (!load->isFinished() && !load->isCancelled() && !_failedPictures.count(URL))
        _pictureLoads[URL] = load;
    // Asked again, because the load may have delivered its picture within the call.
    return loader.cachedImageForURL(URL);
}

// Builds the document view's content from _html, from nothing each time. y is the top of the next
// row and grows as rows are placed; left and pageWidth bound them at the sides. Text rows become
// labels, links buttons, pictures image views, and the height reached gives the scroll view its
// content size.
void UIWebView::layOutPage()
{
    const auto& html = _html;
    const auto& baseURL = _baseURL;
    // Goes through a copy of the list, since removing a view changes the document view's own.
    for (auto subviews = _documentView->subviews(); auto& view : subviews)
        view->removeFromSuperview();
    auto width = bounds().size.width;
    // The page's own styles, where it has any; a page without has a browser's own look: a margin round its body,
    // headings larger and bold, and headings and paragraphs set apart by their margins.
    auto sheet = WebPageStyle::StyleSheet::ofPage(html);
    if (sheet.empty())
        sheet = webDefaultSheet();
    auto body = sheet.styleOf("body", "");
    // One side's margin and padding together, unset values counting as 0. With the default sheet
    // and a width of 320 the body takes 8 on each side, which leaves a pageWidth of 304.
    auto inset = [](const WebPageStyle::Style& style, auto side) {
        return (style.margin.*side).value_or(0) + (style.padding.*side).value_or(0);
    };
    double left = inset(body, &WebPageStyle::Edges::left), right = inset(body, &WebPageStyle::Edges::right);
    // Held at 0 for a view that has no width yet.
    double pageWidth = std::max(0.0, width - left - right);
    double y = inset(body, &WebPageStyle::Edges::top);
    // Null, where the body sets no ground, also removes the colour the page before may have left.
    _documentView->setBackgroundColor(body.background ? webColour(*body.background) : nullptr);
    // The body as a browser shows it. The title only names the page: it heads the page when the body has no text
    // of its own (nothing, or links alone), so such a page still says what it is.
    auto rows = UIWebViewPage::rowsOf(html, baseURL);
    // Picture rows do not count as text, so a page of pictures alone is headed by its title too.
    bool bodyHasText = std::any_of(rows.begin(), rows.end(), [](auto& row) { return !row.block.URL && !row.picture; });
    if (!bodyHasText && !_title.empty()) {
        auto label = std::make_shared<UILabel>();
        label->initWithFrame(CGRect { { left, y }, { pageWidth, webLineHeight } });
        label->setText(_title);
        _documentView->addSubview(label);
        y += webLineHeight;
    }
    // Only colour and font size pass from the body to what it holds.
    WebPageStyle::Style inherited;
    inherited.colour = body.colour;
    inherited.fontSize = body.fontSize;
    WeakRef<UIWebView> weakSelf = self<UIWebView>();
    // Points into rows, which must therefore not change during the loop.
    const UIWebViewPage::Row* previous = nullptr;
    double previousBottomMargin = 0, previousLinkBottomMargin = 0;
    // Where the title of the link just laid out ends on its line, for the closing mark that follows it.
    std::optional<CGRect> previousLinkTitle;
    for (auto& row : rows) {
        auto& block = row.block;
        // The top before any margin is added, for the closing mark below, which takes no room of
        // its own.
        double blockTop = y;
        auto blockStyle = sheet.styleOf(row.element, row.elementClass);
        auto linkStyle = block.URL ? sheet.styleOf("a", row.linkClass) : WebPageStyle::Style();
        // Goes from the widest to the nearest: body, block, link. The inherited part holds no
        // margins, so those of the body, already contained in left and y, are not counted twice.
        auto style = WebPageStyle::merged(WebPageStyle::merged(inherited, blockStyle), linkStyle);
        // Margins collapse between blocks as a browser collapses them; the rows of one block (a paragraph broken
        // by its links) touch, but for the links' own margins.
        bool sameBlock = previous && previous->blockNumber == row.blockNumber;
        if (sameBlock)
            y += std::max(previousLinkBottomMargin, linkStyle.margin.top.value_or(0));
        else
            y += std::max(previous ? previousBottomMargin : 0, style.margin.top.value_or(0));
        // The box is the block inside its margins, the area a background fills; the content is
        // what its padding leaves for text or picture. Both widths stop at 0 when margins or
        // padding exceed the page.
        double boxX = left + style.margin.left.value_or(0);
        double boxWidth = std::max(0.0, pageWidth - style.margin.left.value_or(0) - style.margin.right.value_or(0));
        double padTop = style.padding.top.value_or(0), padBottom = style.padding.bottom.value_or(0);
        double padLeft = style.padding.left.value_or(0), padRight = style.padding.right.value_or(0);
        double contentWidth = std::max(0.0, boxWidth - padLeft - padRight);
        auto size = style.fontSize.value_or(webTextFontSize);
        auto font = style.bold.value_or(false) ? UIFont::boldSystemFontOfSize(size) : UIFont::systemFontOfSize(size);
        auto textHeight
            = TextMetrics::sizeWithFont(block.text, font, CGSize { contentWidth, 1e9 }, NSLineBreakMode::ByWordWrapping)
                  .height;
        auto alignment = style.alignment.value_or(WebPageStyle::Alignment::Left);
        // A list item's marker, a dot, sits in the indent by its first line, where the item has room for one.
        if (row.element == "li" && !sameBlock && boxX + padLeft - left >= webBulletWidth) {
            auto lineHeight = font->lineHeight();
            auto bullet = std::make_shared<UIView>();
            bullet->initWithFrame(CGRect { { boxX + padLeft - webBulletWidth + (webBulletWidth - webBulletSide) / 2,
                                               y + padTop + (lineHeight - webBulletSide) / 2 },
                { webBulletSide, webBulletSide } });
            bullet->setBackgroundColor(style.colour ? webColour(*style.colour) : UIColor::darkGrayColor());
            bullet->layer()->cornerRadius = webBulletSide / 2;
            _documentView->addSubview(bullet);
        }
        if (row.picture) {
            // At the size its attributes give, else its own; never wider than the page, its proportions kept.
            auto image = pagePicture(row.picture->source);
            // Zero until the picture has arrived. A side that no attribute gives is then 0 as
            // well, and the layout made on arrival puts it right.
            CGSize own = image ? image->size() : CGSizeZero;
            // With only one side given, the other follows the picture's proportions: one of 400 by
            // 200 with a height of 100 becomes 100 * 400 / 200 = 200 wide.
            double pictureWidth = row.picture->width.value_or(
                row.picture->height && own.height > 0 ? *row.picture->height * own.width / own.height : own.width);
            double pictureHeight = row.picture->height.value_or(
                row.picture->width && own.width > 0 ? *row.picture->width * own.height / own.width : own.height);
            // The height is scaled before the width is overwritten, as it needs the old width: 200
            // by 100 in a content width of 150 becomes 75 high and 150 wide. The second test keeps
            // a width of 0 out of the division.
            if (pictureWidth > contentWidth && pictureWidth > 0) {
                pictureHeight *= contentWidth / pictureWidth;
                pictureWidth = contentWidth;
            }
            auto view = std::make_shared<UIImageView>();
            view->initWithFrame(CGRect { { boxX + padLeft, y + padTop }, { pictureWidth, pictureHeight } });
            view->isWaitingForImage = !image && _pictureLoads.count(row.picture->source);
            if (image)
                view->setImage(image);
            _documentView->addSubview(view);
            y += pictureHeight + padTop + padBottom;
        } else if (!block.URL && previous && previous->blockNumber == row.blockNumber && previousLinkTitle
            && webIsClosingMarks(block.text)) {
            // The mark that closes a sentence ending in a link stays on the link's line, after its title, as a
            // browser keeps it: on a line of its own it would stand alone.
            auto width
                = TextMetrics::sizeWithFont(block.text, font, CGSize { 1e9, 1e9 }, NSLineBreakMode::ByClipping).width;
            auto label = std::make_shared<UILabel>();
            // As high as the link's title, so both stand on the same line; the width is rounded up
            // so that the mark is not cut off by a fraction of a point.
            label->initWithFrame(CGRect { { CGRectGetMaxX(*previousLinkTitle), previousLinkTitle->origin.y },
                { std::ceil(width), previousLinkTitle->size.height } });
            label->setFont(font);
            label->setTextColor(style.colour ? webColour(*style.colour) : UIColor::darkGrayColor());
            label->setText(block.text);
            _documentView->addSubview(label);
            // Takes back the margin added above: the mark lies on a line already counted, and the
            // next row starts as if it were not there.
            y = blockTop;
        } else if (!block.URL) {
            CGRect box { { boxX, y }, { boxWidth, textHeight + padTop + padBottom } };
            // A view of its own, because the ground also covers the padding while the label covers
            // only the text. It is added first and so lies behind the label.
            if (style.background) {
                auto ground = std::make_shared<UIView>();
                ground->initWithFrame(box);
                ground->setBackgroundColor(webColour(*style.background));
                ground->layer()->cornerRadius = style.cornerRadius.value_or(0);
                _documentView->addSubview(ground);
            }
            auto label = std::make_shared<UILabel>();
            // The text's own height at the page's width, so the rows add up to the page's measured text.
            label->initWithFrame(CGRect { { boxX + padLeft, y + padTop }, { contentWidth, textHeight } });
            label->setFont(font);
            label->setTextColor(style.colour ? webColour(*style.colour) : UIColor::darkGrayColor());
            label->setTextAlignment(alignment == WebPageStyle::Alignment::Center ? NSTextAlignment::Center
                    : alignment == WebPageStyle::Alignment::Right                ? NSTextAlignment::Right
                                                                                 : NSTextAlignment::Left);
            // No limit to the lines; textHeight was measured for the fully wrapped text.
            label->numberOfLines = 0;
            label->setText(block.text);
            _documentView->addSubview(label);
            y += box.size.height;
        } else {
            // A link is a line of its own; one with padding or a ground of its own is drawn as a button that fits.
            bool boxed = style.background || style.padding != WebPageStyle::Edges();
            // A plain link has the fixed line height whatever its font, a boxed one the height of
            // its wrapped text plus padding.
            double height = boxed ? textHeight + padTop + padBottom : webLineHeight;
            auto button = UIButton::buttonWithType(UIButtonType::Custom);
            button->setFrame(CGRect { { boxX, y }, { boxWidth, height } });
            button->setTitle(block.text, UIControlState::Normal);
            // A link's colour, so it reads as one on the page's light ground.
            button->setTitleColor(style.colour ? webColour(*style.colour) : UIColor::colorWithRed(0.0, 0.4, 0.8, 1.0),
                UIControlState::Normal);
            button->titleLabel()->setFont(font);
            if (style.background)
                button->setBackgroundColor(webColour(*style.background));
            button->layer()->cornerRadius = style.cornerRadius.value_or(0);
            button->setContentHorizontalAlignment(alignment == WebPageStyle::Alignment::Center
                    ? UIControlContentHorizontalAlignment::Center
                    : alignment == WebPageStyle::Alignment::Right ? UIControlContentHorizontalAlignment::Right
                                                                  : UIControlContentHorizontalAlignment::Left);
            // Only the sides: the padding above and below is already part of the button's height.
            if (padLeft > 0 || padRight > 0)
                button->setContentEdgeInsets(UIEdgeInsets { 0, padLeft, 0, padRight });
            // The address is copied into the action, since the rows end with this method. The view
            // is captured weakly because it owns the button through its document view, and a
            // strong capture would close a circle.
            button->addTarget(
                WeakRef<NSObject>(),
                [weakSelf, URL = *block.URL](UIControl&) {
                    if (auto strongSelf = weakSelf.lock())
                        strongSelf->followLink(URL);
                },
                UIControlEvents::TouchUpInside);
            _documentView->addSubview(button);
            auto titleWidth
                = TextMetrics::sizeWithFont(block.text, font, CGSize { 1e9, 1e9 }, NSLineBreakMode::ByClipping).width;
            // The end of the title is known only here: a plain link set left begins at boxX, while
            // a centred, right-aligned or padded title begins elsewhere.
            bool isLeft = alignment == WebPageStyle::Alignment::Left && !boxed;
            // A title that fills its line leaves no room for a mark after it, and the mark then
            // gets a row of its own.
            previousLinkTitle = isLeft && titleWidth < boxWidth
                ? std::optional(CGRect { { boxX, y }, { titleWidth, height } })
                : std::nullopt;
            y += height;
        }
        // A mark joins only the link directly before it, so any other row, a picture included,
        // ends the chance.
        if (!block.URL)
            previousLinkTitle.reset();
        // Not added to y yet, because whether and how far it counts depends on the next row; what
        // the last row leaves is added after the loop.
        previousBottomMargin = style.margin.bottom.value_or(0);
        previousLinkBottomMargin = linkStyle.margin.bottom.value_or(0);
        previous = &row;
    }
    y += previousBottomMargin + inset(body, &WebPageStyle::Edges::bottom);
    // The page's visible text, measured as one piece in the standard font over the full width,
    // sets the least height the content reports, even where the rows need less.
    auto text = UIWebViewPage::plainTextOf(html);
    double textHeight = text.empty() ? 0
                                     : TextMetrics::sizeWithFont(text, UIFont::systemFontOfSize(webTextFontSize),
                                         CGSize { width, 1e9 }, NSLineBreakMode::ByWordWrapping)
                                           .height;
    // Kept apart from a size the owner has set, so that setPageContentSize can return to it.
    _measuredContentSize = CGSize { width, std::max(y, textHeight) };
    // Recorded before the frames below are set, so that a layout pass they bring about finds the
    // size already dealt with.
    _laidOutSize = bounds().size;
    // At least as high as the web view, so that the body's ground covers all of it under a short
    // page.
    _documentView->setFrame(
        CGRect { { 0, 0 }, { width, std::max(_measuredContentSize.height, bounds().size.height) } });
    // A size set by the owner wins over the measured one, here as in setPageContentSize.
    _scrollView->setContentSize(_pageContentSize.value_or(_measuredContentSize));
}
