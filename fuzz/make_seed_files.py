#!/usr/bin/env python3
"""Writes the hand-made seed inputs of the graph file fuzzer into corpus/.

The shipped examples are copied in as they are; these files add the corner
cases: broken headers, odd flags and counts, negative and huge weights,
matrices that the editor would never produce.
"""
import os
import struct
import sys

MAGIC = 1974
DIRECTED, ADJACENCY, NODE_WEIGHTS, EDGE_WEIGHTS, NODE_X, NODE_Y = 1, 2, 4, 8, 16, 32


def words(*values):
    return struct.pack("<%dh" % len(values), *values)


def graph(n, flags, adjacency=None, node_weights=None, edge_weights=None, xs=None, ys=None):
    data = words(MAGIC, n, flags)
    for bit, block in ((ADJACENCY, adjacency), (NODE_WEIGHTS, node_weights),
                       (EDGE_WEIGHTS, edge_weights), (NODE_X, xs), (NODE_Y, ys)):
        if flags & bit:
            data += words(*block)
    return data


def matrix(n, entry):
    return [entry(i, j) for i in range(1, n + 1) for j in range(1, n + 1)]


def complete(n, directed, weight):
    flags = ADJACENCY | EDGE_WEIGHTS | NODE_WEIGHTS | (DIRECTED if directed else 0)
    return graph(n, flags,
                 adjacency=matrix(n, lambda i, j: int(i != j)),
                 node_weights=[i for i in range(1, n + 1)],
                 edge_weights=matrix(n, lambda i, j: 0 if i == j else weight(i, j)))


SEEDS = {
    "empty_file.grf": b"",
    "magic_only.grf": words(MAGIC),
    "wrong_magic.grf": words(1975, 0, 0),
    "no_nodes.grf": words(MAGIC, 0, 0),
    "no_nodes_all_blocks.grf": words(MAGIC, 0, 63),
    "negative_count.grf": words(MAGIC, -1, 0),
    "count_27.grf": words(MAGIC, 27, 0),
    "high_flag_bits.grf": graph(2, 0x7FC2 | ADJACENCY, adjacency=[0, 1, 1, 0]),
    "cut_in_matrix.grf": words(MAGIC, 3, ADJACENCY, 0, 1, 0, 1),
    "trailing_bytes.grf": graph(1, NODE_X | NODE_Y, xs=[10], ys=[20]) + b"\x01\x02\x03",
    "complete26_directed.grf": complete(26, True, lambda i, j: (i * 31 + j * 7) % 50 + 1),
    "complete26_negative.grf": complete(26, False, lambda i, j: -((i + j) % 9) - 1),
    "negative_cycle.grf": graph(4, DIRECTED | ADJACENCY | EDGE_WEIGHTS,
                                adjacency=[0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0],
                                edge_weights=[0, 2, 0, 0, 0, 0, -5, 0, 1, 0, 0, 3, 0, 0, 0, 0]),
    "huge_weights.grf": complete(6, False, lambda i, j: 32767 if (i + j) % 2 else 10000),
    "most_negative_weights.grf": complete(5, True, lambda i, j: -32768),
    "odd_adjacency.grf": graph(4, ADJACENCY | EDGE_WEIGHTS,
                               adjacency=[1, 2, 0, -1, 0, 0, 1, 0, 5, 0, 1, 0, -3, 0, 0, 1],
                               edge_weights=matrix(4, lambda i, j: i * 10 + j)),
    "weights_without_adjacency.grf": graph(3, NODE_WEIGHTS | EDGE_WEIGHTS,
                                           node_weights=[-9999, 0, 9999],
                                           edge_weights=matrix(3, lambda i, j: i - j)),
    "tree_two_nodes.grf": graph(2, ADJACENCY, adjacency=[0, 1, 1, 0]),
}


def main():
    corpus = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")
    os.makedirs(corpus, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(corpus, name), "wb") as out:
            out.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
