#pragma once

#include "command_table.h"

#include <string_view>

namespace folium {

// secret_read / secret_write / secret_delete over the desktop's Secret
// Service. Replies arrive on the thread-default main context that was current
// at dispatch, so a GMainLoop must run there.
void registerSecretCommands(CommandTable& table);

// Secret names are settings key names: 1..64 ASCII letters or digits.
bool isValidSecretName(std::string_view name);

}  // namespace folium
