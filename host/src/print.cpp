#include "print.h"

#include "base64.h"
#include "gobject_ptr.h"

#include <glib/gstdio.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <deque>
#include <memory>
#include <fstream>
#include <sstream>
#include <string>

namespace folium {

namespace {

// The largest page any paper table could ask for (200 inches); beyond it the
// request is a mistake, not a page.
constexpr double kMaxPagePt = 14400;
constexpr guint kTimeoutSeconds = 120;

std::string outputPath() {
  return std::string(g_get_tmp_dir()) + "/folium-" + std::to_string(getpid()) + ".pdf";
}

struct Job {
  double widthPt;
  double heightPt;
  Reply reply;
};

// One print at a time: they share the output file and the view.
class Printer {
 public:
  explicit Printer(WebKitWebView* view) : view_(view) {}

  void enqueue(Job job) {
    queue_.push_back(std::move(job));
    if (!running_) startNext();
  }

 private:
  void startNext() {
    if (queue_.empty()) return;
    running_ = true;
    current_ = std::move(queue_.front());
    queue_.pop_front();
    const std::string path = outputPath();
    g_remove(path.c_str());

    g_autoptr(GtkPrintSettings) settings = gtk_print_settings_new();
    gtk_print_settings_set_printer(settings, "Print to File");
    g_autofree char* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, uri);
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");

    GtkPaperSize* paper = gtk_paper_size_new_custom("folium", "Folium", current_.widthPt, current_.heightPt,
                                                    GTK_UNIT_POINTS);
    g_autoptr(GtkPageSetup) setup = gtk_page_setup_new();
    gtk_page_setup_set_paper_size(setup, paper);
    gtk_paper_size_free(paper);
    gtk_page_setup_set_top_margin(setup, 0, GTK_UNIT_POINTS);
    gtk_page_setup_set_bottom_margin(setup, 0, GTK_UNIT_POINTS);
    gtk_page_setup_set_left_margin(setup, 0, GTK_UNIT_POINTS);
    gtk_page_setup_set_right_margin(setup, 0, GTK_UNIT_POINTS);
    gtk_print_settings_set_paper_size(settings, gtk_page_setup_get_paper_size(setup));

    operation_.reset(webkit_print_operation_new(view_));
    webkit_print_operation_set_print_settings(operation_.get(), settings);
    webkit_print_operation_set_page_setup(operation_.get(), setup);
    g_signal_connect(operation_.get(), "failed", G_CALLBACK(onFailed), this);
    g_signal_connect(operation_.get(), "finished", G_CALLBACK(onFinished), this);
    timeout_ = g_timeout_add_seconds(kTimeoutSeconds, onTimeout, this);
    failure_.clear();
    webkit_print_operation_print(operation_.get());
  }

  static void onFailed(WebKitPrintOperation*, GError* error, gpointer data) {
    static_cast<Printer*>(data)->failure_ = std::string("unsupported: direct printing failed: ") + error->message;
  }

  static void onFinished(WebKitPrintOperation*, gpointer data) { static_cast<Printer*>(data)->finish(); }

  static gboolean onTimeout(gpointer data) {
    auto* self = static_cast<Printer*>(data);
    self->timeout_ = 0;
    self->failure_ = "timeout: the printed PDF did not arrive";
    self->finish();
    return G_SOURCE_REMOVE;
  }

  void finish() {
    if (!running_) return;
    if (timeout_) g_source_remove(timeout_);
    timeout_ = 0;
    g_signal_handlers_disconnect_by_data(operation_.get(), this);
    operation_.reset();
    running_ = false;

    const std::string path = outputPath();
    Outcome outcome = Outcome::failure(failure_);
    if (failure_.empty()) {
      std::ifstream in(path, std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      const std::string pdf = bytes.str();
      outcome = pdf.rfind("%PDF", 0) == 0 ? Outcome::success(base64Encode(pdf))
                                          : Outcome::failure("unsupported: direct printing wrote no PDF");
    }
    g_remove(path.c_str());
    Reply reply = std::move(current_.reply);
    reply(outcome);
    startNext();
  }

  WebKitWebView* view_;
  std::deque<Job> queue_;
  Job current_{};
  bool running_ = false;
  GObjectPtr<WebKitPrintOperation> operation_;
  guint timeout_ = 0;
  std::string failure_;
};

}  // namespace

void registerPrintCommand(CommandTable& table, WebKitWebView* view) {
  auto printer = std::make_shared<Printer>(view);
  table.add(Command{
      "print_to_pdf",
      {{"widthPt", ArgType::Number}, {"heightPt", ArgType::Number}},
      nullptr,
      [printer](const Json& args, Reply reply) {
        const double w = args["widthPt"].get<double>();
        const double h = args["heightPt"].get<double>();
        if (!(w > 0 && h > 0 && w <= kMaxPagePt && h <= kMaxPagePt)) {
          reply(Outcome::failure("command print_to_pdf: page size out of range"));
          return;
        }
        printer->enqueue(Job{w, h, std::move(reply)});
      },
  });
}

}  // namespace folium
