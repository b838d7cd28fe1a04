#pragma once

#include <string>

// The finance module's table of service addresses and chat-kit app keys per server environment (the user default
// "environment": a label, a dash and a host). The label is tested by prefix: "生产", "准生产" where a service
// tells it apart, "预生产" (or "PRE" for the hybrid pages), "UAT", "SIT"; a label that matches none gets the
// production value unless a service says otherwise. Hosts and keys are settings. Any thread.
namespace TLComJinRongURL {

std::string getDefaultJRAdUrl();
// A label that matches none gets the UAT address.
std::string getDefaultMobileADUrl();
std::string getPingAnPayURL();
std::string getBaifubaoURL();
std::string getDefaultZCUrl();
std::string getDefaultPJUrl();
std::string getCaipiaoEnvironmentURL();
// A label that matches none gets the fallback host, which ends with "/".
std::string getDefaultP2PUrl();
std::string getDefaultGSUrl();
std::string getDefaultQHUrl();
std::string getDefaultYBPUrl();
std::string getDefaultDuoBaoUrl();
std::string getDefaultMobileChargeCMSAdUrl();
std::string getDefaultZXKFRegestSDK();
std::string getDefaultZXKFLoginSDK();
std::string getDefaultChaoDianUrl();
// SIT has no help page: "".
std::string getBangZhuFanKuiUrl();
// SIT has no cookie domain: "".
std::string getDomainOfEnvironment();
std::string getHybridAppOfEnvironment();
// The member number is appended by the caller.
std::string getShareUrl();

}
