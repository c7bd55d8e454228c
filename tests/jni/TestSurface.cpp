// What an app's GL view does for the library: an EGL context of its own, current on the thread that
// draws, on a pbuffer of the surface's size. The tests read the library's frames back from it.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <jni.h>

#include <cstdlib>
#include <vector>

namespace {

EGLDisplay display = EGL_NO_DISPLAY;
EGLConfig config = nullptr;
EGLContext context = EGL_NO_CONTEXT;
EGLSurface surface = EGL_NO_SURFACE;
int surfaceWidth = 0;
int surfaceHeight = 0;

// Needs no display server: Mesa's surfaceless platform, or else the default display.
EGLDisplay openDisplay() {
    const auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    EGLDisplay found = getPlatformDisplay
                           ? getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)
                           : EGL_NO_DISPLAY;
    if (found == EGL_NO_DISPLAY) found = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    return found != EGL_NO_DISPLAY && eglInitialize(found, nullptr, nullptr) ? found : EGL_NO_DISPLAY;
}

// The format that the game asks for: 8 bits a channel, depth 24 and stencil 8.
bool chooseConfig() {
    const EGLint wanted[] = {EGL_SURFACE_TYPE,
                             EGL_PBUFFER_BIT,
                             EGL_RENDERABLE_TYPE,
                             EGL_OPENGL_ES2_BIT,
                             EGL_RED_SIZE,
                             8,
                             EGL_GREEN_SIZE,
                             8,
                             EGL_BLUE_SIZE,
                             8,
                             EGL_ALPHA_SIZE,
                             8,
                             EGL_DEPTH_SIZE,
                             24,
                             EGL_STENCIL_SIZE,
                             8,
                             EGL_NONE};
    EGLint count = 0;
    return eglChooseConfig(display, wanted, &config, 1, &count) && count == 1;
}

bool makeSurface(int width, int height) {
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    surface = eglCreatePbufferSurface(display, config, size);
    surfaceWidth = width;
    surfaceHeight = height;
    return surface != EGL_NO_SURFACE && eglMakeCurrent(display, surface, surface, context);
}

void dropSurface() {
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
    surface = EGL_NO_SURFACE;
}

}  // namespace

extern "C" {

// A new context, so every GL object that the library made before is gone.
JNIEXPORT jboolean JNICALL Java_TestSurface_open(JNIEnv*, jclass, jint width, jint height) {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    if (display == EGL_NO_DISPLAY) display = openDisplay();
    if (display == EGL_NO_DISPLAY || !eglBindAPI(EGL_OPENGL_ES_API) || !chooseConfig()) return JNI_FALSE;
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
    return context != EGL_NO_CONTEXT && makeSurface(width, height) ? JNI_TRUE : JNI_FALSE;
}

// The same context on a surface of another size, as when a phone turns.
JNIEXPORT jboolean JNICALL Java_TestSurface_resize(JNIEnv*, jclass, jint width, jint height) {
    dropSurface();
    return makeSurface(width, height) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_TestSurface_close(JNIEnv*, jclass) {
    dropSurface();
    if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
    context = EGL_NO_CONTEXT;
}

JNIEXPORT void JNICALL Java_TestSurface_detach(JNIEnv*, jclass) {
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

JNIEXPORT void JNICALL Java_TestSurface_attach(JNIEnv*, jclass) {
    eglMakeCurrent(display, surface, surface, context);
}

// Each pixel as 0xRRGGBB, the top row first.
JNIEXPORT jintArray JNICALL Java_TestSurface_read(JNIEnv* env, jclass) {
    std::vector<unsigned char> bytes(static_cast<std::size_t>(surfaceWidth) * surfaceHeight * 4);
    glReadPixels(0, 0, surfaceWidth, surfaceHeight, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    std::vector<jint> pixels(static_cast<std::size_t>(surfaceWidth) * surfaceHeight);
    for (int y = 0; y < surfaceHeight; ++y) {
        for (int x = 0; x < surfaceWidth; ++x) {
            const unsigned char* pixel = &bytes[((surfaceHeight - 1 - y) * surfaceWidth + x) * 4];
            pixels[y * surfaceWidth + x] = pixel[0] << 16 | pixel[1] << 8 | pixel[2];
        }
    }
    jintArray result = env->NewIntArray(static_cast<jsize>(pixels.size()));
    env->SetIntArrayRegion(result, 0, static_cast<jsize>(pixels.size()), pixels.data());
    return result;
}

JNIEXPORT jint JNICALL Java_TestSurface_width(JNIEnv*, jclass) {
    return surfaceWidth;
}

}  // extern "C"
