#pragma once

#include "demo/store/DemoStore.h"

#include "platform/core/Json.h"

#include <string>

// The questions members ask on goods pages, kept with their asker: one record that the goods' question list, its count
// on the goods page and the asker's consultation replies all read.
namespace DemoQuestions {

// The member's questions in the consultation list's shape: those of the run first, newest first, each unanswered,
// then, for the demo member, its own earlier ones (which the goods pages name as its; no other account has any).
Json askedBy(DemoState& state, const std::string& user);
// The number of questions the goods' question list holds.
long long countOf(DemoState& state, const std::string& goodsNo);

}
