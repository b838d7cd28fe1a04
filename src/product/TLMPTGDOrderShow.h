#pragma once

#include "src/foundation/SBModel.h"
#include "src/product/Forward.h"

#include "platform/core/Json.h"

#include <string>
#include <vector>

// One buyers' show item, and the review the picture browser shows.
class TLMPTGDOrderShow : public SBModel {
    TULO_OBJECT(TLMPTGDOrderShow, SBModel)
public:
    std::string appraiseId;
    std::string appraiseName;
    std::string appraiseGrade;
    std::string summary;
    std::string memberIcon;
    std::string gradeId;
    std::string gradeName;
    std::string gradeImage;
    std::string appraiseTime;
    std::string goodsAttr;
    Json showPicturesArray = Json::array(); // Dictionaries with "pictureUrl", or the address texts themselves.

    // The buyers' show as a goods review reply: counts, pages and one review per item.
    static Ref<TLMPTGDGoodsAppraise> convertModelWithTLMPTGDOrderShow(const TLMPTGDBigOrderShow& show);
    // What the picture browser needs of one review.
    static Ref<TLMPTGDOrderShow> convertModelWithTLMPTGDGoodsSingleAppraise(const TLMPTGDGoodsSingleAppraise& review);
    // What the picture browser needs of a picture item of the goods page's review digest.
    static Ref<TLMPTGDOrderShow> convertModelWithTLMPTGDAppraise(const TLMPTGDShowPicture& picture);
};

// The reply of the buyers' show request.
class TLMPTGDBigOrderShow : public SBModel {
    TULO_OBJECT(TLMPTGDBigOrderShow, SBModel)
public:
    TLMPTGDBigOrderShow(); // Seeds its list with one prototype element.
    long long count { 0 };
    long long countPage { 0 };
    std::vector<Ref<TLMPTGDOrderShow>> appraiseArray;
};
