#pragma once

#include "src/cinema/api/TLModel.h"

#include <map>
#include <string>
#include <vector>

class TLCityListItem;

// The city list: the cities in reply order, and the sections the city screen shows: "当" (the first city whose
// name holds "北京"), "热" (the hot cities) and one per upper-case initial letter, each sorted by letters.
class TLCityListModel : public TLModel {
    TULO_OBJECT(TLCityListModel, TLModel)
public:
    void parse() override;

    std::vector<Ref<TLCityListItem>> itemArray;
    std::map<std::string, std::vector<Ref<TLCityListItem>>> cityDic;
    std::vector<std::string> keysArray;
};

// The city of a point: the first region of level 2 in the reply's list, or nothing.
class TLCItyDetailModel : public TLModel {
    TULO_OBJECT(TLCItyDetailModel, TLModel)
public:
    void parse() override;

    Ref<TLCityListItem> cityDetail;
};
