#pragma once

#include "demo/store/DemoStore.h"

#include "platform/core/Json.h"

#include <string>

// The questions members ask on goods pages, kept with their asker, for the account's consultation replies.
namespace DemoQuestions {

// The member's questions of the run, newest first, in the consultation list's shape: each unanswered.
Json askedBy(DemoState& state, const std::string& user);

}
