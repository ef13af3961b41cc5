#include <gtest/gtest.h>

#include "platform/VirtualKeys.h"
#include "platform/shared/AltEnterFilter.h"

// A script of what the backend tells the filter, one letter a step: H
// Alt+Enter switched the screen, d Enter seen down, u Enter seen up; then
// whether Enter, held down, counts for the game, and another key always does.
TEST(AltEnterFilter, EnterCountsOnlyOnceTheSwitchingPressIsLetGo) {
  struct TCase {
    const char* Script;
    bool EnterCounts;
  };
  // clang-format off
  const TCase Cases[] = {
      {"", true},        // no switch: Enter is Enter
      {"d", true},
      {"H", false},      // the switching press is held back
      {"Hd", false},     // while it stays down
      {"Hddd", false},
      {"Hu", true},      // and counts again once let go
      {"Hdu", true},
      {"HduH", false},   // a second switch holds it back again
      {"uH", false},     // a release seen before the switch does not free it
      {"HuHu", true},
  };
  // clang-format on
  for (const TCase& Case : Cases) {
    TAltEnterFilter Filter;
    for (const char* Step = Case.Script; *Step; ++Step) {
      if (*Step == 'H')
        Filter.HoldBack();
      else
        Filter.SeeEnter(*Step == 'd');
    }
    EXPECT_EQ(Filter.Counts(vkReturn, true), Case.EnterCounts) << Case.Script;
    EXPECT_FALSE(Filter.Counts(vkReturn, false)) << Case.Script;
    EXPECT_TRUE(Filter.Counts(vkSpace, true)) << Case.Script;
    // Asking changes nothing.
    EXPECT_EQ(Filter.Counts(vkReturn, true), Case.EnterCounts) << Case.Script;
  }
}
