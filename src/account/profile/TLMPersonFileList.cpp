#include "src/account/profile/TLMPersonFileList.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMPersonFileUnit, TULO_PROPERTY(code), TULO_PROPERTY(name), TULO_PROPERTY(isSelected))

TULO_REGISTER_CLASS(TLMPersonFileList, TULO_PROPERTY(maritalStatusList), TULO_PROPERTY(familyMonthIncomeList),
    TULO_PROPERTY(familyMemberNumList), TULO_PROPERTY(educationList), TULO_PROPERTY(occupationList),
    TULO_PROPERTY(concernCategoryList))
