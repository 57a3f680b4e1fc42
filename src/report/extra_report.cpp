#include "report/extra_report.h"

// Placeholder until the section's texts land.
std::string BuildExtraSection(const TGraph&, const TExtraResults&, uint16_t) { return {}; }
