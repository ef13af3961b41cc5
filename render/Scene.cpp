#include "render/Scene.h"

// Placeholder body until the scene lands.
void RenderScene(const TWorld&, TCanvas&) {}
