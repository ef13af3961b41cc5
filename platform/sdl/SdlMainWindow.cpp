#include "platform/sdl/SdlMainWindow.h"

#include <string>

#include "platform/sdl/PngDecoder.h"
#include "platform/sdl/WindowManagerState.h"
#include "render/Rounding.h"

namespace {

// The SDL window's data under this name leads back to its main window.
constexpr const char* MainWindowData = "gravliths.main-window";

constexpr Uint32 DesktopFullscreen = SDL_WINDOW_FULLSCREEN_DESKTOP;

}  // namespace

TSdlMainWindow::TSdlMainWindow(SDL_Window* Window, SDL_Renderer* Renderer) : FWindow(Window), FRenderer(Renderer) {
  SDL_SetWindowData(FWindow, MainWindowData, this);
}

TSdlMainWindow* TSdlMainWindow::FromWindowId(Uint32 WindowId) {
  SDL_Window* Window = SDL_GetWindowFromID(WindowId);
  return Window ? static_cast<TSdlMainWindow*>(SDL_GetWindowData(Window, MainWindowData)) : nullptr;
}

TSdlMainWindow::~TSdlMainWindow() {
  if (FTexture) SDL_DestroyTexture(FTexture);
  SDL_DestroyRenderer(FRenderer);
  SDL_DestroyWindow(FWindow);
}

void TSdlMainWindow::SetCaption(std::string_view Caption) { SDL_SetWindowTitle(FWindow, std::string(Caption).c_str()); }

void TSdlMainWindow::SetIcon(std::span<const uint8_t> EncodedPicture) {
  TBitmap Picture;
  if (!DecodePng(EncodedPicture, Picture)) return;
  // The decoded words keep the opacity in their top byte: SDL's ARGB8888.
  SDL_Surface* Icon =
      SDL_CreateRGBSurfaceWithFormatFrom(Picture.Pixels.data(), Picture.Width, Picture.Height, 32,
                                         Picture.Width * static_cast<int>(sizeof(uint32_t)), SDL_PIXELFORMAT_ARGB8888);
  if (!Icon) return;
  SDL_SetWindowIcon(FWindow, Icon);
  SDL_FreeSurface(Icon);
}

void TSdlMainWindow::SetClientSize(int Width, int Height) {
  // The size is asked for in physical pixels; SDL sets it in screen units,
  // which differ from pixels by the display's scale on a high-DPI desktop.
  int UnitsW = 0, UnitsH = 0, PixelsW = 0, PixelsH = 0;
  SDL_GetWindowSize(FWindow, &UnitsW, &UnitsH);
  SDL_GetRendererOutputSize(FRenderer, &PixelsW, &PixelsH);
  const double ScaleX = UnitsW > 0 && PixelsW > 0 ? static_cast<double>(PixelsW) / UnitsW : 1.0;
  const double ScaleY = UnitsH > 0 && PixelsH > 0 ? static_cast<double>(PixelsH) / UnitsH : 1.0;
  SDL_SetWindowSize(FWindow, RoundToInt(Width / ScaleX), RoundToInt(Height / ScaleY));
}

void TSdlMainWindow::CenterOnScreen() {
  SDL_SetWindowPosition(FWindow, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void TSdlMainWindow::Show() {
  SDL_ShowWindow(FWindow);
  SDL_SetRenderDrawColor(FRenderer, 0, 0, 0, 255);
  SDL_RenderClear(FRenderer);
  SDL_RenderPresent(FRenderer);
}

TClientSize TSdlMainWindow::ClientSize() const {
  if (SDL_GetWindowFlags(FWindow) & SDL_WINDOW_MINIMIZED) return {};
  TClientSize Size;
  SDL_GetRendererOutputSize(FRenderer, &Size.Width, &Size.Height);
  return Size;
}

bool TSdlMainWindow::HasKeyboardFocus() const { return SDL_GetKeyboardFocus() == FWindow; }

void TSdlMainWindow::Present(const TBitmap& Back, const TRect& Picture) {
  if (!FTexture || FTextureWidth != Back.Width || FTextureHeight != Back.Height) {
    if (FTexture) SDL_DestroyTexture(FTexture);
    // The back buffer's words are X8R8G8B8, which SDL calls RGB888.
    FTexture =
        SDL_CreateTexture(FRenderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, Back.Width, Back.Height);
    FTextureWidth = FTexture ? Back.Width : 0;
    FTextureHeight = FTexture ? Back.Height : 0;
    if (!FTexture) return;
    SDL_SetTextureScaleMode(FTexture, SDL_ScaleModeNearest);
  }
  SDL_UpdateTexture(FTexture, nullptr, Back.Pixels.data(), Back.Width * static_cast<int>(sizeof(uint32_t)));
  SDL_SetRenderDrawColor(FRenderer, 0, 0, 0, 255);
  SDL_RenderClear(FRenderer);
  const SDL_Rect Dest{Picture.Left, Picture.Top, Picture.Right - Picture.Left, Picture.Bottom - Picture.Top};
  SDL_RenderCopy(FRenderer, FTexture, nullptr, &Dest);
  SDL_RenderPresent(FRenderer);
}

bool TSdlMainWindow::IsFullscreen() const {
  if (const std::optional<bool> Managed = WindowManagerFullscreen(FWindow)) return *Managed;
  return (SDL_GetWindowFlags(FWindow) & DesktopFullscreen) == DesktopFullscreen;
}

void TSdlMainWindow::ShowPointer(bool Shown) { SDL_ShowCursor(Shown ? SDL_ENABLE : SDL_DISABLE); }

bool TSdlMainWindow::TakeScreenChange() {
  const bool Fullscreen = IsFullscreen();
  if (Fullscreen == FFullscreenSeen) return false;
  FFullscreenSeen = Fullscreen;
  return true;
}

void TSdlMainWindow::ToggleFullscreen() {
  const Uint32 Flags = SDL_GetWindowFlags(FWindow);
  const bool Fullscreen = IsFullscreen();
  if (Fullscreen != ((Flags & DesktopFullscreen) == DesktopFullscreen)) {
    // The window manager switched it behind SDL's back; it keeps the frame
    // to come back to, so the switch back is asked of it as well.
    RequestWindowManagerFullscreen(FWindow, !Fullscreen);
    return;
  }
  if (!Fullscreen) {
    // A maximised window's own size is the window manager's to restore.
    FWasMaximized = (Flags & SDL_WINDOW_MAXIMIZED) != 0;
    if (!FWasMaximized) {
      SDL_GetWindowPosition(FWindow, &FWindowed.x, &FWindowed.y);
      SDL_GetWindowSize(FWindow, &FWindowed.w, &FWindowed.h);
    }
    SDL_SetWindowFullscreen(FWindow, DesktopFullscreen);
    return;
  }
  if (SDL_SetWindowFullscreen(FWindow, 0) != 0) return;
  if (FWasMaximized) {
    SDL_MaximizeWindow(FWindow);
    return;
  }
  // A window manager gives the window its old frame back by itself; without
  // one the window would keep the display's size.
  SDL_SetWindowSize(FWindow, FWindowed.w, FWindowed.h);
  SDL_SetWindowPosition(FWindow, FWindowed.x, FWindowed.y);
}
