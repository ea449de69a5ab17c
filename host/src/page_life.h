#pragma once

#include <string>
#include <string_view>

namespace folium {

// What the window's top frame shows.
enum class TopPage {
  App,    // the app's start page, the only page that can answer a close
  Bench,  // the benchmark's bare editor, reachable in automated runs only
  Other,  // anything else: the app is gone from the window
};

// The address the window starts at and goes back to.
std::string startPageUri();

// Exactly the start page (a fragment allowed: it stays the same document),
// or, in automated runs, the bench page; anything else is Other.
TopPage topPageOf(std::string_view uri, bool automation);

// What any frame may load as far as the navigation check can tell; it cannot
// tell frames apart, so the top frame's own limit is enforced again where it
// can be (the main resource's response, a failed load, a commit): the app's
// own assets, srcdoc and generated (blob:, data:) documents, and the video
// embeds the content policy lets into frames. about:blank is refused: a
// frame starts out blank anyway, and a top frame sent there would never
// reach a response check.
bool frameMayLoad(std::string_view uri);

// Whether the page in the window can hear a close request, known from what
// happened to it rather than guessed from time: the start page counts as
// heard once it has sent a command since it was committed (the page listens
// for the close request before its first command), and stops counting when
// another document replaces it or its process ends.
class PageLife {
 public:
  void committed(TopPage page);
  void commandArrived();
  // The web process ended. True when the app should be loaded again: once
  // per time it came up, so a start page that crashes the process as it
  // loads is not loaded over and over.
  bool processEnded();

  bool heard() const { return state_ == State::Heard; }

 private:
  enum class State { Loading, Heard, Foreign, Gone };
  State state_ = State::Loading;
  TopPage page_ = TopPage::Other;
  bool reloadedSinceHeard_ = false;
};

}  // namespace folium
