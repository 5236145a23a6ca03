#pragma once

#include "platform/local/LocalHttpClient.h"

namespace Vellmor {

// Stands in for the web-content server. It serves the files of "<content>/web/<language>/", read once, in the language
// that the request accepts.
HttpHandler LocalWebContent(const std::string& contentFolder);

} // namespace Vellmor
