// The red and blue plates slip sideways, further in drifting bands and towards the edges.
uniform float _OffsetStrength;

float Hash(vec2 p) { return fract(sin(dot(p, vec2(41.3, 289.1))) * 23857.37); }

vec4 Shade(vec2 uv) {
    float tick = floor(mod(_Time, 600.0) * 7.0);
    float band = step(0.9, Hash(vec2(floor(uv.y * 22.0), tick)));
    float reach = 0.35 + 1.6 * length(uv - 0.5) + 1.5 * band;
    vec2 slip = vec2(_OffsetStrength * reach, 0.0);
    vec4 middle = Sample(uv + slip * band * 0.6);
    return vec4(Sample(uv + slip).r, middle.g, Sample(uv - slip).b, middle.a);
}
