#pragma once

#include "platform/core/Json.h"
#include "platform/web/UIWebView.h"

// The app's web view: the app's grey background, clipped, and the thirteen edit-menu actions passed on to the
// internal document view, so that they never fail on the web view itself.
class TLBWebView : public UIWebView {
    TULO_OBJECT(TLBWebView, UIWebView)
public:
    void initWithFrame(const CGRect& frame) override;

    // The scroll view's first subview whose class name begins with "UIWeb"; nothing when there is none. Looked up
    // once, at the first forwarded action, and remembered.
    Ref<UIView> internalView();
    // Passes the edit action with its sender on to the internal document view; nothing without one.
    void forwardEditAction(const std::string& action, const Value& sender);

    static const std::vector<std::string>& editActions();
    // The same link tapped again while the page it leads to is still on its way: one intention, which a web
    // screen does not load again (the second load would call the first off after the store had it, a bet or an
    // order placed, and send it again).
    static bool isRepeatedLinkTap(const UIWebView& webView, const NSURLRequest& next, UIWebViewNavigationType type);

    Json mdicParam = Json::object(); // The owning screen's own; the web view never reads it.

private:
    WeakRef<UIView> _internalView;
    bool _didLookUpInternalView { false };
};
