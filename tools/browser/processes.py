"""Ending the helper processes the browser tests start (Xvfb, PulseAudio,
a recorder, a browser): asked to end, then killed if it has not ended in
ten seconds."""

import subprocess

GRACE_SECONDS = 10


def stop(process):
    process.terminate()
    try:
        process.wait(timeout=GRACE_SECONDS)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait(timeout=GRACE_SECONDS)
