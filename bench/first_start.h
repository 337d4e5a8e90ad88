// The data set a first start of the program makes, for the benchmarks that
// measure on it (the benchmark defines QV_PROGRAM, the program's path).
#pragma once
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

// The program's first start in home, run to its end: it makes the data set in
// home's "Data" folder. SIGTERM closes the windows it shows (tips, the
// converter's offer) and saves.
inline bool MakeFirstStartSet(const std::string& home) {
  const std::string unit = home + "/Data/UnitInfo.qv4";
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    setenv("QUORVANE_HOME", home.c_str(), 1);
    if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    execl(QV_PROGRAM, QV_PROGRAM, static_cast<char*>(nullptr));
    _exit(127);
  }
  for (int wait = 0; wait < 300 && access(unit.c_str(), F_OK) != 0; ++wait) usleep(100 * 1000);
  usleep(500 * 1000);
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  return access(unit.c_str(), F_OK) == 0;
}
