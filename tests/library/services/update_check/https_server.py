#!/usr/bin/python3
# The update tests' web server: Python's http.server over TLS on 127.0.0.1,
# serving one folder, each requested path written to a log. A path asked for
# with "?unsized" comes without its length: the closed connection ends it.
# A file whose name starts "trickle-" comes 512 bytes every tenth of a second;
# one whose name starts "stall-" gets its headers and then nothing, as does
# the ".sha256" of a name that starts "stall-sum-" (the file itself comes at
# once). A name that starts "moved-" is answered with a redirect (302): to
# the name without the prefix, or, after "moved-http-", to the same name over
# plain http.
import argparse
import functools
import http.server
import os
import ssl
import time

parser = argparse.ArgumentParser()
parser.add_argument("--port", type=int, required=True)
parser.add_argument("--root", required=True)
parser.add_argument("--cert", required=True)
parser.add_argument("--key", required=True)
parser.add_argument("--requests", required=True)
args = parser.parse_args()


class Handler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        self.wait_while_held()
        with open(args.requests, "a") as log:
            log.write(self.path + "\n")
        name = os.path.basename(self.path)
        if name.startswith("moved-"):
            return self.redirect(name)
        if name.startswith("stall-sum-") and not name.endswith(".sha256"):
            return super().do_GET()
        if name.startswith(("trickle-", "stall-")):
            return self.send_slowly(name.startswith("trickle-"))
        if not self.path.endswith("?unsized"):
            return super().do_GET()
        with open(self.translate_path(self.path), "rb") as f:
            self.send_response(200)
            self.send_header("Connection", "close")
            self.end_headers()
            self.wfile.write(f.read())

    def redirect(self, name):
        folder = os.path.dirname(self.path)
        if name.startswith("moved-http-"):
            location = "http://%s:%d%s/%s" % (self.headers["Host"].split(":")[0], args.port, folder, name)
        else:
            location = "%s/%s" % (folder, name[len("moved-"):])
        self.send_response(302)
        self.send_header("Location", location)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def send_slowly(self, trickle):
        with open(self.translate_path(self.path), "rb") as f:
            body = f.read()
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.flush()
        # A thread whose client has gone ends within a minute.
        deadline = time.monotonic() + 60
        try:
            while body and trickle and time.monotonic() < deadline:
                self.wfile.write(body[:512])
                self.wfile.flush()
                body = body[512:]
                time.sleep(0.1)
            while not trickle and time.monotonic() < deadline:
                time.sleep(0.2)
        except OSError:
            pass

    # A file with "<name>.hold" beside it is answered once that file is gone.
    def wait_while_held(self):
        hold = self.translate_path(self.path) + ".hold"
        deadline = time.monotonic() + 60
        while os.path.exists(hold) and time.monotonic() < deadline:
            time.sleep(0.02)

    def log_message(self, *_):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), functools.partial(Handler, directory=args.root))
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(args.cert, args.key)
server.socket = context.wrap_socket(server.socket, server_side=True)
server.serve_forever()
