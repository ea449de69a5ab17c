#pragma once

#include "app_origin.h"

#include <webkit2/webkit2.h>

namespace folium {

// The policy the app's pages run under; the page carries the same one in a meta tag
// so that the browser build is held to it too.
extern const char* const kContentSecurityPolicy;

void registerAppScheme(WebKitWebContext* context);

}  // namespace folium
