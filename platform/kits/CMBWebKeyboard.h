#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"

#include <string>
#include <vector>

// The bank's secure keyboard, shown over its payment page when the page asks for it. The stand-in records what it
// was told ("shown <url>", "attached", "detached", "hidden"); it never types and never records typed text. Main
// thread only.
class CMBWebKeyboard final : public NSObject {
    TULO_OBJECT(CMBWebKeyboard, NSObject)
public:
    static Ref<CMBWebKeyboard> shareInstance();

    // The URL of the page's request that asked for the keyboard.
    void showKeyboardWithRequest(const std::string& requestURL);
    // The web view to type into; nullptr detaches the keyboard.
    void setWebView(const Ref<UIView>& webView);
    void hideKeyboard();

    bool isShown() const { return _isShown; }
    Ref<UIView> webView() const { return _webView.lock(); }
    std::vector<std::string> calls;
    void resetForTesting();

private:
    bool _isShown { false };
    std::weak_ptr<UIView> _webView;
};
