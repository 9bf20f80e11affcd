#pragma once
// One layer of a full-screen effect. It owns a pass on its object and feeds it its parameters, at full strength while
// the object stands at local height 0 and not at all from height 1 up. An idle layer costs no pass.

#include <algorithm>
#include <string>

#include "engine/scene/Component.h"

class Material;
class ScreenPass;

// A shader property that stays inside its range.
class VolumeParameter {
public:
    constexpr VolumeParameter(const char* property, float value, float min, float max)
        : property_(property), value_(value), min_(min), max_(max) {}

    const char* Property() const { return property_; }
    float Value() const { return value_; }
    void Set(float value) { value_ = std::clamp(value, min_, max_); }

private:
    const char* property_;
    float value_;
    float min_;
    float max_;
};

class ScreenVolume : public Component {
public:
    // The intensity that reaches the shader now.
    float Strength() const;
    bool IsActive() const;

    void Awake() override;
    void LateUpdate() override;

    VolumeParameter intensity;

protected:
    // What a layer does by itself follows the clock, a twitch that comes and goes included: standing motion, which
    // lets the window rest. Its fades are the moves of its object, which are heard.
    ScreenVolume(std::string shader, VolumeParameter intensityParameter)
        : intensity(intensityParameter), shader_(std::move(shader)) {
        ambient = true;
    }

    static void Write(Material& material, std::initializer_list<VolumeParameter> parameters);
    // False at the moments when the shader would change nothing.
    virtual bool IsDue() const { return true; }
    // How the intensity reaches the shader: as a uniform, unless a volume says otherwise.
    virtual void WriteStrength(Material& material, float strength) const {
        material.SetFloat(intensity.Property(), strength);
    }
    // Everything but the intensity.
    virtual void WriteParameters(Material& material) const {}

private:
    // Has the program that the layer will draw with at full strength compiled now, as it is enabled, so that
    // reaching full strength costs that frame no compilation.
    void PrepareFullStrength() const;

    std::string shader_;
    Ref<ScreenPass> pass_;
};
