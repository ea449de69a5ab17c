#pragma once

namespace folium {

// The front end is served from the binary itself under app://folium/.
inline constexpr const char* kAppScheme = "app";
inline constexpr const char* kAppOrigin = "app://folium";

// The only outside pages a frame of the app may show (video embeds).
inline constexpr const char* kEmbedOrigin = "https://www.youtube-nocookie.com";

}  // namespace folium
