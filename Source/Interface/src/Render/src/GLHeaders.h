// One place that pulls in the OpenGL headers with the prototypes of the
// buffer, shader and frame-buffer entry points that the drawing layer calls.
#pragma once
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>
