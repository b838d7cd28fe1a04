#pragma once

#include "src/foundation/SBModel.h"

#include <map>
#include <string>
#include <vector>

// One promotion message of the push host's list for this device.
class TLMHYMTXXYouHuiListModel : public SBModel {
    TULO_OBJECT(TLMHYMTXXYouHuiListModel, SBModel)
public:
    std::optional<std::map<std::string, std::string>> replaceKeyWithPropertyName() const override;

    std::string ID;
    std::string title;
    std::string time;
    // The message's push payload as JSON text.
    std::string content;
    // 0 unread, 1 read.
    long long status { 0 };
    std::string body;
};

// The "reply" object of one page of promotion messages.
class TLMHYMTXXYouHuiModel : public SBModel {
    TULO_OBJECT(TLMHYMTXXYouHuiModel, SBModel)
public:
    std::string pageCount;
    std::string pageIndex;
    std::vector<Ref<TLMHYMTXXYouHuiListModel>> data;
};
