// The program's start as the main window and the start-up share it: a close
// that waits for the start's end, and the moments of the start at which a
// test acts (an end from outside or the user's close that comes just then).
#pragma once
#include <functional>

// A close of the main window asked while the start-up runs waits: the
// start's windows and the tables its passes rebuild are on the stack. The
// frame notes it and carries it out once the start returns; until then the
// start-up asks nothing more that could wait.
void NoteCloseAfterStart();
bool CloseWaitsForStart();
void ForgetCloseAfterStart();

enum class StartPoint {
  Entered,        // main has begun: the signals are caught, nothing else is up
  FrameToBeMade,  // the application is up, its main window not made yet
  DataToBeFound,  // the main window is up, the start-up to look for the data set
  PageShown,      // the unit's home page is drawn, the other tables not read
  BetweenPasses,  // the loading window's passes half done
  Questions,      // the loading is over, the start-up's questions to come
  UpdateCheck,    // the update list is being fetched
};

// Runs at each point as the start passes it; the program itself has none.
using StartPointAction = std::function<void(StartPoint)>;
// Returns the action it replaces (empty: none).
StartPointAction SetStartPointAction(StartPointAction action);
void ReachStartPoint(StartPoint point);

// For tests of the program file: QUORVANE_HOLD="<point>[:<ms>]" names one
// point ("entered", "frame", "data", "page", "passes", "questions",
// "update"), or several separated by commas. The first time the start
// passes one, the program stops itself (SIGSTOP) until the test that
// started it continues it, then turns its loop for ms (the user's input
// waiting), as a slow machine would there ("entered" takes no ms: there is
// no loop yet). Without the variable: nothing.
void HoldAtStartPointFromEnvironment();
