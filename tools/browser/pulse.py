"""A PulseAudio server of our own with one null sink: a sound device that
plays into nothing, for browsers that start no audio clock without a device
(Firefox's context stays suspended with none). It lives in a temporary folder
and listens only on a socket there, for as long as the object lives.

    with PulseServer() as pulse:
        environment["PULSE_SERVER"] = pulse.address
"""

import os
import shutil
import subprocess
import tempfile
import time
import processes

PULSEAUDIO = "/usr/bin/pulseaudio"


class PulseServer:
    def __init__(self, timeout=15):
        self.folder = tempfile.mkdtemp(prefix="vp-pulse-")
        socket = os.path.join(self.folder, "native")
        self.address = "unix:" + socket
        environment = dict(os.environ, HOME=self.folder, XDG_RUNTIME_DIR=self.folder,
                           XDG_CONFIG_HOME=self.folder)
        environment.pop("DISPLAY", None)
        # -n: none of the machine's own configuration (no real sound card);
        # as root it warns and runs as a plain per-user server, which is all
        # the browsers need.
        self.process = subprocess.Popen(
            [PULSEAUDIO, "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
             "--load=module-null-sink sink_name=vp_null",
             "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            env=environment)
        deadline = time.monotonic() + timeout
        while not os.path.exists(socket):
            if self.process.poll() is not None or time.monotonic() > deadline:
                self.close()
                raise RuntimeError("PulseAudio did not start")
            time.sleep(0.05)

    def close(self):
        if self.process.poll() is None:
            processes.stop(self.process)
        shutil.rmtree(self.folder, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()


RATE = 48000


class Recording:
    """What the null sink plays, recorded from its monitor as 16-bit mono
    samples at RATE, from start() until stop()."""

    def __init__(self, server, path):
        self.path = path
        self.output = open(path, "wb")
        self.process = subprocess.Popen(
            ["/usr/bin/parec", "--server=" + server.address, "--device=vp_null.monitor", "--raw",
             "--format=s16le", "--rate=%d" % RATE, "--channels=1", "--latency-msec=5"],
            stdin=subprocess.DEVNULL, stdout=self.output, stderr=subprocess.DEVNULL)

    def stop(self):
        processes.stop(self.process)
        self.output.close()
        with open(self.path, "rb") as recorded:
            return recorded.read()


def heard_clicks(raw, threshold=1000, quiet_seconds=0.003):
    """(start, length) in seconds of each sound in 16-bit mono samples: a
    run of samples louder than `threshold` with no quiet longer than
    `quiet_seconds` inside."""
    samples = memoryview(raw)[:len(raw) // 2 * 2].cast("h")
    quiet = int(quiet_seconds * RATE)
    sounds = []
    start = last = None
    for at, sample in enumerate(samples):
        if abs(sample) < threshold:
            continue
        if start is None or at - last > quiet:
            if start is not None:
                sounds.append((start / RATE, (last - start + 1) / RATE))
            start = at
        last = at
    if start is not None:
        sounds.append((start / RATE, (last - start + 1) / RATE))
    return sounds
