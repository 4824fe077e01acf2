#pragma once
// The pointer events a component of an interface widget can handle. The event system sends each to
// every enabled component on the widget's object that implements it.

#include "engine/ui/pointer_event_data.h"

namespace engine {

class IPointerEnterHandler {
public:
    virtual void OnPointerEnter(const PointerEventData& eventData) = 0;

protected:
    ~IPointerEnterHandler() = default;
};

class IPointerExitHandler {
public:
    virtual void OnPointerExit(const PointerEventData& eventData) = 0;

protected:
    ~IPointerExitHandler() = default;
};

class IBeginDragHandler {
public:
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;

protected:
    ~IBeginDragHandler() = default;
};

class IDragHandler {
public:
    virtual void OnDrag(const PointerEventData& eventData) = 0;

protected:
    ~IDragHandler() = default;
};

class IEndDragHandler {
public:
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;

protected:
    ~IEndDragHandler() = default;
};

}  // namespace engine
