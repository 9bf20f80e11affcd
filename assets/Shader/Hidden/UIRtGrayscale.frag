// Keeps the brightness of each pixel and drops its colour.
vec4 Shade(vec2 uv) {
    vec4 picture = Sample(uv);
    return vec4(vec3(dot(picture.rgb, vec3(0.3, 0.59, 0.11))), picture.a);
}
