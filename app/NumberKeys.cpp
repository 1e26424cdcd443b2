#include "app/NumberKeys.h"

#include <utility>

#include "window/OneShotTimer.h"

NumberKeys::NumberKeys(OneShotTimer& pause, Choose choose, Largest largest)
    : pause_(pause), choose_(std::move(choose)), largest_(std::move(largest)) {}

NumberKeys::~NumberKeys() {
  if (typing_.Waiting()) pause_.Stop();
}

void NumberKeys::Digit(int digit) {
  typing_.SetLargest(largest_());
  for (const int number : typing_.Digit(digit)) choose_(number);
  if (typing_.Waiting())
    pause_.Start([this] { End(); });
  else
    pause_.Stop();
}

void NumberKeys::End() {
  const std::optional<int> number = typing_.End();
  if (!number) return;
  pause_.Stop();
  choose_(*number);
}
