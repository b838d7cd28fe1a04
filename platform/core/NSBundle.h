#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <memory>
#include <string>
#include <string_view>

// The app bundle: the resources folder (`TULO_RESOURCES`, else the source tree's resources), its Info.plist,
// strings tables and settings.json. Files are read on first use and kept. Thread-safe.
class NSBundle final : public NSObject {
    TULO_OBJECT(NSBundle, NSObject)
public:
    static Ref<NSBundle> mainBundle();

    std::string resourcePath() const;
    // Whether the resources folder is the path, without copying the folder's path out.
    bool isResourcePath(std::string_view path) const;
    // The path of resources/<name>.<type> (or <name> alone when type is empty), else of the same file in
    // resources/images, where the bundle's pictures are kept; a picture (png, jpg, gif) missing at <name> is found
    // at <name>@2x, then <name>@3x. Empty when there is no such file or the name or type would reach outside the
    // resources folder.
    std::string pathForResource(const std::string& name, const std::string& type) const;

    // An empty dictionary when Info.plist is missing or unreadable.
    Json infoDictionary() const;
    // JSON null when the key is missing.
    Json objectForInfoDictionaryKey(const std::string& key) const;
    // CFBundleIdentifier; empty when missing.
    std::string bundleIdentifier() const;

    // Looks the key up in resources/<table>.strings ("Localizable" when table is empty). A missing key answers
    // `value` when it is not empty, else the key itself.
    std::string localizedStringForKey(
        const std::string& key, const std::string& value = {}, const std::string& table = {}) const;

    // A built-in value by name from resources/settings.json (keys, pass phrases, signing words, hosts):
    // JSON null when missing. Values are secrets: callers never log them.
    Json setting(const std::string& name) const;

    // Overrides one setting until resetForTesting.
    void setSettingForTesting(const std::string& name, const Json& value);
    // Points the bundle at another resources folder until resetForTesting.
    void setResourcePathForTesting(const std::string& path);
    // Drops every override and everything read, so files are read again.
    static void resetForTesting();

    NSBundle();
    ~NSBundle() override;

private:
    struct State;
    std::unique_ptr<State> _state;
};
