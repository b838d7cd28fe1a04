#pragma once

#include "platform/core/Decimal.h"
#include "platform/core/Json.h"

#include <string>

// The tracking records of the cinema pages, for the films and cinemas and for the seat, order and voucher
// screens. Each call sends one record through the tracking gateway and keeps nothing. `fromVC` is the page name
// of the screen the user came from: null (missing) is written as "". Main thread.
class TLMovieBCLCode {
public:
    // The film list ("热映影片" or "即将上映") and its page; a referrer of "主页" adds the home-entry variables.
    static void movieHomeHotAndWill(const std::string& listName, long viewPage, const Json& fromVC);
    static void movieDetailFrom(
        const std::string& listName, const std::string& filmName, const std::string& filmID, const Json& fromVC);
    // The one action record: "想看" or "立即购票" on a film detail.
    static void movieDetailButtonName(const std::string& buttonName, const std::string& pageName);
    static void movieYingYuanListFromName(const std::string& entryName, long pageNum, const Json& fromVC);
    static void movieYingYuanDetailYingYuanName(const std::string& cinemaName, long pageNum, const Json& fromVC);
    // The cinema name is not recorded.
    static void movieThirdXuanZuoYingYuanName(const std::string& cinemaName, const Json& fromVC);
    static void movieXuanZuoQueRenOrderFilmId(const std::string& filmId, const Json& fromVC);
    static void movieZuanZuoPayQueRenOrder(const Json& orderId, const Json& zhifuFangShi, const std::string& filmID,
        const Json& fromVC, long ticketsCount, const Decimal& orderTotal);
    static void movieXuanZuoPaySuccess(const std::string& orderId, const std::string& filmID, const Json& fromVC);
    // The film name (the caller passes the cinema name) is not recorded.
    static void movieDuiHuanQuanQueRenOrder(
        const std::string& productId, const std::string& filmName, const Json& fromVC);
    static void movieDuiHuanQuanPayQueRenOrder(const Json& orderId, const std::string& filmId, const Json& zhifuFangShi,
        const Json& fromVC, long ticketsCount, const Decimal& orderTotal);
    static void movieDuiHuanQuanPaySuccessOrder(
        const std::string& orderId, const std::string& productID, const Json& fromVC);
};
