/*
 * Registers the tap index class with both indexes as named properties.
 */
#include "src/home/screen/TLFSYCellTapIndex.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFSYCellTapIndex, TULO_PROPERTY(intCellIndex), TULO_PROPERTY(intTapIndex))
