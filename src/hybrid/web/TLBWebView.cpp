/*
 * Answers the edit-menu selectors on the web view by handing them to an inner view of its scroll
 * view. A call by name enters through a registered lambda, goes to forwardEditAction and from
 * there to internalView, which searches once and keeps a weak reference. The remaining code sets
 * the look of the view and tells a repeated link tap from a new one.
 */
#include "src/hybrid/web/TLBWebView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIScrollView.h"

namespace {

// An edit action of the menu, passed on by the web view.
RegistrationDetail::InstanceMethodItem tlbEditAction(const char* action)
{
    // The lambda keeps the bare pointer, not a copy of the text, so the name passed in must live
    // as long as the registration; string literals do.
    return RegistrationDetail::instanceMethod<TLBWebView>(action, [action](TLBWebView& self, const Values& arguments) {
        self.forwardEditAction(action, arguments.empty() ? Value() : arguments[0]);
        return Value();
    });
}

}

TULO_REGISTER_CLASS(TLBWebView, tlbEditAction("cut:"), tlbEditAction("copy:"), tlbEditAction("paste:"),
    tlbEditAction("select:"), tlbEditAction("selectAll:"), tlbEditAction("delete:"),
    tlbEditAction("makeTextWritingDirectionLeftToRight:"), tlbEditAction("makeTextWritingDirectionRightToLeft:"),
    tlbEditAction("toggleBoldface:"), tlbEditAction("toggleItalics:"), tlbEditAction("toggleUnderline:"),
    tlbEditAction("increaseSize:"), tlbEditAction("decreaseSize:"))

const std::vector<std::string>& TLBWebView::editActions()
{
    // These names repeat the registration above by hand, so a change to one list has to be made in
    // the other as well.
    static const std::vector<std::string> actions { "cut:", "copy:", "paste:", "select:", "selectAll:", "delete:",
        "makeTextWritingDirectionLeftToRight:", "makeTextWritingDirectionRightToLeft:", "toggleBoldface:",
        "toggleItalics:", "toggleUnderline:", "increaseSize:", "decreaseSize:" };
    return actions;
}

void TLBWebView::initWithFrame(const CGRect& frame)
{
    UIWebView::initWithFrame(frame);
    setBackgroundColor(UIColor::colorWithRed(242 / 255.0, 242 / 255.0, 242 / 255.0, 1));
    setClipsToBounds(true);
}

Ref<UIView> TLBWebView::internalView()
{
    if (_didLookUpInternalView)
        return _internalView.lock();
    // Set before the search, so a miss is remembered like a hit and later calls do not walk the
    // subviews again.
    _didLookUpInternalView = true;
    if (!scrollView())
        return nullptr;
    for (auto& view : scrollView()->subviews()) {
        if (std::string_view(view->className()).starts_with("UIWeb")) {
            _internalView = view;
            return view;
        }
    }
    return nullptr;
}

void TLBWebView::forwardEditAction(const std::string& action, const Value& sender)
{
    auto view = internalView();
    if (view && view->respondsToSelector(action))
        view->performSelector(action, { sender });
}

bool TLBWebView::isRepeatedLinkTap(const UIWebView& webView, const NSURLRequest& next, UIWebViewNavigationType type)
{
    // The addresses are compared as exact text, so a link that differs just in its fragment counts
    // as a new one.
    return type == UIWebViewNavigationType::LinkClicked && webView.isLoading() && next.URL == webView.request().URL;
}
