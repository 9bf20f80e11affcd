/*
 * Gives access by name to a material's built-in fields and to the values of its custom shader. A
 * name is looked up among the fields first, then the uniforms, then the constants. The two setters
 * keep a name out of one list when they add it to the other, so it is in at most one of them.
 */
#include "engine/render/Material.h"

namespace {

// Returns a pointer to a member, not to a value, so that the getters and the setter share one
// table of names.
Color Material::* ColorField(std::string_view name) {
    if (name == "_BaseColor" || name == "_MainColor") return &Material::color;
    if (name == "_EmissionColor" || name == "_Emission") return &Material::emission;
    return nullptr;
}

float Material::* FloatField(std::string_view name) {
    if (name == "_FillValue") return &Material::fill;
    if (name == "_EffectIntensity") return &Material::sheen;
    return nullptr;
}

} // namespace

// Tells a uniform that was set to zero from one never set, which GetVector reports alike.
bool Material::Has(std::string_view name) const {
    return ColorField(name) || FloatField(name) || std::ranges::count(uniforms_, name, &Uniform::name) > 0 ||
           std::ranges::count(constants_, name, &Uniform::name) > 0;
}

Color Material::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

Vec4 Material::GetVector(std::string_view name) const {
    if (const auto field = ColorField(name)) {
        const Color value = this->*field;
        return {value.r, value.g, value.b, value.a};
    }
    if (const auto field = FloatField(name)) return {this->*field, 0, 0, 0};
    if (const auto uniform = std::ranges::find(uniforms_, name, &Uniform::name); uniform != uniforms_.end())
        return uniform->value;
    const auto constant = std::ranges::find(constants_, name, &Uniform::name);
    return constant == constants_.end() ? Vec4(0) : constant->value;
}

void Material::SetVector(std::string_view name, Vec4 value) {
    if (const auto colorField = ColorField(name)) {
        this->*colorField = {value.r, value.g, value.b, value.a};
    } else if (const auto floatField = FloatField(name)) {
        // A float field keeps only x and drops the rest, matching GetVector, which returns it in x
        // with zeros behind.
        this->*floatField = value.x;
    } else if (const auto uniform = std::ranges::find(uniforms_, name, &Uniform::name); uniform != uniforms_.end()) {
        uniform->value = value;
    } else {
        // The name may have been a constant until now. Left there, it would stand in both lists
        // with two values.
        std::erase_if(constants_, [name](const Uniform& constant) { return constant.name == name; });
        uniforms_.push_back({std::string(name), value});
    }
}

void Material::SetConstant(std::string_view name, Vec4 value) {
    std::erase_if(uniforms_, [name](const Uniform& uniform) { return uniform.name == name; });
    if (const auto constant = std::ranges::find(constants_, name, &Uniform::name); constant != constants_.end()) {
        constant->value = value;
    } else {
        constants_.push_back({std::string(name), value});
    }
}
