/*
 * Compiles a vertex and a fragment shader, links them into one program object and hands out its
 * uniform locations from a cache. Build has to succeed before Use or Uniform mean anything, and
 * the calls need a current GL context. The programs share one static flag, set by Build and
 * cleared by ReleaseCompilerIfUsed.
 */
#include "engine/render/gl/gl_program.h"

#include "engine/core/log.h"

namespace engine {
namespace {

// Returns 0 on failure, an id GL never gives a real shader, so Build can test for it. On success
// the caller owns the shader and deletes it.
GLuint Compile(const std::string& label, GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char message[2048] = {};
        glGetShaderInfoLog(shader, sizeof message - 1, nullptr, message);
        Log::Error(label + (kind == GL_VERTEX_SHADER ? " vertex" : " fragment") + " shader: " + message);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GlProgram::Build(const std::string& label, const char* vertexSource, const char* fragmentSource) {
    compilerUsed_ = true;
    GLuint vertex = Compile(label, GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = Compile(label, GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages are compiled before this test, so one failed build logs the errors of both. The
    // stage that did compile is deleted here.
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        if (fragment) glDeleteShader(fragment);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // A shader still attached keeps its compiled form alive as long as the program; the linked
    // program needs neither.
    glDetachShader(program_, vertex);
    glDetachShader(program_, fragment);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char message[2048] = {};
        glGetProgramInfoLog(program_, sizeof message - 1, nullptr, message);
        Log::Error(label + " program: " + message);
        glDeleteProgram(program_);
        // Zero keeps the destructor from deleting the same id again.
        program_ = 0;
        return false;
    }
    return true;
}

void GlProgram::ReleaseCompilerIfUsed() {
    if (!compilerUsed_) return;
    compilerUsed_ = false;
    glReleaseShaderCompiler();
}

GLint GlProgram::Uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    GLint location = glGetUniformLocation(program_, name);
    // A name the program does not use gives -1, which is cached as well; glUniform calls silently
    // ignore that location.
    uniforms_.emplace(name, location);
    return location;
}

}  // namespace engine
