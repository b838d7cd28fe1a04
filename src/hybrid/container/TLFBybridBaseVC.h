#pragma once

#include "src/hybrid/container/PLRViewController.h"

#include <functional>

class TLCWarningView;

// A hybrid page screen: given a plug-in id and a page key it makes sure that the package is on the device and
// current (configuration check, then download), loads the start page from the package's "src" folder and
// shows a retry view when a step fails. Main thread.
class TLFBybridBaseVC : public PLRViewController {
    TULO_OBJECT(TLFBybridBaseVC, PLRViewController)
public:
    // What back does when the page has no history.
    using ReturnBlock = std::function<void(const Ref<UIViewController>& screen)>;
    // The step the retry button repeats.
    enum ReqFailType : long { ReqFailLoadPage = 0, ReqFailConfig = 1, ReqFailDownload = 2, ReqFailMovedToPage = 3 };
    // The tag of the page's progress indicator.
    static constexpr long hudTag = 20151130;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void sendConfigReq();
    void sendCurrentPlugDownLoad();
    void showNoNetView() override;
    void showEmptyView();
    void notFoundHtml() override;
    // The network view, whose button asks for that page again.
    void pageDidNotCome(const std::string& URL) override;
    std::optional<std::string> getPageKey() override { return key; }
    std::vector<std::string> intallWhiteList() const;
    void judgeNetConnect() { }
    void showHUdView(bool show);
    void showTost(const std::string& text);

    // A plug-in id is one path segment; a start page is a relative path inside the package (with an optional
    // query), never leaving it.
    static bool isSafePlugId(const std::string& plugId);
    static bool isSafeStartHtml(const std::string& startHtml);

    std::string plugId;
    std::optional<std::string> key;
    std::string startHtml;
    ReturnBlock rtnBlock;
    Json dicShare;
    long reqFailType { ReqFailLoadPage };
    std::string failedPageURL; // The page the retry of ReqFailMovedToPage loads.

private:
    Ref<TLCWarningView> makeWarningView(const std::optional<std::string>& title,
        const std::optional<std::string>& message, const std::vector<std::string>& buttons);
};
