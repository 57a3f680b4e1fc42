#!/usr/bin/env python3
"""The steps of `vorna --steps=ALGORITHM --format=json` checked against
NetworkX and against the algorithms' own rules on random graphs of both
kinds from fixed seeds: Dijkstra's costs, Prim's tree, breadth- and
depth-first orders, Kahn's order, Hierholzer's walk and Edmonds and Karp's
flow, each from A and from C, and the refusals of graphs they cannot take.
The graphs are made as networkx_check.py makes them.

  steps_networkx_check.py VORNA
"""
import collections
import json
import os
import random
import shutil
import sys
import tempfile
import unittest

import networkx as nx

# The graphs' module is read from beside this one, leaving no compiled copy
# in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import networkx_check as graphs  # noqa: E402

GRAPHS_PER_KIND = 70
NEGATIVE_PER_KIND = 15
# --from of each run: none given (A), and C, which graphs of one or two
# nodes lack.
STARTS = (None, "C")


def sorted_graph(graph):
    """The NetworkX graph with its edges added in letter order, so that
    each node's neighbours come in letter order, as the runs take them."""
    nx_graph = nx.DiGraph() if graph.directed else nx.Graph()
    nx_graph.add_nodes_from(graph.letters)
    for (u, v) in sorted(graph.edges):
        w = graph.weight(u, v)
        nx_graph.add_edge(u, v, weight=w, capacity=w)
    return nx_graph


def weight(graph, u, v):
    """The weight of the edge u-v, either way when undirected."""
    return graph.weight(u, v) if graph.directed else graph.weight(*sorted((u, v)))


def negative_graph(rng, index, directed):
    """A random graph with weights from -5 to 9, most with a negative one."""
    nodes = rng.randint(2, 8)
    edges = {}
    for u in graph_letters(nodes):
        for v in graph_letters(nodes):
            if u != v and (directed or u < v) and rng.random() < 0.4:
                edges[(u, v)] = rng.randint(-5, 9)
    kind = "d" if directed else "u"
    return graphs.TGraph(f"n{kind}{index:03}.grf", nodes, directed, edges, True)


def graph_letters(nodes):
    return "ABCDEFGHIJKLMNOPQRSTUVWXYZ"[:nodes]


def first_negative(graph):
    """The first negative edge in letter order, as two letters."""
    negative = sorted(e for e in graph.edges if graph.weight(*e) < 0)
    return "".join(negative[0]) if negative else None


def residual_path(residual, letters, source, sink):
    """The shortest path with room left from source to sink, breadth first
    taking lower letters first; None when there is none."""
    parent = {source: None}
    queue = collections.deque([source])
    while queue:
        u = queue.popleft()
        for v in letters:
            if v not in parent and residual[(u, v)] > 0:
                parent[v] = u
                queue.append(v)
    if sink not in parent:
        return None
    path = [sink]
    while parent[path[-1]] is not None:
        path.append(parent[path[-1]])
    return "".join(reversed(path))


class StepRuns(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.mkdtemp()
        rng = random.Random(20270104)
        cls.graphs = [graphs.random_graph(rng, i, directed)
                      for directed in (False, True) for i in range(GRAPHS_PER_KIND)]
        cls.graphs += graphs.fixed_graphs()
        cls.graphs += [negative_graph(rng, i, directed)
                       for directed in (False, True) for i in range(NEGATIVE_PER_KIND)]
        for graph in cls.graphs:
            graphs.write_graph(graph, cls.dir)
        cls.runs = {}

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.dir)

    def steps(self, algorithm, start):
        """Each graph with its objects from one run over all the graphs;
        the refused ones' reasons on standard error, one line each."""
        key = (algorithm, start)
        if key not in self.runs:
            command = ["--steps=" + algorithm, "--format=json"]
            if start:
                command.append("--from=" + start)
            result = graphs.run(command + [g.name for g in self.graphs], self.dir)
            objects = collections.defaultdict(list)
            for line in result.stdout.decode().splitlines():
                answer = json.loads(line)
                objects[answer["file"]].append(answer)
            self.runs[key] = (result, objects)
        result, objects = self.runs[key]
        refused = [g for g in self.graphs
                   if objects[g.name][:1] and "refused" in objects[g.name][0]]
        errors = result.stderr.decode().splitlines()
        self.assertEqual(result.returncode, 1 if refused else 0)
        self.assertEqual([e.split(": ")[1] for e in errors], [g.name for g in refused])
        return [(graph, start or "A", objects[graph.name]) for graph in self.graphs]

    def started(self, algorithm):
        """Each graph with its start and objects, over the runs from each of
        STARTS; a graph that lacks the start is checked as refused instead."""
        started = []
        for start in STARTS:
            for graph, source, lines in self.steps(algorithm, start):
                if source in graph.letters:
                    started.append((graph, source, lines))
                else:
                    with self.about(graph, source):
                        self.assertRefused(lines, "no_such_node", node=source)
        return started

    def about(self, graph, source):
        """A failure names the graph, its edges and the start."""
        return self.subTest(graph=graph.name, source=source,
                            edges=graph.edge_list().replace("\n", " "))

    def assertRefused(self, lines, refusal, **names):
        self.assertEqual(len(lines), 1, lines)
        expected = {"file": lines[0]["file"], "refused": refusal}
        expected.update(names)
        self.assertEqual(lines[0], expected)

    def test_dijkstra_costs_are_networkx_costs_in_settling_order(self):
        for graph, source, lines in self.started("dijkstra"):
            with self.about(graph, source):
                if first_negative(graph):
                    self.assertRefused(lines, "negative_weight", edge=first_negative(graph))
                else:
                    self.check_dijkstra(graph, source, lines)

    def check_dijkstra(self, graph, source, lines):
        network = sorted_graph(graph)
        cost = nx.single_source_dijkstra_path_length(network, source)
        settled = {}
        self.assertEqual(lines[0]["settle"], source)
        for k, line in enumerate(lines, start=1):
            node, via = line["settle"], line["via"]
            self.assertEqual(line["step"], k)
            self.assertNotIn(node, settled)
            self.assertEqual(line["cost"], cost[node])
            if settled:
                self.assertGreaterEqual(line["cost"], max(settled.values()))
                # The via gives the cost, the lower letter among the settled that do.
                givers = [p for p in settled if network.has_edge(p, node)
                          and settled[p] + weight(graph, p, node) == cost[node]]
                self.assertEqual(via, min(givers))
            else:
                self.assertIsNone(via)
            settled[node] = line["cost"]
        self.assertEqual(set(settled), set(cost))

    def test_prim_grows_a_minimal_tree_by_its_lightest_crossing_edge(self):
        for graph, source, lines in self.started("prim"):
            with self.about(graph, source):
                network = sorted_graph(graph)
                if graph.directed:
                    self.assertRefused(lines, "directed_graph")
                elif not nx.is_connected(network):
                    reached = nx.node_connected_component(network, source)
                    unreached = "".join(n for n in graph.letters if n not in reached)
                    self.assertRefused(lines, "disconnected", unreached=unreached)
                else:
                    self.check_prim(graph, network, source, lines)

    def check_prim(self, graph, network, source, lines):
        self.assertEqual(lines[0], {"file": graph.name, "step": 1, "node": source, "edge": None,
                                    "weight": 0, "total": 0})
        tree, total = {source}, 0
        for line in lines[1:]:
            u, v = line["edge"]
            self.assertIn(u, tree)
            self.assertNotIn(v, tree)
            self.assertEqual(line["node"], v)
            self.assertTrue(network.has_edge(u, v))
            self.assertEqual(line["weight"], weight(graph, u, v))
            crossing = [weight(graph, a, b) for a, b in network.edges
                        if (a in tree) != (b in tree)]
            self.assertEqual(line["weight"], min(crossing))
            tree.add(v)
            total += line["weight"]
            self.assertEqual(line["total"], total)
        self.assertEqual(tree, set(graph.letters))
        minimal = nx.minimum_spanning_tree(network).size(weight="weight")
        self.assertEqual(lines[-1]["total"], minimal)

    def test_breadth_first_depths_and_order_are_networkx_ones(self):
        for graph, source, lines in self.started("bfs"):
            with self.about(graph, source):
                network = sorted_graph(graph)
                depth = nx.single_source_shortest_path_length(network, source)
                visits = [(line["visit"], line["parent"], line["depth"]) for line in lines]
                expected = [(source, None, 0)] + [(v, u, depth[v])
                                                  for u, v in nx.bfs_edges(network, source)]
                self.assertEqual(visits, expected)
                self.assertEqual({v: d for v, _, d in visits}, depth)

    def test_depth_first_order_is_a_lowest_letter_first_search(self):
        for graph, source, lines in self.started("dfs"):
            with self.about(graph, source):
                network = sorted_graph(graph)
                self.assertEqual([line["visit"] for line in lines],
                                 list(nx.dfs_preorder_nodes(network, source)))
                self.check_search_path(network, lines)

    def check_search_path(self, network, lines):
        """Each visit's parent is on the current path, which backs up only
        from nodes with no unvisited neighbour left."""
        visited, path = set(), []
        for line in lines:
            node, parent = line["visit"], line["parent"]
            if parent is None:
                self.assertEqual(path, [])
            else:
                self.assertIn(parent, path)
                while path[-1] != parent:
                    stuck = path.pop()
                    self.assertEqual(set(network.neighbors(stuck)) - visited, set(), stuck)
                self.assertTrue(network.has_edge(parent, node))
            visited.add(node)
            path.append(node)
            self.assertEqual(line["depth"], len(path) - 1)

    def test_topological_order_puts_each_node_after_its_predecessors(self):
        for graph, source, lines in self.steps("topological", None):
            with self.about(graph, source):
                network = sorted_graph(graph)
                if not graph.directed:
                    self.assertRefused(lines, "undirected_graph")
                elif nx.is_directed_acyclic_graph(network):
                    order = [line["take"] for line in lines]
                    self.assertEqual(order, list(nx.lexicographical_topological_sort(network)))
                    position = {node: k for k, node in enumerate(order)}
                    for u, v in network.edges:
                        self.assertLess(position[u], position[v], (u, v))
                    for k, line in enumerate(lines):
                        taken = set(order[:k + 1])
                        ready = [n for n in graph.letters if n not in taken
                                 and set(network.predecessors(n)) <= taken]
                        self.assertEqual(line["ready"], "".join(ready))
                else:
                    self.assertEqual(len(lines), 1)
                    self.assertEqual(lines[0]["refused"], "directed_cycle")
                    cycle = lines[0]["cycle"]
                    self.assertEqual(cycle[0], cycle[-1])
                    self.assertEqual(cycle[0], min(cycle))
                    self.assertEqual(len(set(cycle)), len(cycle) - 1)
                    for u, v in zip(cycle, cycle[1:]):
                        self.assertTrue(network.has_edge(u, v), (u, v))

    def test_euler_steps_walk_every_edge_once_each_from_where_the_trail_stands(self):
        for graph, source, lines in self.steps("euler", None):
            with self.about(graph, source):
                network = sorted_graph(graph)
                with_edges = network.subgraph([n for n, d in network.degree() if d > 0])
                if not graph.edges:
                    self.assertRefused(lines, "no_euler_walk", reason="no_edges", offending="")
                elif not nx.has_eulerian_path(with_edges):
                    self.assertEqual(lines[0]["refused"], "no_euler_walk")
                    graphs.ExtraAnalyses.check_reason(self, graph, with_edges, lines[0])
                else:
                    self.check_euler(graph, network, with_edges, lines)

    def check_euler(self, graph, network, with_edges, lines):
        walked = ["".join(line["edge"]) for line in lines]
        if graph.directed:
            self.assertEqual(sorted(walked), sorted("".join(e) for e in graph.edges))
        else:
            self.assertEqual(sorted("".join(sorted(e)) for e in walked),
                             sorted("".join(e) for e in graph.edges))
        self.assertEqual(walked[0][0], self.euler_start(graph, network, with_edges))
        unused = collections.Counter(frozenset(e) if not graph.directed else e
                                     for e in network.edges)

        def stuck(node):
            return not any(n and (e[0] == node if graph.directed else node in e)
                           for e, n in unused.items())

        trail = walked[0][0]
        for k, line in enumerate(lines):
            u, v = line["edge"]
            self.assertEqual(u, trail[-1], "each step leaves where the trail stands")
            unused[(u, v) if graph.directed else frozenset((u, v))] -= 1
            after = trail + v
            kept = line["trail"]
            self.assertTrue(after.startswith(kept), (after, kept))
            for node in after[len(kept):]:
                self.assertTrue(stuck(node), node)
            if kept:
                self.assertFalse(stuck(kept[-1]))
            else:
                self.assertEqual(k, len(lines) - 1)
            trail = kept

    def euler_start(self, graph, network, with_edges):
        """A circuit starts at the lowest node with an edge, a path at the
        lower odd node or the one with an edge more out than in."""
        if nx.is_eulerian(with_edges):
            return min(with_edges.nodes)
        if graph.directed:
            return min(n for n in network if network.out_degree(n) - network.in_degree(n) == 1)
        return min(n for n, d in network.degree() if d % 2)

    def test_flow_steps_are_edmonds_and_karp_up_to_the_networkx_maximum(self):
        for graph, source, lines in self.started("flow"):
            with self.about(graph, source):
                sink = graph.letters[-1]
                if source == sink:
                    self.assertRefused(lines, "same_node", node=source)
                elif first_negative(graph):
                    self.assertRefused(lines, "negative_capacity", edge=first_negative(graph))
                else:
                    self.check_flow(graph, source, sink, lines)

    def check_flow(self, graph, source, sink, lines):
        network = sorted_graph(graph)
        residual = collections.Counter()
        for u, v in graph.edges:
            residual[(u, v)] += graph.weight(u, v)
            if not graph.directed:
                residual[(v, u)] += graph.weight(u, v)
        total = 0
        for line in lines:
            path = line["path"]
            self.assertEqual(path, residual_path(residual, graph.letters, source, sink))
            rooms = [residual[(u, v)] for u, v in zip(path, path[1:])]
            self.assertEqual(line["amount"], min(rooms))
            self.assertEqual(line["bottleneck"], path[rooms.index(min(rooms))] +
                             path[rooms.index(min(rooms)) + 1])
            for u, v in zip(path, path[1:]):
                residual[(u, v)] -= line["amount"]
                residual[(v, u)] += line["amount"]
            total += line["amount"]
            self.assertEqual(line["total"], total)
        self.assertIsNone(residual_path(residual, graph.letters, source, sink))
        self.assertEqual(total, nx.maximum_flow_value(network, source, sink))


def main():
    graphs.VORNA = os.path.abspath(sys.argv[1])
    unittest.main(argv=sys.argv[:1] + sys.argv[2:], verbosity=1)


if __name__ == "__main__":
    main()
