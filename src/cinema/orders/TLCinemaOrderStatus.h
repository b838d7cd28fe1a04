#pragma once

#include <cstdint>
#include <string>

// The state of a cinema order ("orderStatus"), the same for tickets and vouchers, lists and details.
enum class TLCinemaOrderStatus : std::int32_t {
    WaitingForPayment = 1,
    Paid = 2,
    PaymentFailed = 3,
    WaitingForTickets = 4,
    TicketsIssued = 5,
    TicketsPartlyIssued = 6,
    TicketIssueFailed = 7,
    ClosedOnExpiry = 8,
    Cancelled = 9,
};

// The text shown for a state; "" for a code outside 1 to 9.
std::string cinemaOrderStatusText(std::int32_t orderStatus);
