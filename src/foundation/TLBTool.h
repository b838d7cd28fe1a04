#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

enum class UIStatusBarStyle;

// Small platform-facing chores every area shares, as class operations with no state of their own: settings
// under one set of rules, the app's folders, the version record, URL texts, permission checks and device
// facts. Settings, folders, URL texts and the keychain may be used from any thread; what reads the device
// profile or the application (device facts, permissions, screen, status bar) runs on the main thread.
class TLBTool : public NSObject {
    TULO_OBJECT(TLBTool, NSObject)
public:
    // Device and install facts.

    // True when the keychain holds no device id yet: the very first start on this device.
    static bool isFirstInstall();
    // True only on the first call after an installation (reinstalls included): it records the
    // "isFirstInstallOrReInstall" setting.
    static bool isFirstInstallOrReInstall();
    // The device id: the keychain's, else the advertising identifier in lower case, then kept in the keychain.
    static std::string getIDFA();
    // The SIM's carrier name; "" without a SIM.
    static std::string getCarrier();
    // The build's sales channel ("Channel" of the Info values); "" when absent.
    static std::string getChannel();
    // The hardware's machine identifier, for example "iPhone6,2".
    static std::string getDeviceVer();
    static bool isSimulator();
    static bool isIPhone();
    static bool isHaveSim();

    // The marketing name of the machine identifier; an unknown identifier answers itself.
    static std::string getCurrentDeviceModel();
    // Pixels to points: 0 stays 0, anything else below 1 counts as 1, then divided by the screen scale.
    static double scaleAdaptWidth(double pixels);
    // From system 7 on; before it, nothing happens.
    static void setStatusBarStyle(UIStatusBarStyle style, bool animated);
    static void recoverStatusBarStyle();

    // User defaults. An empty key is refused by every operation: writes do nothing, reads answer JSON null or
    // false. Every write reaches the file before the call returns; storing JSON null removes the key.
    static bool checkNSUserDefaultsKeyIsExist(const std::string& key);
    static void setNSUserDefaultsValue(const Json& value, const std::string& key);
    static Json getNSUserDefaultsValueForKey(const std::string& key);
    static void removeNSUserDefaultsDataForKey(const std::string& key);
    static void setNSUserDefaultsBool(bool value, const std::string& key);
    static bool getNSUserDefaultsBoolForKey(const std::string& key);
    static Json readNSUserDefaultsAllKeysAndValues();

    // Version record and environment switches.

    // True on the first start of this app version: the stored "CurAppVersion" is missing, empty, not a text
    // or an older version (compared as dotted numbers); it then records this version.
    static bool isFirstInstallOrUpdate();
    static std::optional<std::string> getAppVersionInUserDefaut();
    // A text with a non-zero integer value becomes the forced version and turns the switch on; any other
    // text turns the switch off and leaves the stored version.
    static void handleSetAPPVersion(const std::string& version);
    static std::optional<std::string> getHandleSetAPPVersion();
    static bool checkTestEnvironment() { return false; }
    static bool canUseHTTPSinCurEnvironment() { return true; }
    // The store's cookie domain with its leading dot, the same in every environment.
    static std::string getDomainOfEnvironment();

    // URL texts.

    // Appends "?key=value" for the first key and "&key=value" for the others, in key order, unescaped.
    static std::string combinationURL(std::string_view base, const Json& parameters);
    // The query's "key=value" pairs as a dictionary of texts, unescaped as they are; a piece without exactly
    // one "=" gets the empty value.
    static Json getParameterWithURL(std::string_view url);
    // Percent-escapes everything but letters, digits and "-._~": one query value.
    static std::string UrlValueEncode(std::string_view text);

    // Folders, created with their parents when asked for; the path is answered either way.
    static std::string getFilePathWithTuloDocuments();
    static std::string getFilePathWithTuloLibrarys();
    static std::string getFilePathWithTuloCaches();
    // A folder in the caches folder that clearing the cache keeps. Nothing for a name that holds "/" or ".."
    // or is empty.
    static std::optional<std::string> getFilePathWithNoDelCaches(std::string_view name);
    static std::string getFilePathWithTuloTemps();
    // A file of "ImageCache" in the app's caches folder (that folder is not created here). Nothing for a name
    // that holds "/" or ".." or is empty.
    static std::optional<std::string> getImageCachePath(std::string_view name);
    // Removes the file or folder; false when nothing was removed or the path lies outside the app's folders.
    static bool deleteTuloManagerWithFilePath(const std::string& path);
    // Removes "TuloCaches" with everything in it.
    static bool deleteTuloCachesManager();
    // The size of everything below "TuloCaches", folders included, in millions of bytes: "2.3M".
    static std::string getCacheSize();

    // Permissions. The platform's prompt has no one to answer it when headless, so a permission that would
    // prompt answers false and stays undetermined.
    static bool checkEnableRemoteNotification();
    static bool checkEnableAudio();
    static bool checkEnableVideo();
    static bool checkEnableAlbum();
    static bool checkEnableLocation();
    static bool checkEnableAddressBook();
    // Before the camera or the photo library opens: the system's question comes first when it is still to be asked,
    // and `answered` runs once with whether the app may use them (at once when that is known, from
    // checkEnableVideo or checkEnableAlbum). A refusal leaves the screen where it was, to say how to allow it.
    static void requestVideoAccess(std::function<void(bool allowed)> answered);
    static void requestAlbumAccess(std::function<void(bool allowed)> answered);

    // Development data: a bundle resource by "name.type"; a "txt" file as JSON, any other as a property list
    // (dictionary or array). JSON null when missing or unreadable.
    static Json getDataFromFile(std::string_view fileName);
    // Writes every property list of the bundle as JSON to the standard error.
    static void showPlistJSON();
};
