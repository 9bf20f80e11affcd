// Ink creeping in from the edges of the screen. It covers nothing at _Size 0 and everything at 40.
uniform float _Size;

vec4 Shade(vec2 uv) {
    vec2 p = gl_FragCoord.xy / _ScreenSize * 2.0 - 1.0;
    float ripple = sin(p.x * 9.0 + 2.0 * sin(p.y * 7.0)) * sin(p.y * 6.0 + 2.0 * sin(p.x * 11.0));
    float shore = 1.6 - _Size / 40.0 * 1.8;
    float ink = smoothstep(0.0, 0.08, length(p) + 0.08 * ripple - shore);
    return vec4(0.05, 0.037, 0.03, 1.0) * ink;
}
