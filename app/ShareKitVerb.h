#pragma once

#include "app/PayKitVerb.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The runner's `kit ok|cancel|fail` for a share or a login waiting in the WeChat, QQ or Alipay kit: the other
// app's answer (done, cancelled by the person, failed), sent back through the app's return URL as the other app
// opens it; only the one waiting in the app named (微信, QQ, 支付宝), when `app` is not empty. Nothing when no share or
// login waits there; else the problem, or "" when the answer went out. Main thread.
std::optional<std::string> answerWaitingShareOrLogin(std::string_view action,
    const std::function<std::optional<bool>(const std::string& url)>& openURL, std::string_view app = {});

// What the other app in front shows of a message waiting there to be sent (微信's card: its title, the size of its
// picture), a line each, as the person reads it before answering; none when nothing waits. Main thread.
std::vector<std::string> waitingShareLines(std::string_view app);

// The apps a share or a login is handed to: 微信, QQ, 支付宝.
std::vector<KitHandOff> shareKitHandOffs();

// The runner's `compose send|cancel|fail`: the person sends or cancels the message composer on screen, or its send
// fails. Answers the problem, or "" when the composer was answered. Main thread.
std::string answerMessageComposer(std::string_view action);

// The kits answer shares and logins only when the runner's `kit` answers for the other app.
void makeShareKitsWaitForTheRunner();
