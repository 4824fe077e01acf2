#pragma once
// A float shader parameter that counts scaled seconds and wraps once per frame past a period.

#include <string>

#include "engine/component.h"

namespace game {

class PeriodicTimeProperty : public engine::Script {
public:
    const std::string& TimePropertName() const { return _timePropertyName; }
    void SetTimePropertName(std::string name);
    float Period() const { return _period; }
    void SetPeriod(float value);
    // Turns the property name into the shader's identifier again.
    void CashePropertyName();

protected:
    void Awake() override { CashePropertyName(); }
    void Update() override;
    // Writes the elapsed time as the parameter _cashetTimeProperty.
    virtual void WriteTime(float elapsed) = 0;

    int _cashetTimeProperty = 0;

private:
    std::string _timePropertyName = "_TimeProp";
    float _period = 1.0f;
    float _elapsedTime = 0.0f;
};

}  // namespace game
