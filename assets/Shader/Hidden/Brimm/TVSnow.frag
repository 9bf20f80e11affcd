// Crawling grain over scan lines, with a flickering lamp and trembling rows.
uniform float _Intensity;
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

vec4 Shade(vec2 uv) {
    float tick = floor(mod(_Time * _NoiseSpeed, 997.0));
    vec2 cell = floor(uv * vec2(_ScreenSize.x / _ScreenSize.y, 1.0) * _NoiseTiling);
    float tremble = (Hash(vec2(cell.y, tick)) - 0.5) * 2.0 * _Jitter * _Intensity;
    vec4 picture = Sample(uv + vec2(tremble, 0.0));

    float grain = Hash(cell + tick * vec2(17.0, 59.0));
    vec3 color = mix(picture.rgb, picture.rgb * grain * 2.0 + grain * 0.25, _Intensity);
    float scanline = 0.5 + 0.5 * sin(uv.y * _ScanlineDensity * 3.14159);
    float dimming = scanline * _ScanlineIntensity + Hash(vec2(tick, 5.0)) * _Flicker;
    return vec4(color * (1.0 - dimming * _Intensity), picture.a);
}
