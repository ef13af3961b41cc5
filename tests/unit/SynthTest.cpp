/*
 * These tests compare the synthesizer's output sample by sample and read its envelopes, noise seed
 * and laser phase between calls. TVoices joins a world to a synthesizer that reads its flags:
 * thrust and siren follow the world, while lasers, explosion and heartbeat start through Trigger
 * calls. FillAudioBuffer then computes samples and advances the state, so each call goes on where
 * the last one ended. The exact numbers hold only from the fixed noise seed and a fresh TVoices
 * for each case.
 */
#include <gtest/gtest.h>

#include <vector>

#include "audio/Synth.h"
#include "game/World.h"

namespace {

// The synthesizer as the main window leaves it: every voice idle, the noise
// seeded, attract mode on, no ship and no saucer.
struct TVoices {
  // World must be declared before Synth: members are built in the order of declaration, and
  // Synth's initializer takes its flags from World.
  TWorld World;
  // Changes made to World later still reach the synthesizer; the siren test relies on this when it
  // switches the saucer off between two calls.
  TSynth Synth{SynthFlagsOf(World)};

  TVoices() {
    Synth.FNoiseSeed = TSynth::NoiseStartSeed;
    World.FAttractMode = true;
  }

  // Zero is a valid Count and gives an empty block. A negative one would turn into a huge size_t,
  // so the test of negative counts calls FillAudioBuffer with its own buffer.
  std::vector<int16_t> Fill(int32_t Count) {
    std::vector<int16_t> Samples(static_cast<size_t>(Count));
    Synth.FillAudioBuffer(Samples.data(), Count);
    return Samples;
  }
};

void Play(TWorld& World) {
  World.FAttractMode = false;
  World.FPlayer.Alive = true;
  World.FPlayer.Thrusting = true;
}

void SaucerIn(TWorld& World, bool IsSmall) {
  World.FAttractMode = false;
  World.FUFO.Active = true;
  World.FUFO.IsSmall = IsSmall;
}

// All six voices sound together here, which drives their sum beyond the limit in both directions.
void EveryVoice(TWorld& World, TSynth& Synth) {
  Play(World);
  SaucerIn(World, false);
  Synth.TriggerShipLaser();
  Synth.TriggerSaucerLaser();
  Synth.TriggerExplosion(true);
  Synth.TriggerHeartbeat(true);
}

}  // namespace

TEST(Synth, SampleSequences) {
  struct TCase {
    const char* Name;
    void (*Setup)(TWorld&, TSynth&);
    int32_t Skip;                // samples computed first, in one call, and not compared
    // How the samples are divided into calls can change them: thrust sounds on samples 0 and 4 of
    // one call of 5, but with {3, 2} on the first sample of each call, so on 0 and 3.
    std::vector<int32_t> Fills;  // the calls whose samples are compared, one after another
    std::vector<int16_t> Expected;
  };
  // clang-format off
  const TCase Cases[] = {
      {"every voice idle", [](TWorld&, TSynth&) {}, 0, {8}, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"ship laser", [](TWorld&, TSynth& S) { S.TriggerShipLaser(); }, 0, {10},
       {7840, 7831, 7821, 7812, 7802, 7793, 7784, 7774, 7765, -7756}},
      {"heartbeat at 58 Hz", [](TWorld&, TSynth& S) { S.TriggerHeartbeat(true); }, 0, {3}, {-12467, -12324, -12180}},
      {"heartbeat at 49 Hz", [](TWorld&, TSynth& S) { S.TriggerHeartbeat(false); }, 0, {3}, {-12488, -12365, -12242}},
      {"thrust on every fourth sample", [](TWorld& W, TSynth&) { Play(W); }, 0, {5}, {-4079, 0, 0, 0, 1670}},
      {"thrust counted from each call's start", [](TWorld& W, TSynth&) { Play(W); }, 0, {3, 2},
       {-4079, 0, 0, -2820, 0}},
      {"siren silent for its first four samples", [](TWorld& W, TSynth&) { SaucerIn(W, false); }, 0, {6},
       {0, 0, 0, 0, -6, -6}},
      {"large saucer's siren at full level", [](TWorld& W, TSynth&) { SaucerIn(W, false); }, 4410, {6},
       {3635, 4217, 4800, 5382, 5236, 4654}},
      {"small saucer's siren at full level", [](TWorld& W, TSynth&) { SaucerIn(W, true); }, 4410, {6},
       {820, 1687, 2553, 3420, 4287, 5154}},
      {"limited below -0.95", EveryVoice, 8, {8}, {-16718, -14799, -24678, -26600, -17760, -26600, -26600, -26600}},
      {"limited above 0.95", EveryVoice, 96, {8}, {20781, 23166, 25676, 26600, 11756, 4069, -531, 11308}},
  };
  // clang-format on
  for (const TCase& Case : Cases) {
    TVoices V;
    Case.Setup(V.World, V.Synth);
    // The siren cases skip 4410 samples, exactly the length of its rise, so that they compare it
    // at full level.
    V.Fill(Case.Skip);
    std::vector<int16_t> Got;
    for (int32_t Count : Case.Fills) {
      const std::vector<int16_t> Block = V.Fill(Count);
      Got.insert(Got.end(), Block.begin(), Block.end());
    }
    EXPECT_EQ(Got, Case.Expected) << Case.Name;
  }
}

TEST(Synth, NoiseStepsOncePerSampleWhateverSounds) {
  struct TStep {
    uint32_t Seed;
    double Noise;
  };
  // An even seed is halved, as from 0x048D159E to 0x02468ACF. An odd one is halved and then XORed
  // with 0xD0000001: 0x02468ACF gives 0x01234567 and from it 0xD1234566.
  const TStep Steps[] = {{0x091A2B3C, -0.6622314453125},
                         {0x048D159E, -0.83111572265625},
                         {0x02468ACF, 0.084442138671875},
                         {0xD1234566, -0.45782470703125}};
  TVoices V;
  for (const TStep& Step : Steps) {
    V.Fill(1);
    EXPECT_EQ(V.Synth.FNoiseSeed, Step.Seed);
    // The noise is the seed's low 16 bits divided by 32768, less 1: 0x2B3C is 11068, which gives
    // about 0.338 - 1 = -0.662. Such fractions are exact in a double.
    EXPECT_EQ(TSynth::NoiseOf(V.Synth.FNoiseSeed), Step.Noise);
  }
  // One call of four samples must step the seed four times, just as four calls of one sample did.
  V.Fill(4);
  EXPECT_EQ(V.Synth.FNoiseSeed, 0x39123456u);
}

TEST(Synth, CountOfZeroOrLessWritesNothing) {
  for (int32_t Count : {0, -1, -512}) {
    TVoices V;
    V.Synth.TriggerShipLaser();
    int16_t Buffer[4] = {11, 22, 33, 44};
    V.Synth.FillAudioBuffer(Buffer, Count);
    EXPECT_EQ(Buffer[0], 11) << Count;
    EXPECT_EQ(Buffer[3], 44) << Count;
    EXPECT_EQ(V.Synth.FNoiseSeed, TSynth::NoiseStartSeed) << Count;
    // The started laser keeps its full level, so such a call leaves the voices as untouched as the
    // buffer.
    EXPECT_EQ(V.Synth.FLaserEnv, 1) << Count;
  }
}

// How many samples a voice sounds, started at full level: the envelope is
// above 0.001 before each of them and at or below it after the last.
TEST(Synth, VoiceLengths) {
  struct TCase {
    const char* Name;
    void (*Trigger)(TSynth&);
    double TSynth::*Env;
    int32_t Samples;
  };
  const TCase Cases[] = {
      {"heartbeat", [](TSynth& S) { S.TriggerHeartbeat(true); }, &TSynth::FBeatEnv, 7672},
      {"ship laser", [](TSynth& S) { S.TriggerShipLaser(); }, &TSynth::FLaserEnv, 5754},
      {"saucer laser", [](TSynth& S) { S.TriggerSaucerLaser(); }, &TSynth::FUFOLaserEnv, 6905},
      {"explosion", [](TSynth& S) { S.TriggerExplosion(true); }, &TSynth::FExplosionEnv, 19733},
  };
  for (const TCase& Case : Cases) {
    TVoices V;
    // The explosion is triggered as a ship's because that starts at 1; a Gravlith's starts at 0.65
    // and would fall to 0.001 sooner.
    Case.Trigger(V.Synth);
    // Stopping one sample short and then adding a single one pins the length exactly, with no room
    // for an error of one either way.
    V.Fill(Case.Samples - 1);
    EXPECT_GT(V.Synth.*Case.Env, 0.001) << Case.Name;
    V.Fill(1);
    EXPECT_LE(V.Synth.*Case.Env, 0.001) << Case.Name;
    // An idle voice is skipped whole: its level stays where it stopped.
    const double Left = V.Synth.*Case.Env;
    V.Fill(64);
    EXPECT_EQ(V.Synth.*Case.Env, Left) << Case.Name;
  }
}

TEST(Synth, SirenRisesAndFallsIn4410Samples) {
  TVoices V;
  SaucerIn(V.World, false);
  V.Fill(4409);
  EXPECT_LT(V.Synth.FUFOEnv, 1);
  V.Fill(1);
  // The level has to land on exactly 1 here, and on exactly 0 after the fall, not merely close to
  // it.
  EXPECT_EQ(V.Synth.FUFOEnv, 1);
  V.World.FUFO.Active = false;
  V.Fill(4409);
  EXPECT_GT(V.Synth.FUFOEnv, 0);
  V.Fill(1);
  EXPECT_EQ(V.Synth.FUFOEnv, 0);
}

TEST(Synth, ExplosionAddsUpToFullLevel) {
  struct TCase {
    std::vector<bool> IsShip;
    double Level;
  };
  // Two explosions of 0.65 make 1.3, which is held at 1; a ship's explosion reaches 1 alone or on
  // top of another.
  const TCase Cases[] = {
      {{false}, 0.65},
      {{false, false}, 1},
      {{true}, 1},
      {{false, true}, 1},
  };
  for (const TCase& Case : Cases) {
    TVoices V;
    for (bool IsShip : Case.IsShip) V.Synth.TriggerExplosion(IsShip);
    EXPECT_EQ(V.Synth.FExplosionEnv, Case.Level) << Case.IsShip.size();
  }
}

TEST(Synth, RetriggeredLaserRestartsLevelAndPitchButNotPhase) {
  TVoices V;
  V.Synth.TriggerShipLaser();
  // A hundred samples move level, pitch and phase away from their starting values, so the checks
  // can tell a restart from a value left alone.
  V.Fill(100);
  const double Phase = V.Synth.FLaserPhase;
  V.Synth.TriggerShipLaser();
  EXPECT_EQ(V.Synth.FLaserEnv, 1);
  EXPECT_EQ(V.Synth.FLaserFreq, 1150);
  // Setting the phase back would make the waveform jump in the middle of a sound, which is heard
  // as a click.
  EXPECT_EQ(V.Synth.FLaserPhase, Phase);
}
