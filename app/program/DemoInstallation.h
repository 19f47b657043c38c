// DemoInstallation: the files a ready demo installation needs beyond the
// program folder: the settings ldg.in and a short German account list
// ldg.gr, written by the program's own file code into the data directory.
#pragma once

namespace ldg {

// Writes each of the two files that is missing; 0 when both are there
// afterwards, 1 otherwise.
int writeDemoInstallation();

} // namespace ldg
