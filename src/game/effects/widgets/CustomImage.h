#pragma once
// An interface image whose material colours are read, set and tweened by name. The material is the image's own, so
// nothing else changes with it.

#include "engine/tween/Tween.h"
#include "engine/ui/UiImage.h"

class CustomImage final : public UiImage {
public:
    using UiImage::UiImage;

    bool HasMaterialProperty(const std::string& propertyName) const { return material.Has(propertyName); }
    // Transparent black for a property that the material lacks.
    Color GetMaterialColor(const std::string& propertyName) const {
        return HasMaterialProperty(propertyName) ? material.GetColor(propertyName) : Colors::kClear;
    }
    void SetMaterialColor(const std::string& propertyName, Color value) {
        if (HasMaterialProperty(propertyName)) material.SetColor(propertyName, value);
    }
    Tween DOShaderColor(Color targetColor, const std::string& propertyName, float duration) {
        return Tween::To(
            this, propertyName, [this, propertyName] { return GetMaterialColor(propertyName); },
            [this, propertyName](Color value) { SetMaterialColor(propertyName, value); }, targetColor, duration);
    }
};
