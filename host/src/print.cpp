#include "print.h"

#include "base64.h"
#include "file_ops.h"
#include "gobject_ptr.h"
#include "worker.h"

#include <glib/gstdio.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <deque>
#include <memory>
#include <string>

namespace folium {

namespace {

// The largest page any paper table could ask for (200 inches); beyond it the
// request is a mistake, not a page.
constexpr double kMaxPagePt = 14400;
constexpr guint kTimeoutSeconds = 120;

constexpr char kPdfName[] = "folium.pdf";

// A folder of its own for every print, made afresh with a name nobody can
// guess and closed to other users (0700): the shared temporary folder is
// everyone's, and the PDF is the whole thesis. A print that timed out may
// still try to write later, and finds its folder gone.
std::string makeJobFolder(std::string& error) {
  g_autoptr(GError) failure = nullptr;
  g_autofree char* dir = g_dir_make_tmp("folium-print-XXXXXX", &failure);
  if (dir == nullptr) {
    error = std::string("unsupported: no folder for the printed PDF: ") + failure->message;
    return {};
  }
  return dir;
}

// Runs on a worker: a printed thesis is tens of megabytes to read and encode.
Outcome collectPdf(const std::string& folder, const std::string& failure) {
  const std::string path = folder + "/" + kPdfName;
  std::string pdf;
  const int err = failure.empty() ? readWholeFile(path, pdf) : 0;
  g_remove(path.c_str());
  g_rmdir(folder.c_str());
  if (!failure.empty()) return Outcome::failure(failure);
  if (err != 0 || pdf.rfind("%PDF", 0) != 0) return Outcome::failure("unsupported: direct printing wrote no PDF");
  return Outcome::success(base64Encode(pdf));
}

struct Job {
  double widthPt;
  double heightPt;
  Reply reply;
};

// One print at a time: they share the view. The next starts once the last
// one's PDF has been read, so answers keep the order of the requests.
class Printer : public std::enable_shared_from_this<Printer> {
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
    failure_.clear();
    // Making the folder is disk work: it waits on a worker, not on the loop.
    runOffMainThread(
        [] {
          std::string error;
          std::string folder = makeJobFolder(error);
          return folder.empty() ? Outcome::failure(error) : Outcome::success(folder);
        },
        [self = shared_from_this()](Outcome made) {
          if (!made.ok) {
            self->answer(std::move(self->current_.reply), Outcome::failure(made.error));
            return;
          }
          self->folder_ = made.value.get<std::string>();
          self->print();
        });
  }

  void print() {
    const std::string path = folder_ + "/" + kPdfName;

    g_autoptr(GtkPrintSettings) settings = gtk_print_settings_new();
    gtk_print_settings_set_printer(settings, "Print to File");
    g_autofree char* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, uri);
    gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");

    g_autoptr(GtkPaperSize) paper = gtk_paper_size_new_custom("folium", "Folium", current_.widthPt,
                                                              current_.heightPt, GTK_UNIT_POINTS);
    g_autoptr(GtkPageSetup) setup = gtk_page_setup_new();
    gtk_page_setup_set_paper_size(setup, paper);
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
    if (!operation_) return;
    if (timeout_) g_source_remove(timeout_);
    timeout_ = 0;
    g_signal_handlers_disconnect_by_data(operation_.get(), this);
    operation_.reset();

    runOffMainThread([folder = folder_, failure = failure_] { return collectPdf(folder, failure); },
                     [self = shared_from_this(), reply = std::move(current_.reply)](Outcome outcome) mutable {
                       self->answer(std::move(reply), std::move(outcome));
                     });
  }

  /** Answers the job in hand, then starts the next: a print that failed early moves the queue on the same way. */
  void answer(Reply reply, Outcome outcome) {
    running_ = false;
    reply(std::move(outcome));
    startNext();
  }

  WebKitWebView* view_;
  std::deque<Job> queue_;
  Job current_{};
  bool running_ = false;
  GObjectPtr<WebKitPrintOperation> operation_;
  guint timeout_ = 0;
  std::string failure_;
  std::string folder_;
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
