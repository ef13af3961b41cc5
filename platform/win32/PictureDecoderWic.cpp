/*
 * Passes the platform's general picture decoding call to the WIC decoder.
 */
#include "platform/PictureDecoder.h"
#include "platform/win32/WicPicture.h"

bool DecodePicture(std::span<const uint8_t> Encoded, TBitmap& Picture) { return WicDecodePicture(Encoded, Picture); }
