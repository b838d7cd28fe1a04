#pragma once

#include "demo/store/DemoStore.h"

#include "platform/core/Json.h"

#include <string>

// The reviews the run's members wrote, for the goods' review list.
namespace DemoAppraise {

// The goods' reviews of this run, newest first, in the review list's shape.
Json writtenReviews(DemoState& state, const std::string& goodsNo);

}
