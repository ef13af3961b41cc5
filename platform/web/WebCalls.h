#pragma once
#include <cstdint>

struct TStandardPad;

// The page's services, in WebLibrary.js; sizes are in device pixels.
extern "C" {
int GravlithsWebClientWidth();
int GravlithsWebClientHeight();
int GravlithsWebHasFocus();
void GravlithsWebSetTitle(const char* Text);
// The stage black, the RGBA picture of Width x Height scaled into the
// rectangle, each shown pixel the nearest; no picture for a black stage.
void GravlithsWebPresent(const uint8_t* Rgba, int Width, int Height, int Left, int Top, int Right, int Bottom);
void GravlithsWebSplashPicture(const uint8_t* Rgba, int Width, int Height);
void GravlithsWebSplashLabel(const char* Text, int Left, int Top, int Right, int Bottom, const char* Font, int Points,
                             int Bold, uint32_t Color);
void GravlithsWebSplashShow(int Width, int Height);
void GravlithsWebDecodePicture(uint32_t Id, const uint8_t* Encoded, uint32_t Size);
int GravlithsWebStartAudio(uint32_t SampleRate, uint32_t BlockSamples);
void GravlithsWebStopAudio();
void GravlithsWebShowEnd();
// Whether the device has a touch screen.
int GravlithsWebHasTouchScreen();
// The touch screen's buttons over the frame just shown: Count rectangles as
// left, top, right and bottom, and a bit for each that a finger holds.
void GravlithsWebTouchButtons(const int32_t* Corners, int Count, uint32_t Held);
// The game controllers in the browser's standard layout, as many as
// Capacity into Pads; the number of them there are.
int GravlithsWebReadGamepads(TStandardPad* Pads, int Capacity);
}
