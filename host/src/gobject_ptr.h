#pragma once

#include <glib-object.h>

#include <memory>

namespace folium {

struct GObjectUnref {
  void operator()(gpointer object) const {
    if (object != nullptr) g_object_unref(object);
  }
};

// One owned reference to a GObject, for members and closure state, where
// g_autoptr cannot go. Construct it from a call that returns a new reference.
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

// Shares an object someone else owns: takes a reference of our own.
template <typename T>
GObjectPtr<T> retain(T* object) {
  return GObjectPtr<T>(static_cast<T*>(g_object_ref(object)));
}

// State handed to GLib with a callback (task data, signal data, source data)
// comes back to C++ ownership here, through the destroy-notify, and nowhere
// else: release() the unique_ptr when handing it over.
template <typename T>
void destroyOwned(gpointer data) {
  std::unique_ptr<T> owned(static_cast<T*>(data));
}

template <typename T>
void destroyOwnedClosure(gpointer data, GClosure*) {
  destroyOwned<T>(data);
}

}  // namespace folium
