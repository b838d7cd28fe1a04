#include "src/account/profile/TLMPersonFileInfo.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(
    TLMPersonFileInfo, TULO_PROPERTY(aryPersonFileList), TULO_PROPERTY(strName), TULO_PROPERTY(strUpdateID))

std::vector<Ref<TLMPersonFileInfo>> TLMPersonFileInfo::questionsOf(const TLMPersonFileList& list)
{
    // The flags follow the display order, so "3" is the family size and "4" the education: not the model's order.
    const std::pair<const std::vector<Ref<TLMPersonFileUnit>>*, std::pair<const char*, const char*>> questions[] {
        { &list.maritalStatusList, { "婚姻状况", "1" } },
        { &list.familyMonthIncomeList, { "家庭月收入", "2" } },
        { &list.educationList, { "学历", "4" } },
        { &list.familyMemberNumList, { "家庭成员人数", "3" } },
        { &list.occupationList, { "职业", "5" } },
        { &list.concernCategoryList, { "关注的品类", "6" } },
    };
    std::vector<Ref<TLMPersonFileInfo>> infos;
    for (auto& [options, titleAndFlag] : questions) {
        auto info = std::make_shared<TLMPersonFileInfo>();
        info->aryPersonFileList = *options;
        info->strName = titleAndFlag.first;
        info->strUpdateID = titleAndFlag.second;
        infos.push_back(info);
    }
    return infos;
}

std::string TLMPersonFileInfo::answerValue() const
{
    bool isSeveral = strUpdateID == "6";
    std::string value;
    for (auto& option : aryPersonFileList) {
        if (!option || option->isSelected != "Y")
            continue;
        if (!isSeveral)
            return option->code;
        value += (value.empty() ? "" : ";") + option->code;
    }
    return value;
}
