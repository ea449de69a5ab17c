#pragma once

#include "outcome.h"

#include <jsc/jsc.h>

namespace folium {

// Converts between the page's values and JSON. Texts cross as they are (slices of a
// thesis file are long, and escaping and parsing them again would cost more than the
// write); nested structures below the arguments object go through JSON text.
Json jsonFromJsc(JSCValue* value);
JSCValue* jscFromJson(JSCContext* context, const Json& json);  // new reference

}  // namespace folium
