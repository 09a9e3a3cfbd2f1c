#!/usr/bin/env python3
"""A candidate's home line between the client and its servers, on loopback.

Every connection accepted on a listening port is forwarded to its target,
and all of them share one uplink (client to server) and one downlink: each a
first-in-first-out queue of bounded size, like a modem's, drained at the
line's rate, then delayed by a fixed one-way delay. A full uplink queue holds
the senders back. SIGUSR1 takes the line down (nothing moves, connections
stay open), SIGUSR2 brings it back.

With --kernel (run as root of a network namespace of its own, `unshare -rn`)
the rate and the queue are the kernel's instead: an htb class on loopback per
direction, each with a byte-limited FIFO, for the packets to and from the
listening ports. The connections then run end to end through the queue as on
a real line: a sender's TCP sees it fill as a growing round trip, not only
as a socket that no longer takes bytes. The fixed delay stays here, after the
queue, and an outage stops what leaves the queue.

  shaper.py --up KBIT --down KBIT --delay MS --queue BYTES \
            --map LISTEN:TARGET [--map ...] [--stats FILE] [--kernel]

Prints "ready" once listening. With --stats, one JSON line per second: the
bytes each listening port carried up and down so far, and the queues' fill.
"""

import argparse
import asyncio
import collections
import json
import signal
import socket
import subprocess
import sys
import time

CHUNK = 1400
SOCKET_BUFFER = 16 * 1024


class Link:
    def __init__(self, kbit, delay_ms, limit):
        self.rate = kbit * 1000 / 8  # bytes a second
        self.delay = delay_ms / 1000
        self.limit = limit
        self.queue = collections.deque()
        self.queued = 0
        self.room = asyncio.Condition()
        self.work = asyncio.Event()
        self.up = asyncio.Event()
        self.up.set()
        self.carried = collections.Counter()  # by listening port
        self.last_at = 0.0

    async def put(self, port, writer, data, conn):
        async with self.room:
            await self.room.wait_for(lambda: self.queued == 0 or self.queued + len(data or b"") <= self.limit)
            self.queue.append((port, writer, data, conn))
            self.queued += len(data or b"")
        self.work.set()

    async def pump(self):
        loop = asyncio.get_running_loop()
        free_at = loop.time()
        while True:
            while not self.queue:
                self.work.clear()
                await self.work.wait()
            await self.up.wait()
            port, writer, data, conn = self.queue.popleft()
            size = len(data or b"")
            async with self.room:
                self.queued -= size
                self.room.notify_all()
            now = loop.time()
            done = max(now, free_at) + size / self.rate
            free_at = done
            self.carried[port] += size
            # Strictly in order: the loop runs callbacks due at the same time
            # in any order, and a close must not overtake the last bytes.
            at = max(done + self.delay, self.last_at + 1e-6)
            self.last_at = at
            loop.call_at(at, deliver, writer, data, conn)
            if done - now > 0.001:
                await asyncio.sleep(done - now)


class Conn:
    """Both ends of one forwarded connection; closed once both sides have
    closed and the last bytes each way have arrived."""

    def __init__(self, *writers):
        self.writers = writers
        self.ended = 0

    def end(self, writer):
        try:
            writer.write_eof()
        except (OSError, RuntimeError):
            pass
        self.ended += 1
        if self.ended == 2:
            for w in self.writers:
                w.close()


def deliver(writer, data, conn):
    if writer.is_closing():
        return
    if data is None:  # the sender closed its side
        conn.end(writer)
        return
    writer.write(data)


async def carry(reader, writer, link, port, conn):
    try:
        while True:
            data = await reader.read(CHUNK)
            if not data:
                break
            await link.put(port, writer, data, conn)
    except (ConnectionError, OSError):
        pass
    await link.put(port, writer, None, conn)


def kernel_line(up_kbit, down_kbit, limit, ports):
    """The line's rate and queue on loopback: uplink the packets to the
    listening ports, downlink those from them, everything else unshaped."""
    def tc(*args):
        subprocess.run(["tc", *args], check=True)

    tc("qdisc", "replace", "dev", "lo", "root", "handle", "1:", "htb", "default", "30")
    for cls, kbit in (("1:10", up_kbit), ("1:20", down_kbit)):
        tc("class", "add", "dev", "lo", "parent", "1:", "classid", cls, "htb", "rate", f"{kbit}kbit",
           "ceil", f"{kbit}kbit", "burst", "1600", "cburst", "1600")
        tc("qdisc", "add", "dev", "lo", "parent", cls, "bfifo", "limit", str(limit))
    tc("class", "add", "dev", "lo", "parent", "1:", "classid", "1:30", "htb", "rate", "10gbit")
    for port in ports:
        for field, cls in (("dport", "1:10"), ("sport", "1:20")):
            tc("filter", "add", "dev", "lo", "parent", "1:", "protocol", "ip", "prio", "1", "u32",
               "match", "ip", field, str(port), "0xffff", "flowid", cls)


async def serve(listen, target, up, down, delay_ms, small_buffers=True):
    async def connection(client_reader, client_writer):
        # The handshake's round trip.
        await asyncio.sleep(2 * delay_ms / 1000)
        try:
            server_reader, server_writer = await asyncio.open_connection("127.0.0.1", target, limit=CHUNK)
        except OSError:
            client_writer.close()
            return
        conn = Conn(client_writer, server_writer)
        await asyncio.gather(carry(client_reader, server_writer, up, listen, conn),
                             carry(server_reader, client_writer, down, listen, conn))

    # Small socket buffers on both sides: the queue is the modem's, not the
    # kernel's, and a sender sees it fill as it would on a real line.
    sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    sock.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    if small_buffers:
        sock.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, SOCKET_BUFFER)
        sock.setsockopt(socket.SOL_SOCKET, socket.SO_SNDBUF, SOCKET_BUFFER)
    sock.bind(("127.0.0.1", listen))
    sock.listen(64)
    return await asyncio.start_server(connection, sock=sock, limit=CHUNK)


async def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--up", type=float, required=True)
    parser.add_argument("--down", type=float, required=True)
    parser.add_argument("--delay", type=float, default=0)
    parser.add_argument("--queue", type=int, default=128 * 1024)
    parser.add_argument("--map", action="append", required=True)
    parser.add_argument("--stats")
    parser.add_argument("--kernel", action="store_true")
    args = parser.parse_args()

    maps = [tuple(int(p) for p in pair.split(":")) for pair in args.map]
    if args.kernel:
        kernel_line(args.up, args.down, args.queue, [listen for listen, _ in maps])
        # Here only the delay: no rate and no room limit of its own.
        up = Link(10_000_000, args.delay, 1 << 30)
        down = Link(10_000_000, args.delay, 1 << 30)
    else:
        up = Link(args.up, args.delay, args.queue)
        down = Link(args.down, args.delay, args.queue)
    servers = []
    for listen, target in maps:
        servers.append(await serve(listen, target, up, down, args.delay, small_buffers=not args.kernel))
    loop = asyncio.get_running_loop()
    loop.add_signal_handler(signal.SIGUSR1, lambda: (up.up.clear(), down.up.clear()))
    loop.add_signal_handler(signal.SIGUSR2, lambda: (up.up.set(), down.up.set()))
    stop = asyncio.Event()
    loop.add_signal_handler(signal.SIGTERM, stop.set)
    loop.add_signal_handler(signal.SIGINT, stop.set)
    pumps = [asyncio.create_task(up.pump()), asyncio.create_task(down.pump())]
    print("ready", flush=True)
    start = time.monotonic()
    stats = open(args.stats, "a", buffering=1) if args.stats else None
    while not stop.is_set():
        try:
            await asyncio.wait_for(stop.wait(), 1.0)
        except asyncio.TimeoutError:
            pass
        if stats:
            stats.write(json.dumps({
                "t": round(time.monotonic() - start, 2),
                "up": {str(k): v for k, v in up.carried.items()},
                "down": {str(k): v for k, v in down.carried.items()},
                "up_queued": up.queued, "down_queued": down.queued,
                "line": "up" if up.up.is_set() else "down"}) + "\n")
    for p in pumps:
        p.cancel()
    for s in servers:
        s.close()


if __name__ == "__main__":
    try:
        asyncio.run(main())
    except KeyboardInterrupt:
        sys.exit(0)
