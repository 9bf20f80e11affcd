// Repaints the picture between two inks, and lets a stain with a wavering rim creep in from the edges. Grain and scan
// lines may crawl over it in the same pass, as TVSnow lays them over a finished picture.
uniform float _Intensity;
uniform float _Drain;
uniform float _StainReach;
uniform vec4 _Shadow;
uniform vec4 _Light;
uniform vec4 _Stain;
uniform float _Grain;
uniform float _NoiseTiling;
uniform float _NoiseSpeed;
uniform float _ScanlineIntensity;
uniform float _ScanlineDensity;
uniform float _Flicker;
uniform float _Jitter;

float Hash(vec2 p) {
    vec2 q = fract(p * vec2(0.1371, 0.2713));
    q += dot(q, q.yx + 27.17);
    return fract(q.x * q.y * 3.7);
}

vec4 Wash(vec2 uv) {
    vec4 picture = Sample(uv);
    float tone = dot(picture.rgb, vec3(0.3, 0.59, 0.11));
    tone = mix(tone, smoothstep(0.02, 0.75, tone), 0.7);
    vec3 color = mix(picture.rgb, mix(_Shadow.rgb, _Light.rgb, tone), _Drain);

    vec2 fromCentre = (uv - 0.5) * 2.0;
    float waver = sin(uv.x * 13.0 + _Time * 0.7) * sin(uv.y * 9.0 - _Time * 0.5) * 0.06;
    float rim = 1.4 - 1.3 * _StainReach;
    float stain = smoothstep(rim - 0.15, rim + 0.5, length(fromCentre) + waver);
    color = mix(color, _Stain.rgb, stain * _Stain.a);
    return vec4(mix(picture.rgb, color, _Intensity), picture.a);
}

vec4 Shade(vec2 uv) {
    if (_Grain <= 0.0) return Wash(uv);
    float tick = floor(mod(_Time * _NoiseSpeed, 997.0));
    vec2 cell = floor(uv * vec2(_ScreenSize.x / _ScreenSize.y, 1.0) * _NoiseTiling);
    float tremble = (Hash(vec2(cell.y, tick)) - 0.5) * 2.0 * _Jitter * _Grain;
    vec4 picture = Wash(uv + vec2(tremble, 0.0));

    float grain = Hash(cell + tick * vec2(17.0, 59.0));
    vec3 color = mix(picture.rgb, picture.rgb * grain * 2.0 + grain * 0.25, _Grain);
    float scanline = 0.5 + 0.5 * sin(uv.y * _ScanlineDensity * 3.14159);
    float dimming = scanline * _ScanlineIntensity + Hash(vec2(tick, 5.0)) * _Flicker;
    return vec4(color * (1.0 - dimming * _Grain), picture.a);
}
