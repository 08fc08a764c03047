#pragma once
#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

namespace engine {

// One linked GLSL 3.30 program, with its uniform locations looked up once.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False, with the compiler's message in the log, when the sources do not build.
    bool Build(const std::string& label, const char* vertexSource, const char* fragmentSource);
    void Use() const { glUseProgram(program_); }
    GLint Uniform(const char* name);
    GLuint Id() const { return program_; }
    // The driver keeps its compiler's own tables (megabytes) from the first compile on. They are
    // let go once built programs are done with for now (the renderer calls this after a frame); a
    // later build has the driver make them again, in a few milliseconds.
    static void ReleaseCompilerIfUsed();

private:
    static inline bool compilerUsed_ = false;
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace engine
