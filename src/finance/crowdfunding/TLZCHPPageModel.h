#pragma once

#include "src/foundation/SBModel.h"

#include "platform/core/Json.h"

#include <string>
#include <vector>

class TLZCHPPageListModel;

// One page of the crowdfunding project list, with the server's filter lists. aryTitleList holds the filter
// columns the list request builds from them (each a list of {"typeNo", "typeName"}), with the kind of each.
class TLZCHPPageModel : public SBModel {
    TULO_OBJECT(TLZCHPPageModel, SBModel)
public:
    // What a filter column sets: the category, the sort order or the project state.
    enum class FilterKind { Category, Sort, State };
    struct FilterColumn {
        FilterKind kind;
        Json entries; // {"typeNo", "typeName"} each.
    };

    TLZCHPPageModel();

    // Fills every project's cities state after mapping.
    void settleProjects();
    // The filter columns of the three lists, in the order category, sort, state; a list without entries gives none.
    void buildTitleList();

    std::string resCode;
    std::string resDesc;
    std::string reqMessageId;
    std::string totalPageCount;
    std::string currPageNum;
    std::string totalRecordCount;
    std::vector<Ref<TLZCHPPageListModel>> packageList;
    Json subTypeList = Json::array();
    Json sortTypeList = Json::array();
    Json packageStatList = Json::array();
    std::vector<FilterColumn> aryTitleList;
};
