/*
 * Registers floorIdentifier as a method that answers the cell name as JSON.
 */
#include "src/home/content/TLMSYMargin.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMSYMargin, TULO_METHOD("floorIdentifier", [](TLMSYMargin& margin, const Values&) {
    // The margin's name is a constant, so the optional holds a value.
    return Value(Json(*margin.floorIdentifier()));
}))
