#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <optional>
#include <string>

class UINavigationController;
class UIViewController;

// The promotion activities of an "activityList" reply and the screen each kind opens: the activity list, the
// big-brand page and the channel tabs share the item keys and the table from "activityType" to a screen.
namespace ActivityDispatch {

// The referrer every screen opened from the big-brand page gets.
constexpr const char* brandPageReferrer = "臻品惠:大牌down:活动列表";

// "activityType" of an item as an integer (text or number; 0 when missing).
long long kindOf(const Json& item);
// The kinds the activity list and the channel tabs keep: 0 to 3, 10 and 12 to 16.
bool isListedKind(long long kind);
// The items of a listed kind, in order; the big-brand page also keeps shops (49) and web pages (50).
Json listedItems(const Json& items, bool withShopsAndWebPages = false);

// The web page of an item with its tracking tag "intcmp=<activityId>-app-hdzq-<row number from 1>", put after
// "?" when the address has no query (or an empty one), else after "&". The id is escaped as a query value.
std::string webPageAddress(const Json& item, long rowNumber);

struct Opening {
    Ref<UINavigationController> navigation;
    // The screen a web page is opened from.
    Ref<UIViewController> schemeRoot;
    // Every item shown, in order (kind 0 hands on those of kind 0).
    Json items;
    // The row tapped, from 0.
    long row { 0 };
    // The activity list's tracking page name (may be missing).
    std::optional<std::string> pageName;
    // The big-brand page: its own referrer for every screen, shops and web pages.
    bool fromBrandPage { false };
};

// Opens the item: first as a hybrid page when it names a plug-in, else by its kind. Unknown kinds do nothing.
void open(const Json& item, const Opening& opening);

}
