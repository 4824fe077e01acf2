#include "engine/event.h"

#include <algorithm>
#include <functional>

namespace engine::detail {

void TokenLink::Cut() {
    if (kind_ == Kind::Token) static_cast<Subscription*>(this)->Reset();
    else static_cast<SubscriptionSet*>(this)->Clear();
}

void CutTokensWithin(const ByteRange* ranges, std::size_t count) {
    TokenLink::LinkIndex& index = TokenLink::Index();
    const std::less<const std::byte*> less;
    // Cutting releases callbacks, whose captures may reset other tokens: collect first, then cut.
    std::vector<TokenLink*> held;
    for (std::size_t i = 0; i < count; ++i) {
        const ByteRange& range = ranges[i];
        auto* first = const_cast<TokenLink*>(reinterpret_cast<const TokenLink*>(range.begin));
        for (auto it = index.lower_bound(first); it != index.end(); ++it) {
            if (!less(reinterpret_cast<const std::byte*>(*it), range.end)) break;
            held.push_back(*it);
        }
    }
    for (TokenLink* link : held) link->Cut();
}

}  // namespace engine::detail
