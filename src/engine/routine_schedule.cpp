/*
 * Keeps waiting routines in four containers: plain lists for next frame and end of frame, and
 * binary min-heaps ordered by wake time for scaled and real time. Each routine records its
 * container in scheduled and its position there in slot, so it can be removed from the middle
 * without a search. Add files a routine by its wait, Remove takes it out early, and TakeDue moves
 * the ready ones to the caller's list. Code that moves an entry must update slot with it.
 */
#include "engine/routine_schedule.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/routine_state.h"

namespace engine::detail {

namespace {
// A wake time that is not a number never comes, as no time is at or after it.
float WakeKey(const RoutineState* st) {
    // NaN would also break the heap order, since it compares as neither less than nor equal to any
    // other key.
    return std::isnan(st->wakeTime) ? std::numeric_limits<float>::infinity() : st->wakeTime;
}
}  // namespace

bool RoutineSchedule::TimeHeap::Before(const RoutineState* a, const RoutineState* b) {
    const float ka = WakeKey(a);
    const float kb = WakeKey(b);
    // Equal wake times fall back to the id, so their order does not depend on when they were
    // pushed.
    return ka != kb ? ka < kb : a->id < b->id;
}

void RoutineSchedule::TimeHeap::Place(std::size_t index, RoutineState* st) {
    items_[index] = st;
    st->slot = static_cast<std::int32_t>(index);
}

void RoutineSchedule::TimeHeap::SiftUp(std::size_t index) {
    RoutineState* st = items_[index];
    while (index > 0) {
        // The children of i sit at 2i+1 and 2i+2, so 5 and 6 both have parent 2.
        const std::size_t parent = (index - 1) / 2;
        if (!Before(st, items_[parent])) break;
        Place(index, items_[parent]);
        index = parent;
    }
    Place(index, st);
}

void RoutineSchedule::TimeHeap::SiftDown(std::size_t index) {
    RoutineState* st = items_[index];
    const std::size_t n = items_.size();
    for (;;) {
        std::size_t child = 2 * index + 1;
        if (child >= n) break;
        // The earlier child must be the one to rise, or it would end up below a later sibling.
        if (child + 1 < n && Before(items_[child + 1], items_[child])) ++child;
        if (!Before(items_[child], st)) break;
        Place(index, items_[child]);
        index = child;
    }
    Place(index, st);
}

void RoutineSchedule::TimeHeap::Push(RoutineState* st) {
    items_.push_back(st);
    SiftUp(items_.size() - 1);
}

void RoutineSchedule::TimeHeap::RemoveAt(std::size_t index) {
    items_[index]->slot = -1;
    RoutineState* last = items_.back();
    items_.pop_back();
    if (index == items_.size()) return;
    Place(index, last);
    // The entry that fills the gap may come from another branch, so it can belong higher or lower.
    // SiftUp may move it, which is why SiftDown starts from its slot and not from index.
    SiftUp(index);
    SiftDown(static_cast<std::size_t>(last->slot));
}

void RoutineSchedule::AddTo(std::vector<RoutineState*>& list, RoutineState* st) {
    st->slot = static_cast<std::int32_t>(list.size());
    list.push_back(st);
}

void RoutineSchedule::RemoveFrom(std::vector<RoutineState*>& list, std::size_t index) {
    list[index]->slot = -1;
    if (index + 1 != list.size()) {
        // The last entry fills the gap, which changes the order of the list; TakeDue sorts by id
        // afterwards.
        list[index] = list.back();
        list[index]->slot = static_cast<std::int32_t>(index);
    }
    list.pop_back();
}

void RoutineSchedule::Add(RoutineState* st) {
    // Remove goes by scheduled, the container the routine is in now, because wait may already name
    // the next one.
    Remove(st);
    st->scheduled = st->wait;
    switch (st->wait) {
        case RoutineWaitKind::NextFrame: AddTo(nextFrame_, st); break;
        case RoutineWaitKind::EndOfFrame: AddTo(endOfFrame_, st); break;
        // wakeTime must be set before this push and stay unchanged while the routine is in the
        // heap, as its place depends on it.
        case RoutineWaitKind::Seconds: scaled_.Push(st); break;
        case RoutineWaitKind::RealtimeSeconds: realtime_.Push(st); break;
        // None and Child belong to no container; slot is already -1 here.
        default: st->scheduled = RoutineWaitKind::None; break;
    }
}

void RoutineSchedule::Remove(RoutineState* st) {
    if (st->slot < 0) return;
    const auto index = static_cast<std::size_t>(st->slot);
    switch (st->scheduled) {
        case RoutineWaitKind::NextFrame: RemoveFrom(nextFrame_, index); break;
        case RoutineWaitKind::EndOfFrame: RemoveFrom(endOfFrame_, index); break;
        case RoutineWaitKind::Seconds: scaled_.RemoveAt(index); break;
        case RoutineWaitKind::RealtimeSeconds: realtime_.RemoveAt(index); break;
        default: break;
    }
    st->slot = -1;
    st->scheduled = RoutineWaitKind::None;
}

void RoutineSchedule::TakeDueFrom(TimeHeap& heap, float now, int frame, std::vector<RoutineState*>& due) {
    // A routine whose time has come but which began waiting in this same frame is set aside: a
    // wait set in frame 10 is taken in frame 11 at the earliest.
    while (!heap.Empty() && WakeKey(heap.Top()) <= now) {
        RoutineState* st = heap.Top();
        heap.RemoveAt(0);
        st->scheduled = RoutineWaitKind::None;
        (frame > st->waitFrame ? due : notYet_).push_back(st);
    }
    // These go back only after the loop; pushed inside it, they would return to the top and the
    // loop would not end.
    for (RoutineState* st : notYet_) {
        st->scheduled = st->wait;
        heap.Push(st);
    }
    notYet_.clear();
}

void RoutineSchedule::TakeDue(bool endOfFrame, int frame, float time, float realtime, std::vector<RoutineState*>& due) {
    const std::size_t first = due.size();
    if (endOfFrame) {
        // There is no frame check here, so a wait set earlier in this frame ends in this frame.
        for (RoutineState* st : endOfFrame_) {
            st->slot = -1;
            st->scheduled = RoutineWaitKind::None;
            due.push_back(st);
        }
        endOfFrame_.clear();
    } else {
        for (std::size_t i = 0; i < nextFrame_.size();) {
            RoutineState* st = nextFrame_[i];
            if (frame > st->waitFrame) {
                // RemoveFrom puts the last entry at i, so i must not advance or that entry would
                // be skipped.
                RemoveFrom(nextFrame_, i);
                st->scheduled = RoutineWaitKind::None;
                due.push_back(st);
            } else {
                ++i;
            }
        }
        TakeDueFrom(scaled_, time, frame, due);
        TakeDueFrom(realtime_, realtime, frame, due);
    }
    // Sorts only what this call appended, merging the sources into id order; entries already in
    // due keep their places.
    std::sort(due.begin() + static_cast<std::ptrdiff_t>(first), due.end(),
              [](const RoutineState* a, const RoutineState* b) { return a->id < b->id; });
}

}  // namespace engine::detail
