/*
 * Classifies the addresses the window's frames load and tracks whether the app's start page can
 * hear a close request. PageLife goes to Loading when the start page commits, to Heard at its
 * first command, to Foreign when any other page commits, and to Gone when the web process ends.
 * processEnded allows one reload for each time the page was heard.
 */
#include "page_life.h"

#include "app_origin.h"
#include "window_config.h"

namespace folium {

namespace {

constexpr std::string_view kOrigin = kAppOrigin;
constexpr std::string_view kBenchPage = "app://folium/bare.html";

// The page itself, or one of its fragments: no query, nothing after.
bool isPage(std::string_view uri, std::string_view page) {
  if (!uri.starts_with(page)) return false;
  const std::string_view rest = uri.substr(page.size());
  // With page P, "P#x" matches, but "P?q" and "P2" do not.
  return rest.empty() || rest.front() == '#';
}

}  // namespace

std::string startPageUri() {
  const WindowConfig* main = findWindow(windowConfigs(), "main");
  // Falls back to "index.html" when no window is configured as "main".
  return std::string(kOrigin) + "/" + (main != nullptr ? main->startPage : "index.html");
}

TopPage topPageOf(std::string_view uri, bool automation) {
  if (isPage(uri, startPageUri())) return TopPage::App;
  if (automation && isPage(uri, kBenchPage)) return TopPage::Bench;
  return TopPage::Other;
}

bool frameMayLoad(std::string_view uri) {
  if (uri.starts_with(std::string(kOrigin) + "/")) return true;
  if (uri == "about:srcdoc") return true;
  return uri.starts_with("blob:") || uri.starts_with("data:") || uri.starts_with(std::string(kEmbedOrigin) + "/");
}

void PageLife::committed(TopPage page) {
  page_ = page;
  state_ = page == TopPage::App ? State::Loading : State::Foreign;
}

void PageLife::commandArrived() {
  // Only the first command after an App commit counts; a Bench or Other commit sets Foreign, so
  // those pages never become Heard.
  if (state_ != State::Loading || page_ != TopPage::App) return;
  state_ = State::Heard;
  reloadedSinceHeard_ = false;
}

// reloadedSinceHeard_ starts false, so the first crash, even before any command, answers true. A
// second crash with no Heard in between answers false.
bool PageLife::processEnded() {
  state_ = State::Gone;
  if (reloadedSinceHeard_) return false;
  reloadedSinceHeard_ = true;
  return true;
}

}  // namespace folium
