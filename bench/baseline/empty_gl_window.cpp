// The baseline of bench_render's memory figures: an empty GL window that compiles one shader, draws
// a few frames with it and ends, linking only SDL and the GL loader. What a run of the game holds
// beyond this program's peak is the game's: its code and libraries, their start-up, its data and
// what it asks of the driver. The shader is linked and drawn with: a software driver compiles it
// to machine code only when it first draws with it, and its compiler's code and state are the
// driver's own.
#include <SDL.h>
#include <epoxy/gl.h>

namespace {

GLuint CompileStage(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1280, 720, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) return 1;
    // One triangle over the middle of the window, placed from the vertex number alone.
    GLuint vertex = CompileStage(GL_VERTEX_SHADER,
                                 "#version 330 core\nvoid main() { gl_Position = vec4(float(gl_VertexID == 1) - 0.5, "
                                 "float(gl_VertexID == 2) - 0.5, 0.0, 1.0); }\n");
    GLuint fragment = CompileStage(GL_FRAGMENT_SHADER, "#version 330 core\nout vec4 colour;\nvoid main() { colour = vec4(1.0); }\n");
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    GLuint vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glUseProgram(program);
    for (int i = 0; i < 30; ++i) {
        glClearColor(0.2f, 0.3f, 0.4f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        SDL_GL_SwapWindow(window);
    }
    glFinish();
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return linked ? 0 : 1;
}
