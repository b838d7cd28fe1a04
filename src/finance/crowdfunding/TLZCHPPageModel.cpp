/*
 * Holds one page of projects and turns the server's three filter lists into columns of one common
 * shape. Both methods work on fields that are already filled, so they belong after mapping. A new
 * page starts with one blank project in packageList, not with an empty list.
 */
#include "src/finance/crowdfunding/TLZCHPPageModel.h"

#include "src/finance/crowdfunding/TLZCHPPageListModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLZCHPPageModel, TULO_PROPERTY(resCode), TULO_PROPERTY(resDesc), TULO_PROPERTY(reqMessageId),
    TULO_PROPERTY(totalPageCount), TULO_PROPERTY(currPageNum), TULO_PROPERTY(totalRecordCount),
    TULO_PROPERTY(packageList), TULO_PROPERTY_CLASS(subTypeList, "NSArray"),
    TULO_PROPERTY_CLASS(sortTypeList, "NSArray"), TULO_PROPERTY_CLASS(packageStatList, "NSArray"))

TLZCHPPageModel::TLZCHPPageModel()
    : packageList { std::make_shared<TLZCHPPageListModel>() }
{
}

void TLZCHPPageModel::settleProjects()
{
    // Each project's own text goes back through its setter; the text stays the same and only
    // enumShowMap is worked out anew.
    for (auto& project : packageList)
        if (project)
            project->setSupportCity(project->supportCity);
}

void TLZCHPPageModel::buildTitleList()
{
    struct Source {
        FilterKind kind;
        const Json* list;
        const char* codeKey;
        const char* nameKey;
    };
    const Source sources[] = {
        { FilterKind::Category, &subTypeList, "subTypeNo", "subTypeName" },
        { FilterKind::Sort, &sortTypeList, "sortTypeNo", "sortTypeName" },
        { FilterKind::State, &packageStatList, "packageStatNo", "packageStatName" },
    };
    // Starting from an empty list keeps a second call from adding the same columns twice.
    aryTitleList.clear();
    for (const auto& source : sources) {
        // A skipped list shifts the later columns, so a column's position does not tell its kind.
        // With no categories, column 0 is Sort, which is why the kind is stored beside the
        // entries.
        if (!source.list->is_array() || source.list->empty())
            continue;
        Json entries = Json::array();
        for (const auto& entry : *source.list)
            entries.push_back(Json { { "typeNo", JsonField::description(entry, source.codeKey) },
                { "typeName", JsonField::description(entry, source.nameKey) } });
        aryTitleList.push_back({ source.kind, std::move(entries) });
    }
}
