/*
 * Registers the review digest models and their properties by name, and gives list members a first
 * blank element on construction. A fresh TLMPTGDAppraise therefore already holds one blank photo
 * review, and a filled list alone does not prove that reviews were received.
 */
#include "src/product/TLMPTGDAppraise.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

// imageUrl is raw JSON, so its registration names the array class explicitly; its initial content
// is one empty text.
TULO_REGISTER_CLASS(TLMPTGDNewestGoodAppraise, TULO_PROPERTY(userName), TULO_PROPERTY(appraiseSummary),
    TULO_PROPERTY(appraiseGrade), TULO_PROPERTY(gradeName), TULO_PROPERTY(gradeImage), TULO_PROPERTY(memberIcon),
    TULO_PROPERTY(goodsAttr))

TULO_REGISTER_CLASS(TLMPTGDShowPicture, TULO_PROPERTY(userName), TULO_PROPERTY(appraiseSummary),
    TULO_PROPERTY(gradeName), TULO_PROPERTY(gradeImage), TULO_PROPERTY(memberIcon),
    TULO_PROPERTY_CLASS(imageUrl, "NSArray"), TULO_PROPERTY(imageCount), TULO_PROPERTY(appraiseGrade),
    TULO_PROPERTY(goodsAttr))

TLMPTGDShowPicture::TLMPTGDShowPicture() { imageUrl = Json::array({ "" }); }

TULO_REGISTER_CLASS(TLMPTGDAppraise, TULO_PROPERTY(showPictureList), TULO_PROPERTY(newestGoodAppraise),
    TULO_PROPERTY(showPicNum), TULO_PROPERTY(questionNum), TULO_PROPERTY(appraiseNum), TULO_PROPERTY(goodAppraiseNum))

TLMPTGDAppraise::TLMPTGDAppraise() { showPictureList = { std::make_shared<TLMPTGDShowPicture>() }; }
