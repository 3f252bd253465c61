/*
 * Ties an OpenGL name to a C++ lifetime: the constructor obtains it, the destructor deletes it,
 * and the conversion lets it go straight into OpenGL calls.
 */
#pragma once

#include <epoxy/gl.h>

namespace engine {

// A new kind needs a case in both switches below; without one the name stays 0.
enum class GlKind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

/// Owns one OpenGL object. The context must be current at both ends of its life.
template <GlKind Kind>
class GlObject {
public:
    GlObject() {
        switch (Kind) {
            case GlKind::Buffer: glGenBuffers(1, &_name); break;
            case GlKind::VertexArray: glGenVertexArrays(1, &_name); break;
            case GlKind::Texture: glGenTextures(1, &_name); break;
            case GlKind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
            case GlKind::Framebuffer: glGenFramebuffers(1, &_name); break;
            case GlKind::Program: _name = glCreateProgram(); break;
        }
    }
    // A copy would delete the same name twice. This rules out moves as well, so containers must
    // build these in place.
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() {
        switch (Kind) {
            case GlKind::Buffer: glDeleteBuffers(1, &_name); break;
            case GlKind::VertexArray: glDeleteVertexArrays(1, &_name); break;
            case GlKind::Texture: glDeleteTextures(1, &_name); break;
            case GlKind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
            case GlKind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
            case GlKind::Program: glDeleteProgram(_name); break;
        }
    }

    // Lends the name only; callers must not delete it.
    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

}  // namespace engine
