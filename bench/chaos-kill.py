"""The client killed with SIGKILL at random moments while a candidate takes
test 21 (tests/bench/examcandidate), started again each time with its stored
token. After every kill: each answer the client had shown as saved is in the
server's ledger; the client's files are whole (the token, the countdown
files); on the next entry the answers the section shows as saved equal the
ledger. Prints one summary line; exits 1 on any mismatch, loss or torn file.
   chaos-kill.py BIN_DIR CERTS_DIR PUBLIC_DIR KILLS SEED"""
import glob
import hashlib
import json
import os
import random
import shutil
import signal
import ssl
import subprocess
import sys
import tempfile
import time
import urllib.request

bin_dir, certs, public, kills_wanted, seed = sys.argv[1:6]
kills_wanted, rng = int(kills_wanted), random.Random(int(seed))
work = port = server = env = None
key = "%032x" % random.SystemRandom().getrandbits(128)
tls = ssl.create_default_context(cafile=certs + "/demo-ca.pem")


def fresh_pass():
    """A fresh stand-in and a fresh account folder: a candidate who has not started."""
    global work, port, server, env
    work = tempfile.mkdtemp(prefix="chaos-kill-")
    os.chmod(work, 0o700)
    port = 20000 + random.SystemRandom().randrange(20000)
    server = subprocess.Popen([os.path.join(bin_dir, "demo-server"), "--port", str(port),
                               "--cert", certs + "/demo-server.pem", "--key", certs + "/demo-server.key",
                               "--db", work + "/demo.db", "--log", work + "/requests.jsonl",
                               "--fault-key", key, "--public", public],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    while "listening" not in server.stdout.readline():
        pass
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_DATA_HOME=work + "/data",
               XDG_CACHE_HOME=work + "/cache", XDG_RUNTIME_DIR=work + "/runtime")
    os.mkdir(work + "/runtime", 0o700)
    token_digest.clear()
    saved.clear()


def ledger():
    request = urllib.request.Request("https://127.0.0.1:%d/__ledger" % port, headers={"X-Fault-Key": key})
    rows = json.load(urllib.request.urlopen(request, context=tls))
    return {r["soal"]: r["jawaban"] for r in rows if r["ujian"] == 21}


def pairs(text):
    return dict(tuple(int(x) for x in p.split(":")) for p in text.split(",") if p)


def torn_files():
    """Files of the client that are not whole: the token changed, or a
    countdown file that is not a number."""
    torn = []
    for path in glob.glob(work + "/data/*/token.txt"):
        digest = hashlib.sha256(open(path, "rb").read()).hexdigest()
        token_digest.setdefault(path, digest)
        if digest != token_digest[path]:
            torn.append(path)
    for path in glob.glob(work + "/runtime/zevanta/waktu_*"):
        if "." in os.path.basename(path):
            continue  # a write's temporary, removed at the next start
        if not open(path, "rb").read().strip().isdigit():
            torn.append(path)
    return torn


token_digest = {}


def take(lines):
    global saves, mismatches, entries, done, expected
    for line in lines:
        word, _, rest = line.partition(" ")
        if word == "saved":
            q, a = next(iter(pairs(rest).items()))
            saved[q] = a
            saves += 1
        elif word == "entered":
            entries += 1
            fields = dict(f.split("=", 1) for f in rest.split(" "))
            questions = [int(q) for q in fields["questions"].split(",") if q]
            shown = pairs(fields["shown"])
            if expected is not None:
                want = {q: expected[q] for q in questions if q in expected}
                if shown != want:
                    mismatches += 1
                    print("mismatch on entry: shown %s, ledger %s" % (shown, want), flush=True)
            expected = None
        elif word == "done":
            done = True


saved = {}          # question -> the last answer the client showed as saved
runs = kills = saves = mismatches = lost = torn = entries = 0
done = False
after_kill = expected = None
passes = 0
try:
    while kills < kills_wanted:
        passes += 1
        fresh_pass()
        done = False
        after_kill = None
        while not done and runs < kills_wanted * 5 + 10:
            runs += 1
            client = subprocess.Popen([os.path.join(bin_dir, "examcandidate"), "https://127.0.0.1:%d/" % port, str(rng.randrange(1 << 30))],
                                      stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
            os.set_blocking(client.stdout.fileno(), False)
            killed = False
            deadline = time.monotonic() + (rng.uniform(0.2, 3.0) if kills < kills_wanted else 120)
            buffer = ""

            expected = after_kill  # what the next entry must show
            while client.poll() is None and time.monotonic() < deadline:
                time.sleep(0.01)
                buffer += (client.stdout.read() or b"").decode()
                *lines, buffer = buffer.split("\n")
                take(lines)
            if client.poll() is None:
                client.send_signal(signal.SIGKILL)
                client.wait()
                killed = True
                kills += 1
            rest = (client.stdout.read() or b"").decode()
            take((buffer + rest).split("\n"))
            time.sleep(0.3)  # a request the client sent just before dying lands
            now = ledger()
            for q, a in saved.items():
                if now.get(q) != a:
                    lost += 1
                    print("lost: question %d shown saved as %d, ledger %s" % (q, a, now.get(q)), flush=True)
            bad = torn_files()
            torn += len(bad)
            for path in bad:
                print("torn: " + path, flush=True)
            after_kill = now if killed else None
            if not killed and client.returncode != 0 and not done:
                print("the candidate stopped with %d" % client.returncode, flush=True)
                mismatches += 1
                break
        server.terminate()
        server.wait()
        shutil.rmtree(work, ignore_errors=True)
        if not done:
              break
finally:
    if server.poll() is None:
        server.terminate()

print("chaos-kill: passes %d, kills %d, runs %d, entries %d, saves %d, every section finished: %s, mismatches %d, lost %d, torn %d"
      % (passes, kills, runs, entries, saves, "yes" if done else "no", mismatches, lost, torn))
sys.exit(0 if done and mismatches == 0 and lost == 0 and torn == 0 else 1)
