#include "app/StartUp.h"

#include <utility>

#include <QTime>

#include "app/AppState.h"
#include "app/ViewId.h"

TimeOfDay SystemTimeOfDay() {
  const QTime now = QTime::currentTime();
  return TimeOfDay{now.hour(), now.minute(), now.second(), now.msec() / 10};
}

void StartUp(AppState& state, DrawHistory history, DrawStore* store,
             std::function<TimeOfDay()> clock) {
  state.History = std::move(history);
  state.Store = store;
  state.Clock = std::move(clock);
  state.ViewState = ViewId::MainWindow;
  state.RandomSet = MakeRandomSet(state.Clock(), GameOf(state.History));
  state.TestedNumber = 1;
}
