// Saves the pieces of GL state that drawing operations change and puts them
// back when the operation ends: capabilities, blend factors, the program, the
// model-view matrix and the matrix mode.
#pragma once

#include "GLHeaders.h"

class GLCapability
{
public:
    GLCapability(GLenum cap, bool enable) : m_cap(cap), m_was(glIsEnabled(cap) == GL_TRUE)
    {
        if (enable != m_was)
            enable ? glEnable(cap) : glDisable(cap);
    }
    // Puts the capability back even when the operation switched it itself.
    ~GLCapability() { m_was ? glEnable(m_cap) : glDisable(m_cap); }
    GLCapability(const GLCapability&) = delete;
    GLCapability& operator=(const GLCapability&) = delete;

private:
    GLenum m_cap;
    bool m_was;
};

class GLBlendFuncGuard
{
public:
    GLBlendFuncGuard()
    {
        glGetIntegerv(GL_BLEND_SRC_RGB, &m_srcRgb);
        glGetIntegerv(GL_BLEND_DST_RGB, &m_dstRgb);
        glGetIntegerv(GL_BLEND_SRC_ALPHA, &m_srcAlpha);
        glGetIntegerv(GL_BLEND_DST_ALPHA, &m_dstAlpha);
    }
    ~GLBlendFuncGuard() { glBlendFuncSeparate(GLenum(m_srcRgb), GLenum(m_dstRgb), GLenum(m_srcAlpha), GLenum(m_dstAlpha)); }
    GLBlendFuncGuard(const GLBlendFuncGuard&) = delete;
    GLBlendFuncGuard& operator=(const GLBlendFuncGuard&) = delete;

private:
    GLint m_srcRgb = GL_ONE, m_dstRgb = GL_ZERO, m_srcAlpha = GL_ONE, m_dstAlpha = GL_ZERO;
};

class GLProgramGuard
{
public:
    GLProgramGuard() { glGetIntegerv(GL_CURRENT_PROGRAM, &m_program); }
    ~GLProgramGuard() { glUseProgram(GLuint(m_program)); }
    GLProgramGuard(const GLProgramGuard&) = delete;
    GLProgramGuard& operator=(const GLProgramGuard&) = delete;

private:
    GLint m_program = 0;
};

// Pushes the model-view matrix (selecting it) and pops it afterwards.
class GLModelViewGuard
{
public:
    GLModelViewGuard()
    {
        glGetIntegerv(GL_MATRIX_MODE, &m_mode);
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
    }
    ~GLModelViewGuard()
    {
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
        glMatrixMode(GLenum(m_mode));
    }
    GLModelViewGuard(const GLModelViewGuard&) = delete;
    GLModelViewGuard& operator=(const GLModelViewGuard&) = delete;

private:
    GLint m_mode = GL_MODELVIEW;
};

// The usual state of a see-through drawing: no depth test, texturing as asked, blending on with
// source-alpha factors, and a model-view matrix of its own. All of it is put back at the end.
class GLAlphaBlendState
{
public:
    explicit GLAlphaBlendState(bool textured) : m_texture(GL_TEXTURE_2D, textured)
    {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    GLAlphaBlendState(const GLAlphaBlendState&) = delete;
    GLAlphaBlendState& operator=(const GLAlphaBlendState&) = delete;

private:
    GLCapability m_depth{GL_DEPTH_TEST, false};
    GLCapability m_texture;
    GLCapability m_blend{GL_BLEND, true};
    GLBlendFuncGuard m_func;
    GLModelViewGuard m_matrix;
};
