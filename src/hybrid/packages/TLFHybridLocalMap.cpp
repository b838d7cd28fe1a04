/*
 * Fills a package record from a list entry and brings its id to the local form, keeping the id as
 * sent beside it.
 */
#include "src/hybrid/packages/TLFHybridLocalMap.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFHybridLocalMap, TULO_PROPERTY(pd), TULO_PROPERTY(pv), TULO_PROPERTY(ppv), TULO_PROPERTY(plugUrl),
    TULO_PROPERTY(patchUrl), TULO_PROPERTY(downLoadType), TULO_PROPERTY(isComponent), TULO_PROPERTY(pt),
    TULO_PROPERTY(hd), TULO_PROPERTY(m), TULO_PROPERTY(pm))

namespace TLFHybridIds {

std::string localIdOf(const std::string& sentId) { return sentId == "plugin_core_ios" ? "plugin_core" : sentId; }

}

void TLFHybridLocalMap::toSelf(const Json& value)
{
    ModelVusk::toSelf(value);
    setPd(pd);
}

std::optional<std::map<std::string, std::string>> TLFHybridLocalMap::replaceKeyWithPropertyName() const
{
    // Property name to list key: the list's "pv" fills ppv, while pv itself comes from "v".
    return std::map<std::string, std::string> { { "pd", "i" }, { "pv", "v" }, { "ppv", "pv" }, { "pt", "t" } };
}

void TLFHybridLocalMap::setPd(const std::string& value)
{
    // toSelf passes pd itself as value, so the sent text has to be stored before pd is
    // overwritten.
    setStrAppendId(value);
    pd = TLFHybridIds::localIdOf(value);
}

void TLFHybridLocalMap::setStrAppendId(const std::string& value)
{
    if (!value.empty())
        _strAppendId = value;
}
