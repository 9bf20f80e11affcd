// One direction of a bell-shaped blur. The direction is the step between samples, in texels; the radius is the bell's
// width, in steps.
uniform float _BlurRadius;
uniform vec4 _BlurDirection;

vec4 Shade(vec2 uv) {
    vec2 stride = _BlurDirection.xy / _TextureSize;
    vec4 sum = vec4(0.0);
    for (int i = -3; i <= 3; ++i) {
        float away = float(i) / _BlurRadius;
        sum += vec4(Sample(uv + stride * float(i)).rgb, 1.0) * exp(-0.5 * away * away);
    }
    return sum / sum.a;
}
