#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace Platform::Gl {

/// Owns the name of one GL object and deletes it. Every handle must go before its context does.
template <void (*Delete)(GLuint)>
class Handle {
public:
    Handle() = default;
    explicit Handle(GLuint id) : _id(id) {}
    Handle(Handle&& other) noexcept : _id(std::exchange(other._id, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(_id, other._id);
        return *this;
    }
    ~Handle() {
        if (_id != 0) Delete(_id);
    }

    GLuint Id() const { return _id; }

private:
    GLuint _id = 0;
};

/// The handle of an object from one of the glGen... and glDelete... pairs, made at construction.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GeneratedHandle {
public:
    GLuint Id() const { return _handle.Id(); }

private:
    static GLuint GenerateOne() {
        GLuint id = 0;
        Generate(1, &id);
        return id;
    }
    static void DeleteOne(GLuint id) { Delete(1, &id); }

    Handle<DeleteOne> _handle{GenerateOne()};
};

}  // namespace Platform::Gl
