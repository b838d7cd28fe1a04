/*
 * Registers the models of the goods review reply by property name and reads picture addresses out
 * of raw picture dictionaries. The reply object starts with one blank grade and one blank review,
 * while the pictures of a review stay JSON and are read through pictureUrl.
 */
#include "src/product/TLMPTGDGoodsAppraise.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMPTGDAppraiseGrade, TULO_PROPERTY(appGDesc), TULO_PROPERTY(appGtype))

TULO_REGISTER_CLASS(TLMPTGDGoodsSingleAppraise, TULO_PROPERTY(appraiseId), TULO_PROPERTY(gradeName),
    TULO_PROPERTY(gradeImage), TULO_PROPERTY(memberIcon), TULO_PROPERTY(appraiseName), TULO_PROPERTY(title),
    TULO_PROPERTY(appraiseAdvantage), TULO_PROPERTY(appraiseDisadvantage), TULO_PROPERTY(summary),
    TULO_PROPERTY(appraiseTime), TULO_PROPERTY(appraiseGrade), TULO_PROPERTY(goodsAttr), TULO_PROPERTY(showPictureId),
    TULO_PROPERTY_CLASS(showPicturesArray, "NSArray"))

TULO_REGISTER_CLASS(TLMPTGDGoodsAppraise, TULO_PROPERTY(appraiseSocg), TULO_PROPERTY(parentCategoryID),
    TULO_PROPERTY(parentCategoryName), TULO_PROPERTY(appraiseGradeArray), TULO_PROPERTY(appraiseArray),
    TULO_PROPERTY(totalPage), TULO_PROPERTY(totalCount), TULO_PROPERTY(currentPage), TULO_PROPERTY(goodsName))

TLMPTGDGoodsAppraise::TLMPTGDGoodsAppraise()
{
    // Both lists have size 1 before anything is filled in, so their size alone does not show that
    // a reply has arrived.
    appraiseGradeArray = { std::make_shared<TLMPTGDAppraiseGrade>() };
    appraiseArray = { std::make_shared<TLMPTGDGoodsSingleAppraise>() };
}

namespace TLMPTGDPicture {

std::string pictureUrl(const Json& picture)
{
    // The checks run from the outside in: the value must be a dictionary, then hold the key, then
    // hold a text. {"pictureUrl": 5} gives "" instead of an exception from the conversion.
    if (!picture.is_object())
        return {};
    auto found = picture.find("pictureUrl");
    return found != picture.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}
