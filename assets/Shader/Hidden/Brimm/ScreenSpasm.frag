// As an interval begins, by chance, the picture jerks for a moment: rows tear, colours split and the frame jumps.
uniform float _Clock;
uniform float _Intensity;
uniform float _SpawnChance;
uniform float _Interval;
uniform float _Duration;
uniform float _LineShift;
uniform float _RgbSplit;
uniform float _WaveStrength;
uniform float _VerticalJump;

float Hash(vec2 p) { return fract(sin(dot(p, vec2(41.3, 289.1))) * 23857.37); }

vec4 Shade(vec2 uv) {
    float slot = floor(_Clock / _Interval);
    float age = mod(_Clock, _Interval);
    if (age > _Duration || Hash(vec2(slot, 2.0)) >= _SpawnChance) return Sample(uv);

    float force = _Intensity * sin(age / _Duration * 3.14159);
    float tick = floor(age * 30.0) + slot;
    float row = floor(uv.y * 28.0);
    float tear = step(0.6, Hash(vec2(row, tick))) * (Hash(vec2(tick, row)) - 0.5) * 2.0;
    uv.x += (tear * _LineShift + sin(uv.y * 40.0 + age * 90.0) * _WaveStrength) * force;
    uv.y += (Hash(vec2(tick, 3.0)) - 0.5) * 2.0 * _VerticalJump * force;

    vec2 split = vec2(_RgbSplit * force, 0.0);
    vec4 middle = Sample(uv);
    return vec4(Sample(uv + split).r, middle.g, Sample(uv - split).b, middle.a);
}
