#pragma once

#include "src/ui/base/SBViewController.h"

#include <string>

class UIWebView;

// The store's service agreement, a read-only page from the bundle's text "agree.txt" shown as HTML. The title is
// read once, when the view loads: "注册协议" unless the caller set another. Main thread.
class TLRegistProtocolViewController : public SBViewController {
    TULO_OBJECT(TLRegistProtocolViewController, SBViewController)
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void btnClickBack(UIControl&);

    std::string strTitle;
    // The app's web view (made by class name), or the platform's where it is missing.
    Ref<UIWebView> webView;
};
