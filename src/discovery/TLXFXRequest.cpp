/*
 * Turns the channel's reply into a flat list of row records, in which a record's class tells the
 * cells what kind of block they hold. The base handler runs first, then mary is rebuilt from
 * idHandleredResult. Lookups go through member, so an absent part of the reply drops its own row
 * and leaves the others.
 */
#include "src/discovery/TLXFXRequest.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <array>

TULO_REGISTER_CLASS(TLXFXRuKouModel, TULO_PROPERTY(fastIns))
TULO_REGISTER_CLASS(TLXFXBlockModel, TULO_PROPERTY(name), TULO_PROPERTY(inTip), TULO_PROPERTY(bgColor),
    TULO_PROPERTY(url), TULO_PROPERTY(imgUrl), TULO_PROPERTY(data))
TULO_REGISTER_CLASS(TLXFXLiWuTaoModel)
TULO_REGISTER_CLASS(TLXFXShouFaModel)
TULO_REGISTER_CLASS(TLXFXFaXianXingModel)
TULO_REGISTER_CLASS(TLXFXChaoDianModel)
TULO_REGISTER_CLASS(TLXFXRequest)

namespace {

// The entry types the quick-entry row opens.
constexpr std::array<long long, 15> openableTypes { 5, 6, 8, 10, 13, 14, 15, 16, 17, 19, 21, 30, 31, 33, 999 };

// Returns a pointer into the given object, not a copy, and null when the key is absent or the
// value is no object. A key holding JSON null still gives a pointer, which is why callers check
// the type as well.
const Json* member(const Json& object, const char* key)
{
    if (!object.is_object())
        return nullptr;
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

template <class Model> Ref<SBModel> blockModel(const Json& block)
{
    auto model = std::make_shared<Model>();
    model->toSelf(block);
    return model;
}

}

std::string TLXFXRequest::getStrRequestURL() { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }

long long TLXFXRequest::entryType(const Json& entry)
{
    auto* type = member(entry, "type");
    // 0 is not among openableTypes, so an entry without a usable type is filtered out.
    if (!type)
        return 0;
    // A numeric text counts by its leading integer, as the platform's integerValue reads it.
    return type->is_number() || type->is_string() ? JsonDescription::intValue(*type) : 0;
}

Json TLXFXRequest::quickClickfilterType(const Json& entries)
{
    Json kept = Json::array();
    if (!entries.is_array())
        return kept;
    // Entries are kept whole and in order: of types 5, 7 and "10", the first and third remain.
    for (auto& entry : entries) {
        auto type = entryType(entry);
        if (std::find(openableTypes.begin(), openableTypes.end(), type) != openableTypes.end())
            kept.push_back(entry);
    }
    return kept;
}

void TLXFXRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    // Cleared before the reply is checked, so a reply that is no object leaves an empty list, not
    // the rows of an earlier one.
    mary.clear();
    auto& reply = idHandleredResult;
    if (!reply.is_object())
        return;
    if (auto* entries = member(reply, "fastIns"); entries && entries->is_array()) {
        auto kept = quickClickfilterType(*entries);
        // The count is taken after filtering: four entries of which two have unknown types leave
        // two, and the row is dropped.
        if (kept.size() > 2) {
            auto quick = std::make_shared<TLXFXRuKouModel>();
            quick->fastIns = kept;
            mary.push_back(quick);
        }
    }
    auto* channels = member(reply, "subChannels");
    auto* sort = channels ? member(*channels, "sort") : nullptr;
    if (!sort || !sort->is_array())
        return;
    // The sort list decides what appears: a block it does not name is left out, a name without a
    // block is skipped, and a name given twice adds two rows.
    for (auto& key : *sort) {
        if (!key.is_string())
            continue;
        auto name = key.get<std::string>();
        auto* block = member(*channels, name.c_str());
        if (!block || !block->is_object())
            continue;
        auto* data = member(*block, "data");
        // Each block has its own minimum content: "lwt" needs at least one of its goods, so tags
        // alone are not enough, and "xpsf" needs a non-empty list. "fxx" and "cd" accept any
        // object, even an empty one.
        if (name == "lwt") {
            auto* goods = data ? member(*data, "goods") : nullptr;
            if (goods && goods->is_array() && !goods->empty())
                mary.push_back(blockModel<TLXFXLiWuTaoModel>(*block));
        } else if (name == "xpsf") {
            if (data && data->is_array() && !data->empty())
                mary.push_back(blockModel<TLXFXShouFaModel>(*block));
        } else if (name == "fxx") {
            if (data && data->is_object())
                mary.push_back(blockModel<TLXFXFaXianXingModel>(*block));
        } else if (name == "cd") {
            if (data && data->is_object())
                mary.push_back(blockModel<TLXFXChaoDianModel>(*block));
        }
    }
}
