// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/pixel_copies.h"

#include <SDL2/SDL_opengl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct GlCalls {
    void(APIENTRY* GetIntegerv)(GLenum, GLint*) = nullptr;
    GLboolean(APIENTRY* IsEnabled)(GLenum) = nullptr;
    void(APIENTRY* Enable)(GLenum) = nullptr;
    void(APIENTRY* Disable)(GLenum) = nullptr;
    void(APIENTRY* GenTextures)(GLsizei, GLuint*) = nullptr;
    void(APIENTRY* DeleteTextures)(GLsizei, const GLuint*) = nullptr;
    void(APIENTRY* BindTexture)(GLenum, GLuint) = nullptr;
    void(APIENTRY* TexParameteri)(GLenum, GLenum, GLint) = nullptr;
    void(APIENTRY* TexImage2D)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*) = nullptr;
    void(APIENTRY* TexSubImage2D)(GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, const void*) = nullptr;
    const GLubyte*(APIENTRY* GetString)(GLenum) = nullptr;
    void(APIENTRY* PixelStorei)(GLenum, GLint) = nullptr;
    void(APIENTRY* GetTexImage)(GLenum, GLint, GLenum, GLenum, void*) = nullptr;
    GLenum(APIENTRY* GetError)() = nullptr;
    PFNGLGENFRAMEBUFFERSPROC GenFramebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC DeleteFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC BindFramebuffer = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DPROC FramebufferTexture2D = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC CheckFramebufferStatus = nullptr;
    PFNGLBLITFRAMEBUFFERPROC BlitFramebuffer = nullptr;
};

GlCalls Gl;
SDL_Renderer* CopyRenderer = nullptr;
bool ProcessorBlends = false;   // the renderer is Mesa's llvmpipe, and blending on the processor is not turned off
bool Failed = false;   // the driver refused a copy: every copy is drawn as a picture from then on

template <typename F>
bool Load(F& call, const char* name) {
    call = reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
    return call != nullptr;
}

// Forgets errors left by earlier calls, so that the next check sees only the call it follows.
void ForgetErrors() {
    while (Gl.GetError() != GL_NO_ERROR) {
    }
}

int Integer(GLenum what) {
    GLint value = 0;
    Gl.GetIntegerv(what, &value);
    return value;
}

// The framebuffer bindings and the scissor test as SDL's renderer left them: a copy changes
// them and puts them back, so the renderer's own record of them stays true.
struct SavedTargets {
    GLint read = 0, draw = 0;
    bool scissor = false;
    SavedTargets() {
        read = Integer(GL_READ_FRAMEBUFFER_BINDING);
        draw = Integer(GL_DRAW_FRAMEBUFFER_BINDING);
        scissor = Gl.IsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
        if (scissor) Gl.Disable(GL_SCISSOR_TEST);   // a blit is clipped by it
    }
    ~SavedTargets() {
        Gl.BindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
        Gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(draw));
        if (scissor) Gl.Enable(GL_SCISSOR_TEST);
    }
};

// Allocates (and fills, given pixels) the picture's texture in blue, green, red, alpha order:
// with an unsized internal format the driver keeps exactly that layout, the window's own.
bool Allocate(CopyPicture& picture, int width, int height, const unsigned char* bgra) {
    if (!picture.texture) Gl.GenTextures(1, &picture.texture);
    if (!picture.framebuffer) Gl.GenFramebuffers(1, &picture.framebuffer);
    if (!picture.texture || !picture.framebuffer) return false;
    const GLint bound = Integer(GL_TEXTURE_BINDING_2D);
    const GLint alignment = Integer(GL_UNPACK_ALIGNMENT), rowLength = Integer(GL_UNPACK_ROW_LENGTH);
    Gl.BindTexture(GL_TEXTURE_2D, picture.texture);
    Gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    Gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    Gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    Gl.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    Gl.PixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    Gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, bgra);
    Gl.PixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    Gl.PixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
    Gl.BindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));

    SavedTargets saved;
    Gl.BindFramebuffer(GL_READ_FRAMEBUFFER, picture.framebuffer);
    Gl.FramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.texture, 0);
    const bool complete = Gl.CheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    return complete;
}

}  // namespace

bool StartPixelCopies(SDL_Renderer* renderer) {
    StopPixelCopies();
    // QB_NO_PIXEL_COPIES=1 draws every copy as a quad, for comparing the two.
    const char* off = std::getenv("QB_NO_PIXEL_COPIES");
    if (off && *off && std::strcmp(off, "0") != 0) return false;
    SDL_RendererInfo info;
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || std::strcmp(info.name, "opengl") != 0) return false;
    if (!SDL_GL_GetCurrentContext()) return false;
    // Framebuffer objects and their blit: OpenGL 3.0, or the extension on older drivers.
    Gl = GlCalls{};
    const bool loaded =
        Load(Gl.GetIntegerv, "glGetIntegerv") && Load(Gl.IsEnabled, "glIsEnabled") && Load(Gl.Enable, "glEnable") &&
        Load(Gl.Disable, "glDisable") && Load(Gl.GenTextures, "glGenTextures") &&
        Load(Gl.DeleteTextures, "glDeleteTextures") && Load(Gl.BindTexture, "glBindTexture") &&
        Load(Gl.TexParameteri, "glTexParameteri") && Load(Gl.TexImage2D, "glTexImage2D") &&
        Load(Gl.TexSubImage2D, "glTexSubImage2D") && Load(Gl.GetString, "glGetString") &&
        Load(Gl.PixelStorei, "glPixelStorei") && Load(Gl.GetTexImage, "glGetTexImage") &&
        Load(Gl.GetError, "glGetError") &&
        Load(Gl.GenFramebuffers, "glGenFramebuffers") && Load(Gl.DeleteFramebuffers, "glDeleteFramebuffers") &&
        Load(Gl.BindFramebuffer, "glBindFramebuffer") && Load(Gl.FramebufferTexture2D, "glFramebufferTexture2D") &&
        Load(Gl.CheckFramebufferStatus, "glCheckFramebufferStatus") &&
        Load(Gl.BlitFramebuffer, "glBlitFramebuffer");
    // A blit into a multisampled window is refused.
    const bool supported = loaded &&
                           (Integer(GL_MAJOR_VERSION) >= 3 ||
                            SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object") == SDL_TRUE) &&
                           Integer(GL_DRAW_FRAMEBUFFER_BINDING) == 0 && Integer(GL_SAMPLE_BUFFERS) == 0;
    if (!supported) {
        Gl = GlCalls{};
        return false;
    }
    ForgetErrors();
    CopyRenderer = renderer;
    Failed = false;
    const GLubyte* name = Gl.GetString(GL_RENDERER);
    // QB_NO_PROCESSOR_BLEND=1 leaves all blending to the renderer, for comparing the two.
    const char* blendOff = std::getenv("QB_NO_PROCESSOR_BLEND");
    ProcessorBlends = name && std::strstr(reinterpret_cast<const char*>(name), "llvmpipe") != nullptr &&
                      !(blendOff && *blendOff && std::strcmp(blendOff, "0") != 0);
    return true;
}

void StopPixelCopies() {
    CopyRenderer = nullptr;
    ProcessorBlends = false;
}

bool PixelCopiesReady() { return CopyRenderer != nullptr && !Failed; }

bool ProcessorBlendMatchesRenderer() { return PixelCopiesReady() && ProcessorBlends; }

bool FillCopyPicture(CopyPicture& picture, int width, int height, const unsigned char* bgra) {
    if (!PixelCopiesReady() || width <= 0 || height <= 0) return false;
    SDL_RenderFlush(CopyRenderer);
    if (!Allocate(picture, width, height, bgra) || Gl.GetError() != GL_NO_ERROR) {
        FreeCopyPicture(picture);
        return false;
    }
    picture.width = width;
    picture.height = height;
    return true;
}

bool ReadTexturePixels(SDL_Texture* texture, int width, int height, std::vector<unsigned char>& bgra) {
    if (!PixelCopiesReady() || !texture || width <= 0 || height <= 0) return false;
    SDL_RenderFlush(CopyRenderer);
    // Read back in blue, green, red, alpha order: the driver converts on the processor, where
    // a blit between the two orders would build a pixel program for it.
    bgra.assign(static_cast<std::size_t>(width) * height * 4, 0);
    // SDL names the texture to OpenGL only by binding it; a texture it keeps as a rectangle
    // (coordinates in texels, not 0..1) is not one read here.
    const bool wasEnabled = Gl.IsEnabled(GL_TEXTURE_2D) == GL_TRUE;
    float texW = 0, texH = 0;
    if (SDL_GL_BindTexture(texture, &texW, &texH) != 0) return false;
    const bool plain = texW == 1.0f && texH == 1.0f && Integer(GL_TEXTURE_BINDING_2D) != 0;
    if (plain) {
        ForgetErrors();
        const GLint alignment = Integer(GL_PACK_ALIGNMENT), rowLength = Integer(GL_PACK_ROW_LENGTH);
        Gl.PixelStorei(GL_PACK_ALIGNMENT, 4);
        Gl.PixelStorei(GL_PACK_ROW_LENGTH, 0);
        Gl.GetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, bgra.data());
        Gl.PixelStorei(GL_PACK_ALIGNMENT, alignment);
        Gl.PixelStorei(GL_PACK_ROW_LENGTH, rowLength);
    }
    SDL_GL_UnbindTexture(texture);
    if (wasEnabled) Gl.Enable(GL_TEXTURE_2D);
    if (!plain || Gl.GetError() != GL_NO_ERROR) {
        bgra.clear();
        return false;
    }
    return true;
}

bool CopyTextureToPicture(CopyPicture& picture, SDL_Texture* texture, int width, int height) {
    std::vector<unsigned char> bgra;
    return ReadTexturePixels(texture, width, height, bgra) && FillCopyPicture(picture, width, height, bgra.data());
}

bool RefillCopyPicture(CopyPicture& picture, int width, int height, const unsigned char* bgra, int left, int top,
                       int right, int bottom) {
    if (!picture.Ready() || picture.width != width || picture.height != height)
        return FillCopyPicture(picture, width, height, bgra);
    if (!PixelCopiesReady()) return false;
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width);
    bottom = std::min(bottom, height);
    if (right <= left || bottom <= top) return true;
    SDL_RenderFlush(CopyRenderer);
    ForgetErrors();
    const GLint bound = Integer(GL_TEXTURE_BINDING_2D);
    const GLint alignment = Integer(GL_UNPACK_ALIGNMENT), rowLength = Integer(GL_UNPACK_ROW_LENGTH);
    Gl.BindTexture(GL_TEXTURE_2D, picture.texture);
    Gl.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    Gl.PixelStorei(GL_UNPACK_ROW_LENGTH, width);
    const unsigned char* first = bgra + (static_cast<std::size_t>(top) * width + left) * 4;
    Gl.TexSubImage2D(GL_TEXTURE_2D, 0, left, top, right - left, bottom - top, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                     first);
    Gl.PixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    Gl.PixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
    Gl.BindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    if (Gl.GetError() != GL_NO_ERROR) {
        FreeCopyPicture(picture);
        return false;
    }
    return true;
}

void FreeCopyPicture(CopyPicture& picture) {
    if (CopyRenderer) {
        if (picture.framebuffer) Gl.DeleteFramebuffers(1, &picture.framebuffer);
        if (picture.texture) Gl.DeleteTextures(1, &picture.texture);
    }
    picture = CopyPicture{};
}

bool CopyToOutput(const CopyPicture& picture, int fromX, int fromY, int width, int height, int toX, int toY,
                  int outputHeight) {
    if (!PixelCopiesReady() || !picture.Ready()) return false;
    if (width <= 0 || height <= 0) return true;
    SDL_RenderFlush(CopyRenderer);
    SavedTargets saved;
    if (saved.draw != 0) return false;   // a target texture of SDL's, whose rows run the other way
    Gl.BindFramebuffer(GL_READ_FRAMEBUFFER, picture.framebuffer);
    // The picture's rows are stored from its top; the window's rows count from its bottom. The
    // copy turns the rows over in OpenGL's terms, which for the window is no turn at all.
    const int top = outputHeight - toY;
    ForgetErrors();
    Gl.BlitFramebuffer(fromX, fromY, fromX + width, fromY + height, toX, top, toX + width, top - height,
                       GL_COLOR_BUFFER_BIT, GL_NEAREST);
    if (Gl.GetError() != GL_NO_ERROR) Failed = true;
    return !Failed;
}
