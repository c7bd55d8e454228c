// The least that a launch can take: a window with a GL ES 2 context asked for as the game asks for its
// own, and one picture decoded from a PNG file and drawn until the program is told to end. Nothing of
// the game or its engine is in it, so that the launch bench can set the game's start against it.
#include <cstdlib>
#include <vector>

#include <GLES2/gl2.h>
#include <SDL.h>
#include <png.h>

#include "BareProgram.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// What the game asks of its surface.
void requestGameFormat() {
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

// The picture's first row at the top of the window.
void setUpPicture(const std::vector<png_byte>& pixels, png_uint_32 width, png_uint_32 height) {
    glUseProgram(buildBareProgram());

    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(width), static_cast<GLsizei>(height), 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    static constexpr float kCorners[] = {-1, -1, 0, 1, 1, -1, 1, 1, -1, 1, 0, 0, 1, 1, 1, 0};
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, kCorners);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        SDL_Log("usage: bench_floor PICTURE.png");
        return EXIT_FAILURE;
    }
    requestGameFormat();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    SDL_Window* window =
        SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window || !SDL_GL_CreateContext(window)) return EXIT_FAILURE;
    SDL_GL_SetSwapInterval(1);

    png_image file{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&file, argv[1])) return EXIT_FAILURE;
    file.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(file));
    if (!png_image_finish_read(&file, nullptr, pixels.data(), 0, nullptr)) return EXIT_FAILURE;
    setUpPicture(pixels, file.width, file.height);

    for (bool isEnding = false; !isEnding;) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) isEnding = isEnding || event.type == SDL_QUIT;
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        SDL_GL_SwapWindow(window);
    }
    SDL_Quit();
    return EXIT_SUCCESS;
}
