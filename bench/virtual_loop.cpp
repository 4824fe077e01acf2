// The limits the frame loop is held against: virtual calls over the same heap objects, and over compact
// objects side by side. Kept apart from the objects' types (bench_spinner.cpp), so the compiler can
// neither devirtualise nor inline them.
#include "bench_spinner.h"

namespace bench {

namespace {
// Reaches the protected callback the way the runtime does.
struct UpdateAccess : engine::Script {
    static void Call(engine::Script* s) { (s->*&UpdateAccess::Update)(); }
};
}  // namespace

void CallUpdates(engine::Script* const* items, std::size_t count, int passes) {
    for (int pass = 0; pass < passes; ++pass)
        for (std::size_t i = 0; i < count; ++i) UpdateAccess::Call(items[i]);
}

void CallCompactUpdates(CompactUpdater* const* items, std::size_t count, int passes) {
    for (int pass = 0; pass < passes; ++pass)
        for (std::size_t i = 0; i < count; ++i) items[i]->Update();
}

}  // namespace bench
