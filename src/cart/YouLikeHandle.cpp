/*
 * Fetches the cart's guess-you-like goods through catalog classes that are reached only by name,
 * so the cart does not depend on the catalog's headers. The request function picks a slot from the
 * cart's count, adds the ids gathered by getPSId, and sends the request. On success the helpers
 * read the lists back off the request object by property and method name, and copy them into the
 * cart's own model. A flag shared by both callbacks lets only the first one through.
 */
#include "src/cart/YouLikeHandle.h"

#include "src/cart/TLFSCGuessLikeModel.h"
#include "src/cart/TLMSCGoodsModel.h"
#include "src/cart/TLMSCInfoModel.h"
#include "src/cart/TLMSCPinLeiModel.h"
#include "src/cart/TLMSCShopInfoModel.h"
#include "src/foundation/NamedSetters.h"
#include "src/network/TLNetWorking.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Value.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace YouLikeHandle {

namespace {

    // Gives "" when the property holds no JSON text, so a number is not converted: a JSON 12 reads
    // as "", a JSON "12" as "12".
    std::string youLikeText(const NSObject& object, std::string_view key)
    {
        auto value = object.valueForKey(key);
        auto* text = value.json();
        return text && text->is_string() ? text->get<std::string>() : std::string();
    }

    // The service's product record as the cart's own guess-you-like goods.
    Ref<TLFSCGuessLikeGoodsModel> youLikeGoods(NSObject& product)
    {
        auto goods = std::make_shared<TLFSCGuessLikeGoodsModel>();
        goods->pid = youLikeText(product, "pid");
        goods->sid = youLikeText(product, "sid");
        goods->pn = youLikeText(product, "pn");
        goods->price = youLikeText(product, "price");
        goods->iurl = youLikeText(product, "iurl");
        goods->maima_param = youLikeText(product, "maima_param");
        // The group id is obtained by calling a method, not by reading a property like the fields
        // above; strGroupID keeps its default unless the result is text.
        auto groupId = ClassRegistry::shared().performOn(product, "strGroupID", {});
        if (auto* text = groupId.json(); text && text->is_string())
            goods->strGroupID = text->get<std::string>();
        return goods;
    }

    // Returns nullptr when the request has no first product list. A list that is there but has no
    // goods still gives a model, with bn set and promProductions empty, so callers can tell the
    // two apart.
    Ref<TLFSCGuessLikeModel> youLikeModel(NSObject& request)
    {
        auto& registry = ClassRegistry::shared();
        auto list = registry.performOn(request, "firstProductList", {}).object();
        if (!list)
            return nullptr;
        auto model = std::make_shared<TLFSCGuessLikeModel>();
        model->bn = youLikeText(request, "bn");
        // The property is looked up on the list's runtime class, because its C++ type is not known
        // here. A missing property or an unreadable value counts as no goods.
        if (auto* property = registry.findProperty(list->className(), "lst")) {
            for (auto& product : property->accessor->getObjects(*list).value_or(std::vector<Ref<NSObject>> {})) {
                if (product)
                    model->promProductions.push_back(youLikeGoods(*product));
            }
        }
        return model;
    }

}

// Walks shops, then groups, then lines, skipping null entries at each level. Both keys are present
// in the result even when the cart has no lines; their texts are then empty.
Json getPSId(const TLMSCInfoModel& info)
{
    std::string pid;
    std::string sid;
    for (auto& shop : info.shopCartInfoList) {
        if (!shop)
            continue;
        for (auto& group : shop->normalCartGroups) {
            if (!group)
                continue;
            for (auto& line : group->itemList) {
                if (!line)
                    continue;
                // The comma goes in only once there is text before it, so none leads the result:
                // goods numbers "12" and "34" give "12,34".
                if (!pid.empty())
                    pid += ",";
                pid += line->goodsNo;
                if (!sid.empty())
                    sid += ",";
                sid += line->skuID;
            }
        }
    }
    return Json { { "pid", pid }, { "sid", sid } };
}

void req_URL_YLHRecommed_ModelSCInfo(const Ref<TLMSCInfoModel>& info,
    std::function<void(const Ref<TLFSCGuessLikeModel>& model)> youLikeReqSussBlock,
    std::function<void()> youLikeReqFailedBlock)
{
    // The recommendation request lives in the catalog, which sits above the cart: it is made by name.
    auto& registry = ClassRegistry::shared();
    auto param = registry.create("TLMBigDataRequestParam");
    // The cast gives null both when the class is not registered and when the object made is not a
    // TLNetWorking, so the one check below covers both cases.
    auto request = std::dynamic_pointer_cast<TLNetWorking>(registry.create("TLRBigDataRecommend"));
    if (!param || !request) {
        // FIXME: without the recommendation classes in the program there is nothing to ask.
        if (youLikeReqFailedBlock)
            youLikeReqFailedBlock();
        return;
    }
    // A null cart counts as empty. The null test has to come first, and it also guards the
    // dereference of info further down.
    bool isEmptyCart = !info || info->totalCount == 0;
    std::string box = isEmptyCart ? "box202" : "box201";
    // The slot name goes out under two keys, which must stay equal.
    NamedSetters::setKey(*param, "boxid", Value(box));
    NamedSetters::setKey(*param, "uni", Value(box));
    if (!isEmptyCart) {
        auto ids = getPSId(*info);
        NamedSetters::setKey(*param, "pid", Value(ids.value("pid", "")));
        NamedSetters::setKey(*param, "sid", Value(ids.value("sid", "")));
    }
    NamedSetters::setKey(*param, "currentpage", Value("1"));
    // The parameters are attached once all their keys are set, and before the request is sent.
    NamedSetters::setKey(*request, "modelReqParam", Value(param));

    // Each callback holds its own copy of this pointer, so both see the same flag; a plain bool
    // captured by value would be separate in each and could not stop a second call.
    auto isDone = std::make_shared<bool>(false);
    request->netWorkWithMethod(
        TLNetMethod::PostWithBody, std::nullopt, Json(),
        [isDone, youLikeReqSussBlock](const Ref<TLNetWorking>& sent, const Ref<HTTPRequestOperation>&) {
            if (*isDone)
                return;
            *isDone = true;
            if (youLikeReqSussBlock)
                youLikeReqSussBlock(sent ? youLikeModel(*sent) : nullptr);
        },
        [isDone, youLikeReqFailedBlock](const Ref<TLNetWorking>&, const Ref<HTTPRequestOperation>&) {
            if (*isDone)
                return;
            *isDone = true;
            if (youLikeReqFailedBlock)
                youLikeReqFailedBlock();
        });
}

}
