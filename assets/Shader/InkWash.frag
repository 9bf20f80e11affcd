// Repaints the picture between two inks, and lets a stain with a wavering rim creep in from the edges.
uniform float _Intensity;
uniform float _Drain;
uniform float _StainReach;
uniform vec4 _Shadow;
uniform vec4 _Light;
uniform vec4 _Stain;

vec4 Shade(vec2 uv) {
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
