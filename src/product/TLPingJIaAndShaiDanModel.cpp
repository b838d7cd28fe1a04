/*
 * Turns the reviews of a reply into items. parse() walks the array and copies each element's
 * fields, with two helpers for what the plain text reader does not cover: the grade, which may
 * come as a number or as text, and the list of picture addresses.
 */
#include "src/product/TLPingJIaAndShaiDanModel.h"

#include "src/cinema/api/JSON.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLPingJiaAndShaiDanItem)
TULO_REGISTER_CLASS(TLPingJIaAndShaiDanModel)

namespace {

// A grade is a number; a grade sent as text counts as its integer value.
std::string gradeText(const Json& element)
{
    // A missing or null grade gives "" here, not the single space of the other texts.
    auto found = element.find("appraiseGrade");
    if (found == element.end() || found->is_null())
        return {};
    if (found->is_string())
        return std::to_string(JsonDescription::intValue(*found));
    return JsonDescription::describe(*found);
}

std::vector<std::string> pictureUrls(const Json& element)
{
    std::vector<std::string> urls;
    auto pictures = JSON::tlfunArrayForKey(element, "showPicturesArray");
    if (!pictures.is_array())
        return urls;
    for (const auto& picture : pictures) {
        // An entry that is not an object, or has no address, still adds "", so positions match the
        // reply: three pictures with no address on the second give three entries.
        auto url = picture.is_object() ? picture.find("pictureUrl") : picture.end();
        urls.push_back(picture.is_object() && url != picture.end() && !url->is_null() ? JsonDescription::describe(*url)
                                                                                      : std::string());
    }
    return urls;
}

}

void TLPingJIaAndShaiDanModel::parse()
{
    // Cleared before the array is checked, so parsing again replaces the old items and a reply
    // without the array leaves an empty list. The items are new objects, so isOpen starts false
    // again.
    listArray.clear();
    auto reviews = JSON::tlfunArrayForKey(json(), "appraiseArray");
    if (!reviews.is_array())
        return;
    for (const auto& element : reviews) {
        auto item = std::make_shared<TLPingJiaAndShaiDanItem>();
        item->appraiseAdvantage = JSON::tlfunStringForKey(element, "appraiseAdvantage");
        item->appraiseDisadvantage = JSON::tlfunStringForKey(element, "appraiseDisadvantage");
        // An element that is not an object has no grade but still becomes an item.
        item->appraiseGrade = element.is_object() ? gradeText(element) : std::string();
        item->appraiseId = JSON::tlfunStringForKey(element, "appraiseId");
        item->appraiseName = JSON::tlfunStringForKey(element, "appraiseName");
        item->appraiseTime = JSON::tlfunStringForKey(element, "appraiseTime");
        item->gradeID = JSON::tlfunStringForKey(element, "gradeID");
        item->gradeName = JSON::tlfunStringForKey(element, "gradeName");
        item->id_ = JSON::tlfunStringForKey(element, "id");
        item->memberIcon = JSON::tlfunStringForKey(element, "memberIcon");
        item->summary = JSON::tlfunStringForKey(element, "summary");
        item->title = JSON::tlfunStringForKey(element, "title");
        item->gradeImage = JSON::tlfunStringForKey(element, "gradeImage");
        item->imageUrlArray = pictureUrls(element);
        listArray.push_back(item);
    }
}
