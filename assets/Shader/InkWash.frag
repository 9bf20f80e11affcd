// Repaints the picture between two inks, and lets a stain with a wavering rim creep in from the edges. Grain and scan
// lines may crawl over it in the same pass, as TVSnow lays them over a finished picture.
//
// A software renderer runs this at every pixel, and what it costs there is mostly how long the longest chain of
// dependent steps is, and how many uniforms it reads. So the dressing comes in as constants, and the intensity too
// but in a fade (see InkWash_Volume); whatever the picture does not change is worked out beside the picture's own
// short chain, and the colours are put together as picture * kept + tone * byTone + base in one step at the end.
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
// The rows' tremble, as a share of the width; 0 for none.
uniform float _Jitter;

const float kTau = 6.2831853;

float Hash(vec2 p) {
    vec2 q = fract(p * vec2(0.1371, 0.2713));
    q += dot(q, q.yx + 27.17);
    return fract(q.x * q.y * 3.7);
}

// sin(kTau * turns), to within a thousandth: the built-in costs several times as much.
float Wave(float turns) {
    float x = turns - 0.5 - floor(turns);
    float y = 8.0 * x * (2.0 * abs(x) - 1.0);
    return y * (0.775 + 0.225 * abs(y));
}

vec4 Shade(vec2 uv) {
    float tick = floor(mod(_Time * _NoiseSpeed, 997.0));
    // Square cells, _NoiseTiling of them up the picture.
    vec2 cell = floor(gl_FragCoord.xy * (_NoiseTiling * dFdy(uv.y)));
    vec4 picture;
    if (_Jitter > 0.0) {
        float tremble = (Hash(vec2(cell.y, tick)) - 0.5) * 2.0 * _Jitter * _Grain;
        picture = Sample(uv + vec2(tremble, 0.0));
    } else if (_TextureSize == _ScreenSize) {
        // A pass's picture is most often the size of its target, texel for pixel.
        picture = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
    } else {
        // Drawn into a target of another size, as a picture of the screen may be.
        picture = Sample(uv);
    }

    vec2 fromCentre = (uv - 0.5) * 2.0;
    float waver = Wave(uv.x * (13.0 / kTau) + _Time * (0.7 / kTau)) * Wave(uv.y * (9.0 / kTau) - _Time * (0.5 / kTau)) *
                  0.06;
    float rim = 1.4 - 1.3 * _StainReach;
    float stain = smoothstep(rim - 0.15, rim + 0.5, length(fromCentre) + waver) * _Stain.a;

    // What the grain and the scan lines make of a colour c: c * lift + added.
    float lift = 1.0;
    float added = 0.0;
    if (_Grain > 0.0) {
        float grain = Hash(cell + tick * vec2(17.0, 59.0));
        float scanline = 0.5 + 0.5 * Wave(uv.y * (_ScanlineDensity * 0.5));
        float dimming = 1.0 - (scanline * _ScanlineIntensity + Hash(vec2(tick, 5.0)) * _Flicker) * _Grain;
        lift = (1.0 - _Grain + 2.0 * _Grain * grain) * dimming;
        added = 0.25 * _Grain * grain * dimming;
    }

    // The picture's own colour, drained, gives way to the inks by its tone, and those to the stain.
    float inked = _Intensity * (1.0 - stain);
    float kept = (1.0 - _Intensity + inked * (1.0 - _Drain)) * lift;
    vec3 byTone = (inked * _Drain * lift) * (_Light.rgb - _Shadow.rgb);
    vec3 base = (inked * _Drain * lift) * _Shadow.rgb + (_Intensity * stain * lift) * _Stain.rgb + added;

    float tone = dot(picture.rgb, vec3(0.3, 0.59, 0.11));
    tone = mix(tone, smoothstep(0.02, 0.75, tone), 0.7);
    return vec4(picture.rgb * kept + base + tone * byTone, picture.a);
}
