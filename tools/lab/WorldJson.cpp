/*
 * Turns a world into one line of JSON for a given frame. WorldJson first counts the active
 * Gravliths, bullets and particles, then chains Add calls that append members to a growing text,
 * and Text closes it. Nested objects are built the same way and handed over as finished text. The
 * world is only read.
 */
#include "tools/lab/WorldJson.h"

#include "tools/lab/Numbers.h"

namespace {

// These words become the "mode" value and go out unescaped, so a new one must hold no quotes or
// backslashes.
const char* ModeName(TMode Mode) {
  switch (Mode) {
    case TMode::Attract: return "attract";
    case TMode::Playing: return "playing";
    case TMode::GameOver: return "gameover";
  }
  // Reached only when Mode holds none of the three values above.
  return "";
}

// Builds "key":value pairs with the commas in between.
class TJsonObject {
public:
  // The other overloads end up here with Raw as finished JSON. The first call opens the brace and
  // later ones put a comma: Add("lives", 2).Add("level", 5) leaves {"lives":2,"level":5 without
  // its closing brace.
  TJsonObject& Add(const char* Key, const std::string& Raw) {
    FText += FText.empty() ? "{" : ",";
    FText += '"';
    FText += Key;
    FText += "\":";
    FText += Raw;
    return *this;
  }
  TJsonObject& Add(const char* Key, double Value) { return Add(Key, FormatDouble(Value)); }
  TJsonObject& Add(const char* Key, long long Value) { return Add(Key, std::to_string(Value)); }
  TJsonObject& Add(const char* Key, int Value) { return Add(Key, std::to_string(Value)); }
  // The explicit std::string picks the raw overload; a bare literal would go to the const char*
  // one and come out quoted.
  TJsonObject& Add(const char* Key, bool Value) { return Add(Key, std::string(Value ? "true" : "false")); }
  // Without this overload a text literal would convert to bool and print true.
  TJsonObject& Add(const char* Key, const char* Text) { return Add(Key, '"' + std::string(Text) + '"'); }
  TJsonObject& Add(const char* Key, const TJsonObject& Inner) { return Add(Key, Inner.Text()); }
  // Adds the brace to a copy, so FText stays open for more members.
  std::string Text() const { return FText.empty() ? "{}" : FText + "}"; }

private:
  std::string FText;
};

}  // namespace

std::string WorldJson(long long Frame, const TWorld& World) {
  int ActiveGravliths = 0;
  for (const TGravlith& G : World.FGravliths) ActiveGravliths += G.Active;
  int ShipShots = 0, SaucerShots = 0;
  // The conditional selects which counter is incremented, by who fired the bullet.
  for (const TBullet& B : World.FBullets)
    if (B.Active) ++(B.FromUFO ? SaucerShots : ShipShots);
  int Particles = 0;
  for (const TParticle& P : World.FParticles) Particles += P.Active;

  const TPlayer& Ship = World.FPlayer;
  const TUFO& Saucer = World.FUFO;
  // Members appear in call order. Text returns a string by value, so the result outlives these
  // temporaries.
  return TJsonObject()
      .Add("frame", Frame)
      .Add("time", World.FGameTime)
      .Add("mode", ModeName(World.Mode()))
      .Add("score", static_cast<long long>(World.FScore))
      .Add("high", static_cast<long long>(World.FHighScore))
      .Add("lives", World.FLives)
      .Add("level", World.FLevel)
      .Add("ship", TJsonObject()
                       .Add("alive", Ship.Alive.Load())
                       .Add("x", Ship.Pos.X)
                       .Add("y", Ship.Pos.Y)
                       .Add("vx", Ship.Vel.X)
                       .Add("vy", Ship.Vel.Y)
                       .Add("angle", Ship.Angle)
                       .Add("invuln", Ship.InvulnTimer)
                       .Add("respawn", Ship.RespawnTimer)
                       .Add("thrusting", Ship.Thrusting.Load()))
      .Add("gravliths",
           TJsonObject().Add("entries", static_cast<int>(World.FGravliths.size())).Add("active", ActiveGravliths))
      .Add("shots", TJsonObject().Add("ship", ShipShots).Add("saucer", SaucerShots))
      .Add("particles", Particles)
      .Add("saucer", TJsonObject()
                         .Add("active", Saucer.Active.Load())
                         .Add("small", Saucer.IsSmall.Load())
                         .Add("x", Saucer.Pos.X)
                         .Add("y", Saucer.Pos.Y))
      .Add("timers", TJsonObject()
                         .Add("beat", World.FBeatTimer)
                         .Add("level_clear", World.FLevelClearTimer)
                         .Add("saucer_spawn", World.FUFOSpawnTimer)
                         .Add("hyperspace", World.FHyperspaceCooldown))
      .Text();
}
