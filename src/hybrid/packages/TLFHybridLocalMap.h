#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// One package as the store and the configuration check see it: an installed package, or a component entry of
// the plug-in list. The service's id "plugin_core_ios" is kept as "plugin_core" (setPd).
class TLFHybridLocalMap : public SBModel {
    TULO_OBJECT(TLFHybridLocalMap, SBModel)
public:
    // Maps a list entry, then applies setPd to the id it read.
    void toSelf(const Json& value);
    std::optional<std::map<std::string, std::string>> replaceKeyWithPropertyName() const override;

    // Keeps the text in strAppendId; "plugin_core_ios" becomes "plugin_core".
    void setPd(const std::string& value);
    const std::string& strAppendId() const { return _strAppendId; }
    // Only non-empty text replaces the id as sent.
    void setStrAppendId(const std::string& value);

    std::string pd;
    std::string pv; // Version: another text is another version.
    std::string ppv; // Patch level, compared as a 32-bit float.
    std::string plugUrl;
    std::string patchUrl;
    unsigned long long downLoadType { 0 }; // 0 full package, 1 patch.
    bool isComponent { false };
    std::string pt;
    std::string hd;
    std::string m; // MD5 of the whole package's archive as the signed list gives it; "" when it gives none.
    std::string pm; // MD5 of the patch archive of the listed patch level, "pm" in the list; "" when it gives none.

private:
    std::string _strAppendId;
};

// The id rule of the list's entries, shared by the plug-in and component models.
namespace TLFHybridIds {
std::string localIdOf(const std::string& sentId);
}
