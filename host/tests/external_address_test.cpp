#include "external_address.h"

#include <gtest/gtest.h>

#include <string>

namespace folium {
namespace {

// The one rule behind both a clicked link and the page's open_external.
TEST(ExternalAddress, WebMailAndPhoneOnly) {
  const std::pair<std::string, bool> cases[] = {
      {"https://www.unibo.it/tesi", true},
      {"http://example.org", true},
      {"HTTPS://EXAMPLE.ORG", true},
      {"mailto:relatore@unibo.it", true},
      {"MailTo:relatore@unibo.it", true},
      {"tel:+390512099111", true},
      // A bare scheme or one without "//" names no page.
      {"https://", false},
      {"http:", false},
      {"http:example.org", false},
      {"https:/example.org", false},
      {"mailto:", false},
      // Files, programs and the app's own pages never leave through the opener.
      {"file:///home/studente/tesi.folium", false},
      {"/usr/bin/xterm", false},
      {"javascript:alert(1)", false},
      {"app://folium/index.html", false},
      {"ftp://example.org", false},
      {"data:text/html,<p>", false},
      {"", false},
      {" https://example.org", false},
      {"httpsx://example.org", false},
      // Control characters would reach the opener's command line.
      {"https://example.org/\na", false},
      {std::string("https://example.org/\0a", 21), false},
      {"https://example.org/\x7f", false},
  };
  for (const auto& [address, external] : cases) EXPECT_EQ(isExternalAddress(address), external) << address;
}

}  // namespace
}  // namespace folium
