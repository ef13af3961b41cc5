// Preloaded into the game by bench/vsync.sh: passes each SDL_RenderPresent on
// to SDL and notes the moment it was asked for; when the program ends, writes
// the moments (CLOCK_REALTIME, nanoseconds, one a line) to the file that
// GRAVLITHS_PRESENT_LOG names. Allocates nothing while the game runs.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

struct SDL_Renderer;

namespace {

using TPresent = void (*)(SDL_Renderer*);

// Some hours of presents at a few hundred a second; later ones go uncounted.
constexpr size_t MomentCapacity = 1 << 22;
int64_t Moments[MomentCapacity];
size_t MomentCount = 0;

struct TLogAtExit {
  ~TLogAtExit() {
    const char* Name = std::getenv("GRAVLITHS_PRESENT_LOG");
    if (!Name) return;
    std::FILE* Log = std::fopen(Name, "w");
    if (!Log) {
      std::fprintf(stderr, "present counter: cannot write %s\n", Name);
      return;
    }
    bool Written = true;
    for (size_t I = 0; I < MomentCount && Written; ++I)
      Written = std::fprintf(Log, "%lld\n", static_cast<long long>(Moments[I])) > 0;
    if (std::fclose(Log) != 0 || !Written) std::fprintf(stderr, "present counter: writing %s failed\n", Name);
  }
} LogAtExit;

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* Renderer) {
  static const auto Next = reinterpret_cast<TPresent>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  timespec Now{};
  clock_gettime(CLOCK_REALTIME, &Now);
  if (MomentCount < MomentCapacity) Moments[MomentCount++] = int64_t{Now.tv_sec} * 1'000'000'000 + Now.tv_nsec;
  Next(Renderer);
}
