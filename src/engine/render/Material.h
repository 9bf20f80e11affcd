#pragma once
// How one object's surface is drawn. Each renderer owns its own, so changing it touches nothing else.
//
// Only a custom shader costs a draw call of its own. It is an asset such as "Shader/Glitch" (a .frag file) that
// declares its uniforms and defines `vec4 Shade(vec2 uv)`; the result is multiplied by the object's colour. It may use
// `vec4 Sample(vec2 uv)`, `float _Time` (real seconds), `vec2 _ScreenSize` and `vec2 _TextureSize`. Both functions'
// colours have premultiplied alpha. What moves with `_Time` alone, such as a screen effect's grain, is standing motion:
// while nothing else moves, it is drawn at the resting rate (see FramePacing).
//
// A uniform may instead be fixed as a constant (`SetConstant`): the shader is then compiled with that value in place of
// its declaration `uniform TYPE NAME;`, and the compiler folds it into the arithmetic, which on a software renderer is
// far cheaper than reading a uniform at every pixel. Each new set of constants compiles the shader again, so they suit
// values that stay put while the material is used; past a few sets, the shader reads them as uniforms instead.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Tracked.h"

class Material : public Tracked {
public:
    struct Uniform {
        std::string name;
        Vec4 value;
    };

    // The names in the comments reach these fields through the functions below.
    Color color = Colors::kWhite;    // "_BaseColor", "_MainColor"
    Color emission = Colors::kBlack; // "_EmissionColor", "_Emission": added after lighting
    float fill = 1;                  // "_FillValue": the share of a sprite that shows, from the bottom
    float sheen = 0;                 // "_EffectIntensity": a band of light that sweeps over the surface
    float lighting = 1;              // how far the scene's lights apply; 0 shows the colours as painted
    bool additive = false;
    std::string shader;

    // Any other name is a uniform of the custom shader. One never set reads as zero.
    bool Has(std::string_view name) const;
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Color GetColor(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value, 0, 0, 0)); }
    void SetColor(std::string_view name, Color value) { SetVector(name, Vec4(value.r, value.g, value.b, value.a)); }
    void SetVector(std::string_view name, Vec4 value);
    // A value that the custom shader takes as a constant; it reads like a uniform through the getters above.
    void SetConstant(std::string_view name, float value) { SetConstant(name, Vec4(value, 0, 0, 0)); }
    void SetConstant(std::string_view name, Color value) {
        SetConstant(name, Vec4(value.r, value.g, value.b, value.a));
    }
    void SetConstant(std::string_view name, Vec4 value);
    const std::vector<Uniform>& Uniforms() const { return uniforms_; }
    const std::vector<Uniform>& Constants() const { return constants_; }

private:
    std::vector<Uniform> uniforms_;
    std::vector<Uniform> constants_;
};
