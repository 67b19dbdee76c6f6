"""A local FTP server for the tests: one user that may write, one that may only read.

Usage: ftp_server.py HOME COMMAND_LOG [FAULT] [--reply-delay SECONDS] [--refuse VERB ...]
Binds 127.0.0.1 on a free port, prints that port on a line of its own once it listens, and
appends every command it receives (one per line) to COMMAND_LOG. Runs until it is terminated.
--reply-delay holds every command that long before it is answered, as a distant server would,
without holding up the other connections. --refuse makes the server answer the given commands
("MLSD", "NLST") as unknown, as servers without them do.
FAULT makes it misbehave as a broken server does:
  drop-first-upload   closes the connection when the first upload's data arrives and keeps
                      nothing of that file, as servers that discard interrupted uploads do
  stall-downloads     announces every download and then never sends a byte
  mute-folder-changes never answers CWD
"""
import argparse
import logging
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import FTPServer

WRITE_PERMISSIONS = "elradfmwMT"
READ_PERMISSIONS = "elr"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("home")
    parser.add_argument("command_log")
    parser.add_argument("fault", nargs="?", default="")
    parser.add_argument("--reply-delay", type=float, default=0.0)
    parser.add_argument("--refuse", nargs="*", default=[])
    args = parser.parse_args()
    fault = args.fault

    authorizer = DummyAuthorizer()
    authorizer.add_user("writer", "secret", args.home, perm=WRITE_PERMISSIONS)
    authorizer.add_user("reader", "secret", args.home, perm=READ_PERMISSIONS)

    log = open(args.command_log, "a", buffering=1, encoding="utf-8", errors="surrogateescape")

    class RecordingHandler(FTPHandler):
        proto_cmds = {verb: spec for verb, spec in FTPHandler.proto_cmds.items()
                      if verb not in {refused.upper() for refused in args.refuse}}

        def pre_process_command(self, line, cmd, arg):
            log.write(line + "\n")
            if args.reply_delay <= 0:
                return super().pre_process_command(line, cmd, arg)
            # Scheduled on the server's loop: commands keep their order, other connections run on.
            self.ioloop.call_later(args.reply_delay, self.answer_late, line, cmd, arg)

        def answer_late(self, line, cmd, arg):
            if self.connected:
                super().pre_process_command(line, cmd, arg)

    uploads_to_drop = [1 if fault == "drop-first-upload" else 0]

    class DroppingDTPHandler(DTPHandler):
        def handle_read(self):
            if uploads_to_drop[0] > 0:
                uploads_to_drop[0] -= 1
                # Gone before the client can see the connection end and look.
                if os.path.exists(self.file_obj.name):
                    os.remove(self.file_obj.name)
                self.cmd_channel.close()
                return
            super().handle_read()

        handle_read_event = handle_read

    class FaultyHandler(RecordingHandler):
        dtp_handler = DroppingDTPHandler

        def ftp_RETR(self, file):
            if fault != "stall-downloads":
                return super().ftp_RETR(file)
            self.respond("125 Data connection already open. Transfer starting.")
            return None

        def ftp_CWD(self, path):
            if fault != "mute-folder-changes":
                return super().ftp_CWD(path)
            return None

    handler = FaultyHandler if fault else RecordingHandler
    handler.authorizer = authorizer
    logging.basicConfig(level=logging.WARNING, stream=sys.stderr)
    server = FTPServer(("127.0.0.1", 0), handler)
    print(server.address[1], flush=True)
    server.serve_forever(handle_exit=False)


if __name__ == "__main__":
    main()
