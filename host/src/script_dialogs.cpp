#include "script_dialogs.h"

#include "gobject_ptr.h"

#include <memory>

namespace folium {

namespace {

// Everything one open message box needs until it is answered; owned by the
// box's "response" handler.
struct OpenDialog {
  WebKitScriptDialog* request;  // one reference of our own
  WebKitScriptDialogType type;
  GtkEntry* entry;              // the prompt's field, or nullptr
  ~OpenDialog() { webkit_script_dialog_unref(request); }
};

void onResponse(GtkDialog* box, int response, gpointer data) {
  auto* open = static_cast<OpenDialog*>(data);
  const bool accepted = response == GTK_RESPONSE_OK;
  switch (open->type) {
    case WEBKIT_SCRIPT_DIALOG_CONFIRM:
    case WEBKIT_SCRIPT_DIALOG_BEFORE_UNLOAD_CONFIRM:
      webkit_script_dialog_confirm_set_confirmed(open->request, accepted);
      break;
    case WEBKIT_SCRIPT_DIALOG_PROMPT:
      // Not setting the text answers null, as a cancelled prompt must.
      if (accepted) webkit_script_dialog_prompt_set_text(open->request, gtk_entry_get_text(open->entry));
      break;
    default:
      break;
  }
  // The page's script waits for this; the box goes with it, and its
  // handler's state with the box.
  webkit_script_dialog_close(open->request);
  gtk_widget_destroy(GTK_WIDGET(box));
}

gboolean onScriptDialog(WebKitWebView*, WebKitScriptDialog* request, gpointer window) {
  const WebKitScriptDialogType type = webkit_script_dialog_get_dialog_type(request);
  const bool alert = type == WEBKIT_SCRIPT_DIALOG_ALERT;
  GtkWidget* box = gtk_message_dialog_new(GTK_WINDOW(window), GtkDialogFlags(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
                                          alert ? GTK_MESSAGE_INFO : GTK_MESSAGE_QUESTION, GTK_BUTTONS_NONE, "%s",
                                          webkit_script_dialog_get_message(request));
  gtk_window_set_title(GTK_WINDOW(box), "Folium");
  if (!alert) gtk_dialog_add_button(GTK_DIALOG(box), "_Annulla", GTK_RESPONSE_CANCEL);
  gtk_dialog_add_button(GTK_DIALOG(box), "_OK", GTK_RESPONSE_OK);
  gtk_dialog_set_default_response(GTK_DIALOG(box), GTK_RESPONSE_OK);

  GtkEntry* entry = nullptr;
  if (type == WEBKIT_SCRIPT_DIALOG_PROMPT) {
    entry = GTK_ENTRY(gtk_entry_new());
    const char* proposed = webkit_script_dialog_prompt_get_default_text(request);
    gtk_entry_set_text(entry, proposed != nullptr ? proposed : "");
    gtk_entry_set_activates_default(entry, TRUE);
    GtkWidget* area = gtk_message_dialog_get_message_area(GTK_MESSAGE_DIALOG(box));
    gtk_container_add(GTK_CONTAINER(area), GTK_WIDGET(entry));
  }

  // Answered from the box's response, never by running a loop of our own
  // inside this handler: the main loop keeps dispatching meanwhile.
  auto open = std::make_unique<OpenDialog>(OpenDialog{webkit_script_dialog_ref(request), type, entry});
  g_signal_connect_data(box, "response", G_CALLBACK(onResponse), open.release(), destroyOwnedClosure<OpenDialog>,
                        GConnectFlags(0));
  gtk_widget_show_all(box);
  return TRUE;
}

}  // namespace

void connectScriptDialogs(WebKitWebView* view, GtkWindow* window) {
  g_signal_connect(view, "script-dialog", G_CALLBACK(onScriptDialog), window);
}

}  // namespace folium
