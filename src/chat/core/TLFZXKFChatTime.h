#pragma once

#include "platform/core/NSDate.h"

#include <string>

// The chat's time texts of messages, for time rows and conversation previews alike. Any thread.
namespace TLFZXKFChatTime {

// A message time stamp: milliseconds when above 1.4e11, else seconds since 1970.
NSDate dateOfTimestamp(double timestamp);
// By calendar day in the device's time zone: today "HH:mm" (a 12-hour locale: "凌晨hh:mm" to 06:59, "上午hh:mm" to
// 11:59, "下午hh:mm" to 17:59, "晚上hh:mm" after), yesterday "昨天HH:mm", any other day "yyyy-MM-dd".
std::string timeTextOfDate(const NSDate& date);

}
