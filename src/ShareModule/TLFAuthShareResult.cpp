/*
 * Builds the outcome of an operation done through an outside app and delivers it to one of two
 * stored blocks. A failure code is turned into its text by failReason, packed into a result by
 * failure, and handed to finish, which picks the block by isSuccessed.
 */
#include "src/ShareModule/TLFAuthShareResult.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <array>

TULO_REGISTER_CLASS(
    TLFAuthShareResult, TULO_PROPERTY(isSuccessed), TULO_PROPERTY(intFailCode), TULO_PROPERTY(strFailReason))

std::string TLFAuthShareResult::failReason(long long failCode)
{
    // The order has to follow TLFAuthShareFailCode exactly, as the code's distance from the first
    // one is the index: 16711691 gives 11, "没有安装客户端". A new code needs its text at the same
    // position and a larger array.
    static const std::array<const char*, 17> reasons { "分享的标题不能为空", "分享的标题太长", "分享的描述为空",
        "分享的描述太长", "图片太大", "缩略图太大", "缩略图不能为空", "分享的文字内容不能为空", "分享的文字内容太长",
        "分享的URL太长", "分享的URL不能为空", "没有安装客户端", "请更新,现有版本不支持API", "授权失败", "发送参数错误",
        "不支持的操作类型", "未知错误" };
    if (failCode < TLFAuthShareFailTitleEmpty || failCode > TLFAuthShareFailUnknown)
        return {};
    return reasons[static_cast<size_t>(failCode - TLFAuthShareFailTitleEmpty)];
}

Ref<TLFAuthShareResult> TLFAuthShareResult::failure(long long failCode)
{
    auto result = std::make_shared<TLFAuthShareResult>();
    result->initWithIsSuccessed(false, failCode, failReason(failCode));
    return result;
}

void TLFAuthShareResult::initWithIsSuccessed(bool success, long long failCode, const std::string& reason)
{
    isSuccessed = success;
    intFailCode = failCode;
    strFailReason = reason;
    // Null marks a result without response data; the overload below runs this first and then puts
    // an object in its place.
    mdicResponse = Json();
}

void TLFAuthShareResult::initWithIsSuccessed(
    bool success, long long failCode, const std::string& reason, const Json& response)
{
    initWithIsSuccessed(success, failCode, reason);
    mdicResponse = response.is_object() ? response : Json::object();
}

void TLFAuthShareCallbacks::store(Block success, Block fail)
{
    _success = std::move(success);
    _fail = std::move(fail);
}

void TLFAuthShareCallbacks::clear()
{
    _success = nullptr;
    _fail = nullptr;
}

void TLFAuthShareCallbacks::finish(const Ref<TLFAuthShareResult>& result)
{
    // Takes the block out and empties both fields before anything runs, so a second finish finds
    // nothing to call, and the block may store new ones without losing them.
    auto block = result->isSuccessed ? std::move(_success) : std::move(_fail);
    clear();
    if (!block)
        return;
    // The closure owns block and result, so delivery no longer depends on this object being alive.
    DispatchQueue::main()->async([block = std::move(block), result] { block(*result); });
}

void TLFAuthShareCallbacks::fail(long long failCode, const std::string& reason)
{
    auto result = std::make_shared<TLFAuthShareResult>();
    result->initWithIsSuccessed(false, failCode, reason);
    finish(result);
}
