/*
 * Builds a linked GL program from the two shaders below, in the order GL needs: attach both, bind
 * the attribute, then link. Compile errors are not checked one by one, since a shader that did not
 * compile makes the link fail, and the link status is what decides the result.
 */
#include "BareProgram.h"

namespace {

constexpr const char* kVertexShader =
    "attribute vec4 corner;"
    "varying vec2 place;"
    "void main() { place = corner.zw; gl_Position = vec4(corner.xy, 0.0, 1.0); }";
constexpr const char* kFragmentShader =
    "precision mediump float;"
    "varying vec2 place;"
    "uniform sampler2D picture;"
    "void main() { gl_FragColor = texture2D(picture, place); }";

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: GL keeps it while it is attached, and frees it once the program is
    // deleted.
    glDeleteShader(shader);
}

}  // namespace

GLuint buildBareProgram() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    // Must come before the link, as a binding takes effect when the program is linked.
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_TRUE) return program;
    glDeleteProgram(program);
    return 0;
}
