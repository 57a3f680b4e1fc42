#include "analysis/clique.h"

#include "clique_search.h"
#include "node_rows.h"

TCliques FindCliques(const TGraph& graph) {
  const TNodeRows rows = ReadNodeRows(graph);
  TCliques cliques;
  cliques.Clique = FindLargestClique(rows.Joined, rows.All);
  cliques.IndependentSet = FindLargestClique(ComplementRows(rows.Joined, rows.All), rows.All);
  cliques.VertexCover = rows.All & ~cliques.IndependentSet;
  return cliques;
}
