/*
 * Compiles a vertex and a fragment shader and links them into one program, throwing the driver's
 * log at the first failure.
 */
#include "platform/render/gl/Program.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace Platform::Gl {
namespace {

// GLSL ES wants the version line before all else, so this precedes the prelude too. Fragment
// shaders have no default precision for floats, nor has any shader for shadow samplers.
constexpr std::string_view Header = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";

// Serves shaders and programs alike, given the matching pair of query functions. A log longer than
// 1023 characters is cut.
void ThrowUnless(GLenum status, GLuint id, decltype(glGetShaderiv) getStatus, decltype(glGetShaderInfoLog) getLog) {
    GLint succeeded = GL_FALSE;
    getStatus(id, status, &succeeded);
    if (succeeded) return;
    std::array<char, 1024> log{};
    getLog(id, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("The graphics driver refused a shader: {}", log.data()));
}

void Attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view source) {
    const Handle<glDeleteShader> shader(glCreateShader(stage));
    const std::string text = fmt::format("{}{}\n{}", Header, prelude, source);
    const char* start = text.c_str();
    glShaderSource(shader.Id(), 1, &start, nullptr);
    glCompileShader(shader.Id());
    ThrowUnless(GL_COMPILE_STATUS, shader.Id(), glGetShaderiv, glGetShaderInfoLog);
    // The handle deletes the shader on return, but GL keeps it alive while it is attached.
    glAttachShader(program, shader.Id());
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude) {
    Attach(_handle.Id(), GL_VERTEX_SHADER, prelude, vertexSource);
    Attach(_handle.Id(), GL_FRAGMENT_SHADER, prelude, fragmentSource);
    glLinkProgram(_handle.Id());
    ThrowUnless(GL_LINK_STATUS, _handle.Id(), glGetProgramiv, glGetProgramInfoLog);
}

}  // namespace Platform::Gl
