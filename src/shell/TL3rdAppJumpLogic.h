#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <optional>
#include <string>

// The URLs other apps, advertising links, the app-search partner and the home-screen widget open the app with:
// store pages in the app's own scheme, numeric jump types and widget jumps. It records the campaign, remembers
// the partner app (its ids, sent with orders for one day, and its scheme, to switch back to it) and answers the
// return URLs of the three payment kits. Class operations; main thread.
class TL3rdAppJumpLogic final : public NSObject {
    TULO_OBJECT(TL3rdAppJumpLogic, NSObject)
public:
    // The ids are valid for this long after the partner's jump.
    static constexpr double partnerIdsLifeSeconds = 86400;
    static constexpr const char* partnerUserIdKey = "ThirdAPPSUUID";
    static constexpr const char* partnerEarnerIdKey = "ThirdAPPEarnerInfoID";
    static constexpr const char* partnerTimeKey = "ThirdAPPServerTime";
    // The app group's defaults shared with the widget, and what the widget writes there.
    static constexpr const char* todayGroupSuite = "group.TuloEShop.today";
    static constexpr const char* todayDictionaryKey = "TodayDic";
    static constexpr const char* fromTodayKey = "fromTodayExtention";

    // The application delegate's entry: true when the URL was an app URL and has been handled.
    static bool handle3rdAppOpenURL(const std::string& URL);
    // True for the prefixes "TuloEShop://", "tuloeshop://" and "appsearch0004://".
    static bool checkIs3rdAppOpenURL(const std::string& URL);
    // True for 0, 1, 2, 10 and 100 to 113.
    static bool checkIsSupportType(long long type);
    // Opens the screen of a jump type with the URL's parameters; false for an unsupported type or a missing
    // required parameter.
    static bool handleDataWithDict(const Json& parameters, long long intType);

    // The partner ids in the user defaults; nothing removes the key.
    static void set3rdAPPInfoWithUUID(const std::optional<std::string>& UUID);
    static std::optional<std::string> get3rdAPPInfoWithUUID();
    static void set3rdAPPInfoWithEarnerInfoID(const std::optional<std::string>& earnerInfoID);
    static std::optional<std::string> get3rdAPPInfoWithEarnerInfoID();
    // Keeps the time only while a partner id is stored; otherwise removes it.
    static void set3rdAPPServerTime(const std::string& time);
    // False while the ids are valid at the time given (now when it is nothing or empty); otherwise forgets the
    // ids and the time and answers true.
    static bool check3rdAPPOutOfDate(const std::optional<std::string>& time);
    // Opens the partner app's scheme when the system can; true when it did (the scheme is then forgotten).
    static bool checkBackTo3rdApp();

    // The payment kits' return URLs: true when the URL was the kit's and has been handed to it.
    static bool checkIsBestPayOpenURL(const std::string& URL);
    static bool checkIsUnionPayOpenURL(const std::string& URL);
    static bool checkIsAlipayOpenURL(const std::string& URL);

    // Reads the widget's flag and clears it.
    static bool checkIsFromTodayExtention();
};
