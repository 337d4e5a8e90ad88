#!/usr/bin/python3
"""The SMTP server of the mail tests (aiosmtpd): stores each delivered
message as N.eml beside N.env (envelope, TLS, login; one "key value" a line) in the output folder,
and every byte any client sent (after TLS is taken off) in client.txt there."""
import argparse
import asyncio
import os
import signal
import ssl

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--port", type=int, required=True)
    p.add_argument("--mode", choices=["clear", "starttls", "implicit"], default="clear")
    p.add_argument("--cert")
    p.add_argument("--key")
    p.add_argument("--login", help="user:password offered as AUTH LOGIN")
    p.add_argument("--auth-clear", action="store_true", help="offer AUTH before TLS too")
    p.add_argument("--refuse", action="append", default=[])
    p.add_argument("--strip-tls", action="store_true",
                   help="leave STARTTLS and AUTH out of the EHLO answer, as a man in the middle would")
    p.add_argument("--refuse-tls", action="store_true", help="offer STARTTLS but answer it 454")
    p.add_argument("--out", required=True)
    a = p.parse_args()

    context = None
    if a.mode != "clear":
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(a.cert, a.key)

    class Handler:
        count = 0

        async def handle_RCPT(self, server, session, envelope, address, options):
            if address in a.refuse:
                return "550 5.1.1 No such user here"
            envelope.rcpt_tos.append(address)
            return "250 OK"

        async def handle_DATA(self, server, session, envelope):
            Handler.count += 1
            base = os.path.join(a.out, str(Handler.count))
            with open(base + ".eml", "wb") as f:
                f.write(envelope.original_content)
            tls = session.ssl is not None or a.mode == "implicit"
            with open(base + ".env", "w") as f:
                f.write(f"from {envelope.mail_from}\n")
                for to in envelope.rcpt_tos:
                    f.write(f"to {to}\n")
                f.write(f"tls {int(tls)}\n")
                if session.authenticated:
                    f.write(f"login {session.auth_data.decode()}\n")
            return "250 Message accepted"

        async def handle_EHLO(self, server, session, envelope, hostname, responses):
            session.host_name = hostname
            if a.strip_tls:
                responses = [r for r in responses if not r[4:].upper().startswith(("STARTTLS", "AUTH"))]
            return responses

    def check(server, session, envelope, mechanism, data):
        ok = (a.login is not None and isinstance(data, LoginPassword)
              and f"{data.login.decode()}:{data.password.decode()}" == a.login)
        return AuthResult(success=ok, handled=False, auth_data=data.login if ok else None)

    class Server(SMTP):
        def data_received(self, data):
            with open(os.path.join(a.out, "client.txt"), "ab") as f:
                f.write(data)
            super().data_received(data)

        async def smtp_STARTTLS(self, arg):
            if a.refuse_tls:
                return await self.push("454 4.7.0 TLS not available")
            return await super().smtp_STARTTLS(arg)

    def factory():
        kwargs = dict(hostname="sink.test", data_size_limit=0, enable_SMTPUTF8=False)
        if a.mode == "starttls":
            kwargs["tls_context"] = context
        if a.login:
            kwargs["authenticator"] = check
            kwargs["auth_require_tls"] = not a.auth_clear
        else:
            kwargs["auth_exclude_mechanism"] = ["LOGIN", "PLAIN"]
        smtp = Server(Handler(), **kwargs)
        if a.mode == "implicit":
            smtp._tls_protocol = True  # the whole link is TLS: AUTH may be offered
        return smtp

    loop = asyncio.new_event_loop()
    server = loop.run_until_complete(loop.create_server(
        factory, host="127.0.0.1", port=a.port, ssl=context if a.mode == "implicit" else None))
    loop.add_signal_handler(signal.SIGTERM, loop.stop)
    try:
        loop.run_forever()
    finally:
        server.close()


if __name__ == "__main__":
    main()
