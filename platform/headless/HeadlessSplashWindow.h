#pragma once
#include <string>

#include "platform/Platform.h"

// Everything a splash window was told, kept by the platform for inspection.
struct THeadlessSplashRecord {
  std::string Caption;
  TClientSize Client;
  TBitmap Picture;
  TSplashLabel Label;
  int Shows = 0;
  int Paints = 0;
};

// A splash window that records instead of showing.
class THeadlessSplashWindow : public TSplashWindow {
public:
  explicit THeadlessSplashWindow(THeadlessSplashRecord& Record) : FRecord(Record) {}

  void SetPicture(const TBitmap& Picture) override { FRecord.Picture = Picture; }
  void SetLabel(const TSplashLabel& Label) override { FRecord.Label = Label; }
  void Show() override { ++FRecord.Shows; }
  void Paint() override { ++FRecord.Paints; }

private:
  THeadlessSplashRecord& FRecord;
};
