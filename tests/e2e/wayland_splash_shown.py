#!/usr/bin/env python3
"""Reads what the game said to and heard from its Wayland compositor (its WAYLAND_DEBUG=1
output) and tells whether the splash, the toplevel titled "Quorvane", had a picture of its shown
before it went: a buffer attached to its surface, then the compositor's "done" for a frame
callback asked for with it (the compositor has drawn the surface since), before the surface is
destroyed. Prints one line; exit status 0 when shown.
    wayland_splash_shown.py LOG"""
import re
import sys

SPLASH_TITLE = "Quorvane"


def main(path):
    xdg_surface_of = {}  # xdg_surface id -> wl_surface id
    xdg_of_toplevel = {}  # xdg_toplevel id -> xdg_surface id
    splash = None  # the splash's wl_surface id
    callbacks = set()  # its frame callbacks asked for after a buffer came
    attached = False
    with open(path, errors="replace") as log:
        for line in log:
            m = re.search(r"get_xdg_surface\(new id xdg_surface@(\d+), wl_surface@(\d+)\)", line)
            if m:
                xdg_surface_of[m[1]] = m[2]
                continue
            m = re.search(r"xdg_surface@(\d+)\.get_toplevel\(new id xdg_toplevel@(\d+)\)", line)
            if m:
                xdg_of_toplevel[m[2]] = m[1]
                continue
            m = re.search(r'-> xdg_toplevel@(\d+)\.set_title\("%s"\)' % SPLASH_TITLE, line)
            if m and splash is None:
                splash = xdg_surface_of.get(xdg_of_toplevel.get(m[1]))
                continue
            if splash is None:
                continue
            if re.search(r"-> wl_surface@%s\.attach\(wl_buffer@" % splash, line):
                attached = True
            m = re.search(r"-> wl_surface@%s\.frame\(new id wl_callback@(\d+)\)" % splash, line)
            if m:
                callbacks.add(m[1])
                continue
            m = re.search(r"\] wl_callback@(\d+)\.done\(", line)
            if m and m[1] in callbacks and attached:
                print("the splash was shown")
                return 0
            if re.search(r"-> wl_surface@%s\.destroy\(\)" % splash, line):
                break
    if splash is None:
        print("no splash window")
    else:
        print("the splash went before the compositor showed it" if attached
              else "the splash went without a picture")
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
