/*
 * Reports which part of the Today widget opened the app, each entry as the same action told apart
 * by its eVar53 text.
 */
#include "src/analytics/tables/TLTodayExtensionBCL.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TrackingKit.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

using namespace TrackingKit;

TULO_REGISTER_CLASS(TLTodayExtensionBCL)

namespace {

void sendTodayEntry(const std::string& entry) { TLAppCount::sendAction("iOS顶部提醒", { { "eVar53", entry } }); }

}

void TLTodayExtensionBCL::todayExtensionToHomePage() { sendTodayEntry("iOS顶部消息:默认"); }

void TLTodayExtensionBCL::todayExtensionToHomeAdd() { sendTodayEntry("iOS顶部消息:首焦"); }

void TLTodayExtensionBCL::todayExtensionToQiangGouDetail(int64_t index)
{
    // The index goes into the text unchanged: 2 gives "iOS顶部消息:抢购商品2".
    sendTodayEntry(format("iOS顶部消息:抢购商品%@", { formatLong(index) }));
}

void TLTodayExtensionBCL::todayExtensionToQiangGouList() { sendTodayEntry("iOS顶部消息:查看更多"); }
