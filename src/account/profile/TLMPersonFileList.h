#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

// One option of a personal-file question.
class TLMPersonFileUnit : public SBModel {
    TULO_OBJECT(TLMPersonFileUnit, SBModel)
public:
    // The value sent when the option is saved.
    std::string code;
    std::string name;
    // "Y" for the user's current answer; the screen writes "Y" or "N".
    std::string isSelected;
};

// The six option lists of the user's personal file, as "/profile/getPersonalFiles.jsp" answers them.
class TLMPersonFileList : public SBModel {
    TULO_OBJECT(TLMPersonFileList, SBModel)
public:
    std::vector<Ref<TLMPersonFileUnit>> maritalStatusList;
    std::vector<Ref<TLMPersonFileUnit>> familyMonthIncomeList;
    std::vector<Ref<TLMPersonFileUnit>> familyMemberNumList;
    std::vector<Ref<TLMPersonFileUnit>> educationList;
    std::vector<Ref<TLMPersonFileUnit>> occupationList;
    // Several options may be chosen.
    std::vector<Ref<TLMPersonFileUnit>> concernCategoryList;
};
