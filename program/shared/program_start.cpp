#include "program/shared/program_start.h"

#include <signal.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/loop_watch.h"

namespace {

bool closeWaiting = false;

StartPointAction& Action() {
  static auto* action = new StartPointAction;
  return *action;
}

const char* PointName(StartPoint point) {
  switch (point) {
    case StartPoint::Entered: return "entered";
    case StartPoint::FrameToBeMade: return "frame";
    case StartPoint::PageShown: return "page";
    case StartPoint::BetweenPasses: return "passes";
    case StartPoint::Questions: return "questions";
    case StartPoint::UpdateCheck: return "update";
  }
  return "";
}

}  // namespace

void NoteCloseAfterStart() { closeWaiting = true; }

bool CloseWaitsForStart() { return closeWaiting; }

void ForgetCloseAfterStart() { closeWaiting = false; }

StartPointAction SetStartPointAction(StartPointAction action) {
  StartPointAction previous = std::move(Action());
  Action() = std::move(action);
  return previous;
}

void ReachStartPoint(StartPoint point) {
  // A copy: the action may replace itself.
  if (StartPointAction action = Action()) action(point);
}

void HoldAtStartPointFromEnvironment() {
  const char* hold = std::getenv("QUORVANE_HOLD");
  if (!hold || !*hold) return;
  const std::string text = hold;
  const size_t colon = text.find(':');
  const std::string name = text.substr(0, colon);
  const int milliseconds = colon == std::string::npos ? 0 : std::atoi(text.c_str() + colon + 1);
  SetStartPointAction([name, milliseconds](StartPoint point) {
    if (name != PointName(point)) return;
    SetStartPointAction(nullptr);
    raise(SIGSTOP);
    if (milliseconds > 0) TurnLoop(milliseconds);
  });
}
