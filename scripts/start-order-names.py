#!/usr/bin/env python3
"""Turns the runs noted by scripts/start-order-probe.c into the start order lists.

  start-order-names.py PROGRAM ZEL OUT_FOLDER RUN...

Each run holds "<object file> <hex offset>" lines in the order the functions
first ran. Every offset becomes the mangled names of the function holding it
(all names at its address, so that either linker finds the one its section is
named after); the lists take the first run's order, then what only the later
runs ran, in their order. They are written as OUT_FOLDER/quorvane.txt and
OUT_FOLDER/zel.txt.
"""
import bisect
import os
import subprocess
import sys


def functions(binary):
    """The addresses of binary's functions, sorted, and the names at each."""
    listing = subprocess.run(["nm", "--defined-only", "--no-demangle", binary],
                             check=True, capture_output=True, text=True).stdout
    names = {}
    for line in listing.splitlines():
        parts = line.split()
        if len(parts) == 3 and parts[1] in "tTwW":
            names.setdefault(int(parts[0], 16), []).append(parts[2])
    addresses = sorted(names)
    return addresses, names


def main():
    program, zel, out_folder, runs = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    binaries = {os.path.realpath(program): "quorvane", os.path.realpath(zel): "zel"}
    tables = {name: functions(path) for path, name in binaries.items()}
    orders = {name: {} for name in tables}  # dicts keep the order names came in
    for run in runs:
        with open(run) as noted:
            for line in noted:
                path, _, offset = line.rpartition(" ")
                which = binaries.get(os.path.realpath(path))
                if not which:
                    continue
                addresses, names = tables[which]
                at = bisect.bisect_right(addresses, int(offset, 16)) - 1
                if at >= 0:
                    for name in sorted(names[addresses[at]]):
                        orders[which].setdefault(name)
    os.makedirs(out_folder, exist_ok=True)
    for which, order in orders.items():
        with open(os.path.join(out_folder, which + ".txt"), "w") as out:
            out.write("# Made by scripts/start-order.sh: the functions a start runs, in the order of their first run.\n")
            out.writelines(name + "\n" for name in order)


if __name__ == "__main__":
    main()
