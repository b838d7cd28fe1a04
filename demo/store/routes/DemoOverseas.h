#pragma once

// How the overseas shop sends its goods: the ways its checkout's delivery screen offers, what each costs, and where
// the goods leave from and when they arrive. The goods page words its freight and delivery from these, so that it
// promises what the fill order charges and the order's delivery does.
namespace DemoOverseas {

// The bonded warehouse, the checkout's choice unless the member picks another; it sends free of charge.
constexpr const char* bondedMethod = "HW_FREE";
constexpr const char* bondedName = "保税仓发货";
constexpr const char* bondedFreight = "0.00";
// Direct mail from abroad.
constexpr const char* directMethod = "HW_DIRECT";
constexpr const char* directName = "海外直邮";
constexpr const char* directFreight = "12.50";
// The goods page's delivery row: where the goods leave from and when they arrive.
constexpr const char* shipAddress = "香港保税仓发货";
constexpr const char* arrivalTime = "预计5-7个工作日送达";

}
