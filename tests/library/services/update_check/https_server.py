#!/usr/bin/python3
# The update tests' web server: Python's http.server over TLS on 127.0.0.1,
# serving one folder, each requested path written to a log.
import argparse
import functools
import http.server
import ssl

parser = argparse.ArgumentParser()
parser.add_argument("--port", type=int, required=True)
parser.add_argument("--root", required=True)
parser.add_argument("--cert", required=True)
parser.add_argument("--key", required=True)
parser.add_argument("--requests", required=True)
args = parser.parse_args()


class Handler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        with open(args.requests, "a") as log:
            log.write(self.path + "\n")
        super().do_GET()

    def log_message(self, *_):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), functools.partial(Handler, directory=args.root))
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(args.cert, args.key)
server.socket = context.wrap_socket(server.socket, server_side=True)
server.serve_forever()
