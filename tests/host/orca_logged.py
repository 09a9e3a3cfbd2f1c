"""Runs Orca with its debug log written line by line, so that a test reads
what Orca would have spoken while it runs (Orca's own --debug-file is block
buffered).
   orca_logged.py LOG"""
import builtins
import runpy
import sys

log = sys.argv[1]
real_open = builtins.open


def line_buffered(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return real_open(file, mode, buffering=1)
    return real_open(file, mode, *args, **kwargs)


builtins.open = line_buffered
sys.argv = ["/usr/bin/orca", "--debug-file=" + log]
runpy.run_path("/usr/bin/orca", run_name="__main__")
