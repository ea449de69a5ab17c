#include "jsc_json.h"

#include <cmath>
#include <limits>
#include <string>

namespace folium {

namespace {

// The page cannot send anything deeper in practice; the limit keeps a hostile
// value from exhausting the stack.
constexpr int kMaxDepth = 256;

Json convert(JSCValue* value, int depth, bool walk);

// A structure as JSON text: one native JSON.stringify and one parse cost far less
// than the engine calls of a walk, one or more per member, which for a save's list
// of thousands of parts held the main loop for tens of milliseconds. Anything the
// text cannot carry faithfully (a lone surrogate, a cycle) is walked instead.
bool fromJsonText(JSCValue* value, int depth, Json& out) {
  g_autofree char* text = jsc_value_to_json(value, 0);
  if (text == nullptr) {
    jsc_context_clear_exception(jsc_value_get_context(value));
    return false;
  }
  // Members deeper than the walk would take are left out rather than parsed.
  const Json::parser_callback_t withinDepth = [depth](int level, Json::parse_event_t, Json&) {
    return depth + level <= kMaxDepth;
  };
  // With a callback, a failed parse leaves what was read so far unless it throws.
  try {
    out = Json::parse(text, withinDepth);
  } catch (const Json::parse_error&) {
    return false;
  }
  return !out.is_discarded();
}

// `walk`: the JSON text of an enclosing value failed, and would fail again for each
// member on the way down.
Json convert(JSCValue* value, int depth, bool walk) {
  if (depth > kMaxDepth) return nullptr;
  // The arguments object itself is walked, so long texts among them (slices of a
  // thesis file) cross without being escaped and parsed again.
  if (!walk && depth > 0 && jsc_value_is_object(value) && !jsc_value_is_function(value)) {
    Json out;
    if (fromJsonText(value, depth, out)) return out;
    walk = true;
  }
  if (jsc_value_is_string(value)) {
    // The engine's UTF-8 stops at a lone surrogate and drops the rest of the text;
    // the replacement character keeps the rest.
    g_autoptr(JSCValue) checked = jsc_value_object_invoke_method(value, "isWellFormed", G_TYPE_NONE);
    g_autoptr(JSCValue) whole = jsc_value_is_boolean(checked) && !jsc_value_to_boolean(checked)
                                    ? jsc_value_object_invoke_method(value, "toWellFormed", G_TYPE_NONE)
                                    : g_object_ref(value);
    if (!jsc_value_is_string(whole)) return nullptr;
    // As bytes, so a NUL inside the text arrives and can be refused instead of cutting it short.
    g_autoptr(GBytes) bytes = jsc_value_to_string_as_bytes(whole);
    gsize size = 0;
    const auto* data = static_cast<const char*>(g_bytes_get_data(bytes, &size));
    return Json(std::string(data ? data : "", size));
  }
  if (jsc_value_is_number(value)) {
    const double d = jsc_value_to_double(value);
    // Whole numbers stay integers so that argument checks for counts and sizes work.
    if (std::isfinite(d) && std::trunc(d) == d && std::fabs(d) < 9007199254740992.0) {
      return Json(static_cast<std::int64_t>(d));
    }
    return std::isfinite(d) ? Json(d) : Json(nullptr);
  }
  if (jsc_value_is_boolean(value)) return Json(static_cast<bool>(jsc_value_to_boolean(value)));
  if (jsc_value_is_array(value)) {
    g_autoptr(JSCValue) lengthValue = jsc_value_object_get_property(value, "length");
    const auto length = static_cast<guint>(jsc_value_to_int32(lengthValue));
    Json out = Json::array();
    for (guint i = 0; i < length; ++i) {
      g_autoptr(JSCValue) item = jsc_value_object_get_property_at_index(value, i);
      out.push_back(convert(item, depth + 1, walk));
    }
    return out;
  }
  if (jsc_value_is_object(value) && !jsc_value_is_function(value)) {
    Json out = Json::object();
    g_auto(GStrv) names = jsc_value_object_enumerate_properties(value);
    for (char** name = names; name && *name; ++name) {
      g_autoptr(JSCValue) item = jsc_value_object_get_property(value, *name);
      if (jsc_value_is_undefined(item)) continue;
      out[*name] = convert(item, depth + 1, walk);
    }
    return out;
  }
  return nullptr;  // null, undefined, functions
}

}  // namespace

Json jsonFromJsc(JSCValue* value) { return convert(value, 0, false); }

JSCValue* jscFromJson(JSCContext* context, const Json& json) {
  switch (json.type()) {
    case Json::value_t::string: {
      const std::string& text = json.get_ref<const std::string&>();
      g_autoptr(GBytes) bytes = g_bytes_new_static(text.data(), text.size());
      return jsc_value_new_string_from_bytes(context, bytes);
    }
    case Json::value_t::boolean:
      return jsc_value_new_boolean(context, json.get<bool>());
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      return jsc_value_new_number(context, json.get<double>());
    case Json::value_t::array: {
      JSCValue* array = jsc_value_new_array(context, G_TYPE_NONE);
      guint i = 0;
      for (const Json& item : json) {
        g_autoptr(JSCValue) v = jscFromJson(context, item);
        jsc_value_object_set_property_at_index(array, i++, v);
      }
      return array;
    }
    case Json::value_t::object: {
      JSCValue* object = jsc_value_new_object(context, nullptr, nullptr);
      for (const auto& [key, item] : json.items()) {
        g_autoptr(JSCValue) v = jscFromJson(context, item);
        jsc_value_object_set_property(object, key.c_str(), v);
      }
      return object;
    }
    default:
      return jsc_value_new_null(context);
  }
}

}  // namespace folium
