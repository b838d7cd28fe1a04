/*
 * Both requests read the same catalogue address and turn the JSON reply into a list of models. The
 * one without a parameter takes the first-level categories; the one that sends catalogID takes the
 * sections under the first category of the reply. Both pass through the same two helpers, so a
 * reply of an unexpected shape ends as an empty list and not as an error.
 */
#include "src/catalog/category/TL_FLYiJiRequest.h"

#include "src/catalog/category/TL_FLErJIModel.h"
#include "src/catalog/category/TL_FLYIJiModel.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TL_FLYiJiRequest)
TULO_REGISTER_CLASS(TL_FLErJiSanJiRequest)

namespace {

std::string catalogURL() { return TLComUtilReqURL::getDefaultUrl() + "/mobile/product/printCatalog.jsp"; }

// The result points into the given object, so it holds only while that object is unchanged. A
// non-object, a missing key and a value that is not an array all give null.
const Json* catalogListOf(const Json& object, const char* key)
{
    if (!object.is_object())
        return nullptr;
    auto found = object.find(key);
    return found != object.end() && found->is_array() ? &*found : nullptr;
}

template <class Model> std::vector<Ref<Model>> catalogModelsOf(const Json* list)
{
    std::vector<Ref<Model>> models;
    if (!list)
        return models;
    // An element that is not an object still yields a model, filled from an empty object, so list
    // positions match the reply: [{..}, 5, {..}] gives three models.
    for (const auto& element : *list) {
        auto model = std::make_shared<Model>();
        model->toSelf(element.is_object() ? element : Json::object());
        models.push_back(std::move(model));
    }
    return models;
}

}

std::string TL_FLYiJiRequest::getStrRequestURL() { return catalogURL(); }

void TL_FLYiJiRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    maryData = catalogModelsOf<TL_FLYIJiModel>(catalogListOf(idHandleredResult, "firstLevelCategories"));
}

void TL_FLYiJiRequest::handleReqFailResult() { SBRequest::handleReqFailResult(); }

std::string TL_FLErJiSanJiRequest::getStrRequestURL() { return catalogURL(); }

Json TL_FLErJiSanJiRequest::getDicParam() { return Json { { "catalogID", catalogID } }; }

void TL_FLErJiSanJiRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    const Json* sections = nullptr;
    // The emptiness check must come before front(), which is undefined on an empty array. With no
    // category, sections stays null and maryData is replaced by an empty list.
    if (auto categories = catalogListOf(idHandleredResult, "firstLevelCategories"); categories && !categories->empty())
        sections = catalogListOf(categories->front(), "secondLevelCategories");
    maryData = catalogModelsOf<TL_FLErJIModel>(sections);
}

void TL_FLErJiSanJiRequest::handleReqFailResult() { SBRequest::handleReqFailResult(); }
