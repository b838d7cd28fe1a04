#include "platform/kits/CMBWebKeyboard.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(CMBWebKeyboard, TULO_SHARED(&CMBWebKeyboard::shareInstance))

Ref<CMBWebKeyboard> CMBWebKeyboard::shareInstance()
{
    static const auto instance = std::make_shared<CMBWebKeyboard>();
    return instance;
}

void CMBWebKeyboard::showKeyboardWithRequest(const std::string& requestURL)
{
    // Only the scheme, host and path: the query may carry what the page passes to the keyboard.
    calls.push_back("shown " + requestURL.substr(0, requestURL.find('?')));
    _isShown = true;
}

void CMBWebKeyboard::setWebView(const Ref<UIView>& webView)
{
    calls.push_back(webView ? "attached" : "detached");
    _webView = webView;
}

void CMBWebKeyboard::hideKeyboard()
{
    calls.push_back("hidden");
    _isShown = false;
}

void CMBWebKeyboard::resetForTesting()
{
    calls.clear();
    _isShown = false;
    _webView.reset();
}
