/*
 * Builds two lottery addresses on the host that LotteryPageSupport gives; the picking address is
 * escaped once as a whole, so its title is passed in decoded.
 */
#include "src/hybrid/lottery/TLCaipiaoReLoad.h"

#include "src/hybrid/lottery/LotteryPageSupport.h"

std::string TLCaipiaoReLoad::getCaipiaoDaTing()
{
    return LotteryPageSupport::lotteryAddress() + "?ctl=lottery&act=index";
}

std::string TLCaipiaoReLoad::getXuanhaoWithLott_id(
    const std::string& lottId, const std::string& issue, const std::string& appTitle)
{
    auto URL = LotteryPageSupport::lotteryAddress() + "?ctl=lottery&act=pick&lott_id=" + lottId + "&issue=" + issue
        + "&AppTitle=" + appTitle;
    return LotteryPageSupport::escapedForURL(URL);
}
