#pragma once

#include "src/account/profile/TLMPersonFileList.h"

#include <string>
#include <vector>

// One question as the detailed profile shows it: its options, its title and the field flag its answer is saved
// under. A plain value, never filled from a reply.
class TLMPersonFileInfo : public SBModel {
    TULO_OBJECT(TLMPersonFileInfo, SBModel)
public:
    std::vector<Ref<TLMPersonFileUnit>> aryPersonFileList;
    std::string strName;
    std::string strUpdateID;

    // The six questions in the detailed profile's order (marital status, income, education, family size,
    // occupation; then the followed categories), with their titles and field flags "1" to "6".
    static std::vector<Ref<TLMPersonFileInfo>> questionsOf(const TLMPersonFileList& list);
    // The "fieldValue" of the answer: the selected option's code for a single choice (flags "1" to "5"), the
    // codes of every selected option joined by ";" in list order for the categories (flag "6").
    std::string answerValue() const;
};
