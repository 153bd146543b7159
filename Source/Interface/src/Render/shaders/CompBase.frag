// Dynamics transfer curve: the curve colour, brightest along the curve.
#version 110
void main()
{
    float t = gl_TexCoord[0].t;
    float edge = 1.0 - abs(2.0 * t - 1.0);
    gl_FragColor = vec4(gl_Color.rgb, gl_Color.a * (0.35 + 0.65 * edge));
}
