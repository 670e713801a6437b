#!/usr/bin/env python3
"""A version service on the loopback for the black-box scripts: version_service.py PORT REPLY [LOG].
Answers every request with the bytes REPLY holds at that moment (so a script can change the answer
between checks) and, given LOG, notes each request's first line there."""
import socket
import sys

port, reply = int(sys.argv[1]), sys.argv[2]
log = sys.argv[3] if len(sys.argv) > 3 else None
server = socket.socket()
server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
server.bind(("127.0.0.1", port))
server.listen()
while True:
    connection, _ = server.accept()
    request = b""
    while b"\r\n\r\n" not in request:
        chunk = connection.recv(4096)
        if not chunk:
            break
        request += chunk
    if log:
        with open(log, "ab") as f:
            f.write(request.split(b"\r\n")[0] + b"\n")
    with open(reply, "rb") as f:
        body = f.read()
    connection.sendall(b"HTTP/1.1 200 OK\r\nContent-Length: %d\r\n\r\n" % len(body) + body)
    connection.close()
