/*
 * Records in a vertex array how consecutive shader locations read their values from one buffer.
 */
#include "platform/render/gl/Buffer.h"

namespace Platform::Gl {

void VertexArray::Attach(const Buffer& buffer, size_t stride, std::initializer_list<Attribute> attributes,
                         GLuint firstLocation, Rate rate, size_t start) const {
    Bind();
    // glVertexAttribPointer takes its source from the buffer bound at the time of the call.
    buffer.Bind();
    GLuint location = firstLocation;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.components, attribute.type, attribute.type != GL_FLOAT,
                              static_cast<GLsizei>(stride), reinterpret_cast<const void*>(start + attribute.offset));
        // A divisor of 1 advances once per instance, and 0 once per vertex.
        glVertexAttribDivisor(location, rate == Rate::PerInstance);
        ++location;
    }
}

}  // namespace Platform::Gl
