#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class WebCommandDelegate;
class WebCommandQueue;
class WebConfigParser;
class WebPlugin;
class WebViewEngine;
class UIWebView;
struct NSNotification;

// The screen that hosts a hybrid page: the local files of a package shown in a web view below the navigation
// bar, whose script calls the native plug-ins named by the bundle's "config.xml". Nothing loads until the owner
// calls loadIndexHtml; every navigation is first offered to the app's native routing; the page reaches the
// plug-ins only from the screen's whitelist. Subclasses supply the folders, the whitelist and the not-found and
// retry hooks. Main thread.
class PLRViewController : public SBViewController {
    TULO_OBJECT(PLRViewController, SBViewController)
public:
    // The application notifications the screen observes, by the platform's names.
    static constexpr const char* willTerminateNotification = "UIApplicationWillTerminateNotification";
    static constexpr const char* willResignActiveNotification = "UIApplicationWillResignActiveNotification";
    static constexpr const char* didBecomeActiveNotification = "UIApplicationDidBecomeActiveNotification";
    static constexpr const char* willEnterForegroundNotification = "UIApplicationWillEnterForegroundNotification";
    static constexpr const char* didEnterBackgroundNotification = "UIApplicationDidEnterBackgroundNotification";
    // The classic engine, used when the engine-class setting names no usable engine.
    static constexpr const char* classicEngineClass = "WebViewEngine";

    PLRViewController();
    ~PLRViewController() override;

    // The one-time set-up; the openers call it, and the view's loading makes sure of it.
    void init();

    void loadIndexHtml();
    void loadHtmlReq();
    std::optional<std::string> appUrl();
    std::optional<std::string> errorURL();
    void createGapView();
    Ref<UIWebView> newPeloraViewWithFrame(const CGRect& frame);
    Ref<UIWebView> webView() const;

    void registerPlugin(const Ref<WebPlugin>& plugin, const std::string& className, bool isServiceName = false);
    void registerPluginWithClassName(const Ref<WebPlugin>& plugin, const std::string& className);
    void registerPluginWithPluginName(const Ref<WebPlugin>& plugin, const std::string& pluginName);
    Ref<WebPlugin> getCommandInstance(const std::string& pluginName);
    // The screen's plug-ins, by class name.
    const std::map<std::string, Ref<WebPlugin>>& plugins() const { return pluginObjects; }

    virtual std::optional<std::string> getPageKey() { return std::nullopt; }
    virtual std::optional<std::string> getPageHome_position() { return std::nullopt; }
    virtual std::optional<std::string> getPageHome_omniture() { return std::nullopt; }
    // Hooks of the owner: the start page file is missing; a layout request of the page failed.
    virtual void notFoundHtml() { }
    virtual void showNoNetView() { }
    // A page the web view was loading got nothing, and the package names no error page for it.
    virtual void pageDidNotCome(const std::string& URL) { }

    bool shouldAutorotate() const { return true; }
    unsigned long supportedInterfaceOrientations() const;
    bool supportsOrientation(int orientation) const;
    static std::vector<int> parseInterfaceOrientations(const Json& orientations);
    std::string userAgent() const { return {}; }
    static std::optional<std::string> appURLScheme();

    void onAppWillTerminate(const NSNotification&);
    void onAppWillResignActive(const NSNotification&);
    void onAppWillEnterForeground(const NSNotification&);
    void onAppDidBecomeActive(const NSNotification&);
    void onAppDidEnterBackground(const NSNotification&);
    void didReceiveMemoryWarning() override;

    // The resource lookup of the command delegate: the file under the page folder, or nothing.
    std::optional<std::string> pathForResource(const std::string& resourcepath) const;

    Ref<WebViewEngine> webViewEngine;
    Ref<WebCommandDelegate> commandDelegate;
    Ref<WebCommandQueue> commandQueue;
    double navBarHeight_ { 0 }; // Points kept free above the web view.
    bool initialized { false };
    std::vector<int> supportedOrientations;
    std::map<std::string, Ref<WebPlugin>> pluginObjects;
    std::map<std::string, std::string> pluginsMap;
    std::vector<std::string> startupPluginNames;
    Ref<WebConfigParser> configParser;
    std::map<std::string, std::string> settings;
    std::string wwwFolderName;
    std::string startPage;
    std::string indexHtmlPath;
    std::vector<std::string> whiteList;

protected:
    void __init();
    void loadSettings();
    void dispose();
    // The folder whose files the web view may load.
    virtual std::string fileAccessRoot() const;

private:
    bool _didCreateStartupPlugins { false };
};
