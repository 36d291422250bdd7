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
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait(timeout=10)
        shutil.rmtree(self.folder, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()
