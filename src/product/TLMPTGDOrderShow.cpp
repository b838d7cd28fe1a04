/*
 * Converts between the buyers' show models and the goods review models, so that screens written
 * for one kind can show the other. A whole buyers' show becomes a review reply, while a single
 * review or a digest picture becomes the smaller item the picture browser reads. The conversions
 * build new objects and leave their source unchanged. They are also registered as class methods
 * under selector-like names, where the argument arrives untyped and is checked first.
 */
#include "src/product/TLMPTGDOrderShow.h"

#include "src/product/TLMPTGDAppraise.h"
#include "src/product/TLMPTGDGoodsAppraise.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMPTGDOrderShow, TULO_PROPERTY(appraiseId), TULO_PROPERTY(appraiseName),
    TULO_PROPERTY(appraiseGrade), TULO_PROPERTY(summary), TULO_PROPERTY(memberIcon), TULO_PROPERTY(gradeId),
    TULO_PROPERTY(gradeName), TULO_PROPERTY(gradeImage), TULO_PROPERTY(appraiseTime), TULO_PROPERTY(goodsAttr),
    TULO_PROPERTY_CLASS(showPicturesArray, "NSArray"),
    TULO_CLASS_METHOD("convertModelWithTLMPTGDAppraise:",
        [](const Values& arguments) -> Value {
            // A missing argument or one of another class gives an empty Value, so the reference
            // passed on below is never taken from null.
            auto picture = arguments.empty() ? nullptr : arguments[0].objectAs<TLMPTGDShowPicture>();
            if (!picture)
                return Value();
            return Value(TLMPTGDOrderShow::convertModelWithTLMPTGDAppraise(*picture));
        }),
    TULO_CLASS_METHOD("convertModelWithTLMPTGDGoodsSingleAppraise:",
        [](const Values& arguments) -> Value {
            auto review = arguments.empty() ? nullptr : arguments[0].objectAs<TLMPTGDGoodsSingleAppraise>();
            if (!review)
                return Value();
            return Value(TLMPTGDOrderShow::convertModelWithTLMPTGDGoodsSingleAppraise(*review));
        }),
    TULO_CLASS_METHOD("convertModelWithTLMPTGDOrderShow:", [](const Values& arguments) -> Value {
        auto show = arguments.empty() ? nullptr : arguments[0].objectAs<TLMPTGDBigOrderShow>();
        if (!show)
            return Value();
        return Value(TLMPTGDOrderShow::convertModelWithTLMPTGDOrderShow(*show));
    }))

TULO_REGISTER_CLASS(TLMPTGDBigOrderShow, TULO_PROPERTY(count), TULO_PROPERTY(countPage), TULO_PROPERTY(appraiseArray))

TLMPTGDBigOrderShow::TLMPTGDBigOrderShow() { appraiseArray = { std::make_shared<TLMPTGDOrderShow>() }; }

Ref<TLMPTGDGoodsAppraise> TLMPTGDOrderShow::convertModelWithTLMPTGDOrderShow(const TLMPTGDBigOrderShow& show)
{
    auto appraise = std::make_shared<TLMPTGDGoodsAppraise>();
    appraise->totalCount = show.count;
    appraise->totalPage = show.countPage;
    // Drops whatever the new reply starts with, so the list holds converted items only.
    appraise->appraiseArray.clear();
    for (const auto& item : show.appraiseArray) {
        // Absent items are skipped, so the list can be shorter than totalCount, which is copied
        // from the reply as it stands.
        if (!item)
            continue;
        auto review = std::make_shared<TLMPTGDGoodsSingleAppraise>();
        // The buyers' show keeps the id as text and the review as an integer, hence the detour
        // through Json.
        review->appraiseId = JsonDescription::intValue(Json(item->appraiseId));
        review->appraiseName = item->appraiseName;
        review->appraiseGrade = item->appraiseGrade;
        review->summary = item->summary;
        review->memberIcon = item->memberIcon;
        review->gradeName = item->gradeName;
        review->gradeImage = item->gradeImage;
        review->appraiseTime = item->appraiseTime;
        review->showPicturesArray = item->showPicturesArray;
        review->goodsAttr = item->goodsAttr;
        appraise->appraiseArray.push_back(review);
    }
    return appraise;
}

Ref<TLMPTGDOrderShow> TLMPTGDOrderShow::convertModelWithTLMPTGDGoodsSingleAppraise(
    const TLMPTGDGoodsSingleAppraise& review)
{
    // Only grade, summary, pictures and attributes are carried over; the other fields, such as the
    // id and the name, stay empty.
    auto show = std::make_shared<TLMPTGDOrderShow>();
    show->appraiseGrade = review.appraiseGrade;
    show->summary = review.summary;
    show->showPicturesArray = review.showPicturesArray;
    show->goodsAttr = review.goodsAttr;
    return show;
}

Ref<TLMPTGDOrderShow> TLMPTGDOrderShow::convertModelWithTLMPTGDAppraise(const TLMPTGDShowPicture& picture)
{
    auto show = std::make_shared<TLMPTGDOrderShow>();
    show->summary = picture.appraiseSummary;
    // Anything but an array becomes an empty array, so readers can loop over the pictures without
    // checking the kind.
    show->showPicturesArray = picture.imageUrl.is_array() ? picture.imageUrl : Json::array();
    show->goodsAttr = picture.goodsAttr;
    show->appraiseGrade = picture.appraiseGrade;
    return show;
}
