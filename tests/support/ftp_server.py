"""A local FTP server for the tests: one user that may write, one that may only read.

Usage: ftp_server.py HOME COMMAND_LOG
Binds 127.0.0.1 on a free port, prints that port on a line of its own once it listens, and
appends every command it receives (one per line) to COMMAND_LOG. Runs until it is terminated.
"""
import logging
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

WRITE_PERMISSIONS = "elradfmwMT"
READ_PERMISSIONS = "elr"


def main():
    home, command_log = sys.argv[1], sys.argv[2]
    authorizer = DummyAuthorizer()
    authorizer.add_user("writer", "secret", home, perm=WRITE_PERMISSIONS)
    authorizer.add_user("reader", "secret", home, perm=READ_PERMISSIONS)

    log = open(command_log, "a", buffering=1, encoding="utf-8", errors="surrogateescape")

    class RecordingHandler(FTPHandler):
        def pre_process_command(self, line, cmd, arg):
            log.write(line + "\n")
            return super().pre_process_command(line, cmd, arg)

    RecordingHandler.authorizer = authorizer
    logging.basicConfig(level=logging.WARNING, stream=sys.stderr)
    server = FTPServer(("127.0.0.1", 0), RecordingHandler)
    print(server.address[1], flush=True)
    server.serve_forever(handle_exit=False)


if __name__ == "__main__":
    main()
