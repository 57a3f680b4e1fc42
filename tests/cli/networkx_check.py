#!/usr/bin/env python3
"""The further analyses of `vorna --report --format=json --analyses=extra`
checked against NetworkX and brute force on random graphs of both kinds,
and `vorna --compare` against nx.is_isomorphic. The graphs are written as
edge lists and imported with `vorna --import=edges`; the seeds are fixed.

  networkx_check.py VORNA
"""
import itertools
import json
import os
import random
import shutil
import string
import subprocess
import sys
import tempfile
import unittest

import networkx as nx

VORNA = None
GRAPHS_PER_KIND = 80


class TGraph:
    """A random graph as the test knows it: letters, edges with weights."""

    def __init__(self, name, nodes, directed, edges, weighted):
        self.name, self.nodes, self.directed = name, nodes, directed
        self.edges, self.weighted = edges, weighted  # {(u, v): weight}

    @property
    def letters(self):
        return string.ascii_uppercase[:self.nodes]

    def weight(self, u, v):
        return self.edges[(u, v)] if self.weighted else 1

    def nx_graph(self):
        graph = nx.DiGraph() if self.directed else nx.Graph()
        graph.add_nodes_from(self.letters)
        for (u, v) in self.edges:
            graph.add_edge(u, v, weight=self.weight(u, v), capacity=self.weight(u, v))
        return graph

    def underneath(self):
        """The undirected graph underneath: u and v adjacent when either way has an edge."""
        graph = nx.Graph()
        graph.add_nodes_from(self.letters)
        graph.add_edges_from(self.edges)
        return graph

    def edge_list(self):
        lines = list(self.letters)
        for (u, v), w in sorted(self.edges.items()):
            lines.append(f"{u} {v} {w}" if self.weighted else f"{u} {v}")
        return "\n".join(lines) + "\n"


def random_graph(rng, index, directed):
    nodes = 1 if index % 25 == 0 else rng.randint(2, 9)
    density = rng.choice([0.15, 0.3, 0.5, 0.8])
    weighted = rng.random() < 0.7
    edges = {}
    for u, v in itertools.permutations(string.ascii_uppercase[:nodes], 2):
        if not directed and u > v:
            continue
        if rng.random() < density:
            edges[(u, v)] = rng.randint(0, 9) if weighted else 1
    kind = "d" if directed else "u"
    return TGraph(f"{kind}{index:03}.grf", nodes, directed, edges, weighted)


def fixed_graphs():
    """Graphs random ones seldom are: edges in two pieces with even degrees,
    a complete graph, a graph without edges."""
    def cycle(letters):
        return list(zip(letters, letters[1:] + letters[0]))
    graphs = []
    for directed in (False, True):
        kind = "d" if directed else "u"
        two = cycle("ABC") + cycle("DEF")
        complete = [(u, v) for u, v in itertools.permutations("ABCDEFG", 2) if directed or u < v]
        for name, nodes, edges in (("pieces", 7, two), ("complete", 7, complete),
                                   ("empty", 5, [])):
            if not directed:
                edges = [tuple(sorted(e)) for e in edges]
            graphs.append(TGraph(f"{kind}{name}.grf", nodes, directed,
                                 {e: 1 for e in edges}, False))
    return graphs


def run(arguments, cwd):
    return subprocess.run([VORNA] + arguments, cwd=cwd, capture_output=True, timeout=120)


def write_graph(graph, directory):
    edges_name = graph.name[:-4] + ".edges"
    with open(os.path.join(directory, edges_name), "w", encoding="ascii") as out:
        out.write(graph.edge_list())
    command = ["--import=edges", "--output=" + graph.name, edges_name]
    if graph.directed:
        command.insert(1, "--directed")
    result = run(command, directory)
    if result.returncode != 0:
        raise RuntimeError(result.stderr.decode())


def walk_edges(walk):
    return list(zip(walk, walk[1:]))


def reaches_all(graph, node):
    return len(nx.descendants(graph, node)) == graph.number_of_nodes() - 1


def girth(graph, directed):
    """The shortest cycle: an edge and the shortest way back without it."""
    best = None
    for u, v in list(graph.edges):
        rest = graph.copy()
        if not directed:
            rest.remove_edge(u, v)
        try:
            length = nx.shortest_path_length(rest, v, u) + 1
        except nx.NetworkXNoPath:
            continue
        best = length if best is None else min(best, length)
    return best


def chromatic_number(graph):
    nodes = sorted(graph.nodes)
    if not nodes:
        return 0
    for colours in range(1, len(nodes) + 1):
        colour = {}

        def place(i):
            if i == len(nodes):
                return True
            for c in range(colours):
                if all(colour.get(n) != c for n in graph[nodes[i]]):
                    colour[nodes[i]] = c
                    if place(i + 1):
                        return True
                    del colour[nodes[i]]
            return False
        if place(0):
            return colours
    return len(nodes)


def hamiltonian_walks(graph, directed):
    """Whether a Hamiltonian path and a Hamiltonian cycle exist, by dynamic
    programming over the sets of nodes a path from each start has visited."""
    nodes = sorted(graph.nodes)
    index = {node: i for i, node in enumerate(nodes)}
    succ = [{index[v] for v in (graph.successors(u) if directed else graph[u]) if v != u}
            for u in nodes]
    full = (1 << len(nodes)) - 1
    path = cycle = False
    for start in range(len(nodes)):
        ends = {1 << start: {start}}
        for mask in sorted(range(1, full + 1), key=lambda m: bin(m).count("1")):
            for end in ends.get(mask, ()):
                for step in succ[end]:
                    if not mask & (1 << step):
                        ends.setdefault(mask | (1 << step), set()).add(step)
        path = path or full in ends
        cycle = cycle or any(start in succ[end] for end in ends.get(full, ()))
    return path, cycle


class ExtraAnalyses(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.mkdtemp()
        rng = random.Random(20270103)
        cls.graphs = [random_graph(rng, i, directed)
                      for directed in (False, True) for i in range(GRAPHS_PER_KIND)]
        cls.graphs += fixed_graphs()
        for graph in cls.graphs:
            write_graph(graph, cls.dir)
        result = run(["--report", "--format=json", "--analyses=extra"] +
                     [g.name for g in cls.graphs], cls.dir)
        if result.returncode != 0:
            raise RuntimeError(result.stderr.decode())
        lines = result.stdout.decode().splitlines()
        cls.answers = {json.loads(line)["file"]: json.loads(line) for line in lines}

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.dir)

    def each(self):
        """Each graph with its answer."""
        for graph in self.graphs:
            answer = self.answers[graph.name]
            self.assertEqual(answer["nodes"], graph.nodes)
            self.assertEqual(answer["edges"], len(graph.edges))
            yield graph, answer

    def check_walk(self, walk, graph, closed):
        """Each step an edge of `graph`; a closed walk ends where it began."""
        self.assertEqual(walk[0] == walk[-1], closed, walk)
        for u, v in walk_edges(walk):
            self.assertTrue(graph.has_edge(u, v), (u, v))

    def about(self, graph):
        """A failure names the graph and its edges."""
        return self.subTest(graph=graph.name, edges=graph.edge_list().replace("\n", " "))

    def test_euler_walks_use_every_edge_once(self):
        for graph, answer in self.each():
            with self.about(graph):
                euler = answer["euler"]
                with_edges = graph.nx_graph().subgraph(
                    [n for n, d in graph.nx_graph().degree() if d > 0])
                if not graph.edges:
                    self.assertEqual((euler["kind"], euler["reason"]), ("none", "no_edges"))
                    continue
                circuit = nx.is_eulerian(with_edges)
                path = nx.has_eulerian_path(with_edges)
                kind = "circuit" if circuit else "path" if path else "none"
                self.assertEqual(euler["kind"], kind)
                if euler["kind"] == "none":
                    self.assertIsNone(euler["walk"])
                    self.check_reason(graph, with_edges, euler)
                    continue
                walk = euler["walk"]
                steps = walk_edges(walk)
                if graph.directed:
                    self.assertEqual(sorted(steps), sorted(graph.edges))
                else:
                    self.assertEqual(sorted(tuple(sorted(s)) for s in steps), sorted(graph.edges))
                self.assertEqual(walk[0] == walk[-1], euler["kind"] == "circuit")

    def check_reason(self, graph, with_edges, euler):
        """The degrees named when they rule a walk out, else the pieces."""
        if graph.directed:
            off = [n for n in sorted(with_edges)
                   if with_edges.in_degree(n) != with_edges.out_degree(n)]
            balanced = not off or (len(off) == 2 and sorted(
                with_edges.out_degree(n) - with_edges.in_degree(n) for n in off) == [-1, 1])
            reason = "separate_pieces" if balanced else "unbalanced_degrees"
        else:
            off = [n for n, d in sorted(with_edges.degree()) if d % 2]
            reason = "separate_pieces" if len(off) <= 2 else "odd_degrees"
        self.assertEqual(euler["reason"], reason)
        self.assertEqual(euler["offending"], "" if reason == "separate_pieces" else "".join(off))

    def test_bipartition_is_proper_or_the_odd_cycle_real(self):
        for graph, answer in self.each():
            with self.about(graph):
                under = graph.underneath()
                b = answer["bipartite"]
                self.assertEqual(b["bipartite"], nx.is_bipartite(under))
                if b["bipartite"]:
                    one, two = b["sides"]
                    self.assertEqual(sorted(one + two), list(graph.letters))
                    for u, v in under.edges:
                        self.assertNotEqual(u in one, v in one, (u, v))
                else:
                    cycle = b["odd_cycle"]
                    self.check_walk(cycle, under, closed=True)
                    self.assertEqual((len(cycle) - 1) % 2, 1)

    def test_cuts_are_networkx_cuts(self):
        for graph, answer in self.each():
            with self.about(graph):
                under = graph.underneath()
                cuts = answer["cuts"]
                self.assertEqual(cuts["articulation_points"],
                                 "".join(sorted(nx.articulation_points(under))))
                self.assertEqual(sorted(cuts["bridges"]),
                                 sorted("".join(sorted(e)) for e in nx.bridges(under)))
                blocks = ["".join(sorted(b)) for b in nx.biconnected_components(under)]
                self.assertEqual(sorted(cuts["blocks"]), sorted(blocks))

    def test_maximum_flow_value_and_its_cut(self):
        for graph, answer in self.each():
            with self.about(graph):
                flow = answer["flow"]
                source, sink = "A", graph.letters[-1]
                if source == sink:
                    self.assertEqual(flow["refusal"], "same_node")
                    continue
                self.assertIsNone(flow["refusal"])
                network = graph.nx_graph()
                value = nx.maximum_flow_value(network, source, sink, capacity="capacity")
                self.assertEqual(flow["value"], value)
                self.assertEqual((flow["from"], flow["to"]), (source, sink))
                side = flow["source_side"]
                self.assertIn(source, side)
                self.assertNotIn(sink, side)
                cut = 0
                for edge in flow["min_cut"]:
                    self.assertIn(edge[0], side)
                    self.assertNotIn(edge[1], side)
                    cut += graph.weight(*edge) if graph.directed else graph.weight(*sorted(edge))
                self.assertEqual(cut, value)
                net = dict.fromkeys(graph.letters, 0)
                for f in flow["flows"]:
                    u, v = f["edge"]
                    capacity = graph.weight(*((u, v) if graph.directed else sorted((u, v))))
                    self.assertEqual(f["capacity"], capacity)
                    self.assertGreater(f["flow"], 0)
                    self.assertLessEqual(f["flow"], capacity)
                    net[u] -= f["flow"]
                    net[v] += f["flow"]
                self.assertEqual(net.pop(source), -value)
                self.assertEqual(net.pop(sink), value)
                self.assertEqual(set(net.values()) - {0}, set())

    def test_negative_weights_refuse_the_flow(self):
        directory = tempfile.mkdtemp()
        try:
            graph = TGraph("neg.grf", 3, True, {("A", "B"): 4, ("B", "C"): -2}, True)
            write_graph(graph, directory)
            result = run(["--report", "--format=json", "--analyses=flow", "neg.grf"], directory)
            flow = json.loads(result.stdout)["flow"]
            self.assertEqual((flow["refusal"], flow["negative_edge"], flow["value"]),
                             ("negative_capacity", "BC", None))
        finally:
            shutil.rmtree(directory)

    def test_matching_is_the_heaviest_of_the_most_edges(self):
        for graph, answer in self.each():
            with self.about(graph):
                under = graph.underneath()
                matching = answer["matching"]
                used = "".join(matching["edges"])
                self.assertEqual(len(used), len(set(used)))
                for u, v in matching["edges"]:
                    self.assertTrue(under.has_edge(u, v))
                if graph.directed:
                    best = nx.max_weight_matching(under, maxcardinality=True, weight=None)
                    self.assertEqual(matching["size"], len(best))
                    continue
                best = nx.max_weight_matching(graph.nx_graph(), maxcardinality=True)
                self.assertEqual(matching["size"], len(best))
                self.assertEqual(matching["weight"], sum(graph.weight(*sorted(e)) for e in best))
                self.assertEqual(matching["weight"],
                                 sum(graph.weight(*sorted(e)) for e in matching["edges"]))

    def test_eccentricities_are_networkx_eccentricities(self):
        for graph, answer in self.each():
            with self.about(graph):
                network = graph.nx_graph()
                d = answer["distances"]
                reaching = {v for v in graph.letters if reaches_all(network, v)}
                for v in graph.letters:
                    self.assertEqual(d["eccentricity"][v] is None, v not in reaching, v)
                if len(reaching) == graph.nodes:
                    eccentricity = nx.eccentricity(network)
                    self.assertEqual(d["eccentricity"], eccentricity)
                    self.assertEqual(d["radius"], min(eccentricity.values()))
                    self.assertEqual(d["diameter"], max(eccentricity.values()))
                    self.assertEqual(d["center"], "".join(sorted(nx.center(network))))
                    self.assertEqual(d["periphery"], "".join(sorted(nx.periphery(network))))
                else:
                    self.assertIsNone(d["diameter"])
                self.assertEqual(d["girth"], girth(network, graph.directed))

    def test_colouring_is_proper_with_the_fewest_colours(self):
        for graph, answer in self.each():
            with self.about(graph):
                under = graph.underneath()
                coloring = answer["coloring"]
                colors = coloring["colors"]
                for u, v in under.edges:
                    self.assertNotEqual(colors[u], colors[v], (u, v))
                used = set(range(1, coloring["chromatic_number"] + 1))
                self.assertEqual(set(colors.values()), used)
                self.assertEqual(coloring["chromatic_number"], chromatic_number(under))

    def test_hamiltonian_walks_are_real_and_none_is_confirmed(self):
        for graph, answer in self.each():
            with self.about(graph):
                network = graph.nx_graph()
                h = answer["hamiltonian"]
                path_exists, cycle_exists = hamiltonian_walks(network, graph.directed)
                self.assertEqual(h["path"] is not None, path_exists)
                if h["path"] is not None:
                    self.assertEqual(sorted(h["path"]), list(graph.letters))
                    if graph.nodes > 1:
                        self.check_walk(h["path"], network, closed=False)
                # A cycle needs three nodes when undirected, two when directed.
                cycle_exists = cycle_exists and graph.nodes >= (2 if graph.directed else 3)
                self.assertEqual(h["cycle"] is not None, cycle_exists)
                if h["cycle"] is not None:
                    cycle = h["cycle"]
                    self.check_walk(cycle, network, closed=True)
                    self.assertEqual(sorted(cycle[:-1]), list(graph.letters))

    def test_clique_independent_set_and_cover_are_the_largest_and_smallest(self):
        for graph, answer in self.each():
            with self.about(graph):
                under = graph.underneath()
                c = answer["clique"]
                clique, independent, cover = c["clique"], c["independent_set"], c["vertex_cover"]
                for u, v in itertools.combinations(clique, 2):
                    self.assertTrue(under.has_edge(u, v), (u, v))
                for u, v in itertools.combinations(independent, 2):
                    self.assertFalse(under.has_edge(u, v), (u, v))
                self.assertEqual(len(clique), max(len(k) for k in nx.find_cliques(under)))
                complement = nx.complement(under)
                self.assertEqual(len(independent), max(len(k) for k in nx.find_cliques(complement)))
                self.assertEqual(sorted(cover + independent), list(graph.letters))
                for u, v in under.edges:
                    self.assertTrue(u in cover or v in cover, (u, v))


def same_counts(rng, graph, name):
    """A random graph with the nodes, the number of edges and the weights of
    `graph`, the edges and weights placed anew."""
    pairs = [(u, v) for u, v in itertools.permutations(graph.letters, 2)
             if graph.directed or u < v]
    weights = list(graph.edges.values())
    rng.shuffle(weights)
    edges = dict(zip(rng.sample(pairs, len(weights)), weights))
    return TGraph(name, graph.nodes, graph.directed, edges, graph.weighted)


class Compare(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()

    def tearDown(self):
        shutil.rmtree(self.dir)

    def compare(self, a, b):
        result = run(["--compare", "--format=json", a.name, b.name], self.dir)
        self.assertIn(result.returncode, (0, 1), result.stderr)
        answer = json.loads(result.stdout)
        self.assertEqual(answer["isomorphic"], result.returncode == 0)
        return answer

    def test_relabelled_copies_are_the_same_and_changed_ones_are_told_apart(self):
        rng = random.Random(4242)
        for index in range(60):
            directed = index % 2 == 1
            a = random_graph(rng, index, directed)
            letters = list(a.letters)
            shuffled = letters[:]
            rng.shuffle(shuffled)
            rename = dict(zip(letters, shuffled))
            edges = {}
            for (u, v), w in a.edges.items():
                key = (rename[u], rename[v])
                edges[key if directed else tuple(sorted(key))] = w
            b = TGraph("b" + a.name, a.nodes, directed, edges, a.weighted)
            write_graph(a, self.dir)
            write_graph(b, self.dir)
            with self.subTest(a=a.edge_list(), b=b.edge_list()):
                answer = self.compare(a, b)
                self.assertTrue(answer["isomorphic"])
                mapping = answer["mapping"]
                self.assertEqual(sorted(mapping.values()), letters)
                for (u, v), w in a.edges.items():
                    image = (mapping[u], mapping[v])
                    image = image if directed else tuple(sorted(image))
                    self.assertEqual(b.edges.get(image), w, (u, v))
            # Another graph of the same nodes, as many edges and the same
            # weights in another order: the verdict is NetworkX's.
            c = same_counts(rng, a, "c" + a.name)
            write_graph(c, self.dir)
            same_weight = (lambda x, y: x["weight"] == y["weight"])
            expected = nx.is_isomorphic(a.nx_graph(), c.nx_graph(), edge_match=same_weight)
            with self.subTest(a=a.edge_list(), c=c.edge_list()):
                self.assertEqual(self.compare(a, c)["isomorphic"], expected)


def main():
    global VORNA
    VORNA = os.path.abspath(sys.argv[1])
    unittest.main(argv=sys.argv[:1] + sys.argv[2:], verbosity=1)


if __name__ == "__main__":
    main()
