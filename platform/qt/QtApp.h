// The one QApplication of the process, made on first need so that tests and
// libraries can use the layer without a main of their own.
#pragma once

class QApplication;

namespace ldg::plat {

QApplication* ensureApplication();

} // namespace ldg::plat
