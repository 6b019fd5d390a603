// kelmora-bare: the benchmark's floor. It uses nothing of ours.
//
// Opens a window and draws a bare frame: three blended full-screen textured layers, to completion. It does so at the
// start and again for each line of its input, and prints the seconds that the frame took.

#include <GLES2/gl2.h>
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

constexpr int kWidth = 960, kHeight = 640, kLayers = 3;

constexpr const char* kVertexShader = R"(
    attribute vec2 corner;
    varying vec2 at;
    void main() {
        at = corner;
        gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
    })";

constexpr const char* kFragmentShader = R"(
    precision highp float;
    uniform sampler2D picture;
    varying vec2 at;
    void main() { gl_FragColor = texture2D(picture, at); })";

// Leaves the new context current for the calls that follow, and gives false if SDL, the window or
// the context fails. The override priority makes the offscreen driver win over an SDL_VIDEODRIVER
// in the environment.
bool openWindow() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    return window && SDL_GL_CreateContext(window);
}

void useShaders() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);

    // No buffer is bound, so GL keeps this pointer and reads the corners at each draw; they must
    // outlive the function, hence static.
    static constexpr GLfloat kCorners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners);
    glEnableVertexAttribArray(0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

/// Half transparent all over.
void makeLayer(GLuint texture) {
    // One byte fills all four channels: layer 1 gets 121, a premultiplied grey with an alpha of
    // 121 / 255, about 0.47.
    const std::vector<uint8_t> pixels(kWidth * kHeight * 4, uint8_t(120 + texture));
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter wants mipmaps, and ES 2 samples sides that are no powers of
    // two, as 960 and 640, only when clamped; otherwise the texture would read as black.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

double drawFrame() {
    const auto start = std::chrono::steady_clock::now();
    for (GLuint texture = 1; texture <= kLayers; ++texture) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    // Without waiting for the GPU, the time would cover little more than handing over the
    // commands.
    glFinish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
    if (!openWindow()) {
        std::fprintf(stderr, "cannot open a window with OpenGL ES 2: %s\n", SDL_GetError());
        return 1;
    }
    useShaders();
    for (GLuint texture = 1; texture <= kLayers; ++texture) makeLayer(texture);
    // A frame is drawn for each character read, so a lone newline asks for exactly one.
    do {
        std::printf("%.9f\n", drawFrame());
        // Into a pipe stdout is buffered in blocks, and a reader that waits for the figure before
        // it asks again would hang.
        std::fflush(stdout);
    } while (std::getchar() != EOF);
}
