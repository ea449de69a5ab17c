#pragma once

#include "outcome.h"

#include <jsc/jsc.h>

namespace folium {

// Converts between the page's values and JSON without going through JSON text:
// a whole thesis crosses the channel on every save, and printing and re-parsing
// megabytes of escaped text cost more than the write itself.
Json jsonFromJsc(JSCValue* value);
JSCValue* jscFromJson(JSCContext* context, const Json& json);  // new reference

}  // namespace folium
