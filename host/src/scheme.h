#pragma once

#include <webkit2/webkit2.h>

namespace folium {

// The front end is served from the binary itself under app://folium/.
inline constexpr const char* kAppScheme = "app";
inline constexpr const char* kAppOrigin = "app://folium";

// The only outside pages a frame of the app may show (video embeds).
inline constexpr const char* kEmbedOrigin = "https://www.youtube-nocookie.com";

// The policy the app's pages run under; the page carries the same one in a meta tag
// so that the browser build is held to it too.
extern const char* const kContentSecurityPolicy;

void registerAppScheme(WebKitWebContext* context);

}  // namespace folium
