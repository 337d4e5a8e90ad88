// A real server from Debian run by a test on 127.0.0.1: started with an
// argument list on a free port, awaited until it answers, stopped by its
// process id. Tests skip with the install hint when the program is missing.
#pragma once
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

class CLoopbackPeer {
public:
  // program: a path or a name on PATH; hint: how to install it.
  CLoopbackPeer(std::string program, std::string hint);
  ~CLoopbackPeer();
  CLoopbackPeer(const CLoopbackPeer&) = delete;
  CLoopbackPeer& operator=(const CLoopbackPeer&) = delete;

  // Whether the program is there; Hint() says how to install it when not.
  bool Available() const;
  const std::string& Hint() const { return m_hint; }

  // Starts the program with the arguments, "{port}" in any of them replaced
  // by a free port, and waits (a few seconds at most) until ready answers
  // true; by default, until the server itself listens on the port and takes
  // a connection. A server that ends first is started again on another port.
  // What the server writes goes to the log when one is named.
  bool Start(std::vector<std::string> arguments, std::function<bool(int port)> ready = nullptr,
             const char* logPath = nullptr);
  int Port() const { return m_port; }
  // Ends the server (SIGTERM, then SIGKILL) and reaps it. Safe to repeat.
  void Stop();

private:
  enum class Readiness { Ready, Ended, TimedOut };
  Readiness AwaitReady(const std::function<bool(int port)>& ready) const;

  std::string m_program;
  std::string m_hint;
  pid_t m_pid = -1;
  int m_port = 0;
};

// A port on 127.0.0.1 free at the moment of asking.
int FreeLoopbackPort();
// Whether a connection to 127.0.0.1:port is taken.
bool LoopbackPortAnswers(int port);
// Runs a program with its arguments to the end, its output into the file
// when one is named (else dropped); its exit code, -1 when it could not run.
int RunProgram(const std::vector<std::string>& arguments, const char* outputPath = nullptr);
