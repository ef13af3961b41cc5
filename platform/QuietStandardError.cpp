/*
 * Swaps the descriptor itself, so that writes bypassing stdio are silenced too; the flushes keep
 * buffered text on its own side of each swap.
 */
#include "platform/QuietStandardError.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

TQuietStandardError::TQuietStandardError() {
  std::fflush(stderr);
  FSaved = dup(STDERR_FILENO);
  const int Null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (FSaved >= 0 && Null >= 0) dup2(Null, STDERR_FILENO);
  if (Null >= 0) close(Null);
}

TQuietStandardError::~TQuietStandardError() {
  std::fflush(stderr);
  if (FSaved < 0) return;
  dup2(FSaved, STDERR_FILENO);
  close(FSaved);
}
