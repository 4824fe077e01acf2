#pragma once
// Where suspended routines wait (internal to the engine): for the next frame, for the end of the frame,
// or in one of two heaps ordered by wake time (scaled and real time). A frame looks only at what is due:
// routines waiting on time cost nothing until their time comes.

#include <vector>

namespace engine::detail {

struct RoutineState;

class RoutineSchedule {
public:
    // Puts a suspended routine where its wait says; routines that wait for nothing or for a child stay out.
    void Add(RoutineState* st);
    // Takes a routine out of wherever it waits; nothing when it waits nowhere.
    void Remove(RoutineState* st);
    // Takes the routines due now out of the schedule into due, in start order. The end-of-frame pass
    // takes the end-of-frame waits; the other pass takes the rest, except waits begun in this frame.
    void TakeDue(bool endOfFrame, int frame, float time, float realtime, std::vector<RoutineState*>& due);

private:
    // A binary min-heap by wake time, then start order; each routine knows its index in it.
    class TimeHeap {
    public:
        bool Empty() const { return items_.empty(); }
        RoutineState* Top() const { return items_.front(); }
        void Push(RoutineState* st);
        void RemoveAt(std::size_t index);

    private:
        static bool Before(const RoutineState* a, const RoutineState* b);
        void Place(std::size_t index, RoutineState* st);
        void SiftUp(std::size_t index);
        void SiftDown(std::size_t index);
        std::vector<RoutineState*> items_;
    };

    static void AddTo(std::vector<RoutineState*>& list, RoutineState* st);
    static void RemoveFrom(std::vector<RoutineState*>& list, std::size_t index);
    void TakeDueFrom(TimeHeap& heap, float now, int frame, std::vector<RoutineState*>& due);

    std::vector<RoutineState*> nextFrame_;
    std::vector<RoutineState*> endOfFrame_;
    TimeHeap scaled_;
    TimeHeap realtime_;
    std::vector<RoutineState*> notYet_;
};

}  // namespace engine::detail
