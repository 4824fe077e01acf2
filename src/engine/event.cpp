#include "engine/event.h"

#include <algorithm>
#include <functional>

namespace engine::detail {

void TokenLink::Cut() {
    if (kind_ == Kind::Token) static_cast<Subscription*>(this)->Reset();
    else static_cast<SubscriptionSet*>(this)->Clear();
}

void CutTokensWithin(const ByteRange* ranges, std::size_t count) {
    if (count == 0) return;
    const ByteRange* last = ranges + count;
    auto inside = [&](const TokenLink* link) {
        const auto* at = reinterpret_cast<const std::byte*>(link);
        // The last range that begins at or before the link.
        const std::less<const std::byte*> less;
        const ByteRange* r = std::upper_bound(ranges, last, at, [&](const std::byte* p, const ByteRange& range) {
            return less(p, range.begin);
        });
        return r != ranges && less(at, (r - 1)->end);
    };
    // Cutting releases callbacks, whose captures may reset other tokens: collect first, then cut.
    std::vector<TokenLink*> held;
    for (TokenLink* link = TokenLink::first_; link; link = link->next_)
        if (inside(link)) held.push_back(link);
    for (TokenLink* link : held) link->Cut();
}

}  // namespace engine::detail
