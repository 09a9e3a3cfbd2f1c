"""Signs in with the keyboard on the client running under Wayland and checks
the home screen.   wayland_signin.py CLIENT_PID WIDTH HEIGHT"""
import sys

import pyatspi

from atspi import client, fail, sign_in, size, wait_for

pid, width, height = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3])

app = client()
if "libqwayland" not in open("/proc/%d/maps" % pid).read():
    fail("the client is not on Qt's Wayland platform")

sign_in(app)
wait_for(app, pyatspi.ROLE_PUSH_BUTTON, "Pilih Jadwal", timeout=30, what="the home screen's schedules")

frame = wait_for(app, pyatspi.ROLE_FRAME)
if size(frame) != (width, height):
    fail("the window is %dx%d, the screen %dx%d" % (size(frame) + (width, height)))
print("PASS: signed in with the keyboard under Wayland; the home screen fills the %dx%d screen" % (width, height))
