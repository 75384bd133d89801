"""Reading the frame log (VELMORA_FRAME_LOG) and a process's memory and CPU from /proc."""
import os
import statistics


class Frame:
    """One line: when it ended (seconds since the process started), the update's and the
    drawing's wall time and the main thread's CPU time in each, in microseconds."""
    __slots__ = ("t", "update_us", "draw_us", "drew", "calls", "scene", "notes", "update_cpu_us",
                 "draw_cpu_us")

    def __init__(self, parts):
        self.t = float(parts[1])
        self.update_us = float(parts[2])
        self.draw_us = float(parts[3])
        self.drew = parts[4] == "1"
        self.calls = int(parts[5])
        self.scene = parts[6] if len(parts) > 6 else ""
        self.notes = set(parts[7].split(",")) - {"-"} if len(parts) > 7 else set()
        self.update_cpu_us = float(parts[8]) if len(parts) > 8 else float("nan")
        self.draw_cpu_us = float(parts[9]) if len(parts) > 9 else float("nan")


class FrameLog:
    """Lines are read as they are written; `read()` returns the frames that came since."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.first_picture = None
        self.notes = []
        self.clock_offset = None  # log time = monotonic clock + this

    def read(self):
        frames = []
        if not os.path.exists(self.path):
            return frames
        with open(self.path, encoding="utf-8", errors="replace") as f:
            f.seek(self.offset)
            while True:
                line = f.readline()
                if not line.endswith("\n"):
                    break  # half written: read again next time
                self.offset = f.tell()
                parts = line.split()
                if not parts:
                    continue
                if parts[0] == "frame" and len(parts) >= 6:
                    frames.append(Frame(parts))
                elif parts[0] == "first_picture" and self.first_picture is None:
                    self.first_picture = float(parts[1])
                elif parts[0] == "clock":
                    self.clock_offset = float(parts[1])
                elif parts[0] == "note":
                    self.notes.append(" ".join(parts[1:]))
        return frames


def status_mb(pid, key):
    """VmRSS, VmHWM ... of a live process in MB; None once it is gone."""
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith(key + ":"):
                    return int(line.split()[1]) / 1024.0
    except OSError:
        return None
    return None


def cpu_seconds(pid):
    """User and system time the process has used so far."""
    with open(f"/proc/{pid}/stat") as f:
        stat = f.read()
    fields = stat[stat.rindex(")") + 2:].split()
    # utime and stime are fields 14 and 15 of the whole line; the list starts at field 3.
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def median(values):
    return statistics.median(values) if values else float("nan")
