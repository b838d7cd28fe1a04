#pragma once

#include "src/cinema/api/TLModel.h"

#include <cstdint>
#include <string>
#include <vector>

// One showtime: a film in a hall at a time. Texts are " " where the reply has nothing. The seat map fills the same
// record with the names and leaves the promotion and on-sale flags NO.
class TLPaiQiItem : public NSObject {
    TULO_OBJECT(TLPaiQiItem, NSObject)
public:
    std::string foretellID;
    std::string hallID;
    std::string foretellShowDate;
    std::string foretellSaleEndDate;
    std::string foretellLanguage;
    double foretellMarketPrice { 0 };
    double foretellMallPrice { 0 };
    double foretellPrice { 0 };
    // The server's list as sent; null when it sent none.
    Json foretellDimensional;
    std::string foretellName;
    bool hasActive { false };
    // Tickets are still on sale at the reply's time.
    bool isShow { false };
    std::string cinemaName;
    std::string hallName;
    std::string filmName;
    std::string filmID;
};

// One show date with its showtimes in the reply's order.
class TLPaiQiListItem : public NSObject {
    TULO_OBJECT(TLPaiQiListItem, NSObject)
public:
    std::string showDate;
    // The date's title in the date strip.
    std::string showDateName;
    std::vector<Ref<TLPaiQiItem>> foretellList;
};

// The showtimes of a film at a cinema by date. Not paged.
class TLPaiQiListmodel : public TLModel {
    TULO_OBJECT(TLPaiQiListmodel, TLModel)
public:
    void parse() override;
    // On sale while the sale end is not earlier than the reply's time; not on sale when either cannot be read.
    void timercha(TLPaiQiItem& showtime) const;

    std::vector<Ref<TLPaiQiListItem>> itemArray;
};

// One voucher on sale: an exchange ticket valid for some days, bought without a seat.
class TLYingPiaoListItem : public NSObject {
    TULO_OBJECT(TLYingPiaoListItem, NSObject)
public:
    std::string ticketID;
    std::string ticketName;
    double ticketMarkerPrice { 0 };
    double ticketMallPrice { 0 };
    double ticketPrice { 0 };
    std::string ticketDescription;
    std::int32_t ticketEnableDay { 0 };
    std::string ticketExpiresDate;
    Json ticketDimensional;
    bool hasActive { false };
};

// A page of vouchers.
class TLYingPiaoListModel : public TLModel {
    TULO_OBJECT(TLYingPiaoListModel, TLModel)
public:
    void parse() override;

    std::vector<Ref<TLYingPiaoListItem>> itemArray;
    bool hasMore { false };
};
