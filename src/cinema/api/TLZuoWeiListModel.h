#pragma once

#include "src/cinema/api/TLModel.h"

#include <cstdint>
#include <string>
#include <vector>

class TLPaiQiItem;

// One seat of a seat map. A seat can be picked exactly when it is on sale and not held by a lock.
class TLZuoWeiListItem : public NSObject {
    TULO_OBJECT(TLZuoWeiListItem, NSObject)
public:
    bool canPick() const { return seatStatus == 1 && seatLock == 0; }

    std::string seatID;
    std::string seatName; // Row and seat on two lines.
    std::int32_t seatX { 0 };
    std::int32_t seatY { 0 };
    std::int32_t seatType { 0 }; // 1 single; 2 and 3 the halves of a couple seat, side by side.
    std::int32_t seatStatus { 0 }; // 1 on sale.
    std::int32_t seatLock { 0 }; // 0 free.
    bool iselect { false }; // Picked on the seat screen.
};

// A "foretell_get" reply: the showtime, the grid's extents and its seats in the reply's order. Without an object
// payload there is no showtime and no seat.
class TLZuoWeiListModel : public TLModel {
    TULO_OBJECT(TLZuoWeiListModel, TLModel)
public:
    void parse() override;

    // The seat label: the row, "排", a line break and the seat; a name without "排" stays on one line.
    static std::string seatLabel(const std::string& serverName);

    Ref<TLPaiQiItem> paiqi;
    std::int32_t hangNums { 0 }; // Along seatX.
    std::int32_t lieNums { 0 }; // Along seatY.
    std::vector<Ref<TLZuoWeiListItem>> itemArray;
};
