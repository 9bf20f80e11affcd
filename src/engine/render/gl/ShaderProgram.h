#pragma once
// A linked program of the one vertex shader and a fragment shader. It owns the GL object.

#include <optional>
#include <span>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/Material.h"

class ShaderProgram {
public:
    static constexpr int kMaxLights = 4;
    enum class Surface { Plain, Textured, Sheen, Glyphs, Custom };

    // `customSource` is the text of a shader asset, whose declarations `uniform TYPE NAME;` of the `constants` become
    // constants of their values. Throws std::runtime_error with the compiler's message.
    explicit ShaderProgram(Surface surface, const std::string& customSource = {},
                           std::span<const Material::Uniform> constants = {});
    // Compiles the fragment stage of a shader asset as a program would, without linking it or making a program: what
    // the compiler says is wrong with it, if anything. It costs a fraction of a program, and keeps nothing.
    static std::optional<std::string> Check(const std::string& customSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const;
    // These need the program in use, and ignore a name it does not have. A value is cut to the uniform's type.
    void Set(const std::string& name, Vec4 value) const { Set(name, &value, 1); }
    void Set(const std::string& name, const Vec4* values, int count) const;
    void Set(const std::string& name, const Mat4& matrix) const;
    // So that one material's values do not reach the next.
    void ZeroUniforms() const;
    bool Has(const std::string& name) const { return uniforms_.contains(name); }

private:
    struct Uniform {
        int location;
        unsigned type;
    };

    unsigned handle_ = 0;
    std::unordered_map<std::string, Uniform> uniforms_;
};
