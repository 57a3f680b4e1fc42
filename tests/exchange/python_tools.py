#!/usr/bin/env python3
"""The other side of the exchange tests: NetworkX and igraph read what VORNA
wrote, NetworkX writes what VORNA is to read, and Python's csv module writes
a matrix as spreadsheets save one.

  python_tools.py describe graphml|edges|edges-directed FILE   (NetworkX)
  python_tools.py describe-ncol FILE                          (igraph)
  python_tools.py write-graphml FILE
  python_tools.py write-csv FILE
  python_tools.py write-edgelist data|nodata|weighted FILE
"""
import csv
import sys

import networkx as nx


def describe(graph):
    """One line: direction, nodes, edges with weights, node data."""
    arrow = ">" if graph.is_directed() else "-"
    edges = []
    for u, v, data in graph.edges(data=True):
        if not graph.is_directed():
            u, v = sorted((u, v))
        weight = data.get("weight")
        edges.append(f"{u}{arrow}{v}" + ("" if weight is None else f"={weight!r}"))
    parts = ["directed" if graph.is_directed() else "undirected",
             "nodes " + " ".join(sorted(graph.nodes)),
             "edges " + " ".join(sorted(edges))]
    for key in ("weight", "x", "y"):
        values = nx.get_node_attributes(graph, key)
        if values:
            parts.append(key + " " + " ".join(f"{n}={values[n]!r}" for n in sorted(values)))
    return "; ".join(parts)


def read(kind, path):
    if kind == "graphml":
        return nx.read_graphml(path)
    graph_type = nx.DiGraph if kind == "edges-directed" else nx.Graph
    return nx.read_weighted_edgelist(path, create_using=graph_type, nodetype=str)


def describe_ncol(path):
    """The edge list as igraph's Read_Ncol reads it: names and weights."""
    import igraph
    graph = igraph.Graph.Read_Ncol(path, names=True, weights=True, directed=False)
    names = graph.vs["name"]
    edges = sorted("-".join(sorted((names[e.source], names[e.target]))) + f"={e['weight']!r}"
                   for e in graph.es)
    return "nodes " + " ".join(sorted(names)) + "; edges " + " ".join(edges)


def write_graphml(path):
    """A graph as a NetworkX user builds one: names, int and float weights."""
    graph = nx.DiGraph()
    graph.add_node("alice", weight=3, x=10, y=20, colour="red")
    graph.add_node("bob", weight=-1, x=460, y=471)
    graph.add_node("carol", weight=0, x=0, y=0)
    graph.add_edge("alice", "bob", weight=5)
    graph.add_edge("bob", "alice", weight=-2)
    graph.add_edge("bob", "carol", weight=7, label="long")
    nx.write_graphml(graph, path)


def write_csv(path):
    """A matrix as a spreadsheet in a comma-decimal locale saves it: a
    byte-order mark, semicolons, every cell quoted, CR LF line ends."""
    rows = [["", "alice", "bob", "carol"],
            ["alice", "", "4", "-9"],
            ["bob", "4", "", ""],
            ["carol", "-9", "", ""]]
    with open(path, "w", encoding="utf-8-sig", newline="") as out:
        csv.writer(out, delimiter=";", quoting=csv.QUOTE_ALL).writerows(rows)


def write_edgelist(kind, path):
    """Integer nodes as NetworkX numbers them, met in an order that is not
    theirs (3 before 1 before 0), with an int and a float weight and other
    data, by write_edgelist with and without data and write_weighted_edgelist."""
    graph = nx.Graph()
    graph.add_edge(3, 1, weight=4, color="red")
    graph.add_edge(1, 0, weight=2.0)
    if kind == "weighted":
        nx.write_weighted_edgelist(graph, path)
    else:
        nx.write_edgelist(graph, path, data=kind == "data")


def main(argv):
    if argv[1] == "describe":
        print(describe(read(argv[2], argv[3])))
    elif argv[1] == "describe-ncol":
        print(describe_ncol(argv[2]))
    elif argv[1] == "write-graphml":
        write_graphml(argv[2])
    elif argv[1] == "write-csv":
        write_csv(argv[2])
    elif argv[1] == "write-edgelist":
        write_edgelist(argv[2], argv[3])
    else:
        sys.exit("unknown command " + argv[1])


if __name__ == "__main__":
    main(sys.argv)
