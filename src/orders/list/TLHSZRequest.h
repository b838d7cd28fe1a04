#pragma once

#include "src/network/SBRequest.h"

// The recycle bin's requests: a page of the bin, or restoring or deleting an order for good.
class TLHSZRequest : public SBRequest {
    TULO_OBJECT(TLHSZRequest, SBRequest)
};
