#pragma once

// What a reply check answers, in both request stacks, by the codes the stacks use: 0 success, 1 failure, 2 expired
// session. Neither the success nor the failure callback follows SessionExpired; the block-based stack answers it
// also for a reply that is not JSON.
enum class TLRequestCheckResult : long long { Success = 0, Failure = 1, SessionExpired = 2 };
