#!/usr/bin/env python3
"""What `vorna --render=NAME.svg` writes, read as XML by Python and drawn
by rsvg-convert: every example graph's node letters and weights are texts
of the document, each edge a line, each arrowhead an open V, every colour
one of the palette's, and the drawn picture shows the edges' and the nodes'
colours.

  svg_check.py VORNA EXAMPLES_DIR
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
import zlib

VORNA = EXAMPLES = None
SVG = "{http://www.w3.org/2000/svg}"
PALETTE = {"#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa", "#aa5500",
           "#aaaaaa", "#555555", "#5555ff", "#55ff55", "#55ffff", "#ff5555", "#ff55ff",
           "#ffff55", "#ffffff"}
EDGE, NODE = (0, 170, 170), (170, 170, 170)


def png_pixels(data):
    """The RGB(A) rows of an 8-bit, non-interlaced PNG as rsvg-convert writes it."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), (depth, colour)
            step = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride, rows, prior = zlib.decompress(idat), width * step, [], bytearray(width * step)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - step] if i >= step else 0
            b, c = prior[i], prior[i - step] if i >= step else 0
            if kind == 1: line[i] = (line[i] + a) & 255
            elif kind == 2: line[i] = (line[i] + b) & 255
            elif kind == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * step:x * step + 3]) for x in range(width)])
        prior = line
    return rows


class SvgPictures(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()

    def tearDown(self):
        shutil.rmtree(self.dir)

    def render(self, name):
        out = os.path.join(self.dir, name + ".svg")
        run = subprocess.run([VORNA, "--render=" + out, os.path.join(EXAMPLES, name + ".grf")],
                             capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(run.stderr, "")
        return out

    def report_lines(self, name):
        run = subprocess.run([VORNA, "--report", "--format=json", os.path.join(EXAMPLES, name + ".grf")],
                             capture_output=True, text=True, check=True)
        import json
        return json.loads(run.stdout.splitlines()[0])

    def test_examples_are_xml_with_their_letters_weights_and_edges(self):
        for name in ["weighted", "dag", "tree", "circle", "complete"]:
            with self.subTest(name=name):
                root = ET.parse(self.render(name)).getroot()
                self.assertEqual(root.tag, SVG + "svg")
                x, y, w, h = map(float, root.get("viewBox").split())
                self.assertEqual((w, h), (float(root.get("width")), float(root.get("height"))))
                facts = self.report_lines(name)
                texts = [t.text for t in root.iter(SVG + "text")]
                for i in range(facts["nodes"]):
                    self.assertIn(chr(ord("A") + i), texts)
                if not facts["directed"]:
                    self.assertEqual(len(list(root.iter(SVG + "line"))), facts["edges"])
                self.assertEqual(len([r for r in root.iter(SVG + "rect")]) - 1, facts["nodes"])
                if facts["directed"]:
                    self.assertEqual(len(list(root.iter(SVG + "polyline"))), facts["edges"])
                colours = {e.get(a) for e in root.iter() for a in ("fill", "stroke") if e.get(a)}
                self.assertTrue(colours <= PALETTE | {"none"}, colours - PALETTE)
                # Everything drawn lies inside the picture's crop.
                for element in root.iter():
                    for key in ("x", "y", "x1", "y1", "x2", "y2"):
                        if element.get(key) is not None:
                            v = float(element.get(key))
                            low, size = (x, w) if key.startswith("x") else (y, h)
                            self.assertTrue(low <= v <= low + size, (name, key, v))

    def test_weights_of_the_weighted_example_are_texts(self):
        root = ET.parse(self.render("weighted")).getroot()
        texts = [t.text for t in root.iter(SVG + "text")]
        for weight in ["7", "9", "14", "10"]:
            self.assertIn(weight, texts)
        fonts = {g.get("font-family") for g in root.iter(SVG + "g")}
        self.assertEqual(fonts, {"monospace"})

    def test_rsvg_convert_draws_the_edges_and_nodes(self):
        for name in ["weighted", "dag"]:
            with self.subTest(name=name):
                out = os.path.join(self.dir, name + ".png")
                run = subprocess.run(["rsvg-convert", "-o", out, self.render(name)],
                                     capture_output=True, text=True)
                self.assertEqual(run.returncode, 0, run.stderr)
                self.assertEqual(run.stderr, "")
                with open(out, "rb") as f:
                    rows = png_pixels(f.read())
                # The node squares lie on whole pixels: their grey is exact;
                # a slanted line is smoothed, so its colour is only near.
                seen = {p for row in rows for p in row}
                self.assertIn(NODE, seen)
                self.assertIn((0, 0, 0), seen)
                self.assertTrue(any(max(abs(a - b) for a, b in zip(p, EDGE)) <= 12 for p in seen))

    def test_further_results_are_xml_that_rsvg_convert_draws(self):
        graph = os.path.join(EXAMPLES, "weighted.grf")
        plain = {e.get(a) for e in ET.parse(self.render("weighted")).getroot().iter()
                 for a in ("fill", "stroke") if e.get(a)}
        for show in ["euler", "hamiltonian", "bipartite", "coloring", "cuts", "flow", "matching",
                     "clique", "path", "tree"]:
            with self.subTest(show=show):
                out = os.path.join(self.dir, show + ".svg")
                run = subprocess.run([VORNA, "--render=" + out, "--show=" + show, graph],
                                     capture_output=True, text=True)
                if run.returncode == 1:
                    # A refusal names its reason and writes nothing.
                    self.assertIn("Cannot show requested info.", run.stderr)
                    self.assertFalse(os.path.exists(out))
                    continue
                self.assertEqual(run.returncode, 0, run.stderr)
                root = ET.parse(out).getroot()
                colours = {e.get(a) for e in root.iter() for a in ("fill", "stroke") if e.get(a)}
                self.assertTrue(colours <= PALETTE | {"none"}, colours - PALETTE)
                # The result is drawn in colours the plain picture has not.
                self.assertTrue(colours - plain, colours)
                drawn = subprocess.run(["rsvg-convert", "-o", out + ".png", out], capture_output=True,
                                       text=True)
                self.assertEqual((drawn.returncode, drawn.stderr), (0, ""))


if __name__ == "__main__":
    VORNA, EXAMPLES = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1])
