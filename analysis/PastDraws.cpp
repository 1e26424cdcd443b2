#include "analysis/PastDraws.h"

std::string PastDrawsTitle(int windowSize, int drawCount) {
  if (drawCount >= windowSize) return "Past " + std::to_string(windowSize) + " Draws";
  if (drawCount == 1) return "Past 1 Draw (all there is)";
  return "Past " + std::to_string(drawCount) + " Draws (all there are)";
}
