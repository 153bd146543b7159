#version 110
uniform sampler2D image;
void main()
{
    vec2 uv = gl_TexCoord[0].st;
    vec2 step = vec2(1.0 / 512.0, 0.0);
    vec4 sum = texture2D(image, uv) * 0.4;
    sum += texture2D(image, uv - step) * 0.2 + texture2D(image, uv + step) * 0.2;
    sum += texture2D(image, uv - 2.0 * step) * 0.1 + texture2D(image, uv + 2.0 * step) * 0.1;
    gl_FragColor = sum;
}
