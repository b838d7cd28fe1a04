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

// Whether the store says the order is paid: paid, waiting for or past the ticket issue. Unpaid, failed, closed on
// expiry, cancelled and any code the app does not know are not.
bool cinemaOrderIsPaid(std::int32_t payStatus, std::int32_t orderStatus);
