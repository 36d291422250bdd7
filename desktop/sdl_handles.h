/*
 * Ties SDL windows, renderers and textures to unique_ptr, which destroys each object when its
 * handle is reset or dies.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace vp {

// Owning handles for the video layer's objects.
struct WindowDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
// SDL_DestroyRenderer frees the renderer's textures too, so texture handles must go first.
struct TextureDeleter {
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

using WindowHandle = std::unique_ptr<SDL_Window, WindowDeleter>;
using RendererHandle = std::unique_ptr<SDL_Renderer, RendererDeleter>;
using TextureHandle = std::unique_ptr<SDL_Texture, TextureDeleter>;

}  // namespace vp
