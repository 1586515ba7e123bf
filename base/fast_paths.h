// The one switch over the fast paths. Each fast path beside a general one
// tests kFastPaths at its entry and, when it is off, leaves everything to
// the general path; a build with RYN_GENERAL_ONLY defined (the `general`
// preset) runs every case that way, so that the two cannot drift apart.
#pragma once

namespace ryn {

#ifdef RYN_GENERAL_ONLY
inline constexpr bool kFastPaths = false;
#else
inline constexpr bool kFastPaths = true;
#endif

}  // namespace ryn
