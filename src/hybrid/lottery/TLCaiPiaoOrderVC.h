#pragma once

#include "src/ui/base/SBViewController.h"

#include <string>

class UIWebView;

// A bare screen that shows an HTML text (`url`) in a white web view under its bar. Nothing opens it yet.
class TLCaiPiaoOrderVC : public SBViewController {
    TULO_OBJECT(TLCaiPiaoOrderVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClickBack(UIControl* sender);

    std::string url; // HTML text.
    Ref<UIWebView> webView;
};
