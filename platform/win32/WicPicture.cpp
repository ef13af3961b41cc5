// Pictures decoded by the Windows Imaging Component, which is part of the
// system: no picture library ships in the executable.
#include <windows.h>
#include <objbase.h>
#include <wincodec.h>

#include <cstdint>
#include <limits>

#include "platform/win32/ComPtr.h"
#include "platform/win32/WicPicture.h"

namespace {

// COM for the calling thread for as long as it lives; a thread that already
// runs COM in another model keeps it.
class TComScope {
public:
  TComScope() : FResult(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)) {}
  ~TComScope() {
    if (SUCCEEDED(FResult)) CoUninitialize();
  }
  TComScope(const TComScope&) = delete;
  TComScope& operator=(const TComScope&) = delete;

private:
  HRESULT FResult;
};

// The first frame of the picture as 32-bit B, G, R and the opacity (not
// multiplied into the colour): the byte order of the bitmap's words.
bool DecodeFrame(std::span<const uint8_t> Encoded, TBitmap& Picture) {
  TComPtr<IWICImagingFactory> Factory;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                              reinterpret_cast<void**>(Factory.Receive()))))
    return false;
  TComPtr<IWICStream> Stream;
  if (FAILED(Factory->CreateStream(Stream.Receive()))) return false;
  // The stream only reads the memory it is given.
  if (FAILED(Stream->InitializeFromMemory(const_cast<BYTE*>(Encoded.data()), static_cast<DWORD>(Encoded.size()))))
    return false;
  TComPtr<IWICBitmapDecoder> Decoder;
  if (FAILED(
          Factory->CreateDecoderFromStream(Stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand, Decoder.Receive())))
    return false;
  TComPtr<IWICBitmapFrameDecode> Frame;
  if (FAILED(Decoder->GetFrame(0, Frame.Receive()))) return false;
  TComPtr<IWICFormatConverter> Converter;
  if (FAILED(Factory->CreateFormatConverter(Converter.Receive()))) return false;
  if (FAILED(Converter->Initialize(Frame.Get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0.0,
                                   WICBitmapPaletteTypeCustom)))
    return false;
  UINT Width = 0;
  UINT Height = 0;
  if (FAILED(Converter->GetSize(&Width, &Height)) || Width == 0 || Height == 0) return false;
  const uint64_t Bytes = uint64_t{Width} * Height * sizeof(uint32_t);
  if (Width > static_cast<UINT>(std::numeric_limits<int>::max() / 4) || Bytes > std::numeric_limits<UINT>::max())
    return false;
  Picture.SetSize(static_cast<int>(Width), static_cast<int>(Height));
  if (FAILED(Converter->CopyPixels(nullptr, Width * sizeof(uint32_t), static_cast<UINT>(Bytes),
                                   reinterpret_cast<BYTE*>(Picture.Pixels.data()))))
    return false;
  return true;
}

}  // namespace

bool WicDecodePicture(std::span<const uint8_t> Encoded, TBitmap& Picture) {
  Picture.SetSize(0, 0);
  if (Encoded.empty() || Encoded.size() > std::numeric_limits<DWORD>::max()) return false;
  const TComScope Com;
  if (DecodeFrame(Encoded, Picture)) return true;
  Picture.SetSize(0, 0);
  return false;
}
