#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

// Sends the page states that shopping-flow screens assemble themselves as a dictionary, and builds the cart's
// product strings and page dictionary. Keeps no state: one tracker may serve any number of calls, and the
// cart query calls it from a background queue.
class TLSC_MaiMa final : public NSObject {
    TULO_OBJECT(TLSC_MaiMa, NSObject)
public:
    // Type 2 sends the page keys, type 1 adds events and products, type 3 also eVar5, eVar6 and eVar11; any
    // other type, or no dictionary, sends nothing. The page name is the dictionary's "pageName".
    void sendState(const Json& dictionary, int type);
    // An action named by the data's "events", carrying its "events" and "products".
    void sendEvents(const Json& events, const Json& data);
    // ";skuID;count;price" for every selected goods item of the shops, in order.
    Json parserMaiMaData(const Json& shops);
    // ";skuID" for every selected goods item of the shops, in order.
    Json parserMaiMaDataSkuID(const Json& shops);
    // The cart page dictionary for sendState type 1: the product strings joined with ",", and the "prop27"
    // entry of the second argument.
    static Json appCountSendState(const Json& products, const Json& superPageName);
};
