/*
 * Registers the container and its one selector, which notes each index passed, or -1 when the
 * argument holds no JSON.
 */
#include "tests/finance/TradeListFixture.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TradeListContainer,
    TULO_METHOD("tldOpCategaryScrollBarCurrentIndex:", [](TradeListContainer& container, const Values& arguments) {
        container.indexes.push_back(arguments.at(0).jsonOr(Json(-1)).get<long>());
        return Value();
    }))
