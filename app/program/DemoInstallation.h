// DemoInstallation: the files a ready demo installation needs beyond the
// program folder: the settings ldg.in and a short German account list
// ldg.gr, written by the program's own file code into the data directory.
#pragma once

namespace ldg {

// 0 when both files were written, 1 otherwise.
int writeDemoInstallation();

} // namespace ldg
