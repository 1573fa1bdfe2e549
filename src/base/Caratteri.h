#pragma once

// Maps the fonts the windows and printouts were designed with onto installed fonts with the
// same metrics (Liberation on Linux).
void ImpostaSostituzioniCaratteri();
