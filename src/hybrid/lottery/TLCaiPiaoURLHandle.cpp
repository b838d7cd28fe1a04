#include "src/hybrid/lottery/TLCaiPiaoURLHandle.h"

#include "src/foundation/TLBTool.h"
#include "src/hybrid/lottery/LotteryPageSupport.h"
#include "src/hybrid/lottery/TLWapCaipiaoJumpLogic.h"

#include "platform/net/ParsedURL.h"

bool TLCaiPiaoURLHandle::handleWithRequest(const std::string& URL, const Ref<TLCaipiaoVC>& screen)
{
    auto parameters = TLBTool::getParameterWithURL(URL);
    return LotteryPageSupport::decideBySkipType(
        URL, parameters, [&] { return wapJumpLogicWithUrl(URL, parameters, screen); },
        [&] { return wapToClientWithUrl(URL, parameters, screen); });
}

bool TLCaiPiaoURLHandle::wapToClientWithUrl(
    const std::string& URL, const Json& parameters, const Ref<TLCaipiaoVC>& screen)
{
    if (URL.find("order_success.html") == std::string::npos)
        return true;
    return TLWapCaipiaoJumpLogic::wapCaipiaoToClientWithUrl(URL, parameters, screen);
}

bool TLCaiPiaoURLHandle::wapJumpLogicWithUrl(
    const std::string& URL, const Json& parameters, const Ref<TLCaipiaoVC>& screen)
{
    // The address without its scheme: the host (and port) followed by "/index.php".
    auto address = LotteryPageSupport::lotteryAddress();
    if (auto url = ParsedURL::parse(address))
        address = url->host + (url->hasExplicitPort ? ":" + std::to_string(url->port) : "") + url->path;
    if (address.empty() || URL.find(address) == std::string::npos)
        return true;
    return TLWapCaipiaoJumpLogic::wapCaipiaoJumpLogicWithUrl(URL, parameters, screen);
}
