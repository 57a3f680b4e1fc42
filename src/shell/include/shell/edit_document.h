// The Edit command on the graph document.
#pragma once

class TGraphApp;

// Runs the editor on the current graph; afterwards the document counts as
// changed, whatever the keys did. When graphics cannot start, says so and
// changes nothing.
void EditDocument(TGraphApp& app);
