#pragma once

#include "src/airtickets/lists/TLFJPHangBanListV.h"

#include <optional>
#include <string>

// The return flights' table: its header also shows the chosen outbound flight in the top strip.
class TLFJPHangBanFanListV : public TLFJPHangBanListV {
    TULO_OBJECT(TLFJPHangBanFanListV, TLFJPHangBanListV)
public:
    void writeValueToHeadView(TLFJPHangBanHeadV& header) override;

    std::optional<std::string> strQuJPInf;

protected:
    double sectionHeaderHeight() const override { return 75; }
};
