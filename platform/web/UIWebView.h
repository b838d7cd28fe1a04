#pragma once

#include "platform/net/NSURLRequest.h"
#include "platform/ui/HTMLText.h"
#include "platform/ui/UIDataDetectorTypes.h"
#include "platform/ui/UIView.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

class UIScrollView;
class UIWebView;

enum class UIWebViewNavigationType { LinkClicked, FormSubmitted, BackForward, Reload, FormResubmitted, Other };

// Why a load ended without a page, with the platform's codes.
struct UIWebViewError {
    static constexpr int cancelled = -999; // Stopped, or replaced by another load.
    static constexpr int timedOut = -1001;
    static constexpr int cannotConnectToHost = -1004;
    static constexpr int frameLoadInterrupted = 102; // The delegate refused a redirect.

    int code { 0 };
    std::string domain; // "NSURLErrorDomain", or "WebKitErrorDomain" for a refused redirect.
    std::string failingURL;
};

// What a web view tells its owner. Every call is optional; should-load answers yes unless overridden.
class UIWebViewDelegate {
public:
    virtual ~UIWebViewDelegate() = default;
    // Asked for every load: the first, link taps, history moves and each redirect.
    virtual bool webViewShouldStartLoadWithRequest(UIWebView&, const NSURLRequest&, UIWebViewNavigationType)
    {
        return true;
    }
    virtual void webViewDidStartLoad(UIWebView&) { }
    // A page came, whatever its HTTP status.
    virtual void webViewDidFinishLoad(UIWebView&) { }
    virtual void webViewDidFailLoadWithError(UIWebView&, const UIWebViewError&) { }
};

// One link of the loaded page.
struct UIWebViewLink {
    std::string text;
    std::string URL; // Absolute.

    bool operator==(const UIWebViewLink&) const = default;
};

// The platform's web view, headless: pages load over the platform's HTTP client with the shared cookie storage and
// the user default "UserAgent"; no page script runs. The page's title and link texts are views inside the scroll
// view's document view, so a driver reads them and taps a link text to follow it as a link click. The page's own
// <style> rules are drawn as far as WebPageStyle reads them (margins, colours, font sizes, list markers, links drawn
// as buttons); a page without keeps the plain look. Every script
// handed to stringByEvaluatingJavaScriptFromString is recorded. Main thread.
class UIWebView : public UIView {
    TULO_OBJECT(UIWebView, UIView)
public:
    UIWebView();
    ~UIWebView() override;

    void initWithFrame(const CGRect& frame) override;
    // A new size lays the page shown out again at that size.
    void layoutSubviews() override;

    Ref<UIWebViewDelegate> delegate() const { return _delegate.lock(); }
    void setDelegate(const WeakRef<UIWebViewDelegate>& delegate) { _delegate = delegate; }
    // The page's scroll view. Its owner may give it a delegate and a tag; a page that scales to fit zooms (up to
    // four times) whatever delegate it has, which hears the zoom as any scroll view's does.
    const Ref<UIScrollView>& scrollView() const { return _scrollView; }

    // Starts a load; a load under way ends with a cancelled failure first.
    void loadRequest(const NSURLRequest& request);
    // Shows the text as a page of the base URL, without the network.
    void loadHTMLString(const std::string& html, const std::string& baseURL);
    void reload();
    void stopLoading();
    bool canGoBack() const { return _historyIndex > 0; }
    bool canGoForward() const { return _historyIndex + 1 < _history.size(); }
    void goBack();
    void goForward();
    bool isLoading() const { return _transfer.has_value() || _pendingHTML; }

    // The request of the page shown or loading, with the URL after redirects once the page came.
    const NSURLRequest& request() const { return _request; }
    // "document.title" answers the page's title; any other script answers "" and runs nothing.
    std::string stringByEvaluatingJavaScriptFromString(const std::string& script);
    const std::vector<std::string>& evaluatedScripts() const { return _scripts; }

    // The page itself moves to the URL (a script, a refresh or a frame, not the user), asked of the delegate as
    // navigation type Other; a refused move leaves the page as it was. A page's own refresh (UIWebViewPage::refreshOf)
    // moves it so when its seconds have passed, in place of the page in the history.
    void navigateFromPage(const std::string& URL);

    // The content size a shown page gives the scroll view. Unset, it is measured: the page's plain text in the
    // system font of 15 points, wrapped within the view's width, and at least the title and link lines. A size
    // set here applies at once to the page shown and to every later page.
    void setPageContentSize(std::optional<CGSize> size);
    std::optional<CGSize> pageContentSize() const { return _pageContentSize; }

    std::string pageTitle() const { return _title; }
    // The text of the page shown, as it came.
    const std::string& pageHTML() const { return _html; }
    const std::vector<UIWebViewLink>& links() const { return _links; }
    const std::vector<std::string>& history() const { return _history; }

    // Which texts the page turns into links; recorded only.
    unsigned dataDetectorTypes { UIDataDetectorTypePhoneNumber };
    bool scalesPageToFit { false };
    // The folder whose files "file://" URLs may load (query and fragment ignored); empty, no file loads. A file
    // outside it, or missing, fails as a file that does not exist.
    std::string fileAccessRoot;

protected:
    // Follows a link of the page as a click.
    void followLink(const std::string& URL);

private:
    void startLoad(NSURLRequest request, UIWebViewNavigationType type, std::optional<size_t> historyTarget);
    void cancelCurrent(bool reportsFailure);
    void finishLoad(const std::string& finalURL, const std::string& body, std::optional<size_t> historyTarget);
    void failLoad(int code, const std::string& domain, const std::string& URL);
    void showPage(const std::string& html, const std::string& baseURL);
    // Lays the page shown out again, as its pictures arrive: each picture's place waits for its size.
    void layOutPage();
    // The picture of the page from the app's image loader: at once when it holds it, else loaded (once a page) and
    // the page laid out again when it comes.
    Ref<UIImage> pagePicture(const std::string& URL);
    // The page text of a file URL under fileAccessRoot; nothing when it may not or cannot be read.
    std::optional<std::string> readFileURL(const std::string& URL) const;

    WeakRef<UIWebViewDelegate> _delegate;
    Ref<UIScrollView> _scrollView;
    Ref<UIView> _documentView;
    NSURLRequest _request;
    std::optional<std::uint64_t> _transfer;
    bool _pendingHTML { false };
    std::uint64_t _loadSequence { 0 };
    std::vector<std::string> _history;
    size_t _historyIndex { 0 };
    std::string _title;
    std::string _html;
    std::vector<UIWebViewLink> _links;
    std::string _baseURL;
    // The page's pictures on their way, and those that could not be loaded, by address: for the page shown only.
    std::map<std::string, Ref<ImageLoadOperation>> _pictureLoads;
    std::set<std::string> _failedPictures;
    std::vector<std::string> _scripts;
    std::optional<CGSize> _pageContentSize;
    // The size measured for the page shown, used while no size is set.
    CGSize _measuredContentSize;
    // The view's size the page shown was laid out at; unset before the first page.
    std::optional<CGSize> _laidOutSize;
};

namespace UIWebViewPage {

// One row of the page as it shows: a stretch of a block's text, or a link's text and where it leads (absolute).
struct Block {
    std::string text;
    std::optional<std::string> URL {};

    bool operator==(const Block&) const = default;
};

// A block with the element it stands in, for matching the page's styles: the innermost block element (lower
// case, "" outside any) with its class attribute and a number telling two such blocks apart, and for a link its
// class attribute.
struct Row {
    Block block;
    // A picture of the page in place of a text, its source resolved against the base URL.
    std::optional<HTMLText::Picture> picture {};
    std::string element;
    std::string elementClass;
    std::string linkClass;
    size_t blockNumber { 0 };
};

// The page's title text and its links (resolved against the base URL), as a page reader finds them.
std::string titleOf(const std::string& html);
// A page's move of its own to another address, by its <meta http-equiv="refresh" content="SECONDS; url=ADDRESS">: the
// seconds it waits and the address resolved against the base URL. Nothing for a page without, or with a refresh that
// names no address or its own (a reload, which a page reader does not repeat).
struct Refresh {
    double seconds { 0 };
    std::string URL;
};
std::optional<Refresh> refreshOf(const std::string& html, const std::string& baseURL);
// The body's text in reading order, a row per block and per link within it; links that would run script are text.
std::vector<Block> blocksOf(const std::string& html, const std::string& baseURL);
std::vector<Row> rowsOf(const std::string& html, const std::string& baseURL);
std::vector<UIWebViewLink> linksOf(const std::string& html, const std::string& baseURL);
// The text a reader sees: tags dropped, line ends folded to blanks, the common entities decoded, trimmed.
std::string plainTextOf(const std::string& html);
// The URL the reference points at from the base: absolute, host-relative or path-relative.
std::string resolve(const std::string& reference, const std::string& baseURL);

}
