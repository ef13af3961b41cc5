#pragma once
#include <memory>

#include "app/Application.h"
#include "app/Caption.h"
#include "app/Unit1.h"
#include "platform/headless/HeadlessPlatform.h"

// The main window on the headless platform, created as the program start does.
struct THeadlessForm {
  THeadlessForm() {
    auto Owned = std::make_unique<THeadlessWindow>();
    Window = Owned.get();
    Form = std::make_unique<TForm1>(Platform, Application, std::move(Owned), MainWindowCaption(), 1);
  }

  void Create() {
    Platform.SetCounter(5'000'000'000);
    Form->FormCreate();
  }

  THeadlessPlatform Platform;
  TApplication Application{Platform};
  THeadlessWindow* Window = nullptr;
  std::unique_ptr<TForm1> Form;
};
