#pragma once

#include "src/catalog/Forward.h"

#include "platform/core/NSObject.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <vector>

// The recently opened goods types: at most three, newest first, in "FenLeiLiShi.plist" of the caches folder. The
// file is the only state and is read afresh on every use; main thread only.
class TL_FLCunChu : public NSObject {
    TULO_OBJECT(TL_FLCunChu, NSObject)
public:
    // Records the goods type; an unchanged entry keeps its place. A failed write is ignored.
    void setModelWithFenLeiSanJIModel(const TL_FLSanJIModel& model);
    // Nothing when the file is missing or unreadable.
    std::optional<Json> getDicArray();
    // New models in file order, each marked "N" (not recorded again by itself) and without the overseas marker.
    std::vector<Ref<TL_FLSanJIModel>> getModelArray();
};
