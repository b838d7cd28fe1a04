#pragma once

#include "src/foundation/SBModel.h"
#include "src/hybrid/Forward.h"

#include <string>
#include <vector>

// One plug-in entry of the plug-in list, with the components it needs.
class TLFHybridServerPlugModel : public SBModel {
    TULO_OBJECT(TLFHybridServerPlugModel, SBModel)
public:
    // Maps a list entry, then applies setPd to its id and to each component's.
    void toSelf(const Json& value);
    std::optional<std::map<std::string, std::string>> replaceKeyWithPropertyName() const override;

    void setPd(const std::string& value);
    const std::string& strAppendId() const { return _strAppendId; }
    void setStrAppendId(const std::string& value);

    std::string pd;
    std::string pv;
    std::string ppv;
    std::string pt;
    std::string isPlug; // "N": the more-services page shows a progress view while it is not ready.
    std::string hd; // "N": may be fetched in the background on Wi-Fi.
    std::vector<Ref<TLFHybridLocalMap>> cl; // The components it needs.
    std::string m; // MD5 of the whole package's archive as the signed list gives it; "" when it gives none.
    std::string pm; // MD5 of the patch archive of the listed patch level; "" when the list gives none.
    std::string plugUrl;
    std::string patchUrl;
    unsigned long long downLoadType { 0 };
    bool isComponent { false };

private:
    std::string _strAppendId;
};
