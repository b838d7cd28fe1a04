#pragma once

#include <string>

// The lottery hall and number-picking addresses on the store's mobile web host.
class TLCaipiaoReLoad {
public:
    // "<host>/index.php?ctl=lottery&act=index": the hall is recognised by exactly this text.
    static std::string getCaipiaoDaTing();
    // The picking page of a lottery ("ctl", "act" "pick", "lott_id", "issue", "AppTitle"), escaped as a URL.
    static std::string getXuanhaoWithLott_id(
        const std::string& lottId, const std::string& issue, const std::string& appTitle);
};
