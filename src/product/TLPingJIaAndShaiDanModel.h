#pragma once

#include "src/cinema/api/TLModel.h"
#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

// One review of the older review pages, read by hand from an "appraiseArray" element. Texts read as the cinema
// readers do: a missing or null value is a single space.
class TLPingJiaAndShaiDanItem : public SBModel {
    TULO_OBJECT(TLPingJiaAndShaiDanItem, SBModel)
public:
    std::string appraiseAdvantage;
    std::string appraiseDisadvantage;
    std::string appraiseGrade; // The grade's decimal text; "" when missing.
    std::string appraiseId;
    std::string appraiseName;
    std::string appraiseTime;
    std::string gradeID;
    std::string gradeName;
    std::string id_;
    std::string memberIcon;
    std::string summary;
    std::string title;
    std::string gradeImage;
    std::vector<std::string> imageUrlArray; // One entry per picture; "" for one without an address.
    bool isOpen { false }; // The text is unfolded; owned by the screen showing the item.
};

// A review reply of the older review pages: its "appraiseArray" as items, in reply order.
class TLPingJIaAndShaiDanModel : public TLModel {
    TULO_OBJECT(TLPingJIaAndShaiDanModel, TLModel)
public:
    void parse() override;

    std::vector<Ref<TLPingJiaAndShaiDanItem>> listArray;
};
