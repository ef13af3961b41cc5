#pragma once
#include <memory>
#include <optional>

#include "app/Application.h"

class TForm1;
class TPlatform;
class TSplashForm;

// The program from its start to its end, as steps: the splash until it is
// dismissed, then the main window and its message loop until it closes. A
// desktop runs the steps back to back and has the loops it always had; a
// page runs one per animation frame and never waits.
class TProgram {
public:
  explicit TProgram(TPlatform& Platform);
  ~TProgram();
  TProgram(const TProgram&) = delete;
  TProgram& operator=(const TProgram&) = delete;

  // One step: nothing while the program goes on, its exit status once it
  // has ended.
  std::optional<int> Step();

private:
  // Creates the main window and its form; 1 when no window can be made.
  std::optional<int> OpenMainWindow();

  TPlatform& FPlatform;
  TApplication FApplication;
  std::unique_ptr<TSplashForm> FSplash;
  bool FSplashOver = false;
  std::unique_ptr<TForm1> FForm;
};
