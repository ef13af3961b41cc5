#include "app/Quoted.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TQuotedCase {
  std::string Text;
  std::string Quoted;
};

// Whatever the bytes, the quoted text is printable ASCII alone, so that a
// message stays one line of plain text on any terminal.
TEST(QuotedTest, EscapesEveryByteThatIsNotPrintableAscii) {
  const TQuotedCase Cases[] = {
      {"", "''"},
      {"plain text ~!", "'plain text ~!'"},
      {"it's a \\", "'it\\'s a \\\\'"},
      {"a\nb\rc\td", "'a\\nb\\rc\\td'"},
      {std::string("\0\x01\x1b[2J\x7f", 7), "'\\x00\\x01\\x1B[2J\\x7F'"},
      // C1 controls in UTF-8: CSI, which a terminal reads as a command, and NEL.
      {"\xc2\x9b\x32J\xc2\x85next", "'\\xC2\\x9B2J\\xC2\\x85next'"},
      // The line and paragraph separators.
      {"a\xe2\x80\xa8\x62\xe2\x80\xa9", "'a\\xE2\\x80\\xA8b\\xE2\\x80\\xA9'"},
      // Invalid UTF-8: a lone continuation byte, a byte no UTF-8 holds, a cut sequence.
      {"\x9b\xff\xe2\x80", "'\\x9B\\xFF\\xE2\\x80'"},
      // A letter beyond ASCII is escaped as well.
      {"caf\xc3\xa9", "'caf\\xC3\\xA9'"},
  };
  for (const TQuotedCase& Case : Cases) EXPECT_EQ(Quoted(Case.Text), Case.Quoted) << Case.Quoted;
}

// A message from elsewhere is escaped alike, its quotes left as they are.
TEST(QuotedTest, EscapedLeavesQuotesAsTheyAre) {
  EXPECT_EQ(Escaped("can't \\ \xc2\x9b\x32J\nforged"), "can't \\\\ \\xC2\\x9B2J\\nforged");
}

}  // namespace
