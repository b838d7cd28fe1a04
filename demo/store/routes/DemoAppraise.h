#pragma once

#include "demo/store/DemoStore.h"

#include "platform/core/Json.h"

#include <set>
#include <string>

// The reviews the run's members wrote, for the goods' review list, and the picture uploaders' form check.
namespace DemoAppraise {

// An upload form's check as the picture uploaders make it: "sn" in the query and "key", the MD5 of the other text
// fields.
bool formIsSigned(const DemoCall& call);

// How many goods of the user's completed orders wait for a review, all of which the list of them shows.
long long waitingCount(const DemoCall& call, DemoState& state);
// The numbers of the orders, and of the groups of split orders, that have goods waiting for the user's review: where
// the order list offers 评价得闪星.
std::set<std::string> ordersWaitingForReview(const DemoCall& call, DemoState& state);

// The goods' reviews of this run, newest first, in the review list's shape.
Json writtenReviews(DemoState& state, const std::string& goodsNo);

// How many reviews the goods' review list holds (the store's and this run's): the one count that the goods lists,
// the goods page and the channels show.
long long reviewCount(DemoState& state, const std::string& goodsNo);
// Writes that count into a list entry's field, keeping the field's kind (some lists send it as text).
void showReviewCount(DemoState& state, Json& entry, const char* field, const std::string& goodsNo);

}
