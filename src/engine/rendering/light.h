/*
 * Holds the settings of a light as a component that can be cloned. The setters store what they are
 * given without clamping, so a negative range or intensity is read back unchanged.
 */
#pragma once
// A light as data: what a scene light would shine with. Nothing is lit.

#include <memory>

#include "engine/component.h"
#include "engine/math/color.h"

namespace engine {

enum class LightType { Spot, Directional, Point, Area };

class Light : public Behaviour {
public:
    Light() = default;
    Light(const Light& other) = default;
    // Builds exactly a Light from the copy constructor. A class derived from Light has to override
    // this again, or its clones lose the derived part.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Light>(*this); }

    LightType type() const { return type_; }
    void SetType(LightType type) { type_ = type; }
    float range() const { return range_; }
    void SetRange(float range) { range_ = range; }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }
    float bounceIntensity() const { return bounceIntensity_; }
    void SetBounceIntensity(float intensity) { bounceIntensity_ = intensity; }

private:
    // Until set otherwise, a light is a white point light with range 10 and intensity 1.
    LightType type_ = LightType::Point;
    float range_ = 10.0f;
    Color color_ = Color::White();
    float intensity_ = 1.0f;
    float bounceIntensity_ = 1.0f;
};

}  // namespace engine
