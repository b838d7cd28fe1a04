/*
 * Hosts a web view whose pages call native plug-ins by name. __init sets up the command queue, a
 * first command delegate, the app-state observers and the configuration. loadIndexHtml then builds
 * the engine and its view, creates the startup plug-ins and loads the start page. Plug-ins are
 * otherwise made on first lookup and kept by class name in pluginObjects, which the engine also
 * joins. App-state notifications reach the page as document events through the current delegate.
 * The closures given to the queue, delegates, engine and notification center hold the controller
 * weakly, so they do not keep it alive.
 */
#include "src/hybrid/container/PLRViewController.h"

#include "src/hybrid/packages/TLFGetwwwPath.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/core/Sandbox.h"
#include "platform/core/Text.h"
#include "platform/net/NSURLCache.h"
#include "platform/net/ParsedURL.h"
#include "platform/ui/UIPasteboard.h"
#include "platform/web/WebCommandDelegate.h"
#include "platform/web/WebCommandQueue.h"
#include "platform/web/WebConfigParser.h"
#include "platform/web/WebViewEngine.h"

#include <filesystem>

namespace {

// The folder of crash files that the next start uploads: the temporary folder's clean-up spares it.
constexpr const char* containerCrashFolder = "exceptionLog";
// The configuration file's preference that names the web-view engine class.
constexpr const char* engineClassSetting = "WebViewEngineClass";

// The text between the first question mark and the fragment: "a.html?id=3#top" gives "id=3".
// Without a question mark the result is empty.
std::string containerQueryOf(const std::string& URL)
{
    auto mark = URL.find('?');
    if (mark == std::string::npos)
        return {};
    auto query = URL.substr(mark + 1);
    return query.substr(0, query.find('#'));
}

std::string containerPathOf(const std::string& URL) { return URL.substr(0, URL.find_first_of("?#")); }

// The path is escaped before the query is added, so a question mark or space in a folder name
// cannot be read as part of the URL's syntax.
std::string containerFileURL(const std::string& path)
{
    return "file://" + Text::percentEscape(path, Text::AllowedCharacters::urlPath());
}

void containerDocumentEvent(WebCommandDelegate& delegate, const std::string& event, bool immediately)
{
    // evalJs takes the opposite flag, hence the negation: immediately = true passes false.
    delegate.evalJs("nativeBridge.fireDocumentEvent('" + event + "');", !immediately);
}

}

TULO_REGISTER_CLASS(PLRViewController)

PLRViewController::PLRViewController() = default;

PLRViewController::~PLRViewController() { dispose(); }

void PLRViewController::init() { __init(); }

// Runs its body once. Several entry points call it, and without the guard a second run would add
// the observers again and drop the plug-ins already made.
void PLRViewController::__init()
{
    if (initialized)
        return;
    WeakRef<PLRViewController> weakSelf = self<PLRViewController>();
    auto lookup = [weakSelf](const std::string& pluginName) -> Ref<WebPlugin> {
        auto strongSelf = weakSelf.lock();
        return strongSelf ? strongSelf->getCommandInstance(pluginName) : nullptr;
    };
    commandQueue = WebCommandQueue::queueWithLookup(lookup);
    // There is no engine yet, so this delegate gets an empty reference. newPeloraViewWithFrame
    // replaces it with one bound to the real engine.
    commandDelegate = WebCommandDelegate::delegateWithEngine(
        WeakRef<WebViewEngine>(),
        [weakSelf](const std::string& path) -> std::optional<std::string> {
            auto strongSelf = weakSelf.lock();
            return strongSelf ? strongSelf->pathForResource(path) : std::nullopt;
        },
        lookup);

    auto& center = NSNotificationCenter::defaultCenter();
    auto observe = [&](const char* name, void (PLRViewController::*handler)(const NSNotification&)) {
        center.addObserver(self(), name, nullptr, [weakSelf, handler](const NSNotification& notification) {
            if (auto strongSelf = weakSelf.lock())
                ((*strongSelf).*handler)(notification);
        });
    };
    observe(willTerminateNotification, &PLRViewController::onAppWillTerminate);
    observe(willResignActiveNotification, &PLRViewController::onAppWillResignActive);
    observe(didBecomeActiveNotification, &PLRViewController::onAppDidBecomeActive);
    observe(willEnterForegroundNotification, &PLRViewController::onAppWillEnterForeground);
    observe(didEnterBackgroundNotification, &PLRViewController::onAppDidEnterBackground);

    supportedOrientations = parseInterfaceOrientations(
        NSBundle::mainBundle()->objectForInfoDictionaryKey("UISupportedInterfaceOrientations"));
    initialized = true;
    loadSettings();
}

// A missing or unreadable config.xml leaves the maps as they were, but the plug-in objects are
// dropped either way. As __init calls this, plug-ins registered before __init would be lost;
// register them afterwards.
void PLRViewController::loadSettings()
{
    configParser = std::make_shared<WebConfigParser>();
    auto path = NSBundle::mainBundle()->pathForResource("config", "xml");
    if (!path.empty() && configParser->parseFile(path)) {
        pluginsMap = configParser->pluginsDict();
        startupPluginNames = configParser->startupPluginNames();
        settings = configParser->settings();
    }
    pluginObjects.clear();
}

// Maps the Info.plist names to UIKit's orientation numbers, keeping their order. Unknown names and
// non-strings are skipped, and an empty outcome falls back to portrait (1), so the list is never
// empty.
std::vector<int> PLRViewController::parseInterfaceOrientations(const Json& orientations)
{
    static const std::map<std::string, int> numbers
        = { { "UIInterfaceOrientationPortrait", 1 }, { "UIInterfaceOrientationPortraitUpsideDown", 2 },
              { "UIInterfaceOrientationLandscapeLeft", 4 }, { "UIInterfaceOrientationLandscapeRight", 3 } };
    std::vector<int> result;
    if (orientations.is_array()) {
        for (auto& name : orientations) {
            if (!name.is_string())
                continue;
            if (auto found = numbers.find(name.get<std::string>()); found != numbers.end())
                result.push_back(found->second);
        }
    }
    if (result.empty())
        result.push_back(1);
    return result;
}

unsigned long PLRViewController::supportedInterfaceOrientations() const
{
    // Each orientation number becomes a bit position: portrait (1) and landscape left (4) give 2 +
    // 16 = 18.
    unsigned long mask = 0;
    for (auto orientation : supportedOrientations)
        mask |= 1ul << orientation;
    return mask;
}

bool PLRViewController::supportsOrientation(int orientation) const
{
    return std::find(supportedOrientations.begin(), supportedOrientations.end(), orientation)
        != supportedOrientations.end();
}

// Takes the first scheme of the first URL type, so the order of entries in Info.plist decides the
// answer.
std::optional<std::string> PLRViewController::appURLScheme()
{
    auto types = NSBundle::mainBundle()->objectForInfoDictionaryKey("CFBundleURLTypes");
    if (!types.is_array() || types.empty() || !types[0].is_object())
        return std::nullopt;
    auto schemes = types[0].value("CFBundleURLSchemes", Json());
    if (!schemes.is_array() || schemes.empty() || !schemes[0].is_string())
        return std::nullopt;
    return schemes[0].get<std::string>();
}

// Resolves a path below the www folder to an existing file: "p/x/a.html" is looked up as
// indexHtmlPath/wwwFolderName/p/x/a.html, and "a.html" directly in wwwFolderName. A directory
// counts as not found. The argument must carry no query or fragment, which would be taken as part
// of the file name; callers here strip them with containerPathOf.
std::optional<std::string> PLRViewController::pathForResource(const std::string& resourcepath) const
{
    auto components = Text::componentsSeparatedByString(resourcepath, "/");
    auto fileName = components.back();
    components.pop_back();
    std::string folder = wwwFolderName;
    if (!components.empty()) {
        std::string subFolder;
        for (auto& component : components)
            subFolder += (subFolder.empty() ? "" : "/") + component;
        folder += "/" + subFolder;
    }
    auto candidate = indexHtmlPath + "/" + folder + "/" + fileName;
    bool isDirectory = false;
    if (!NSFileManager::defaultManager()->fileExistsAtPath(candidate, &isDirectory) || isDirectory)
        return std::nullopt;
    return candidate;
}

std::optional<std::string> PLRViewController::appUrl()
{
    // A start page or folder that reads as a whole URL is loaded from there; anything else names a packaged file.
    if (ParsedURL::parse(startPage))
        return startPage;
    if (ParsedURL::parse(wwwFolderName))
        return wwwFolderName + "/" + startPage;
    auto path = pathForResource(containerPathOf(startPage));
    if (!path)
        return std::nullopt;
    auto base = containerFileURL(*path);
    // Both home values must be present or neither is added. They go before the start page's own
    // query, which then joins with an ampersand: "a.html?id=3" becomes
    // "a.html?home_position=P&home_omniture=O&id=3". The start page's fragment is dropped.
    auto position = getPageHome_position();
    auto omniture = getPageHome_omniture();
    if (position && omniture)
        base += "?home_position=" + *position + "&home_omniture=" + *omniture;
    auto query = containerQueryOf(startPage);
    if (query.empty())
        return base;
    return base + (base.find('?') != std::string::npos ? "&" : "?") + query;
}

// A configured whole URL is used as it stands, while a packaged page loses its query and fragment.
// Nothing comes back when the setting is absent or its file does not exist.
std::optional<std::string> PLRViewController::errorURL()
{
    auto value = WebConfigParser::settingForKey(settings, "ErrorUrl");
    if (!value)
        return std::nullopt;
    if (ParsedURL::parse(*value))
        return value;
    auto path = pathForResource(containerPathOf(*value));
    if (!path)
        return std::nullopt;
    return containerFileURL(*path);
}

Ref<UIWebView> PLRViewController::webView() const { return webViewEngine ? webViewEngine->engineWebView() : nullptr; }

std::string PLRViewController::fileAccessRoot() const { return TLFGetwwwPath::getBoxWWW(); }

void PLRViewController::loadIndexHtml()
{
    __init();
    if (!webView())
        createGapView();
    // Comes after the view is created, so that startup plug-ins receive the engine before their
    // pluginInitialize. The flag keeps a later loadIndexHtml to a plain reload of the start page.
    if (!_didCreateStartupPlugins) {
        _didCreateStartupPlugins = true;
        for (auto& name : startupPluginNames)
            getCommandInstance(name);
    }
    loadHtmlReq();
}

void PLRViewController::loadHtmlReq()
{
    auto URL = appUrl();
    if (!URL) {
        notFoundHtml();
        return;
    }
    if (!webViewEngine)
        return;
    NSURLRequest request;
    request.URL = *URL;
    request.timeoutInterval = 20;
    webViewEngine->loadRequest(request);
}

void PLRViewController::createGapView()
{
    auto size = view()->bounds().size;
    // The view starts below the navigation bar: with a height of 844 and a bar of 64, it gets y =
    // 64 and height 780.
    auto webView = newPeloraViewWithFrame(CGRectMake(0, navBarHeight_, size.width, size.height - navBarHeight_));
    if (!webView)
        return;
    webView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    view()->addSubview(webView);
    // Placed behind the subviews added earlier, which would otherwise be covered.
    view()->sendSubviewToBack(webView);
}

// Builds and wires the engine, then returns its view. The configured class is tried first; if it
// cannot be created, is not a WebViewEngine or refuses the start URL, the classic engine takes its
// place. The order below matters: the engine is stored and the new delegate made before the engine
// is registered as a plug-in, because registration hands both of them out.
Ref<UIWebView> PLRViewController::newPeloraViewWithFrame(const CGRect& frame)
{
    __init();
    auto configured = WebConfigParser::settingForKey(settings, engineClassSetting);
    std::string className = configured.value_or(classicEngineClass);
    Ref<WebViewEngine> engine;
    if (configured)
        engine = std::dynamic_pointer_cast<WebViewEngine>(ClassRegistry::shared().create(*configured));
    if (engine) {
        engine->initWithFrame(frame, fileAccessRoot());
        NSURLRequest probe;
        probe.URL = appUrl().value_or("");
        if (!engine->canLoadRequest(probe))
            engine = nullptr;
    }
    if (!engine) {
        engine = std::make_shared<WebViewEngine>();
        engine->initWithFrame(frame, fileAccessRoot());
        // The name must follow the fallback, since it becomes the engine's key in pluginObjects;
        // otherwise the classic engine would be filed under the class that was rejected.
        className = classicEngineClass;
    }
    webViewEngine = engine;
    WeakRef<PLRViewController> weakSelf = self<PLRViewController>();
    engine->setCommandQueue(commandQueue);
    engine->nativeRoutingHook = [weakSelf](const std::string& URL) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return false;
        auto answer = ClassRegistry::shared().perform(
            "TLFHybridAppPodManager", "judgeIsJumpToHybridAppWithVC:url:", { Value(strongSelf), Value(URL) });
        // Yes means a native screen has taken the URL, so the web login step below is skipped.
        if (answer.isYes())
            return true;
        // A store web page the page moves to is loaded with the member's web login, as the web page screen's loads
        // are: the store's pages know the member by it (the cookies are written only for the store's domain, and
        // only while someone is logged in).
        if (URL.starts_with("http://") || URL.starts_with("https://"))
            ClassRegistry::shared().perform("TLURLHandle", "assemblyRequestWithRequest:", { Value(URL) });
        return false;
    };
    // Gives a copy of the current list, whose references keep the plug-ins alive while the caller
    // goes through it. The engine itself is among them once registered.
    engine->pluginsProvider = [weakSelf]() {
        std::vector<Ref<WebPlugin>> plugins;
        if (auto strongSelf = weakSelf.lock()) {
            for (auto& [name, plugin] : strongSelf->pluginObjects)
                plugins.push_back(plugin);
        }
        return plugins;
    };
    // Asked only when a load failed: without an error page of the package's own, the owner says so, rather than
    // leaving the web view blank.
    engine->errorURLProvider = [weakSelf]() -> std::optional<std::string> {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return std::nullopt;
        auto errorPage = strongSelf->errorURL();
        if (!errorPage) {
            auto web = strongSelf->webView();
            strongSelf->pageDidNotCome(web ? web->request().URL : std::string());
        }
        return errorPage;
    };
    commandDelegate = WebCommandDelegate::delegateWithEngine(
        engine,
        [weakSelf](const std::string& path) -> std::optional<std::string> {
            auto strongSelf = weakSelf.lock();
            return strongSelf ? strongSelf->pathForResource(path) : std::nullopt;
        },
        [weakSelf](const std::string& pluginName) -> Ref<WebPlugin> {
            auto strongSelf = weakSelf.lock();
            return strongSelf ? strongSelf->getCommandInstance(pluginName) : nullptr;
        });
    // Plug-ins made before the engine still hold the delegate from __init, which has no engine;
    // this moves them to the new one.
    for (auto& [name, plugin] : pluginObjects)
        plugin->setCommandDelegate(commandDelegate);
    registerPluginWithClassName(engine, className);
    engine->setNavigationWhitelist(whiteList);
    return engine->engineWebView();
}

// Wires a plug-in and files it under its class name, replacing an entry with the same key.
// pluginInitialize comes last, so it can already use the controller, delegate and engine, and a
// lookup of the same class made from inside it finds this object instead of creating a second.
void PLRViewController::registerPluginWithClassName(const Ref<WebPlugin>& plugin, const std::string& className)
{
    if (!plugin)
        return;
    plugin->setViewController(self<UIViewController>());
    plugin->setCommandDelegate(commandDelegate);
    if (webViewEngine)
        plugin->setWebViewEngine(webViewEngine);
    pluginObjects[className] = plugin;
    plugin->pluginInitialize();
}

void PLRViewController::registerPluginWithPluginName(const Ref<WebPlugin>& plugin, const std::string& pluginName)
{
    if (!plugin)
        return;
    std::string className = plugin->className();
    // Stored in lower case because getCommandInstance lowers the name it looks up; a mixed-case
    // key would never match.
    pluginsMap[Text::lowercase(pluginName)] = className;
    registerPluginWithClassName(plugin, className);
}

void PLRViewController::registerPlugin(const Ref<WebPlugin>& plugin, const std::string& name, bool isServiceName)
{
    if (isServiceName)
        registerPluginWithPluginName(plugin, name);
    else
        registerPluginWithClassName(plugin, name);
}

// Creates a plug-in on first use and returns the same object afterwards. Objects are kept by
// class, so two plug-in names mapped to one class share an instance. An unknown name, or a class
// that cannot be created as a WebPlugin, gives null.
Ref<WebPlugin> PLRViewController::getCommandInstance(const std::string& pluginName)
{
    auto found = pluginsMap.find(Text::lowercase(pluginName));
    if (found == pluginsMap.end())
        return nullptr;
    auto& className = found->second;
    if (auto existing = pluginObjects.find(className); existing != pluginObjects.end())
        return existing->second;
    auto plugin = std::dynamic_pointer_cast<WebPlugin>(ClassRegistry::shared().create(className));
    if (!plugin)
        return nullptr;
    if (webViewEngine)
        plugin->setWebViewEngine(webViewEngine);
    registerPluginWithClassName(plugin, className);
    return plugin;
}

void PLRViewController::onAppWillTerminate(const NSNotification&)
{
    std::error_code error;
    auto tmp = std::filesystem::path(Sandbox::tmpPath());
    // With the error_code overload, a folder that cannot be opened yields an empty loop instead of
    // an exception during shutdown.
    for (auto& entry : std::filesystem::directory_iterator(tmp, error)) {
        if (entry.path().filename() == containerCrashFolder)
            continue;
        // FIXME: an item that cannot be removed stays; the next clean-up tries again.
        std::filesystem::remove_all(entry.path(), error);
    }
}

void PLRViewController::onAppWillResignActive(const NSNotification&)
{
    if (commandDelegate)
        containerDocumentEvent(*commandDelegate, "resign", true);
}

void PLRViewController::onAppDidEnterBackground(const NSNotification&)
{
    // The zero timeout lets this evaluation return before the page's pause handlers run.
    if (commandDelegate)
        commandDelegate->evalJs("setTimeout(function(){nativeBridge.fireDocumentEvent('pause',null,true);},0);", false);
}

void PLRViewController::onAppWillEnterForeground(const NSNotification&)
{
    if (commandDelegate)
        containerDocumentEvent(*commandDelegate, "resume", false);
    auto pasteboard = UIPasteboard::generalPasteboard();
    // Text found on the pasteboard is written back under the plain text type; a pasteboard without
    // text is not touched.
    if (auto text = pasteboard->string())
        pasteboard->setValue(*text, "public.text");
}

void PLRViewController::onAppDidBecomeActive(const NSNotification&)
{
    if (commandDelegate)
        containerDocumentEvent(*commandDelegate, "active", false);
}

// While a plug-in has work pending, just the shared URL cache is emptied and the base class's
// handling is skipped; it runs when none is pending.
void PLRViewController::didReceiveMemoryWarning()
{
    bool anyPending = false;
    for (auto& [name, plugin] : pluginObjects) {
        if (plugin->hasPendingOperation()) {
            anyPending = true;
            NSURLCache::sharedURLCache()->removeAllCachedResponses();
        }
    }
    if (!anyPending)
        SBViewController::didReceiveMemoryWarning();
}

// Also called by the destructor, when a shared reference to the object can no longer be made,
// hence the raw this. An owner that disposes earlier causes a second run, so each step added here
// must tolerate repetition.
void PLRViewController::dispose()
{
    NSNotificationCenter::defaultCenter().removeObserver(this);
    if (commandQueue)
        commandQueue->dispose();
    for (auto& [name, plugin] : pluginObjects)
        plugin->dispose();
    if (webViewEngine)
        webViewEngine->removeScriptMessageHandler();
}
