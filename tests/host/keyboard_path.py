"""The candidate's path with key presses only, checked through the AT-SPI
tree: sign-in, a schedule of last month, the entry confirmation, the rules,
a section answered and finished, the score report, back home, sign-out.
   keyboard_path.py REQUEST_LOG"""
import json
import sys
import time

import pyatspi

from atspi import (button, client, describe, fail, focused, keys, sign_in, tab_to,
                   unnamed_controls, wait_for, walk)

CONTROLS = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_CHECK_BOX,
            pyatspi.ROLE_TEXT, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_ITEM}
log = sys.argv[1]


def every_control_named(app, screen):
    # A screen still filling in replaces its rows while the tree is walked:
    # only a control that stays without a name for 5 s is one.
    deadline = time.time() + 5
    while True:
        try:
            nameless = [describe(n) for n in unnamed_controls(app, CONTROLS)]
        except Exception:  # a node went while it was read
            nameless = ["(changing)"]
        if not nameless:
            return
        if time.time() > deadline:
            fail("on the %s screen, controls without a name: %s" % (screen, ", ".join(nameless)))
        time.sleep(0.5)


def requests(prefix):
    with open(log) as f:
        return [json.loads(line) for line in f if prefix in line]


def step(text):
    print("-", text, flush=True)


app = client()

step("sign-in")
sign_in(app, check=lambda app: every_control_named(app, "sign-in"))

step("home: the schedule calendar")
wait_for(app, pyatspi.ROLE_PUSH_BUTTON, "Jadwal Tes", timeout=30)
wait_for(app, pyatspi.ROLE_PUSH_BUTTON, "Pilih Jadwal", timeout=30)
every_control_named(app, "home")
tab_to(app, button("Jadwal Tes"), "the menu's Jadwal Tes")
keys("key", "Return")

step("calendar: last month, the regular test on the 10th")
# The carousel's current month carries the focus of the list "Bulan".
tab_to(app, lambda n: "Bulan" in (n.name, n.parent.name if n.parent else None), "the month carousel")
keys("key", "Left")
reguler = button("Pilih Jadwal", lambda d: d.startswith("Tes Bahasa Inggris Reguler, 10 "))
deadline = time.monotonic() + 20
while not [n for n in walk(app) if reguler(n)]:
    if time.monotonic() > deadline:
        fail("last month's schedules never showed: %s" % "; ".join(
            "%s [%s]" % (describe(n), n.description) for n in walk(app) if n.getRole() in CONTROLS))
    time.sleep(0.2)
tab_to(app, reguler, "the schedule of the 10th")
keys("key", "Return")

step("paid: open the test, agree, the rules")
tab_to(app, button("Buka Tes"), "Buka Tes")
keys("key", "Return")
tab_to(app, button("Ya, Saya setuju"), "the confirmation")
keys("key", "Return")
tab_to(app, button("Lanjut"), "the rules' Lanjut")
keys("key", "Return")

step("the exam: every question answered with A-E and Enter")
wait_for(app, pyatspi.ROLE_RADIO_BUTTON, timeout=30, what="the answer options")
every_control_named(app, "exam")
answered = 0
for _ in range(200):
    if [n for n in walk(app) if button("Ya, Saya setuju")(n)]:
        break
    # A dialog (this display has no sound: "Gagal mengambil data suara") is
    # modal: the candidate reads it and presses Enter first.
    if [n for n in walk(app) if button("Ya, paham")(n)]:
        keys("key", "Return")
        time.sleep(0.3)
        continue
    before = len(requests("/api/ujian/jawab/"))
    keys("key", "b")
    deadline = time.monotonic() + 10
    while not any(n.getRole() == pyatspi.ROLE_RADIO_BUTTON and n.name.startswith("B.")
                  and n.getState().contains(pyatspi.STATE_CHECKED) for n in walk(app)):
        if time.monotonic() > deadline:
            fail("the key B never chose B: %s" % "; ".join(describe(n) for n in walk(app) if n.getRole() in CONTROLS))
        time.sleep(0.05)
    keys("key", "Return")
    deadline = time.monotonic() + 10
    while len(requests("/api/ujian/jawab/")) == before:
        if time.monotonic() > deadline:
            fail("Enter never saved answer %d" % (answered + 1))
        time.sleep(0.05)
    answered += 1
    time.sleep(0.3)
else:
    fail("the finish confirmation never came")
step("  %d answers saved; finish" % answered)
tab_to(app, button("Ya, Saya setuju"), "the finish confirmation")
keys("key", "Return")

step("the score report, then back home with Escape")
deadline = time.monotonic() + 30
while not requests("/api/ujian/simpan/"):
    if time.monotonic() > deadline:
        fail("the section was never finished")
    time.sleep(0.1)
wait_for(app, pyatspi.ROLE_PUSH_BUTTON, "Kembali", timeout=30, what="the score report")
time.sleep(0.5)
keys("key", "Escape")
time.sleep(0.8)
keys("key", "Escape")
wait_for(app, pyatspi.ROLE_PUSH_BUTTON, "Jadwal Tes", timeout=30, what="the home screen again")

step("sign-out from the drawer")
tab_to(app, button("Menu"), "the menu button")
keys("key", "Return")
focused(wait_for(app, pyatspi.ROLE_PUSH_BUTTON, "Tutup menu"))
tab_to(app, button("Logout"), "Logout")
keys("key", "Return")
tab_to(app, button("Ya, Saya setuju"), "the sign-out confirmation")
keys("key", "Return")
focused(wait_for(app, pyatspi.ROLE_TEXT, "Email", timeout=30))
print("PASS: the whole path with the keyboard alone (%d answers)" % answered)
