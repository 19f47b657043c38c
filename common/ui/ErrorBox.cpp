// errorBox on the layer's string table and message box.
#include "common/ui/ErrorBox.h"

#include "platform/qt/ControlMessages.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/ModuleResources.h"
#include "platform/qt/Window.h"

#include <optional>
#include <string>

namespace ldg {

int errorBox(plat::Hwnd owner, plat::Hinstance instance, int textId, const char* caption)
{
    std::optional<std::string> text = plat::loadString(instance, textId);
    if (!text)
        return 0;
    // The old buffer held 255 characters.
    if (text->size() > 255)
        text->resize(255);
    const plat::Hwnd boxOwner = owner != 0 ? owner : plat::getFocus();
    return plat::messageBox(boxOwner, *text, caption != nullptr ? caption : "",
                            plat::MB_TASKMODAL | plat::MB_ICONERROR | plat::MB_OK);
}

} // namespace ldg
