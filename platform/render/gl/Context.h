#pragma once

namespace arshow::gl {

/// An OpenGL ES 3.0 context that needs neither a display nor a surface.
class Context {
public:
    Context();
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    /// Cheap when it is current already.
    void MakeCurrent() const;

private:
    void* display;
    void* context;
};

}  // namespace arshow::gl
