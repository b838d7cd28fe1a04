/*
 * Turns order state codes into display text and decides from two codes whether an order counts as
 * paid.
 */
#include "src/cinema/orders/TLCinemaOrderStatus.h"

std::string cinemaOrderStatusText(std::int32_t orderStatus)
{
    static const char* const texts[] { "等待支付", "支付成功", "支付失败", "等待出票", "出票成功", "部分出票成功",
        "出票失败", "过期关闭", "已取消" };
    if (orderStatus < 1 || orderStatus > 9)
        return "";
    // Codes start at 1, the array at 0: code 4 reads texts[3], 等待出票.
    return texts[orderStatus - 1];
}

bool cinemaOrderIsPaid(std::int32_t payStatus, std::int32_t orderStatus)
{
    switch (static_cast<TLCinemaOrderStatus>(orderStatus)) {
    case TLCinemaOrderStatus::Paid:
    case TLCinemaOrderStatus::WaitingForTickets:
    case TLCinemaOrderStatus::TicketsIssued:
    case TLCinemaOrderStatus::TicketsPartlyIssued:
    case TLCinemaOrderStatus::TicketIssueFailed:
        // orderStatus alone isn't enough: 2 with payStatus 0 is unpaid.
        return payStatus != 0;
    default:
        return false;
    }
}
