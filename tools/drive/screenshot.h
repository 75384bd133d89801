// Writing the frame the driver just drew to a PNG file.
#pragma once

#include <string>

namespace desk {
class Window;
}

namespace drive {

bool WriteScreenshot(desk::Window& window, const std::string& path, std::string* error);

}  // namespace drive
