// EQ area: the curve colour fading towards the 0 dB line.
#version 110
void main()
{
    gl_FragColor = vec4(gl_Color.rgb, gl_Color.a * (0.25 + 0.75 * gl_TexCoord[0].t));
}
