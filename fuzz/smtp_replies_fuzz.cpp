// A mail server's replies: a server of the target's own on 127.0.0.1 sends
// the input as everything it says, and the session goes through its steps
// (greeting, EHLO, login where offered, sender, recipient, data, QUIT) as far
// as the replies let it. A TLS offer ends at the handshake.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "fuzz/fuzz_support.h"
#include "library/services/smtp_session.h"

namespace {

// The listening socket, made once; its port.
int Listener(int& port) {
  static int fd = -1;
  static int boundPort = 0;
  if (fd < 0) {
    fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 4) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      std::abort();
    boundPort = ntohs(address.sin_port);
  }
  port = boundPort;
  return fd;
}

// Says the input, then reads what the session sends until it hangs up.
void Serve(int listener, const uint8_t* data, size_t size) {
  const int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
  if (client < 0) return;
  for (size_t sent = 0; sent < size;) {
    const ssize_t n = ::send(client, data + sent, size - sent, MSG_NOSIGNAL);
    if (n <= 0) break;
    sent += static_cast<size_t>(n);
  }
  ::shutdown(client, SHUT_WR);
  char buffer[4096];
  while (::recv(client, buffer, sizeof buffer, 0) > 0) {
  }
  ::close(client);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSetUp();
  int port = 0;
  const int listener = Listener(port);
  std::thread server(Serve, listener, data, size);
  {
    CSmtpSession session;
    if (session.Connect("127.0.0.1", port, 5, CSmtpSession::Tls::WhenOffered) && session.Hello()) {
      if (session.OffersLogin()) session.Authenticate("leader", "secret");
      if (session.BeginMessage("leader@example.org") && session.AddRecipient("scout@example.org") &&
          session.Write("Subject: Campout\r\n\r\nSee you there.\r\n", 35))
        session.EndMessage();
    }
    session.Disconnect();
  }
  server.join();
  FuzzCleanUp();
  return 0;
}
