#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <cstdint>
#include <optional>
#include <string>

class UIViewController;

// Turns one activity item of the home activity lists (a dictionary from the server) into the screen it stands
// for, pushed on the root screen's navigation controller; also the codes each home area may show and their
// names. A code this version does not know shows the version alert. Class operations; main thread.
class TLHomeJumpType final : public NSObject {
    TULO_OBJECT(TLHomeJumpType, NSObject)
public:
    static constexpr const char* versionAlertMessage = "当前版本过低,请升级后重试";
    static constexpr const char* normalListPath
        = "/promotion/homepageactivities/activitygoods/generalActivityGoods.jsp";
    static constexpr const char* rushBuyListPath
        = "/promotion/homepageactivities/activitygoods/rushbuyActivityGoods.jsp";

    // Nothing for a dictionary that is null; otherwise the item alone at index 0.
    static void jumpTypeWithItemDict(
        const Json& item, const Ref<UIViewController>& rootVC, const std::optional<std::string>& from);
    // The entry dispatcher: an index outside the array does nothing; items with "dataType" by their data type.
    static void jumpTypeWithArray(const Json& items, long long index, const Ref<UIViewController>& rootVC,
        const std::optional<std::string>& from);
    // Items without a data type, by "activityType". An index outside the array does nothing.
    static void jumpTypeWithoutFloorArray(const Json& items, long long index, const Ref<UIViewController>& rootVC,
        const std::optional<std::string>& from);
    // Items of data type 0, by "activityType".
    static void newjumpTypeWithArray(const Json& items, long long index, const Ref<UIViewController>& rootVC,
        const std::optional<std::string>& from);

    static bool isJumpWapPageWithActivityType(int32_t type);
    static bool isCanUseForType(int32_t type);
    static bool floorIsCanUseForType(int32_t type);
    static bool bigBrandIsCanUseForType(int32_t type);
    // The items whose "activityType" (0 when missing) is one this version opens, in order.
    static Json filterType(const Json& items);
    // The shortcut entries whose "menuCode" this version opens, in order; one with the air-ticket code also
    // turns on the air-ticket entrance flag of TLBAppInfo.
    static Json quickClickfilterType(const Json& entries);
    static std::optional<std::string> getJumpTypeName(int32_t type);

    // The tracking label of where the tapped item sat, from the position string and the item's index.
    static std::string positionLabel(const std::optional<std::string>& from, long long index);
};
