#pragma once
#include "audio/AtomicFlag.h"

// The five game flags the synthesizer follows, read once per block on the
// audio thread. The game owns and writes them; the synthesizer only reads.
struct TSynthFlags {
  const TAtomicFlag& AttractMode;  // gates thrust and siren off
  const TAtomicFlag& PlayerAlive;  // with Thrusting: the thrust voice
  const TAtomicFlag& Thrusting;
  const TAtomicFlag& SaucerActive;  // the siren
  const TAtomicFlag& SaucerSmall;   // the siren's pitch and tempo
};
