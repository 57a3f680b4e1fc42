#!/usr/bin/env python3
"""Writes the seed inputs of the editor fuzzer into corpus-editor/.

Each seed is a mode byte (every key shown or not, the blocks presenter or
none), the length of a graph file, the file (one of the
graph file fuzzer's seeds, or none) and keys as fuzz/fuzz_editor.cpp reads
them: indexes into its key table, characters, or mouse events (a byte
0xE0 to 0xEF and a cell's column and row).
"""
import os
import struct
import sys

KEYS = ["Tab", "Enter", "Space", "C", "E", "F", "S", "Esc", "Up", "Down",
        "Left", "Right", "PgUp", "PgDn", "CtrlLeft", "CtrlRight", "CtrlHome", "Home", "End", "ShiftTab",
        "Ins", "Del", "AltU", "AltG", "AltT", "AltP", "AltH", "AltI", "AltC", "AltE",
        "Back", "-", "0", "1", "5", "9", "c", "e", "s", "f",
        "CtrlZ", "CtrlY", "CtrlShiftZ"]


def keys(*names):
    return bytes(KEYS.index(name) for name in names)


# A triangle drawn from nothing, weighted, turned directed, its edges cycled.
TRIANGLE = keys("Ins", "CtrlRight", "CtrlRight", "Ins", "PgUp", "PgUp", "Ins", "C", "1", "5", "Enter",
                "S", "Tab", "Space", "E", "9", "-", "Enter", "Tab", "Space", "AltI", "F", "F", "E", "5", "Enter")
# Deleting, the two-column layout and the whole-graph keys on a loaded graph.
RESHAPE = keys("Tab", "Tab", "S", "Del", "Enter", "Right", "Right", "Del", "AltP", "Tab", "AltP", "AltT",
               "AltI", "AltI", "AltH", "Home", "End", "ShiftTab", "AltC", "AltU", "AltE", "AltG", "Ins")

# Undoing and redoing the triangle's steps, a follow among them.
UNDO = TRIANGLE + keys("CtrlZ", "CtrlZ", "CtrlZ", "CtrlY", "End", "Enter", "Right", "Down", "CtrlZ",
                       "CtrlShiftZ", "AltT", "CtrlZ", "Del", "CtrlZ", "CtrlZ", "CtrlY", "CtrlY")

MOUSE = {"press": 0, "release": 1, "right": 2, "right_up": 3, "motion": 6, "drag": 7,
         "double": 11, "pause": 15}


def mouse(*events):
    """Events as (name, column, row), cells counted from 0."""
    return b"".join(bytes([0xE0 + MOUSE[name], column, row]) for name, column, row in events)


# A triangle drawn with the mouse: three double clicks make nodes, right
# clicks join them, a drag moves one (past the picture too), and double
# clicks on a node and on an edge's middle type their weights.
MOUSE_TRIANGLE = mouse(("motion", 40, 12), ("double", 40, 12), ("pause", 0, 0), ("double", 60, 12),
                       ("pause", 0, 0), ("double", 50, 5), ("pause", 0, 0), ("right", 40, 12),
                       ("right_up", 40, 12), ("right", 60, 12), ("right_up", 60, 12),
                       ("right", 50, 5), ("right_up", 50, 5), ("pause", 0, 0), ("press", 60, 12),
                       ("drag", 62, 13), ("drag", 70, 15), ("drag", 85, 26), ("release", 70, 15),
                       ("pause", 0, 0), ("double", 70, 15)) + keys("5", "Enter") + mouse(
                       ("pause", 0, 0), ("double", 45, 8)) + keys("9", "Enter")

SEEDS = {
    "empty_undo": (b"", UNDO),
    "weighted_undo": ("example_weighted.grf", UNDO),
    "empty_mouse_triangle": (b"", MOUSE_TRIANGLE),
    "weighted_mouse_triangle": ("example_weighted.grf", MOUSE_TRIANGLE),
    "empty_triangle": (b"", TRIANGLE),
    "weighted_reshape": ("example_weighted.grf", RESHAPE),
    "weighted_triangle": ("example_weighted.grf", TRIANGLE),
    "complete26_reshape": ("complete26_negative.grf", RESHAPE),
    "odd_adjacency_reshape": ("odd_adjacency.grf", RESHAPE),
    "weights_without_adjacency_triangle": ("weights_without_adjacency.grf", TRIANGLE),
    "most_negative_triangle": ("most_negative_weights.grf", TRIANGLE),
}


def main(here):
    source = os.path.join(here, "corpus")
    target = os.path.join(here, "corpus-editor")
    os.makedirs(target, exist_ok=True)
    for name, (graph_file, key_bytes) in SEEDS.items():
        graph = b""
        if graph_file:
            path = os.path.join(source, graph_file)
            if not os.path.exists(path):
                continue
            with open(path, "rb") as f:
                graph = f.read()
        # Bit 0: every key shown; bits 1 to 3 all set: the blocks presenter.
        for mode in (0, 1, 14, 15):
            with open(os.path.join(target, "%s_%d.bin" % (name, mode)), "wb") as f:
                f.write(bytes([mode]) + struct.pack("<H", len(graph)) + graph + key_bytes)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__)))
