// Graph strips: texture t runs from 0 on the base line to 1 on the curve.
#version 110
void main()
{
    gl_TexCoord[0] = gl_MultiTexCoord0;
    gl_FrontColor = gl_Color;
    gl_Position = ftransform();
}
