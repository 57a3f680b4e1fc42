#!/usr/bin/env python3
"""What `vorna --report --format=json` writes, read back by Python's json
module: one strict JSON object a line, one line a graph file in the order
given, with the documented keys in their order and every value of the
documented shape, whatever bytes the file's name holds.

  json_check.py VORNA EXAMPLES_DIR
"""
import json
import os
import shutil
import string
import subprocess
import sys
import tempfile
import unittest

VORNA = EXAMPLES = None

NINE = ["incidence", "components", "degrees", "prufer", "paths", "eccentricities", "tree",
        "topological", "strong"]
FURTHER = ["distances", "euler", "hamiltonian", "bipartite", "coloring", "cuts", "flow",
           "matching", "clique"]
HEAD = ["file", "directed", "nodes", "edges"]


def refuse_constant(name):
    raise ValueError("not JSON: " + name)


def parse_line(line):
    """A line as strict JSON: no NaN or Infinity, no duplicate keys."""
    def unique(pairs):
        keys = [key for key, _ in pairs]
        if len(keys) != len(set(keys)):
            raise ValueError("duplicate key in " + line)
        return dict(pairs)
    return json.loads(line, parse_constant=refuse_constant, object_pairs_hook=unique)


class Shapes:
    """Checks of each documented value, given the graph's node letters."""

    def __init__(self, case, letters):
        self.case, self.letters = case, letters

    def integer(self, value):
        self.case.assertIs(type(value), int)

    def distance(self, value):
        if value is not None:
            self.integer(value)

    def node(self, value):
        if value is not None:
            self.case.assertIn(value, self.letters)

    def node_set(self, value):
        """Letters of the graph, each once, in letter order."""
        self.case.assertIsInstance(value, str)
        self.case.assertEqual(value, "".join(sorted(set(value))))
        for letter in value:
            self.case.assertIn(letter, self.letters)

    def walk(self, value):
        if value is None:
            return
        self.case.assertIsInstance(value, str)
        self.case.assertGreater(len(value), 0)
        for letter in value:
            self.case.assertIn(letter, self.letters)

    def edge(self, value):
        self.case.assertIsInstance(value, str)
        self.case.assertEqual(len(value), 2)
        self.node(value[0])
        self.node(value[1])

    def edges(self, value):
        self.case.assertIsInstance(value, list)
        for edge in value:
            self.edge(edge)

    def sets(self, value):
        self.case.assertIsInstance(value, list)
        for node_set in value:
            self.node_set(node_set)

    def by_node(self, value, check):
        self.case.assertIsInstance(value, dict)
        self.case.assertEqual(list(value), list(self.letters))
        for entry in value.values():
            check(entry)

    def keys(self, value, keys):
        self.case.assertIsInstance(value, dict)
        self.case.assertEqual(list(value), keys)

    # The report's nine, as the report shows them.
    def incidence(self, value):
        if value is None:
            return
        for row in value:
            self.case.assertEqual(len(row), len(self.letters))
            for entry in row:
                self.case.assertIn(entry, (-1, 0, 1))

    def components(self, value):
        if value is not None:
            self.sets(value)
            self.case.assertEqual(sorted("".join(value)), list(self.letters))

    strong = components

    def degrees(self, value):
        if value is None:
            return
        self.keys(value, ["out", "in"])
        self.by_node(value["out"], self.integer)
        self.by_node(value["in"], self.integer)

    def prufer(self, value):
        if value is not None:
            self.walk(value)
            self.case.assertEqual(len(value), len(self.letters) - 1)

    def paths(self, value):
        if value is None:
            return
        def cell(entry):
            if entry is not None:
                self.keys(entry, ["cost", "path"])
                self.integer(entry["cost"])
                self.walk(entry["path"])
        self.by_node(value, lambda row: self.by_node(row, cell))

    def eccentricities(self, value):
        self.keys(value, ["eccentricity", "center"])
        if value["eccentricity"] is not None:
            self.by_node(value["eccentricity"], self.distance)
        self.node(value["center"])

    def tree(self, value):
        if value is not None:
            self.keys(value, ["edges", "cost"])
            self.edges(value["edges"])
            self.integer(value["cost"])

    def topological(self, value):
        if value is not None:
            self.case.assertEqual(sorted(value), list(self.letters))

    # The further nine.
    def distances(self, value):
        self.keys(value, ["eccentricity", "radius", "diameter", "center", "periphery", "girth"])
        self.by_node(value["eccentricity"], self.distance)
        for key in ("radius", "diameter", "girth"):
            self.distance(value[key])
        self.node_set(value["center"])
        self.node_set(value["periphery"])

    def euler(self, value):
        self.keys(value, ["kind", "walk", "reason", "offending"])
        self.case.assertIn(value["kind"], ("circuit", "path", "none"))
        self.walk(value["walk"])
        self.case.assertIn(value["reason"], (None, "no_edges", "odd_degrees",
                                             "unbalanced_degrees", "separate_pieces"))
        self.case.assertEqual(value["walk"] is None, value["kind"] == "none")
        self.node_set(value["offending"])

    def hamiltonian(self, value):
        self.keys(value, ["cycle", "path"])
        self.walk(value["cycle"])
        self.walk(value["path"])

    def bipartite(self, value):
        self.keys(value, ["bipartite", "sides", "odd_cycle"])
        self.case.assertIs(type(value["bipartite"]), bool)
        if value["bipartite"]:
            self.sets(value["sides"])
            self.case.assertEqual(len(value["sides"]), 2)
            self.case.assertIsNone(value["odd_cycle"])
        else:
            self.case.assertIsNone(value["sides"])
            self.walk(value["odd_cycle"])

    def coloring(self, value):
        self.keys(value, ["chromatic_number", "colors"])
        self.integer(value["chromatic_number"])
        self.by_node(value["colors"], self.integer)

    def cuts(self, value):
        self.keys(value, ["articulation_points", "bridges", "blocks"])
        self.node_set(value["articulation_points"])
        self.edges(value["bridges"])
        self.sets(value["blocks"])

    def flow(self, value):
        self.keys(value, ["from", "to", "refusal", "negative_edge", "value", "flows", "min_cut",
                          "source_side"])
        self.case.assertIn(value["refusal"], (None, "no_such_node", "same_node",
                                              "negative_capacity"))
        if value["refusal"] is not None:
            for key in ("value", "flows", "min_cut", "source_side"):
                self.case.assertIsNone(value[key])
            return
        self.node(value["from"])
        self.node(value["to"])
        self.integer(value["value"])
        for flow in value["flows"]:
            self.keys(flow, ["edge", "flow", "capacity"])
            self.edge(flow["edge"])
            self.integer(flow["flow"])
            self.integer(flow["capacity"])
        self.edges(value["min_cut"])
        self.node_set(value["source_side"])

    def matching(self, value):
        self.keys(value, ["size", "edges", "weight"])
        self.integer(value["size"])
        self.edges(value["edges"])
        self.case.assertEqual(value["size"], len(value["edges"]))
        self.integer(value["weight"])

    def clique(self, value):
        self.keys(value, ["clique", "independent_set", "vertex_cover"])
        for key in value:
            self.node_set(value[key])


def run(arguments, cwd):
    return subprocess.run([VORNA] + arguments, cwd=cwd, capture_output=True, timeout=60)


class JsonLines(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.examples = sorted(name for name in os.listdir(EXAMPLES) if name.endswith(".grf"))
        for name in self.examples:
            shutil.copy(os.path.join(EXAMPLES, name), self.dir)

    def tearDown(self):
        shutil.rmtree(self.dir)

    def check_object(self, value, file_name, keys):
        self.assertEqual(list(value), HEAD + keys)
        self.assertEqual(value["file"], file_name)
        self.assertIs(type(value["directed"]), bool)
        self.assertIn(value["nodes"], range(27))
        self.assertIs(type(value["edges"]), int)
        shapes = Shapes(self, string.ascii_uppercase[:value["nodes"]])
        for key in keys:
            with self.subTest(file=file_name, analysis=key):
                getattr(shapes, key)(value[key])

    def test_every_example_with_every_analysis(self):
        result = run(["--report", "--format=json", "--analyses=all,extra"] + self.examples,
                     self.dir)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, b"")
        self.assertTrue(result.stdout.endswith(b"\n"))
        lines = result.stdout.decode("utf-8").split("\n")[:-1]
        self.assertEqual(len(lines), len(self.examples))
        for name, line in zip(self.examples, lines):
            self.check_object(parse_line(line), name, NINE + FURTHER)
        # Nothing is written beside the graphs.
        self.assertEqual(sorted(os.listdir(self.dir)), self.examples)

    def test_default_is_the_reports_nine_and_none_leaves_the_counts(self):
        nine = run(["--report", "--format=json", "dag.grf"], self.dir)
        self.check_object(parse_line(nine.stdout.decode()), "dag.grf", NINE)
        none = run(["--report", "--format=json", "--analyses=none", "dag.grf"], self.dir)
        self.assertEqual(parse_line(none.stdout.decode()),
                         {"file": "dag.grf", "directed": True, "nodes": 6, "edges": 8})

    def test_output_names_the_file_of_one_graph(self):
        result = run(["--report", "--format=json", "--analyses=cuts,strong",
                      "--output=out.json", "circle.grf"], self.dir)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout, b"")
        with open(os.path.join(self.dir, "out.json"), encoding="utf-8") as out:
            lines = out.read().split("\n")
        self.assertEqual(lines[1:], [""])
        self.check_object(parse_line(lines[0]), "circle.grf", ["strong", "cuts"])

    def test_an_unreadable_file_gets_no_line_and_the_others_do(self):
        result = run(["--report", "--format=json", "--analyses=flow", "missing.grf",
                      "tree.grf"], self.dir)
        self.assertEqual(result.returncode, 1)
        self.assertIn(b"missing.grf: Error reading file.", result.stderr)
        lines = result.stdout.decode().split("\n")
        self.assertEqual(len(lines), 2)
        self.check_object(parse_line(lines[0]), "tree.grf", ["flow"])

    def test_any_bytes_of_a_file_name_give_valid_json(self):
        # Control characters come back as they are; a byte that is not
        # UTF-8 as U+FFFD; accented letters stay.
        name = b"\x1b]0;x\x07\"q\\ \xc3\xa9 \xff\x7f\xc2\x9b.grf"
        shutil.copy(os.path.join(EXAMPLES, "dag.grf"), os.path.join(self.dir.encode(), name))
        result = subprocess.run([VORNA.encode(), b"--report", b"--format=json", name],
                                cwd=self.dir, capture_output=True, timeout=60)
        self.assertEqual(result.returncode, 0, result.stderr)
        text = result.stdout.decode("utf-8", errors="strict")
        for byte in range(0x20):
            self.assertNotIn(chr(byte), text.rstrip("\n"))
        self.assertEqual(parse_line(text)["file"], "\x1b]0;x\x07\"q\\ é \ufffd\x7f\x9b.grf")


def main():
    global VORNA, EXAMPLES
    VORNA, EXAMPLES = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=1)


if __name__ == "__main__":
    main()
