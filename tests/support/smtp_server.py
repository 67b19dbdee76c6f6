"""A local SMTP server for the tests.

Usage: smtp_server.py MODE FOLDER
Binds 127.0.0.1 on a free port, prints that port on a line of its own once it listens, and runs
until it is terminated. Every command line it receives is appended to FOLDER/commands.log; every
message it accepts is written as FOLDER/mail-N.eml (the bytes after DATA, dot-stuffing undone)
beside FOLDER/mail-N.envelope (the sender, then one recipient a line).

MODE is one of
  login       offers AUTH LOGIN and PLAIN without requiring them; accepts mailer / secret
  plain-only  offers AUTH PLAIN only
  no-auth     offers no AUTH at all
  helo-only   refuses EHLO, so that clients greet with HELO
Whatever the mode, a recipient whose address starts with "refused" is refused with 550.
"""
import asyncio
import logging
import os
import sys

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

USER = b"mailer"
PASSWORD = b"secret"


class RecordingHandler:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.startswith("refused"):
            return "550 5.1.1 <%s>: Recipient address rejected" % address
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        stem = os.path.join(self.folder, "mail-%d" % self.count)
        with open(stem + ".eml", "wb") as mail:
            mail.write(envelope.original_content)
        with open(stem + ".envelope", "w", encoding="utf-8") as lines:
            lines.write("\n".join([envelope.mail_from] + envelope.rcpt_tos) + "\n")
        return "250 Message accepted for delivery"


def authenticate(server, session, envelope, mechanism, auth_data):
    accepted = isinstance(auth_data, LoginPassword) and (
        auth_data.login == USER and auth_data.password == PASSWORD)
    # handled=False: the server itself answers a refusal with 535.
    return AuthResult(success=accepted, handled=False)


class HeloOnlySMTP(SMTP):
    async def smtp_EHLO(self, hostname):
        await self.push("502 5.5.1 EHLO not implemented")


class CommandLog(logging.Handler):
    """aiosmtpd logs each command line it reads as "%r >> %r" (peer, line)."""

    def __init__(self, path):
        super().__init__(logging.INFO)
        self.log = open(path, "a", buffering=1, encoding="utf-8", errors="surrogateescape")

    def emit(self, record):
        if record.msg == "%r >> %r":
            line = record.args[1]
            self.log.write(line.decode("utf-8", "surrogateescape") + "\n")


def server_factory(mode, handler):
    options = {"hostname": "quorrin-test-smtp"}
    if mode in ("login", "plain-only"):
        options.update(auth_require_tls=False, authenticator=authenticate)
    if mode == "plain-only":
        options["auth_exclude_mechanism"] = ["LOGIN"]
    smtp_class = HeloOnlySMTP if mode == "helo-only" else SMTP
    return lambda: smtp_class(handler, **options)


async def serve(mode, folder):
    loop = asyncio.get_running_loop()
    server = await loop.create_server(server_factory(mode, RecordingHandler(folder)),
                                      host="127.0.0.1", port=0)
    print(server.sockets[0].getsockname()[1], flush=True)
    await server.serve_forever()


def main():
    mode, folder = sys.argv[1], sys.argv[2]
    os.makedirs(folder, exist_ok=True)
    mail_log = logging.getLogger("mail.log")
    mail_log.setLevel(logging.INFO)
    mail_log.propagate = False
    mail_log.addHandler(CommandLog(os.path.join(folder, "commands.log")))
    asyncio.run(serve(mode, folder))


if __name__ == "__main__":
    main()
