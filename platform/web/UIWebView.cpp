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
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/web/WebScriptTable.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>

namespace {

// The web view's document view: the page's title and link texts live in it.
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
        Ref<UIScrollViewDelegate> client() const { return clientDelegate.lock(); }
        // Passes one message on to the owner's delegate, if it has one.
        template <class Method, class... Arguments> void pass(Method method, Arguments&&... arguments)
        {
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

        WeakRef<UIScrollViewDelegate> clientDelegate;
        WeakRef<UIWebView> webView;
        WeakRef<UIView> documentView;
    };

    void setDelegate(const WeakRef<UIScrollViewDelegate>& delegate) override
    {
        relay->clientDelegate = delegate;
        UIScrollView::setDelegate(relay);
    }

    const std::shared_ptr<Relay> relay = std::make_shared<Relay>();
};

constexpr double webLineHeight = 30; // Points per title or link line of the page.
constexpr double webTextFontSize = 15; // Points: the font the page's text is measured in.
constexpr double webMaximumZoomScale = 4;
constexpr const char* urlErrorDomain = "NSURLErrorDomain";

std::string webLowercased(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string webTrimmed(const std::string& text)
{
    auto first = text.find_first_not_of(" \t\r\n");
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
    for (char c : html) {
        if (c == '<')
            inTag = true;
        else if (c == '>')
            inTag = false;
        else if (!inTag)
            text += (c == '\n' || c == '\r' || c == '\t') ? ' ' : c;
    }
    static const std::pair<const char*, const char*> entities[] = { { "&lt;", "<" }, { "&gt;", ">" },
        { "&quot;", "\"" }, { "&#39;", "'" }, { "&nbsp;", " " }, { "&amp;", "&" } };
    for (auto& [entity, replacement] : entities) {
        for (auto at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, std::string_view(entity).size(), replacement);
    }
    return webTrimmed(text);
}

// The attribute's value within one tag's text; nothing when absent.
std::optional<std::string> webAttribute(const std::string& tag, const std::string& name)
{
    auto lowered = webLowercased(tag);
    for (auto at = lowered.find(name); at != std::string::npos; at = lowered.find(name, at + 1)) {
        if (at == 0 || !std::isspace(static_cast<unsigned char>(lowered[at - 1])))
            continue;
        auto cursor = lowered.find_first_not_of(" \t\r\n", at + name.size());
        if (cursor == std::string::npos || lowered[cursor] != '=')
            continue;
        cursor = lowered.find_first_not_of(" \t\r\n", cursor + 1);
        if (cursor == std::string::npos)
            return std::string();
        if (tag[cursor] == '"' || tag[cursor] == '\'') {
            auto end = tag.find(tag[cursor], cursor + 1);
            return tag.substr(cursor + 1, end == std::string::npos ? std::string::npos : end - cursor - 1);
        }
        auto end = tag.find_first_of(" \t\r\n>", cursor);
        return tag.substr(cursor, end == std::string::npos ? std::string::npos : end - cursor);
    }
    return std::nullopt;
}

// The page without its scripts and styles, which are no text a reader sees.
std::string webWithoutScripts(const std::string& html)
{
    auto lowered = webLowercased(html);
    std::string visible;
    size_t cursor = 0;
    while (cursor < html.size()) {
        auto script = lowered.find("<script", cursor);
        auto style = lowered.find("<style", cursor);
        auto open = std::min(script, style);
        if (open == std::string::npos) {
            visible += html.substr(cursor);
            break;
        }
        visible += html.substr(cursor, open - cursor);
        auto close = lowered.find(open == script ? "</script" : "</style", open);
        if (close == std::string::npos)
            break;
        auto end = lowered.find('>', close);
        cursor = end == std::string::npos ? html.size() : end + 1;
    }
    return visible;
}
}

TULO_REGISTER_CLASS(UIWebBrowserView)
TULO_REGISTER_CLASS(UIWebView)
TULO_REGISTER_CLASS(UIWebScrollView)

namespace UIWebViewPage {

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

std::vector<UIWebViewLink> linksOf(const std::string& html, const std::string& baseURL)
{
    std::vector<UIWebViewLink> links;
    auto lowered = webLowercased(html);
    for (auto open = lowered.find("<a"); open != std::string::npos; open = lowered.find("<a", open + 2)) {
        if (open + 2 >= lowered.size() || !std::isspace(static_cast<unsigned char>(lowered[open + 2])))
            continue;
        auto tagEnd = lowered.find('>', open);
        if (tagEnd == std::string::npos)
            break;
        auto close = lowered.find("</a", tagEnd);
        auto href = webAttribute(html.substr(open, tagEnd - open), "href");
        auto text = webPlainText(
            html.substr(tagEnd + 1, close == std::string::npos ? std::string::npos : close - tagEnd - 1));
        if (href && !text.empty())
            links.push_back({ text, resolve(webPlainText(*href), baseURL) });
    }
    return links;
}

std::string plainTextOf(const std::string& html) { return webPlainText(webWithoutScripts(html)); }

std::vector<std::string> textLinesOf(const std::string& html)
{
    auto visible = webWithoutScripts(html);
    auto lowered = webLowercased(visible);
    // The head holds no text a reader sees but the title, which stands apart.
    if (auto body = lowered.find("<body"); body != std::string::npos) {
        visible = visible.substr(body);
        lowered = lowered.substr(body);
    } else if (auto head = lowered.find("</head"); head != std::string::npos) {
        visible = visible.substr(head);
        lowered = lowered.substr(head);
    }
    // Links are the page's buttons, read on their own: a block of links alone is no line, while a line that runs
    // through a link reads it where it stands.
    constexpr char lineBreak = '\x1f';
    constexpr char linkStart = '\x1c';
    constexpr char linkEnd = '\x1d';
    static const char* const blocks[] = { "p", "div", "h1", "h2", "h3", "h4", "h5", "h6", "li", "ul", "ol", "br", "tr",
        "table", "section", "header", "footer", "dt", "dd", "dl", "blockquote", "form", "hr", "body" };
    std::string marked;
    size_t cursor = 0;
    while (cursor < visible.size()) {
        if (visible[cursor] != '<') {
            marked += visible[cursor++];
            continue;
        }
        auto end = lowered.find('>', cursor);
        if (end == std::string::npos)
            break;
        bool isClosing = cursor + 1 < lowered.size() && lowered[cursor + 1] == '/';
        auto nameStart = cursor + (isClosing ? 2 : 1);
        auto nameEnd = lowered.find_first_of(" \t\r\n/>", nameStart);
        auto name = lowered.substr(nameStart, nameEnd - nameStart);
        if (name == "a")
            marked += isClosing ? linkEnd : linkStart;
        else if (std::find(std::begin(blocks), std::end(blocks), name) != std::end(blocks))
            marked += lineBreak;
        else
            marked += visible.substr(cursor, end - cursor + 1);
        cursor = end + 1;
    }
    std::vector<std::string> lines;
    for (auto& piece : Text::componentsSeparatedByString(marked, std::string(1, lineBreak))) {
        std::string whole;
        std::string outsideLinks;
        bool inLink = false;
        for (char c : piece) {
            if (c == linkStart || c == linkEnd) {
                inLink = c == linkStart;
                continue;
            }
            whole += c;
            if (!inLink)
                outsideLinks += c;
        }
        if (webPlainText(outsideLinks).empty())
            continue;
        lines.push_back(webPlainText(whole));
    }
    return lines;
}

std::string resolve(const std::string& reference, const std::string& baseURL)
{
    auto schemeEnd = reference.find(':');
    if (schemeEnd != std::string::npos && reference.find_first_of("/?#") > schemeEnd)
        return reference;
    auto originEnd = baseURL.find("://");
    if (originEnd == std::string::npos)
        return reference;
    if (reference.starts_with("//"))
        return baseURL.substr(0, originEnd + 1) + reference;
    auto pathStart = baseURL.find('/', originEnd + 3);
    auto origin = baseURL.substr(0, pathStart);
    if (reference.starts_with("/"))
        return origin + reference;
    std::string path = pathStart == std::string::npos ? "/" : baseURL.substr(pathStart);
    auto queryStart = path.find_first_of("?#");
    if (reference.starts_with("#") || reference.starts_with("?")) {
        auto cut = path.find(reference[0] == '#' ? "#" : "?#");
        return origin + path.substr(0, reference[0] == '#' ? cut : queryStart) + reference;
    }
    path = path.substr(0, queryStart);
    return origin + path.substr(0, path.rfind('/') + 1) + reference;
}

}

UIWebView::UIWebView() = default;

UIWebView::~UIWebView()
{
    if (_transfer)
        HTTPTransferEngine::shared().cancel(*_transfer);
}

void UIWebView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    auto scrollView = std::make_shared<UIWebScrollView>();
    scrollView->initWithFrame(CGRect { { 0, 0 }, frame.size });
    // A page that scales to fit can be pinched up to four times its size.
    scrollView->maximumZoomScale = webMaximumZoomScale;
    _scrollView = scrollView;
    addSubview(_scrollView);
    _documentView = std::make_shared<UIWebBrowserView>();
    _documentView->initWithFrame(CGRect { { 0, 0 }, frame.size });
    _scrollView->addSubview(_documentView);
    scrollView->relay->webView = self<UIWebView>();
    scrollView->relay->documentView = _documentView;
    scrollView->setDelegate(WeakRef<UIScrollViewDelegate>());
}

void UIWebView::loadRequest(const NSURLRequest& request) { startLoad(request, UIWebViewNavigationType::Other, {}); }

void UIWebView::loadHTMLString(const std::string& html, const std::string& baseURL)
{
    auto protectedSelf = self<UIWebView>();
    NSURLRequest request;
    request.URL = baseURL.empty() ? "about:blank" : baseURL;
    if (auto delegate = this->delegate();
        delegate && !delegate->webViewShouldStartLoadWithRequest(*this, request, UIWebViewNavigationType::Other))
        return;
    cancelCurrent(true);
    _request = request;
    auto sequence = ++_loadSequence;
    _pendingHTML = true;
    if (auto delegate = this->delegate())
        delegate->webViewDidStartLoad(*this);
    WeakRef<UIWebView> weakSelf = protectedSelf;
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
    if (!_request.URL.empty())
        startLoad(
            _request, UIWebViewNavigationType::Reload, _history.empty() ? std::nullopt : std::optional(_historyIndex));
}

void UIWebView::stopLoading() { cancelCurrent(true); }

void UIWebView::goBack()
{
    if (!canGoBack())
        return;
    NSURLRequest request = _request;
    request.URL = _history[_historyIndex - 1];
    request.HTTPMethod = "GET";
    request.HTTPBody.clear();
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
    startLoad(request, UIWebViewNavigationType::BackForward, _historyIndex + 1);
}

std::string UIWebView::stringByEvaluatingJavaScriptFromString(const std::string& script)
{
    _scripts.push_back(script);
    auto trimmed = webTrimmed(script);
    if (trimmed == "document.title" || trimmed == "document.title;")
        return _title;
    auto page = _history.empty() ? _request.URL : _history[std::min(_historyIndex, _history.size() - 1)];
    if (auto* answer = WebScriptTable::answerFor(page, script))
        return *answer;
    return {};
}

void UIWebView::followLink(const std::string& URL)
{
    NSURLRequest request;
    request.URL = URL;
    startLoad(request, UIWebViewNavigationType::LinkClicked, {});
}

void UIWebView::navigateFromPage(const std::string& URL)
{
    NSURLRequest request;
    request.URL = URL;
    startLoad(request, UIWebViewNavigationType::Other, {});
}

void UIWebView::setPageContentSize(std::optional<CGSize> size)
{
    _pageContentSize = size;
    _scrollView->setContentSize(size.value_or(_measuredContentSize));
}

void UIWebView::startLoad(NSURLRequest request, UIWebViewNavigationType type, std::optional<size_t> historyTarget)
{
    auto protectedSelf = self<UIWebView>();
    if (auto delegate = this->delegate();
        delegate && !delegate->webViewShouldStartLoadWithRequest(*this, request, type))
        return;
    cancelCurrent(true);
    _request = request;
    auto sequence = ++_loadSequence;
    if (request.URL.starts_with("file://")) {
        auto page = readFileURL(request.URL);
        if (auto delegate = this->delegate())
            delegate->webViewDidStartLoad(*this);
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
    if (auto agent = NSUserDefaults::standardUserDefaults()->stringForKey("UserAgent"); agent && !agent->empty())
        transfer.headers.set("User-Agent", *agent);
    auto& storage = NSHTTPCookieStorage::sharedHTTPCookieStorage();
    if (request.HTTPShouldHandleCookies && !transfer.headers.contains("Cookie")) {
        if (auto header
            = NSHTTPCookie::requestHeaderFieldsWithCookies(storage.cookiesForURL(request.URL)).value("Cookie"))
            transfer.headers.set("Cookie", *header);
    }

    WeakRef<UIWebView> weakSelf = protectedSelf;
    HTTPTransferHandlers handlers;
    handlers.didReceiveRedirect = [weakSelf, sequence](const NSHTTPURLResponse& hop) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf || strongSelf->_loadSequence != sequence || !strongSelf->_transfer)
            return;
        NSHTTPCookieStorage::sharedHTTPCookieStorage().setCookies(
            NSHTTPCookie::cookiesWithResponseHeaderFields(hop.allHeaderFields, hop.URL), hop.URL);
        NSURLRequest next;
        next.URL = UIWebViewPage::resolve(hop.allHeaderFields.value("Location").value_or(""), hop.URL);
        auto delegate = strongSelf->delegate();
        if (!delegate || delegate->webViewShouldStartLoadWithRequest(*strongSelf, next, UIWebViewNavigationType::Other))
            return;
        HTTPTransferEngine::shared().cancel(*strongSelf->_transfer);
        strongSelf->_transfer.reset();
        strongSelf->failLoad(UIWebViewError::frameLoadInterrupted, "WebKitErrorDomain", next.URL);
    };
    handlers.didComplete = [weakSelf, sequence, historyTarget](HTTPTransferResult result) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf || strongSelf->_loadSequence != sequence || !strongSelf->_transfer)
            return;
        strongSelf->_transfer.reset();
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

void UIWebView::cancelCurrent(bool reportsFailure)
{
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
    if (historyTarget && *historyTarget < _history.size()) {
        _historyIndex = *historyTarget;
        _history[_historyIndex] = finalURL;
    } else {
        if (!_history.empty())
            _history.resize(_historyIndex + 1);
        _history.push_back(finalURL);
        _historyIndex = _history.size() - 1;
    }
    showPage(body, finalURL);
    if (auto delegate = this->delegate())
        delegate->webViewDidFinishLoad(*this);
}

void UIWebView::failLoad(int code, const std::string& domain, const std::string& URL)
{
    auto protectedSelf = self<UIWebView>();
    if (auto delegate = this->delegate())
        delegate->webViewDidFailLoadWithError(*this, UIWebViewError { code, domain, URL });
}

std::optional<std::string> UIWebView::readFileURL(const std::string& URL) const
{
    if (fileAccessRoot.empty())
        return std::nullopt;
    auto path = URL.substr(std::string_view("file://").size());
    path = path.substr(0, path.find_first_of("?#"));
    auto unescaped = Text::percentUnescape(path);
    if (!unescaped || unescaped->empty() || (*unescaped)[0] != '/')
        return std::nullopt;
    std::error_code error;
    auto file = std::filesystem::weakly_canonical(*unescaped, error);
    auto root = std::filesystem::weakly_canonical(fileAccessRoot, error);
    if (error)
        return std::nullopt;
    auto relative = file.lexically_relative(root);
    if (relative.empty() || relative.native().starts_with(".."))
        return std::nullopt;
    return FileIO::readFile(file.string());
}

void UIWebView::showPage(const std::string& html, const std::string& baseURL)
{
    _html = html;
    _title = UIWebViewPage::titleOf(html);
    _links = UIWebViewPage::linksOf(html, baseURL);
    for (auto subviews = _documentView->subviews(); auto& view : subviews)
        view->removeFromSuperview();
    auto width = bounds().size.width;
    double y = 0;
    if (!_title.empty()) {
        auto label = std::make_shared<UILabel>();
        label->initWithFrame(CGRect { { 0, y }, { width, webLineHeight } });
        label->setText(_title);
        _documentView->addSubview(label);
        y += webLineHeight;
    }
    // The page's own lines under its title, wrapped within the view's width; a heading that repeats the title is
    // read once.
    auto font = UIFont::systemFontOfSize(webTextFontSize);
    for (auto& line : UIWebViewPage::textLinesOf(html)) {
        if (line == _title)
            continue;
        auto height
            = TextMetrics::sizeWithFont(line, font, CGSize { width, 1e9 }, NSLineBreakMode::ByWordWrapping).height;
        auto label = std::make_shared<UILabel>();
        label->initWithFrame(CGRect { { 0, y }, { width, height } });
        label->numberOfLines = 0;
        label->setFont(font);
        label->setText(line);
        _documentView->addSubview(label);
        y += height;
    }
    WeakRef<UIWebView> weakSelf = self<UIWebView>();
    for (auto& link : _links) {
        auto button = UIButton::buttonWithType(UIButtonType::Custom);
        button->setFrame(CGRect { { 0, y }, { width, webLineHeight } });
        button->setTitle(link.text, UIControlState::Normal);
        button->addTarget(
            WeakRef<NSObject>(),
            [weakSelf, URL = link.URL](UIControl&) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->followLink(URL);
            },
            UIControlEvents::TouchUpInside);
        _documentView->addSubview(button);
        y += webLineHeight;
    }
    auto text = UIWebViewPage::plainTextOf(html);
    double textHeight = text.empty() ? 0
                                     : TextMetrics::sizeWithFont(text, UIFont::systemFontOfSize(webTextFontSize),
                                         CGSize { width, 1e9 }, NSLineBreakMode::ByWordWrapping)
                                           .height;
    _measuredContentSize = CGSize { width, std::max(y, textHeight) };
    _documentView->setFrame(
        CGRect { { 0, 0 }, { width, std::max(_measuredContentSize.height, bounds().size.height) } });
    _scrollView->setContentSize(_pageContentSize.value_or(_measuredContentSize));
}
