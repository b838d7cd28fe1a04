#pragma once

#include "demo/store/DemoStore.h"

#include "platform/core/Json.h"

#include <string>

// The reviews the run's members wrote, for the goods' review list, and the picture uploaders' form check.
namespace DemoAppraise {

// An upload form's check as the picture uploaders make it: "sn" in the query and "key", the MD5 of the other text
// fields.
bool formIsSigned(const DemoCall& call);

// How many goods of the user's completed orders wait for a review (the list of them shows the first few).
long long waitingCount(const DemoCall& call, DemoState& state);

// The goods' reviews of this run, newest first, in the review list's shape.
Json writtenReviews(DemoState& state, const std::string& goodsNo);

}
