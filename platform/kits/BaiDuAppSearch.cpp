#include "platform/kits/BaiDuAppSearch.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(BaiDuAppSearch, TULO_SHARED(&BaiDuAppSearch::sharedInstance))

Ref<BaiDuAppSearch> BaiDuAppSearch::sharedInstance()
{
    static const auto instance = std::make_shared<BaiDuAppSearch>();
    return instance;
}

void BaiDuAppSearch::onAppStart() { _calls.emplace_back("onAppStart"); }

void BaiDuAppSearch::parseRequest(const std::string& url) { _calls.push_back("parseRequest:" + url); }
