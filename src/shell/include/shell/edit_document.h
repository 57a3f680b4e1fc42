// The Edit command on the graph document.
#pragma once

class TGraphApp;

// Runs the editor on the current graph with the document's history;
// afterwards the document counts as changed while its graph differs from
// the one last opened, saved or made new. When graphics cannot start, says
// so and changes nothing.
void EditDocument(TGraphApp& app);
