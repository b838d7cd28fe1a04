#pragma once

#include "platform/core/NSObject.h"
#include "platform/core/Value.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class UINavigationController;
class UIViewController;

// What the goods page is opened with, under the page's own key names. A value left out is not set, so the page
// keeps its default. The page belongs to a library above most of its openers, so it is made by class name.
struct GoodsPageLink {
    std::optional<unsigned long long> enumPageSource {}; // 0 default, 1 shop pages, 2 cart and its add-on page.
    std::optional<std::string> goodsNo {};
    std::optional<std::string> skuId {};
    std::optional<std::string> strModelId {};
    std::optional<std::string> strRecommendPostion {};
    std::optional<std::string> strZPHActivityId {};
    std::optional<std::string> strActivityId {};
    std::optional<bool> isYuShou {};
    std::optional<std::string> prop27 {};

    // The keys the link sets and their values, in the order they are set.
    std::vector<std::pair<std::string, Value>> keys() const;
};

namespace GoodsPage {

inline constexpr std::string_view className = "TLFPTGoodsDetailController";

// Sets each key on the screen in order; the keys the screen did not take, each logged as a fault, since a key the
// page does not know is an opener's mistake that would otherwise pass without a word.
std::vector<std::string> setKeys(NSObject& screen, const std::vector<std::pair<std::string, Value>>& keys);
// A new goods page given the link's keys; nothing when no such screen is registered.
Ref<UIViewController> make(const GoodsPageLink& link);
// Makes the page and pushes it animated; the page, or nothing when there is no navigation controller or page.
Ref<UIViewController> open(const Ref<UINavigationController>& navigation, const GoodsPageLink& link);

}
