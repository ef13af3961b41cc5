#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/PictureLimits.h"
#include "app/Resources.h"
#include "app/Version.h"
#include "app/uSplash.h"
#include "platform/VirtualKeys.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/toolkit/ResourcePictures.h"

namespace {

using namespace ResourcePictures;

// Runs the splash's steps back to back, as a desktop's program does.
void RunModal(TSplashForm& Splash) {
  if (!Splash.BeginModal()) return;
  while (Splash.ModalStep()) {
  }
}

// A headless platform whose executable lives in a fresh temporary folder and
// that decodes the two valid pictures (to pictures of their sizes) and no
// other bytes; the real decoders' rejections are the backends' own tests.
class SplashTest : public ::testing::Test {
protected:
  void SetUp() override {
    Folder = std::filesystem::temp_directory_path() / ("gravliths-splash-" + std::to_string(getpid()));
    std::filesystem::create_directories(Folder);
    Platform.SetExecutableFolder(Folder.string() + "/");
    Platform.AddPicture(SplashPng(), TBitmap(1672, 941));
    Platform.AddPicture(IconPng(), TBitmap(128, 128));
  }
  void TearDown() override { std::filesystem::remove_all(Folder); }

  void PutFile(const TBytes& Bytes) {
    std::ofstream Stream(Folder / "splash.png", std::ios::binary);
    Stream.write(reinterpret_cast<const char*>(Bytes.data()), static_cast<std::streamsize>(Bytes.size()));
  }

  std::filesystem::path Folder;
  THeadlessPlatform Platform;
};

}  // namespace

TEST(SplashTitleText, CapitalisesOnlyAsciiLetters) {
  struct TCase {
    const char* Title;
    const char* Version;
    const char* Line;
  };
  const TCase Cases[] = {
      {"Gravliths", "1.10.0", "GRAVLITHS  -  v1.10.0"},
      {"`az{ @AZ[", "1", "`AZ{ @AZ[  -  v1"},                            // the neighbours of both letter ranges stay
      {"\xc3\xa9toile \xc3\x9f", "2", "\xc3\xa9TOILE \xc3\x9f  -  v2"},  // UTF-8 letters stay as they are
      {"100%s d%%", "x%s", "100%S D%%  -  vx%s"},                        // no formatting happens inside the values
      {"", "", "  -  v"},
  };
  for (const TCase& Case : Cases) EXPECT_EQ(SplashTitleText(Case.Title, Case.Version), Case.Line) << Case.Title;
}

// The picture comes from the resource when there is one (even a damaged one:
// the file is then never looked for), else from "splash.png" beside the
// executable, else there is none; a picture that cannot be decoded leaves the
// splash black. The title line is there in every case and nothing is printed.
TEST_F(SplashTest, LoadsThePictureFromResourceThenFileThenNothing) {
  struct TCase {
    const char* Name;
    std::optional<TBytes> Resource;
    std::optional<TBytes> File;
    int Width, Height;
    bool FileLookedFor;
  };
  const TCase Cases[] = {
      {"resource wins over file", SplashPng(), IconPng(), 1672, 941, false},
      {"file without resource", std::nullopt, IconPng(), 128, 128, true},
      {"neither", std::nullopt, std::nullopt, 0, 0, true},
      {"truncated resource", Truncated(SplashPng()), IconPng(), 0, 0, false},
      {"resource not a PNG", NotAPicture(), IconPng(), 0, 0, false},
      {"empty resource", TBytes{}, IconPng(), 0, 0, false},
      {"truncated file", std::nullopt, Truncated(SplashPng()), 0, 0, true},
      {"file not a PNG", std::nullopt, NotAPicture(), 0, 0, true},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    std::filesystem::remove(Folder / "splash.png");
    if (Case.File) PutFile(*Case.File);
    std::optional<TResourceRegistration> Registration;
    if (Case.Resource) Registration.emplace("SPLASH_IMG", *Case.Resource);
    const int QueriesBefore = Platform.ExecutableFolderQueries();

    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const auto Splash = TSplashForm::CreateSplash(Platform, GameTitle, GameVersion, 3000);
    const std::string Out = testing::internal::GetCapturedStdout();
    const std::string Err = testing::internal::GetCapturedStderr();

    const THeadlessSplashRecord& Shown = Platform.LastSplash();
    EXPECT_EQ(Shown.Picture.Width, Case.Width);
    EXPECT_EQ(Shown.Picture.Height, Case.Height);
    EXPECT_EQ(Shown.Label.Text, std::string("GRAVLITHS  -  v") + GameVersion);
    EXPECT_EQ(Platform.ExecutableFolderQueries() > QueriesBefore, Case.FileLookedFor);
    EXPECT_EQ(Out, "");
    EXPECT_EQ(Err, "");
  }
}

// The picture is shown opaque: its colours as they are stored, whatever the
// opacity the decoder gives with them.
TEST(SplashPicture, IsShownOpaque) {
  THeadlessPlatform Platform;
  TBitmap Translucent(2, 1);
  Translucent.Pixels = {0x00FF0000u, 0x8012345Fu};
  Platform.AddPicture(SplashPng(), Translucent);
  const TResourceRegistration Registration("SPLASH_IMG", SplashPng());
  const auto Splash = TSplashForm::CreateSplash(Platform, GameTitle, GameVersion, 3000);
  EXPECT_EQ(Platform.LastSplash().Picture.Pixels, (std::vector<uint32_t>{0x00FF0000u, 0x0012345Fu}));
}

// A picture beyond the limits never reaches the decoder, which would take it
// (each one here decodes to a small picture when asked): larger than 8192 on
// a side by its header, or a file above the size limit, which is not even
// read. The splash stays black with its title line.
TEST_F(SplashTest, RefusesPicturesBeyondTheLimitsBeforeDecoding) {
  const TBytes Largest = WithHeaderSize(IconPng(), MaxPictureSide, MaxPictureSide);
  const TBytes TooWide = WithHeaderSize(IconPng(), MaxPictureSide + 1, 1);
  const TBytes TooTall = WithHeaderSize(IconPng(), 1, MaxPictureSide + 1);
  const TBytes Huge = WithHeaderSize(IconPng(), 16000, 16000);
  for (const TBytes* Bytes : {&Largest, &TooWide, &TooTall, &Huge}) Platform.AddPicture(*Bytes, TBitmap(16, 16));
  struct TCase {
    const char* Name;
    std::optional<TBytes> Resource;
    std::optional<TBytes> File;
    std::optional<uintmax_t> FileSize;  // the file extended to this size
    bool Decoded;
  };
  const TCase Cases[] = {
      {"resource of the largest size", Largest, std::nullopt, std::nullopt, true},
      {"resource too wide", TooWide, std::nullopt, std::nullopt, false},
      {"resource too tall", TooTall, std::nullopt, std::nullopt, false},
      {"file of the largest size", std::nullopt, Largest, std::nullopt, true},
      {"file of 16000 x 16000", std::nullopt, Huge, std::nullopt, false},
      // Decoded as far as the size goes, though these bytes are no known picture.
      {"file of the largest length", std::nullopt, IconPng(), MaxPictureFileBytes, true},
      {"file above the largest length", std::nullopt, IconPng(), MaxPictureFileBytes + 1, false},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    std::filesystem::remove(Folder / "splash.png");
    if (Case.File) PutFile(*Case.File);
    if (Case.FileSize) std::filesystem::resize_file(Folder / "splash.png", *Case.FileSize);
    std::optional<TResourceRegistration> Registration;
    if (Case.Resource) Registration.emplace("SPLASH_IMG", *Case.Resource);
    const int DecodesBefore = Platform.DecodeRequests();

    const auto Splash = TSplashForm::CreateSplash(Platform, GameTitle, GameVersion, 3000);
    const THeadlessSplashRecord& Shown = Platform.LastSplash();
    EXPECT_EQ(Platform.DecodeRequests() - DecodesBefore, Case.Decoded ? 1 : 0);
    EXPECT_EQ(Shown.Picture.Width, Case.Decoded && !Case.FileSize ? 16 : 0);
    EXPECT_EQ(Shown.Label.Text, std::string("GRAVLITHS  -  v") + GameVersion);
  }
}

// What is not a plain file in the picture's place is not read, and is not
// waited for: a FIFO without a writer would hold an open that waits for one.
TEST_F(SplashTest, LeavesBlackWhatIsNoPlainFile) {
  const struct {
    const char* Name;
    void (*Make)(const std::filesystem::path&);
  } Cases[] = {
      {"a folder", [](const std::filesystem::path& Path) { std::filesystem::create_directory(Path); }},
#ifndef _WIN32
      {"a FIFO", [](const std::filesystem::path& Path) { ASSERT_EQ(mkfifo(Path.c_str(), 0600), 0); }},
#endif
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    std::filesystem::remove_all(Folder / "splash.png");
    Case.Make(Folder / "splash.png");
    const int DecodesBefore = Platform.DecodeRequests();
    const auto Splash = TSplashForm::CreateSplash(Platform, GameTitle, GameVersion, 3000);
    EXPECT_EQ(Platform.DecodeRequests(), DecodesBefore);
    EXPECT_EQ(Platform.LastSplash().Picture.Width, 0);
    EXPECT_EQ(Platform.LastSplash().Label.Text, std::string("GRAVLITHS  -  v") + GameVersion);
  }
}

TEST_F(SplashTest, LaysOutTheWindowAndTitleLine) {
  const auto Splash = TSplashForm::CreateSplash(Platform, GameTitle, GameVersion, 3000);
  const THeadlessSplashRecord& Shown = Platform.LastSplash();
  EXPECT_EQ(Shown.Caption, "Gravliths");
  EXPECT_EQ(Shown.Client.Width, 960);
  EXPECT_EQ(Shown.Client.Height, 540);
  EXPECT_EQ(Shown.Label.Bounds, (TRect{20, 489, 940, 525}));  // top: 540 * 0.905 = 488.7, rounded
  EXPECT_EQ(Shown.Label.FontName, "Segoe UI");
  EXPECT_EQ(Shown.Label.FontPoints, 15);
  EXPECT_TRUE(Shown.Label.Bold);
  EXPECT_EQ(Shown.Label.Color, 0x00FFF55Au);
}

// The timer, a click, closing its window and three keys end the splash, a
// key at once though it is still held; other keys leave it up until the
// timer does. A request to end the program ends the splash with mrCancel.
// Each takes its event and leaves none.
TEST_F(SplashTest, DismissedByTimerClickAndThreeKeys) {
  struct TCase {
    const char* Name;
    std::optional<TEvent> Event;
    int64_t ShownMs;
    TSplashForm::TModalResult Result;
  };
  const TCase Cases[] = {
      {"timer", std::nullopt, 3000, TSplashForm::mrOk},
      {"click", TEvent{TEvent::Click, 0}, 0, TSplashForm::mrOk},
      {"window close request", TEvent{TEvent::Close, 0}, 0, TSplashForm::mrOk},
      {"Enter", TEvent{TEvent::KeyDown, vkReturn}, 0, TSplashForm::mrOk},
      {"Esc", TEvent{TEvent::KeyDown, vkEscape}, 0, TSplashForm::mrOk},
      {"Space", TEvent{TEvent::KeyDown, vkSpace}, 0, TSplashForm::mrOk},
      {"A", TEvent{TEvent::KeyDown, vkA}, 3000, TSplashForm::mrOk},
      {"a key without a code", TEvent{TEvent::KeyDown, 0}, 3000, TSplashForm::mrOk},
      {"paint", TEvent{TEvent::Paint, 0}, 3000, TSplashForm::mrOk},
      {"the focus lost", TEvent{TEvent::Deactivate, 0}, 3000, TSplashForm::mrOk},
      {"quit request", TEvent{TEvent::Quit, 0}, 0, TSplashForm::mrCancel},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Platform.SetCounter(0);
    Platform.ReleaseAllKeys();
    const auto Splash = TSplashForm::CreateSplash(Platform, GameTitle, GameVersion, 3000);
    if (Case.Event) {
      Platform.PushEvent(*Case.Event);
      if (Case.Event->Kind == TEvent::KeyDown) Platform.SetKey(Case.Event->Key, true);
    }
    RunModal(*Splash);
    EXPECT_EQ(Splash->ModalResult(), Case.Result);
    EXPECT_EQ(Platform.PerformanceCounter(), Case.ShownMs * (THeadlessPlatform::Frequency / 1000));
    TEvent Left;
    EXPECT_FALSE(Platform.PollEvent(Left));
  }
}

// The executable's folder comes as UTF-8; a folder whose name is not ASCII
// is found all the same (on Windows a narrow path would be read in the
// ANSI code page instead).
TEST_F(SplashTest, FindsTheFileInAFolderWithANameThatIsNotAscii) {
  const std::filesystem::path Wide = Folder / u8"Spiele \u00e9t\u00e9 \u661f";
  std::filesystem::create_directories(Wide);
  std::ofstream(Wide / "splash.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(IconPng().data()), static_cast<std::streamsize>(IconPng().size()));
  const std::u8string Utf8 = (Wide / "").u8string();
  Platform.SetExecutableFolder(std::string(Utf8.begin(), Utf8.end()));
  const auto Splash = TSplashForm::CreateSplash(Platform, GameTitle, GameVersion, 3000);
  EXPECT_EQ(Platform.LastSplash().Picture.Width, 128);
}
