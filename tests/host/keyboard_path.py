"""The candidate's path with key presses only, checked through the AT-SPI
tree and, where Orca runs ($ORCA_DEBUG its debug log), through what Orca
would say: sign-in, a schedule of last month, the entry confirmation, the
rules, a section answered and finished, the score report, back home,
sign-out. Each screen is a panel named by its title; the question, the
options' states, each dialog's title and message and the scores are read.
   keyboard_path.py REQUEST_LOG"""
import json
import os
import re
import sys
import time

import pyatspi

from atspi import (Speech, button, client, describe, fail, focus_now, focused, keys, panel, sign_in,
                   tab_to, unnamed_controls, wait_for, wait_match, walk)

CONTROLS = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_CHECK_BOX,
            pyatspi.ROLE_TEXT, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_ITEM}
log = sys.argv[1]
speech = Speech(os.environ.get("ORCA_DEBUG"))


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


def heard(what, line):
    if line is not None:
        print("  Orca at %s: %s" % (what, line.split("{'established'")[0]), flush=True)


def dialog(title):
    """The open dialog with this title; its message is its description."""
    node = wait_match(app, lambda n: n.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT) and n.name == title,
                      "the dialog %r" % title)
    if not node.description.strip():
        fail("the dialog %r has no message for a screen reader" % title)
    return node


def focus_on(match, what, timeout=10):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        node = focus_now(app)
        try:
            if node is not None and match(node):
                return node
        except Exception:
            pass
        time.sleep(0.05)
    fail("the focus never came to %s (it is on %s)" % (what, describe(focus_now(app))))


def question(number):
    def match(node):
        return node.getRole() == pyatspi.ROLE_LABEL and node.name.startswith("Soal No %d dari " % number)
    return match


app = client()

step("sign-in")
sign_in(app, check=lambda app: every_control_named(app, "sign-in"))

step("home: the schedule calendar")
wait_match(app, panel(lambda n: n == "Beranda"), "the home screen, named", timeout=30)
wait_for(app, pyatspi.ROLE_PUSH_BUTTON, "Jadwal Tes", timeout=30)
wait_for(app, pyatspi.ROLE_PUSH_BUTTON, "Pilih Jadwal", timeout=30)
every_control_named(app, "home")
tab_to(app, button("Jadwal Tes"), "the menu's Jadwal Tes")
keys("key", "Return")

step("calendar: last month, the regular test on the 10th")
said = speech.mark()
wait_match(app, panel(lambda n: n.startswith("Jadwal Tes")), "the calendar, named")
speech.said(["Jadwal Tes", "panel"], said)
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
wait_match(app, panel(lambda n: n.startswith("Tes Bahasa Inggris Reguler")), "the schedule's screen, named")
tab_to(app, button("Buka Tes"), "Buka Tes")
said = speech.mark()
keys("key", "Return")
confirm = dialog("Silahkan Konfirmasi")
if "Tes Bahasa Inggris Reguler" not in confirm.description:
    fail("the entry confirmation says %r" % confirm.description)
# The title and the message as the dialog opens, then its first button.
heard("the entry confirmation", speech.said(["Silahkan Konfirmasi", "dialog", "Buka Tes [Tes Bahasa Inggris Reguler]"], said))
tab_to(app, button("Ya, Saya setuju"), "the confirmation")
said = speech.mark()
keys("key", "Return")
dialog("Peraturan Ujian")
speech.said(["Peraturan Ujian", "dialog", "waktu akan berjalan terus"], said)
tab_to(app, button("Lanjut"), "the rules' Lanjut")
said = speech.mark()
keys("key", "Return")

step("the exam: every question answered with A-E and Enter")
wait_for(app, pyatspi.ROLE_RADIO_BUTTON, timeout=30, what="the answer options")
wait_match(app, panel(lambda n: n == "Soal Ujian"), "the exam screen, named")
every_control_named(app, "exam")
# The first question takes the focus: its number, the count and its text.
first = focus_on(question(1), "the first question", timeout=20)
total = int(re.match(r"Soal No 1 dari (\d+)\. ", first.name).group(1))
if len(first.name) < len("Soal No 1 dari %d. " % total) + 10:
    fail("the question's text is not read: %r" % first.name)
heard("the first question", speech.said([first.name.split("\n")[0][:60]], said, timeout=20))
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
    said = speech.mark()
    keys("key", "b")
    # The focus follows the letter to its option, which is now checked.
    chosen = focus_on(lambda n: n.getRole() == pyatspi.ROLE_RADIO_BUTTON and n.name.startswith("B.")
                      and n.getState().contains(pyatspi.STATE_CHECKED), "option B, checked")
    others = [n for n in walk(app) if n.getRole() == pyatspi.ROLE_RADIO_BUTTON and n is not chosen
              and n.getState().contains(pyatspi.STATE_CHECKED)]
    if others:
        fail("beside B also checked: %s" % ", ".join(describe(n) for n in others))
    if answered == 0:
        heard("the letter B", speech.said(["selected radio button"], said))
    said = speech.mark()
    keys("key", "Return")
    deadline = time.monotonic() + 10
    while len(requests("/api/ujian/jawab/")) == before:
        if time.monotonic() > deadline:
            fail("Enter never saved answer %d" % (answered + 1))
        time.sleep(0.05)
    answered += 1
    if answered < total:
        # The next question takes the focus and is read.
        nxt = focus_on(question(answered + 1), "question %d" % (answered + 1))
        speech.said(["Soal No %d dari %d" % (answered + 1, total)], said)
    time.sleep(0.3)
else:
    fail("the finish confirmation never came")
step("  %d answers saved; finish" % answered)
finish = wait_match(app, lambda n: n.getRole() == pyatspi.ROLE_DIALOG and n.description.strip()
                    and [c for c in walk(n) if button("Ya, Saya setuju")(c)], "the finish dialog, with its message")
tab_to(app, button("Ya, Saya setuju"), "the finish confirmation")
keys("key", "Return")

step("the score report, then back home with Escape")
deadline = time.monotonic() + 30
while not requests("/api/ujian/simpan/"):
    if time.monotonic() > deadline:
        fail("the section was never finished")
    time.sleep(0.1)
wait_match(app, panel(lambda n: n.startswith("Daftar Nilai")), "the score report, named", timeout=30)
wait_for(app, pyatspi.ROLE_PUSH_BUTTON, "Kembali", timeout=30, what="the score report")
# The figures are Tab stops that say what they show.
said = speech.mark()
tab_to(app, lambda n: n.getRole() == pyatspi.ROLE_LABEL and re.match(r"Total Nilai \d+", n.name), "the total score")
heard("the total score", speech.said(["Total Nilai"], said))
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
