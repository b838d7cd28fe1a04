#pragma once

#include "src/cinema/api/TLFMovieBaseReq.h"

#include <optional>

// The cinema site configuration ("site_Config_get"): the purchase limits and the balance switch that the seat,
// voucher and order screens obey, kept as a dictionary of decimal texts.
class TLSiteConfigGetRequest : public TLFMovieBaseReq {
    TULO_OBJECT(TLSiteConfigGetRequest, TLFMovieBaseReq)
public:
    static constexpr const char* couponMinKey = "MovieShareMessage_CouponMinKey";
    static constexpr const char* couponMaxKey = "MovieShareMessage_CouponMaxKey";
    static constexpr const char* seatMinKey = "MovieShareMessage_SeatMinKey";
    static constexpr const char* seatMaxKey = "MovieShareMessage_SeatMaxKey";
    static constexpr const char* canUseBanlanceKey = "MovieShareMessage_canUseBanlanceKey";
    static constexpr const char* canUseCouponKey = "MovieShareMessage_canUseCouponKey";
    // The user default that screens outside the module root read the settings from.
    static constexpr const char* userDefaultsKey = "MovieTotailSystemSet";
    // The saved copy the entries look for before seeding the defaults.
    static constexpr const char* savedCopyName = "MovieShareMessage_Dic";

    Json getDicParam() override;

    // The six keys with their defaults (seats 1 to 2, vouchers 1 to 99, balance and coupons on).
    static Json defaultSettings();
    // The five server keys of a reply whose "isSuccess" is "Y"; nothing for any other reply. Each value is the
    // integer value of its field held to 0-99, as decimal text (a missing field gives "0").
    static std::optional<Json> settingsFromReply(const Json& reply);
};
