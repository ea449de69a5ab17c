#pragma once

#include "command_table.h"

#include <gio/gio.h>

namespace folium {

struct NetOptions {
  // Certificates to trust instead of the system's store. Verification itself
  // can never be turned off; tests use this to reach their own HTTPS server.
  GTlsDatabase* trust = nullptr;
};

// fetch_url, http_request, http_binary, http_upload_file, oauth_listen and
// oauth_wait. Replies arrive on the thread-default main context that was
// current at dispatch, so a GMainLoop must run there.
void registerNetCommands(CommandTable& table, const NetOptions& options = {});

}  // namespace folium
