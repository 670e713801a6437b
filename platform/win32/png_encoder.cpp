#include "platform/win32/png_encoder.h"

#include <windows.h>

#include <initguid.h>
#include <objbase.h>
#include <wincodec.h>

#include <cstring>

#include "platform/error.h"
#include "platform/win32/handles.h"
#include "platform/win32/system_function.h"
#include "platform/win32/system_reason.h"

namespace vantrel::platform::win32 {
namespace {

constexpr char kNoEncoder[] = "Unable to save the picture: the system's image encoder (windowscodecs) is missing";

void Check(HRESULT result) {
  if (FAILED(result)) throw Error(WithSystemReason("Unable to save the picture: the image encoder failed", result));
}

void CheckEncoder(HRESULT result) {
  if (FAILED(result)) throw Error(WithSystemReason(kNoEncoder, result));
}

// COM on this thread for as long as the encoding takes, unless the thread had it already.
class ComScope {
 public:
  ComScope() {
    static const auto initialize = SystemFunction<decltype(CoInitializeEx)>("ole32.dll", "CoInitializeEx");
    const HRESULT result = initialize(nullptr, COINIT_APARTMENTTHREADED);
    ours_ = result == S_OK || result == S_FALSE;
  }
  ~ComScope() {
    static const auto uninitialize = SystemFunction<decltype(CoUninitialize)>("ole32.dll", "CoUninitialize");
    if (ours_) uninitialize();
  }
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;

 private:
  bool ours_ = false;
};

}  // namespace

std::string EncodePng(const Pixels& pixels) {
  static const auto create_instance = SystemFunction<decltype(CoCreateInstance)>("ole32.dll", "CoCreateInstance");
  static const auto stream_on_memory =
      SystemFunction<decltype(CreateStreamOnHGlobal)>("ole32.dll", "CreateStreamOnHGlobal");
  static const auto memory_of_stream =
      SystemFunction<decltype(GetHGlobalFromStream)>("ole32.dll", "GetHGlobalFromStream");
  const ComScope com;
  ComPtr<IWICImagingFactory> factory;
  CheckEncoder(create_instance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                               factory.put_void()));
  ComPtr<IStream> stream;
  Check(stream_on_memory(nullptr, TRUE, stream.put()));
  ComPtr<IWICBitmapEncoder> encoder;
  CheckEncoder(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.put()));
  Check(encoder->Initialize(stream.get(), WICBitmapEncoderNoCache));
  ComPtr<IWICBitmapFrameEncode> frame;
  ComPtr<IPropertyBag2> options;
  Check(encoder->CreateNewFrame(frame.put(), options.put()));
  Check(frame->Initialize(options.get()));
  Check(frame->SetSize(static_cast<UINT>(pixels.width), static_cast<UINT>(pixels.height)));
  WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
  Check(frame->SetPixelFormat(&format));
  if (!IsEqualGUID(format, GUID_WICPixelFormat24bppBGR)) throw Error(kNoEncoder);
  Check(frame->WritePixels(static_cast<UINT>(pixels.height), static_cast<UINT>(pixels.stride),
                           static_cast<UINT>(pixels.bytes.size()), const_cast<BYTE*>(pixels.bytes.data())));
  Check(frame->Commit());
  Check(encoder->Commit());

  STATSTG stat{};
  Check(stream->Stat(&stat, STATFLAG_NONAME));
  HGLOBAL memory = nullptr;  // the stream's, freed with it
  Check(memory_of_stream(stream.get(), &memory));
  const GlobalLocked at(memory);
  if (at.get() == nullptr) Check(E_OUTOFMEMORY);
  return std::string(static_cast<const char*>(at.get()), static_cast<std::size_t>(stat.cbSize.QuadPart));
}

}  // namespace vantrel::platform::win32
