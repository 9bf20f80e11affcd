/*
 * Assembles GLSL sources from string pieces, links them into a program and sets its uniforms by
 * name. The constructor puts the version and the defines before the shared vertex source and
 * before a fragment stage chosen by surface, then records the active uniforms with their types.
 * Set looks names up in that record and picks the GL call by type, so it does not ask the driver
 * again. Check builds the same fragment source for a custom shader but stops after compiling it.
 */
#include "engine/render/gl/ShaderProgram.h"

#include <epoxy/gl.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace {

// GLSL wants the version before anything else but space and comments, so the defines are added
// after this and not before.
constexpr const char* kVersion = "#version 330 core\nprecision highp float;\n";

// All lighting is done here, once a vertex, to keep the fragment shaders short.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aAccent;
layout(location = 4) in vec4 aShape;
uniform mat4 uProjection;
uniform vec3 uAmbient;
uniform vec4 uLightPlace[MAX_LIGHTS]; // a position and 1 / range, or the way to a far light and 0
uniform vec4 uLightColor[MAX_LIGHTS];
out vec2 vUv;
out vec4 vColor;
out vec4 vAccent;
#ifdef GLYPHS
flat out vec3 vEdges;
#endif

const float kBrightest = 1.12;

vec3 LightAt(vec3 position, vec3 normal) {
    vec3 light = uAmbient;
    for (int i = 0; i < MAX_LIGHTS; ++i) {
        vec4 place = uLightPlace[i];
        vec3 toLight = place.w > 0.0 ? place.xyz - position : place.xyz;
        float near = max(1.0 - dot(toLight, toLight) * place.w * place.w, 0.0);
        float lengths = length(normal) * length(toLight);
        float facing = lengths > 0.0 ? dot(normal, toLight) / lengths : 1.0;
        light += uLightColor[i].rgb * near * near * mix(0.2, 1.0, smoothstep(-0.5, 0.8, facing));
    }
    // Scaled rather than clipped, so that strong light keeps its colour.
    return light / max(max(light.r, max(light.g, light.b)) / kBrightest, 1.0);
}

void main() {
#ifdef GLYPHS
    vEdges = aShape.xyz;
    vec3 normal = vec3(0.0);
#else
    vec3 normal = aShape.xyz;
#endif
    vUv = aUv;
    vColor = vec4(aColor.rgb * mix(vec3(1.0), LightAt(aPosition, normal), aShape.w), aColor.a);
    vAccent = aAccent;
    gl_Position = uProjection * vec4(aPosition, 1.0);
}
)";

// The closing line directive restarts the count, so that the compiler's messages give line numbers
// of the shader asset itself.
constexpr const char* kFragmentHead = R"(
uniform sampler2D _MainTex;
uniform float _Time;
uniform vec2 _ScreenSize;
uniform vec2 _TextureSize;
in vec2 vUv;
in vec4 vColor;
in vec4 vAccent;
out vec4 oColor;

// The bias keeps the sharper of two levels a little longer.
vec4 Sample(vec2 uv) { return texture(_MainTex, uv, -0.2); }
#line 1
)";

constexpr const char* kPlain = "vec4 Shade(vec2 uv) { return vec4(1.0); }";
constexpr const char* kTextured = "vec4 Shade(vec2 uv) { return Sample(uv); }";

// The accent is scaled by the surface's alpha, so it adds nothing where the surface is fully
// clear, and it leaves the alpha as it was. The sheen is lit while sweep lies within 1/12 of 0.5,
// a sixth of its cycle, with the accent's alpha as its strength. The line break at the start keeps
// an asset that ends in a line comment from swallowing main.
constexpr const char* kSurfaceMain = R"(
void main() {
    vec4 surface = Shade(vUv);
    vec3 added = vAccent.rgb;
#ifdef SHEEN
    float sweep = fract(dot(gl_FragCoord.xy, vec2(1.5, 0.9)) / _ScreenSize.y - _Time * 0.35);
    float band = max(1.0 - abs(sweep - 0.5) * 12.0, 0.0);
    added += vec3(0.42, 0.31, 0.12) * (band * band * vAccent.a);
#endif
    oColor = surface * vColor + vec4(added * surface.a, 0.0);
}
)";

// A sample of 0.5 is the glyph's edge: with a spread of 4 and no weight, 0.75 lies 2 texels inside
// and 0 lies 4 outside. The first cover is the fill, the second the fill with its outline, so
// their difference is the outline alone. With an outline of 1, softness is at most 1.6 * 3 = 4.8,
// and at the field's end the wider cover is -3 / 4.8 + 0.6, just below 0, so it has faded out.
constexpr const char* kGlyphMain = R"(
flat in vec3 vEdges; // spread, weight and outline width, in texels

void main() {
    float inside = (textureLod(_MainTex, vUv, 0.0).r - 0.5) * 2.0 * vEdges.x + vEdges.y;
    vec2 texels = vUv * _TextureSize;
    float pixel = 0.5 * (length(dFdx(texels)) + length(dFdy(texels)));
    // The soft edge must end before the field does, or tiny text would sit in a grey box.
    float softness = clamp(pixel, 0.01, max(1.6 * (vEdges.x - vEdges.y - vEdges.z), 0.5));
    // A little over half keeps hairline strokes from fading away.
    vec2 cover = clamp(vec2(inside, inside + vEdges.z) / softness + 0.6, 0.0, 1.0);
    oColor = vColor * cover.x + vAccent * (cover.y - cover.x);
}
)";

// Also the room for a uniform's name; GL cuts longer text to fit and ends it with a null.
constexpr int kMessageLength = 1024;

// Compiles one stage; the caller deletes the shader. The complaint is empty when it compiled.
std::pair<GLuint, std::string> Compile(GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, kMessageLength> message{};
    if (!compiled) glGetShaderInfoLog(shader, kMessageLength, nullptr, message.data());
    return {shader, compiled ? std::string() : std::string(message.data())};
}

// Returns the compiler's complaint, or nothing.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    auto [shader, complaint] = Compile(stage, source);
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion, so it lives until the program that holds it
    // is deleted.
    glDeleteShader(shader);
    return complaint;
}

// The components of each type that a uniform may be fixed as.
int ComponentsOf(std::string_view type) {
    if (type == "float") return 1;
    if (type == "vec2") return 2;
    if (type == "vec3") return 3;
    if (type == "vec4") return 4;
    // Zero makes WithConstants leave a uniform of another type, such as a sampler or a matrix, as
    // it is.
    return 0;
}

// The words of a line that reads `uniform TYPE NAME;`, or none.
std::optional<std::pair<std::string, std::string>> UniformDeclaration(std::string_view line) {
    std::istringstream words{std::string(line)};
    std::string keyword, type, name, rest;
    if (!(words >> keyword >> type >> name) || keyword != "uniform") return std::nullopt;
    if (name.ends_with(';')) {
        name.pop_back();
    } else if (!(words >> rest) || rest != ";") {
        return std::nullopt;
    }
    // Anything more on the line, even a comment, leaves the uniform as it is. So do an initial
    // value and a list of names, which the check for a lone semicolon turns away.
    if (words >> rest) return std::nullopt;
    return std::pair{type, name};
}

// Rewrites the matching declarations and copies the other lines. A constant that the source does
// not declare in the plain form has no effect here.
std::string WithConstants(const std::string& source, std::span<const Material::Uniform> constants) {
    if (constants.empty()) return source;
    std::string result;
    std::istringstream lines(source);
    for (std::string line; std::getline(lines, line);) {
        const auto declared = UniformDeclaration(line);
        const auto constant =
            declared ? std::ranges::find(constants, declared->second, &Material::Uniform::name) : constants.end();
        const int components = declared ? ComponentsOf(declared->first) : 0;
        if (declared && constant != constants.end() && components > 0) {
            // Takes the leading components of the value: a vec2 given (3, 0.5, 0, 0) becomes
            // vec2(3, 0.5). Nine significant digits are enough to bring back the same float.
            const std::span values(&constant->value.x, components);
            // Written as constructors of their type, so that whole numbers need no decimal point.
            line = fmt::format("const {0} {1} = {0}({2:.9g});", declared->first, declared->second,
                               fmt::join(values, ", "));
        }
        // One line goes out for one that came in, which keeps the line numbers in the compiler's
        // messages true to the asset.
        result += line + '\n';
    }
    return result;
}

std::string FragmentBody(ShaderProgram::Surface surface, const std::string& customSource,
                         std::span<const Material::Uniform> constants) {
    using enum ShaderProgram::Surface;
    if (surface == Glyphs) return kGlyphMain;
    if (surface == Custom) return WithConstants(customSource, constants) + kSurfaceMain;
    // Sheen shares the textured Shade; what sets it apart is the SHEEN define that the constructor
    // adds.
    return std::string(surface == Plain ? kPlain : kTextured) + kSurfaceMain;
}

} // namespace

// No constants are put in, so the declarations are compiled as uniforms. Faults that show only
// when the stages are linked are not found here.
std::optional<std::string> ShaderProgram::Check(const std::string& customSource) {
    const std::string head = kVersion + ("#define MAX_LIGHTS " + std::to_string(kMaxLights) + "\n");
    const std::string source = head + kFragmentHead + FragmentBody(Surface::Custom, customSource, {});
    auto [shader, complaint] = Compile(GL_FRAGMENT_SHADER, source);
    glDeleteShader(shader);
    if (complaint.empty()) return std::nullopt;
    return "the shader does not compile: " + complaint;
}

ShaderProgram::ShaderProgram(Surface surface, const std::string& customSource,
                             std::span<const Material::Uniform> constants)
    : handle_(glCreateProgram()) {
    std::string head = kVersion + ("#define MAX_LIGHTS " + std::to_string(kMaxLights) + "\n");
    if (surface == Surface::Glyphs) head += "#define GLYPHS\n";
    if (surface == Surface::Sheen) head += "#define SHEEN\n";
    std::string problem = Attach(handle_, GL_VERTEX_SHADER, head + kVertexSource);
    // A stage that failed to compile does not throw yet: linking then fails too, and the
    // complaints of both stages are reported together.
    problem +=
        Attach(handle_, GL_FRAGMENT_SHADER, head + kFragmentHead + FragmentBody(surface, customSource, constants));
    glLinkProgram(handle_);

    GLint linked = 0;
    glGetProgramiv(handle_, GL_LINK_STATUS, &linked);
    std::array<char, kMessageLength> text{};
    if (!linked) {
        glGetProgramInfoLog(handle_, kMessageLength, nullptr, text.data());
        // The destructor does not run when the constructor throws, so the program must be deleted
        // here.
        glDeleteProgram(handle_);
        throw std::runtime_error("the shader does not compile: " + (problem.empty() ? text.data() : problem));
    }

    GLint count = 0;
    glGetProgramiv(handle_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(handle_, i, kMessageLength, nullptr, &size, &type, text.data());
        const std::string name = text.data();
        // GL names an array by its first element, so uLightPlace[0] is stored as uLightPlace, the
        // name that callers use.
        uniforms_[name.substr(0, name.find('['))] = {glGetUniformLocation(handle_, name.c_str()), type};
    }
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(handle_); }

void ShaderProgram::Use() const { glUseProgram(handle_); }

void ShaderProgram::Set(const std::string& name, const Vec4* values, int count) const {
    const auto found = uniforms_.find(name);
    // The compiler drops uniforms that do not affect the result, so a missing name is normal and
    // no error.
    if (found == uniforms_.end()) return;
    const auto [location, type] = found->second;
    if (type == GL_FLOAT) glUniform1fv(location, 1, &values->x);
    if (type == GL_FLOAT_VEC2) glUniform2fv(location, 1, &values->x);
    if (type == GL_FLOAT_VEC3) glUniform3fv(location, 1, &values->x);
    // Only vec4 takes the whole count. The narrower types would read their next element from the
    // first value's unused components, so they get one. Other types, such as samplers, match no
    // branch and keep what they hold.
    if (type == GL_FLOAT_VEC4) glUniform4fv(location, count, &values->x);
}

void ShaderProgram::Set(const std::string& name, const Mat4& matrix) const {
    if (const auto found = uniforms_.find(name); found != uniforms_.end())
        glUniformMatrix4fv(found->second.location, 1, GL_FALSE, &matrix[0].x);
}

// Clears the renderer's own float and vector uniforms too, such as _Time and uAmbient, so they
// must be set after this call. Matrices and samplers are untouched.
void ShaderProgram::ZeroUniforms() const {
    for (const auto& [name, uniform] : uniforms_) Set(name, Vec4(0));
}
