#include "engine/event.h"

#include <algorithm>
#include <array>
#include <functional>

namespace engine::detail {

void TokenLink::Cut() {
    if (kind_ == Kind::Token) static_cast<Subscription*>(this)->Reset();
    else static_cast<SubscriptionSet*>(this)->Clear();
}

void CutTokensInside(const void* const* objects, std::size_t count) {
    // Cutting releases callbacks, whose captures may reset other tokens: collect first, then cut, in
    // address order within each component. Most components hold a few tokens, so the list lives on the
    // stack unless it is long.
    std::array<TokenLink*, 16> few;
    std::vector<TokenLink*> many;
    std::size_t held = 0;
    for (std::size_t i = 0; i < count; ++i) {
        TokenLink** head = ComponentPool::TokenListAt(objects[i]);
        if (!head) continue;
        const std::size_t first = held;
        for (TokenLink* link = *head; link; link = link->next_) {
            if (held == few.size() && many.empty()) many.assign(few.begin(), few.end());
            if (held < few.size()) few[held] = link;
            else many.push_back(link);
            ++held;
        }
        TokenLink** links = many.empty() ? few.data() : many.data();
        std::sort(links + first, links + held, std::less<TokenLink*>());
    }
    TokenLink** links = many.empty() ? few.data() : many.data();
    for (std::size_t i = 0; i < held; ++i) links[i]->Cut();
}

}  // namespace engine::detail
