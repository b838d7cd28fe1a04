#pragma once

#include "src/cinema/api/TLModel.h"

#include <string>
#include <vector>

// One advertisement of the cinema service. Texts are " " where the reply has nothing (the images also where it has
// ""); the lists are null when the reply has none.
class TLAdListItem : public NSObject {
    TULO_OBJECT(TLAdListItem, NSObject)
public:
    static Ref<TLAdListItem> itemWithDictionary(const Json& dictionary);

    std::string adID;
    std::string siteID;
    Json adPlatform;
    std::string adName;
    std::string adUrl;
    Json adType;
    std::string adSmallImage;
    std::string adMiddleImage;
    std::string adLargeImage;
    std::string adStartDate;
    std::string adEndDate;
    std::string adExtend;
    std::string adDescription; // HTML.
};

// The advertisements ("ad_getList"), in reply order.
class TLAdListModel : public TLModel {
    TULO_OBJECT(TLAdListModel, TLModel)
public:
    void parse() override;
    std::vector<Ref<TLAdListItem>> itemArray;
};

// One advertisement ("ad_get"): the reply's body itself; nothing when it is no dictionary.
class TLAdDetailModel : public TLModel {
    TULO_OBJECT(TLAdDetailModel, TLModel)
public:
    void parse() override;
    Ref<TLAdListItem> adItem;
};
