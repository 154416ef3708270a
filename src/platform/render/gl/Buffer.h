#pragma once

#include <cstddef>
#include <span>

#include "platform/render/gl/Handle.h"

namespace Platform::Gl {

/// Vertices, instances or indices on the graphics card. An index buffer belongs to the vertex array that is bound.
class Buffer {
public:
    explicit Buffer(GLenum target = GL_ARRAY_BUFFER) : _target(target) {}

    void Bind() const { glBindBuffer(_target, _handle.Id()); }

    /// Binds the buffer and replaces its content with a contiguous range.
    void Upload(const auto& items, GLenum usage = GL_STREAM_DRAW) const {
        const std::span view(items);
        Bind();
        glBufferData(_target, static_cast<GLsizeiptr>(view.size_bytes()), view.data(), usage);
    }

private:
    GLenum _target;
    GeneratedHandle<glGenBuffers, glDeleteBuffers> _handle;
};

/// One input of a vertex shader. Bytes (GL_UNSIGNED_BYTE) arrive as 0 to 1.
struct Attribute {
    int components = 4;
    size_t offset = 0;
    GLenum type = GL_FLOAT;
};

/// Remembers which buffers feed which inputs of a vertex shader.
class VertexArray {
public:
    enum class Rate { PerVertex, PerInstance };

    void Bind() const { glBindVertexArray(_handle.Id()); }

    /// Binds the array and feeds the shader's locations from `firstLocation` on out of `buffer`, from byte `start`.
    void Attach(const Buffer& buffer, size_t stride, std::initializer_list<Attribute> attributes,
                GLuint firstLocation = 0, Rate rate = Rate::PerVertex, size_t start = 0) const;

private:
    GeneratedHandle<glGenVertexArrays, glDeleteVertexArrays> _handle;
};

}  // namespace Platform::Gl
