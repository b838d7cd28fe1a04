/*
 * Keeps a short list of goods types, newest in front, as a property list on disk. Reading turns
 * the raw array into models; recording compares the new goods type with those models, then edits
 * the raw array and writes it back whole. Models and raw entries are matched by position, so both
 * must keep the same order.
 */
#include "src/catalog/category/TL_FLCunChu.h"

#include "src/catalog/category/TL_FLSanJIModel.h"
#include "src/foundation/TLBTool.h"

#include "platform/core/PropertyList.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TL_FLCunChu)

namespace {

constexpr size_t recentCategoryLimit = 3;

std::string recentCategoriesPath() { return TLBTool::getFilePathWithTuloCaches() + "/FenLeiLiShi.plist"; }

}

std::optional<Json> TL_FLCunChu::getDicArray()
{
    auto stored = PropertyList::readFile(recentCategoriesPath());
    if (!stored || !stored->is_array())
        return std::nullopt;
    return stored;
}

std::vector<Ref<TL_FLSanJIModel>> TL_FLCunChu::getModelArray()
{
    std::vector<Ref<TL_FLSanJIModel>> models;
    auto stored = getDicArray();
    if (!stored)
        return models;
    for (const auto& entry : *stored) {
        auto model = std::make_shared<TL_FLSanJIModel>();
        // An entry that is not an object still yields a blank model, so a model's index is also
        // its index in the raw array.
        if (entry.is_object()) {
            model->goodsTypeImgUrl = JsonField::text(entry, "goodsTypeImgUrl");
            model->goodsTypeName = JsonField::text(entry, "goodsTypeName");
            model->goodsTypeId = JsonField::text(entry, "goodsTypeId");
        }
        model->categoryHiddenCode = "N";
        models.push_back(std::move(model));
    }
    return models;
}

void TL_FLCunChu::setModelWithFenLeiSanJIModel(const TL_FLSanJIModel& model)
{
    Json entry { { "goodsTypeName", model.goodsTypeName }, { "goodsTypeImgUrl", model.goodsTypeImgUrl },
        { "goodsTypeId", model.goodsTypeId } };
    auto stored = getModelArray();
    auto write = [](const Json& list) {
        // FIXME: a failed write is ignored on purpose; the next read sees the old list.
        PropertyList::writeFile(recentCategoriesPath(), list);
    };
    // A missing, unreadable or empty list ends here, and the file starts over with this one entry.
    if (stored.empty()) {
        write(Json::array({ entry }));
        return;
    }
    Json raw = getDicArray().value_or(Json::array());
    auto insertInFront = [&] {
        size_t countBefore = raw.size();
        raw.insert(raw.begin(), entry);
        // With three kept, the insert makes four and the last, the oldest, is dropped; with two
        // kept, all three stay.
        if (countBefore >= recentCategoryLimit)
            raw.erase(raw.end() - 1);
        write(raw);
    };
    if (!model.goodsTypeId.empty()) {
        for (size_t index = 0; index < stored.size(); ++index) {
            const auto& known = *stored[index];
            if (known.goodsTypeId != model.goodsTypeId)
                continue;
            if (known.goodsTypeName == model.goodsTypeName && known.goodsTypeImgUrl == model.goodsTypeImgUrl)
                return;
            // Same id but a new name or picture: [A, B, C] with B changed becomes [B, A, C], so
            // the count holds and no trimming is needed.
            if (index < raw.size())
                raw.erase(raw.begin() + static_cast<long>(index));
            raw.insert(raw.begin(), entry);
            write(raw);
            return;
        }
        insertInFront();
        return;
    }
    // Without an id the name decides, and a name already kept leaves the file untouched, whatever
    // id it has.
    for (const auto& known : stored) {
        if (known->goodsTypeName == model.goodsTypeName)
            return;
    }
    insertInFront();
}
