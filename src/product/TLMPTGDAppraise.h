#pragma once

#include "src/foundation/SBModel.h"
#include "src/product/Forward.h"

#include "platform/core/Json.h"

#include <string>
#include <vector>

// The newest good review of the goods.
class TLMPTGDNewestGoodAppraise : public SBModel {
    TULO_OBJECT(TLMPTGDNewestGoodAppraise, SBModel)
public:
    std::string userName;
    std::string appraiseSummary;
    long long appraiseGrade { 0 };
    std::string gradeName;
    std::string gradeImage;
    std::string memberIcon;
    std::string goodsAttr;
};

// A review with photos.
class TLMPTGDShowPicture : public SBModel {
    TULO_OBJECT(TLMPTGDShowPicture, SBModel)
public:
    TLMPTGDShowPicture(); // Seeds its lists with one prototype element each.
    std::string userName;
    std::string appraiseSummary;
    std::string gradeName;
    std::string gradeImage;
    std::string memberIcon;
    Json imageUrl; // Photo addresses (texts); the count shown is their number.
    long long imageCount { 0 };
    std::string appraiseGrade;
    std::string goodsAttr;
};

// The review digest of the goods.
class TLMPTGDAppraise : public SBModel {
    TULO_OBJECT(TLMPTGDAppraise, SBModel)
public:
    TLMPTGDAppraise(); // Seeds its lists with one prototype element each.
    std::vector<Ref<TLMPTGDShowPicture>> showPictureList;
    Ref<TLMPTGDNewestGoodAppraise> newestGoodAppraise;
    long long showPicNum { 0 };
    long long questionNum { 0 };
    long long appraiseNum { 0 }; // 0: the review row shows its no-review text.
    long long goodAppraiseNum { 0 }; // Good reviews in percent.
};
