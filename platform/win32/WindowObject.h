#pragma once
#include <windows.h>

// The window procedure of a window that belongs to an object, the one handed
// to CreateWindowExW as its creation parameter: from WM_NCCREATE on, the
// window's user data points at the object, which learns its handle and takes
// every message in its handler, up to WM_NCDESTROY, which lets it go.
// Messages that come before WM_NCCREATE get the default handling.
template <class TObject, HWND TObject::*Handle, LRESULT (TObject::*Handler)(UINT, WPARAM, LPARAM)>
LRESULT DispatchToWindowObject(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  if (Message == WM_NCCREATE) {
    auto* Self = static_cast<TObject*>(reinterpret_cast<CREATESTRUCTW*>(LParam)->lpCreateParams);
    Self->*Handle = Window;
    SetWindowLongPtrW(Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(Self));
  }
  auto* Self = reinterpret_cast<TObject*>(GetWindowLongPtrW(Window, GWLP_USERDATA));
  if (!Self) return DefWindowProcW(Window, Message, WParam, LParam);
  if (Message == WM_NCDESTROY) SetWindowLongPtrW(Window, GWLP_USERDATA, 0);
  return (Self->*Handler)(Message, WParam, LParam);
}
