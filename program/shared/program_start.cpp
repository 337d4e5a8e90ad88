/*
 * Keeps the two things the start shares: a flag for a close that has to wait, and one replaceable
 * action run at each start point. The holds read from the environment are installed as such an
 * action, so they take the place of one set earlier.
 */
#include "program/shared/program_start.h"

#include <signal.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "platform/loop_watch.h"

namespace {

bool closeWaiting = false;

// Allocated and never deleted, so the action outlives the destruction of static objects at exit.
StartPointAction& Action() {
  static auto* action = new StartPointAction;
  return *action;
}

const char* PointName(StartPoint point) {
  switch (point) {
    case StartPoint::Entered: return "entered";
    case StartPoint::FrameToBeMade: return "frame";
    case StartPoint::DataToBeFound: return "data";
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
  // Each point with its milliseconds, held once (the action is run as a copy).
  auto holds = std::make_shared<std::map<std::string, int>>();
  std::stringstream text(hold);
  for (std::string entry; std::getline(text, entry, ',');) {
    // "page:500" gives "page" with 500, a bare "page" gives 0; a name given twice keeps its last
    // value.
    const size_t colon = entry.find(':');
    (*holds)[entry.substr(0, colon)] = colon == std::string::npos ? 0 : std::atoi(entry.c_str() + colon + 1);
  }
  SetStartPointAction([holds](StartPoint point) {
    const auto held = holds->find(PointName(point));
    if (held == holds->end()) return;
    const int milliseconds = held->second;
    // Erased before the loop turns, so that passing the same point again meanwhile does not hold.
    holds->erase(held);
    // The running copy still owns the map, so dropping the stored action here is harmless.
    if (holds->empty()) SetStartPointAction(nullptr);
    raise(SIGSTOP);
    if (milliseconds > 0) TurnLoop(milliseconds);
  });
}
