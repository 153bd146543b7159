# A minimal OSC server in plain Python, measured beside peltoserver by the server benchmarks: it
# answers /info with five strings, as peltoserver does, to the sender's address.
# Usage: python3 info_server.py PORT; it prints READY once it listens.
import socket
import sys


def padded(data):
    return data + b"\0" * (4 - len(data) % 4)


def main():
    strings = ["server_version=2.0", "server_name=", "console_model=LNZ Offline Editor",
               "console_version=0.1", "host_name=bench"]
    reply = padded(b"/info") + padded(b",sssss") + b"".join(padded(s.encode()) for s in strings)
    sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    sock.bind(("127.0.0.1", int(sys.argv[1]) if len(sys.argv) > 1 else 10022))
    print("READY", flush=True)
    while True:
        data, sender = sock.recvfrom(2048)
        end = data.find(b"\0")
        if data[:end if end >= 0 else len(data)] == b"/info":
            sock.sendto(reply, sender)


if __name__ == "__main__":
    main()
