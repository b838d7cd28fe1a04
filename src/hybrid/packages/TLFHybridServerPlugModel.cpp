/*
 * Fills a plug-in entry and its components from the list and brings their ids to the local form,
 * under the rule the component model uses.
 */
#include "src/hybrid/packages/TLFHybridServerPlugModel.h"

#include "src/hybrid/packages/TLFHybridLocalMap.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFHybridServerPlugModel, TULO_PROPERTY(pd), TULO_PROPERTY(pv), TULO_PROPERTY(ppv),
    TULO_PROPERTY(pt), TULO_PROPERTY(isPlug), TULO_PROPERTY(hd), TULO_PROPERTY(cl), TULO_PROPERTY(plugUrl),
    TULO_PROPERTY(patchUrl), TULO_PROPERTY(downLoadType), TULO_PROPERTY(isComponent), TULO_PROPERTY(m),
    TULO_PROPERTY(pm))

void TLFHybridServerPlugModel::toSelf(const Json& value)
{
    ModelVusk::toSelf(value);
    setPd(pd);
    // Components go through the same id rule, so the plug-in and its component list name a package
    // alike; null elements are passed over.
    for (auto& component : cl) {
        if (component)
            component->setPd(component->pd);
    }
}

std::optional<std::map<std::string, std::string>> TLFHybridServerPlugModel::replaceKeyWithPropertyName() const
{
    return std::map<std::string, std::string> { { "pd", "i" }, { "pv", "v" }, { "ppv", "pv" }, { "pt", "t" } };
}

void TLFHybridServerPlugModel::setPd(const std::string& value)
{
    // value can be pd itself (see toSelf), so the sent id is saved before pd changes.
    setStrAppendId(value);
    pd = TLFHybridIds::localIdOf(value);
}

void TLFHybridServerPlugModel::setStrAppendId(const std::string& value)
{
    if (!value.empty())
        _strAppendId = value;
}
