#pragma once

#include "src/foundation/SBModel.h"
#include "src/product/Forward.h"

#include "platform/core/Json.h"

#include <string>
#include <vector>

// One grade filter a goods offers: its caption (the part from the first "(" on is a count) and the code sent back
// as "appraiseType".
class TLMPTGDAppraiseGrade : public SBModel {
    TULO_OBJECT(TLMPTGDAppraiseGrade, SBModel)
public:
    std::string appGDesc;
    std::string appGtype;
};

// One review of a goods.
class TLMPTGDGoodsSingleAppraise : public SBModel {
    TULO_OBJECT(TLMPTGDGoodsSingleAppraise, SBModel)
public:
    long long appraiseId { 0 };
    std::string gradeName;
    std::string gradeImage;
    std::string memberIcon;
    std::string appraiseName;
    std::string title;
    std::string appraiseAdvantage;
    std::string appraiseDisadvantage;
    std::string summary;
    std::string appraiseTime;
    std::string appraiseGrade; // Whole stars out of 5, read through its integer value.
    std::string goodsAttr;
    std::string showPictureId;
    Json showPicturesArray = Json::array(); // Dictionaries whose "pictureUrl" is the picture's address.
};

// The reply of the goods review request: the good-review rate, the grade filters and a page of reviews.
class TLMPTGDGoodsAppraise : public SBModel {
    TULO_OBJECT(TLMPTGDGoodsAppraise, SBModel)
public:
    TLMPTGDGoodsAppraise(); // Seeds its lists with one prototype element each.
    std::string appraiseSocg; // Percent, without the sign.
    std::string parentCategoryID;
    std::string parentCategoryName;
    std::vector<Ref<TLMPTGDAppraiseGrade>> appraiseGradeArray;
    std::vector<Ref<TLMPTGDGoodsSingleAppraise>> appraiseArray;
    long long totalPage { 0 };
    long long totalCount { 0 };
    long long currentPage { 0 };
    std::string goodsName;
};

namespace TLMPTGDPicture {

// The "pictureUrl" text of a picture dictionary; "" for anything else.
std::string pictureUrl(const Json& picture);

}
