#!/usr/bin/python3
# The online-service tests' FTP peer: Debian's pyftpdlib on 127.0.0.1, clear
# or with explicit TLS (AUTH TLS, protected data), one user whose home is the
# given root. The n-th STOR or RNTO can be refused on request, end the
# server as a crash would, or be answered as begun with nothing sent after;
# the n-th STOR can keep only the first half of the file while answering it
# as done; AUTH TLS can be agreed to and the connection then closed in the
# handshake. The first n RETR of a named file can be cut (the connection
# closed), SIZE can answer one byte more than the file holds, and every
# command of a kind can be answered only after a delay, the server meanwhile
# serving the other connections. A connection left idle for a while can be
# forgotten, as a router forgets one while a computer sleeps: its next
# command is answered by closing it. Every command received goes to the
# command log, one a line.
import argparse
import os
import sys
import time

from OpenSSL import SSL
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, required=True)
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--commands", required=True)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--refuse", action="append", default=[],
                        help="COMMAND:n refuses the n-th such command")
    parser.add_argument("--die", action="append", default=[],
                        help="COMMAND:n ends the server at the n-th such command")
    parser.add_argument("--stall", action="append", default=[],
                        help="COMMAND:n answers the n-th such command as begun, then sends nothing")
    parser.add_argument("--halve", action="append", default=[],
                        help="STOR:n keeps only the first half of the n-th stored file, answered as done")
    parser.add_argument("--cut-handshake", action="store_true",
                        help="answers AUTH TLS with 234, then closes at the client's hello")
    parser.add_argument("--unknown", action="append", default=[],
                        help="COMMAND is answered as one the server does not implement")
    parser.add_argument("--cut", action="append", default=[],
                        help="NAME:n closes the connection at each of the first n RETR of NAME")
    parser.add_argument("--size-off-by-one", action="store_true",
                        help="answers SIZE with one byte more than the file holds")
    parser.add_argument("--slow", action="append", default=[],
                        help="COMMAND:seconds carries out each such command only after the delay")
    parser.add_argument("--forget-idle", type=float, default=0,
                        help="closes a connection at its first command after this many seconds without a word")
    args = parser.parse_args()

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")
    base = TLS_FTPHandler if args.cert else FTPHandler
    def table(items):
        chosen = {}
        for item in items:
            command, n = item.split(":")
            chosen.setdefault(command.upper(), set()).add(int(n))
        return chosen

    refused = table(args.refuse)
    fatal = table(args.die)
    stalled = table(args.stall)
    halved = table(args.halve)
    unknown = {command.upper() for command in args.unknown}
    cuts = {name: int(n) for name, n in (item.rsplit(":", 1) for item in args.cut)}
    delays = {command.upper(): float(seconds) for command, seconds in (item.split(":") for item in args.slow)}
    retrieved = {}
    counts = {}
    log = open(args.commands, "a", buffering=1)

    class Handler(base):
        def respond(self, *answer, **how):
            self.last_word = time.monotonic()
            base.respond(self, *answer, **how)

        def pre_process_command(self, line, cmd, arg):
            log.write(line + "\n")
            now = time.monotonic()
            idle = now - getattr(self, "last_word", now)
            self.last_word = now
            if args.forget_idle and idle > args.forget_idle:
                self.close()
                return
            counts[cmd] = counts.get(cmd, 0) + 1
            if counts[cmd] in fatal.get(cmd, ()):
                os._exit(0)
            if cmd in unknown:
                self.respond("502 Command not implemented.")
                return
            if counts[cmd] in refused.get(cmd, ()):
                self.respond("550 Refused by the test.")
                return
            if counts[cmd] in stalled.get(cmd, ()):
                self.respond("150 File status okay. About to open data connection.")
                return
            if cmd == "RETR" and arg in cuts:
                retrieved[arg] = retrieved.get(arg, 0) + 1
                if retrieved[arg] <= cuts[arg]:
                    self.close()
                    return
            if cmd == "SIZE" and args.size_off_by_one:
                path = self.fs.ftp2fs(self.fs.ftpnorm(arg))
                if self.fs.isfile(path):
                    self.respond("213 %d" % (self.fs.getsize(path) + 1))
                    return
            if cmd == "AUTH" and args.cut_handshake:
                self.respond("234 AUTH TLS successful.")
                self.cut_at_hello = True
                return
            self.halve_next = counts[cmd] in halved.get(cmd, ())
            if cmd in delays:
                # The client waits for the answer; the other connections go on.
                self.ioloop.call_later(delays[cmd], self.carry_out, line, cmd, arg)
                return
            base.pre_process_command(self, line, cmd, arg)

        def carry_out(self, line, cmd, arg):
            if not self._closed:
                base.pre_process_command(self, line, cmd, arg)

        def handle_read(self):
            if getattr(self, "cut_at_hello", False):
                self.socket.recv(4096)
                self.close()
                return
            base.handle_read(self)

        def on_file_received(self, file):
            # Runs once "226" is answered, before the next command is read.
            if getattr(self, "halve_next", False):
                os.truncate(file, os.path.getsize(file) // 2)

    class DataHandler(TLS_DTPHandler):
        # libcurl starts TLS on the data connection before it sends STOR or
        # RETR; pyftpdlib would take that early hello for a hang-up and
        # close the connection.
        def readable(self):
            if not self.receive and not self._initialized:
                return True
            return super().readable()

    Handler.authorizer = authorizer
    Handler.passive_ports = None
    Handler.auth_failed_timeout = 0
    if args.cert:
        Handler.certfile = args.cert
        Handler.keyfile = args.key
        Handler.tls_control_required = True
        Handler.tls_data_required = True
        Handler.dtp_handler = DataHandler
        context = SSL.Context(SSL.TLS_METHOD)
        context.use_certificate_chain_file(args.cert)
        context.use_privatekey_file(args.key)
        # The data connection resumes the control connection's session.
        context.set_session_id(b"quorvane-test")
        Handler.ssl_context = context
    server = FTPServer(("127.0.0.1", args.port), Handler)
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    logging_off = __import__("logging")
    logging_off.disable(logging_off.CRITICAL)
    sys.exit(main())
