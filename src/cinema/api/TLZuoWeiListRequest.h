#pragma once

#include "src/cinema/api/TLFMovieBaseReq.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TLZuoWeiListItem;

// The seat map of one showtime ("foretell_get"); an unset showtime is sent as "".
class TLZuoWeiListRequest : public TLFMovieBaseReq {
    TULO_OBJECT(TLZuoWeiListRequest, TLFMovieBaseReq)
public:
    Json getDicParam() override;

    std::int32_t pageIndex { 0 };
    std::int32_t pageSize { 0 };
    std::string foretellID;
};

// Holds the picked seats of a showtime for the logged-in user ("foretell_lock"); " " stands for no user.
class TLLockSeatRequest : public TLFMovieBaseReq {
    TULO_OBJECT(TLLockSeatRequest, TLFMovieBaseReq)
public:
    Json getDicParam() override;

    // The seats' ids joined with "," in the order they were picked.
    static std::string joinedSeatIDs(const std::vector<Ref<TLZuoWeiListItem>>& pickedInOrder);
    // The lock order number of a reply that locked every seat ("isSuccess" "Y", "lockResult" "1"); nothing else.
    static std::optional<std::string> lockOrderNumber(const Json& reply);

    std::string foretellID;
    std::string seatID;
};

// Gives a lock up by its order number ("foretell_unlock"); an unset number is sent as "".
class TLUnLockSeatRequest : public TLFMovieBaseReq {
    TULO_OBJECT(TLUnLockSeatRequest, TLFMovieBaseReq)
public:
    Json getDicParam() override;

    std::string siteOrderNo;
};
