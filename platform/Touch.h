#pragma once

// The buttons a touch screen plays with, in the order they are drawn
// (platform/shared/TouchControls.h lays them out and follows the fingers).
enum TTouchButton : int { tbTurnLeft, tbTurnRight, tbThrust, tbFire, tbHyperspace, TouchButtonCount };
