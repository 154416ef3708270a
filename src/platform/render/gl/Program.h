#pragma once

#include <glm/glm.hpp>
#include <string_view>

#include "platform/render/gl/Handle.h"

namespace Platform::Gl {

/// A linked pair of shaders. The sources leave out the version and precision lines.
class Program {
public:
    /// `prelude` goes before both sources. Throws std::runtime_error with the driver's message if they are refused.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude = "");

    void Use() const { glUseProgram(_handle.Id()); }

    /// These act on the program in use. A uniform that the shaders lack is ignored.
    void Set(const char* uniform, int value) const { glUniform1i(Find(uniform), value); }
    void Set(const char* uniform, float value) const { glUniform1f(Find(uniform), value); }
    void Set(const char* uniform, glm::vec2 value) const { glUniform2fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, glm::vec3 value) const { glUniform3fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, glm::vec4 value) const { glUniform4fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, const glm::mat4& value) const {
        glUniformMatrix4fv(Find(uniform), 1, GL_FALSE, &value[0].x);
    }

private:
    GLint Find(const char* uniform) const { return glGetUniformLocation(_handle.Id(), uniform); }

    Handle<glDeleteProgram> _handle{glCreateProgram()};
};

}  // namespace Platform::Gl
