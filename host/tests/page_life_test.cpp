/*
 * Tests the rules for the page in the window. topPageOf classifies a committed top-level URI as
 * the app's start page, the bench page (only under automation) or Other. frameMayLoad decides what
 * a sub-frame may load. PageLife turns a sequence of commits, arriving commands and process ends
 * into two answers: whether the start page has spoken (heard), and whether a crash should reload.
 * The step tests replay each case in order through committed, commandArrived and processEnded on a
 * fresh PageLife.
 */
#include "page_life.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace folium {
namespace {

TEST(PageLife, OnlyTheStartPageIsTheApp) {
  struct Case {
    const char* uri;
    TopPage plain;      // the student's app
    TopPage automated;  // under --automation
  };
  const Case cases[] = {
      {"app://folium/index.html", TopPage::App, TopPage::App},
      {"app://folium/index.html#note-3", TopPage::App, TopPage::App},
      {"app://folium/index.html?x=1", TopPage::Other, TopPage::Other},
      {"app://folium/index.htmlx", TopPage::Other, TopPage::Other},
      {"app://folium/", TopPage::Other, TopPage::Other},
      {"app://folium/altro.html", TopPage::Other, TopPage::Other},
      {"app://folium/assets/index.js", TopPage::Other, TopPage::Other},
      {"app://folium/bare.html", TopPage::Other, TopPage::Bench},
      {"app://folium/bare.html#x", TopPage::Other, TopPage::Bench},
      {"app://folium/bare.html/index.html", TopPage::Other, TopPage::Other},
      {"app://foliumx/index.html", TopPage::Other, TopPage::Other},
      {"about:blank", TopPage::Other, TopPage::Other},
      {"about:srcdoc", TopPage::Other, TopPage::Other},
      {"blob:app://folium/0b1c", TopPage::Other, TopPage::Other},
      {"data:text/html,<p>x", TopPage::Other, TopPage::Other},
      {"https://www.youtube-nocookie.com/embed/x", TopPage::Other, TopPage::Other},
      {"", TopPage::Other, TopPage::Other},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(topPageOf(c.uri, false), c.plain) << c.uri;
    EXPECT_EQ(topPageOf(c.uri, true), c.automated) << c.uri << " (automation)";
  }
  EXPECT_EQ(startPageUri(), "app://folium/index.html");
}

TEST(PageLife, WhatAFrameMayLoad) {
  const std::pair<const char*, bool> cases[] = {
      {"app://folium/index.html", true},
      {"app://folium/assets/x.js", true},
      {"about:srcdoc", true},
      {"about:blank", false},
      {"about:config", false},
      {"blob:app://folium/0b1c", true},
      {"data:text/html,x", true},
      {"https://www.youtube-nocookie.com/embed/abc", true},
      {"https://www.youtube-nocookie.com.evil.example/", false},
      {"https://example.org/", false},
      {"file:///etc/passwd", false},
      {"app://foliumx/", false},
      {"javascript:alert(1)", false},
  };
  for (const auto& [uri, allowed] : cases) EXPECT_EQ(frameMayLoad(uri), allowed) << uri;
}

// One step in the life of the page in the window.
struct Step {
  // kind selects which PageLife call the replay makes; page is read only for Commit and defaults
  // to the start page.
  enum Kind { Commit, Command, ProcessEnds } kind;
  TopPage page = TopPage::App;
};

// heard is true only when a command has arrived after the latest commit of the App page with no
// process end since. Every commit resets it, Other and Bench commits never become heard, and a
// command after a crash counts only once the app commits again.
TEST(PageLife, TheCloseIsAskedOnlyOfAStartPageThatHasSpoken) {
  using K = Step::Kind;
  struct Case {
    const char* what;
    std::vector<Step> steps;
    bool heard;
  };
  const Case cases[] = {
      {"nothing loaded yet", {}, false},
      {"start page loading", {{K::Commit}}, false},
      {"start page up", {{K::Commit}, {K::Command}}, true},
      {"start page reloaded, not up again yet", {{K::Commit}, {K::Command}, {K::Commit}}, false},
      {"reloaded and up again", {{K::Commit}, {K::Command}, {K::Commit}, {K::Command}}, true},
      {"process crashed", {{K::Commit}, {K::Command}, {K::ProcessEnds}}, false},
      {"a command after the crash is not the page", {{K::Commit}, {K::Command}, {K::ProcessEnds}, {K::Command}},
       false},
      {"navigated away", {{K::Commit}, {K::Command}, {K::Commit, TopPage::Other}}, false},
      {"a foreign page's command", {{K::Commit, TopPage::Other}, {K::Command}}, false},
      {"the bench page", {{K::Commit, TopPage::Bench}, {K::Command}}, false},
      {"back to the app after a crash", {{K::Commit}, {K::Command}, {K::ProcessEnds}, {K::Commit}, {K::Command}},
       true},
  };
  for (const Case& c : cases) {
    PageLife life;
    for (const Step& step : c.steps) {
      if (step.kind == K::Commit) life.committed(step.page);
      if (step.kind == K::Command) life.commandArrived();
      if (step.kind == K::ProcessEnds) life.processEnded();
    }
    EXPECT_EQ(life.heard(), c.heard) << c.what;
  }
}

// processEnded returns whether to reload. The first crash of a life reloads, even while still
// starting. A second crash after that reload, before any command, does not, so a page that keeps
// crashing before it speaks is reloaded once. A command in between re-arms it, as the last case's
// {true, true} shows.
TEST(PageLife, ACrashReloadsTheAppOncePerTimeItCameUp) {
  using K = Step::Kind;
  struct Case {
    const char* what;
    std::vector<Step> steps;
    std::vector<bool> reloads;  // what each ProcessEnds step answered
  };
  const Case cases[] = {
      {"a crash once up", {{K::Commit}, {K::Command}, {K::ProcessEnds}}, {true}},
      {"a crash while starting", {{K::Commit}, {K::ProcessEnds}}, {true}},
      {"crashing again before coming back up", {{K::Commit}, {K::Command}, {K::ProcessEnds}, {K::Commit}, {K::ProcessEnds}},
       {true, false}},
      {"crashing again after coming back up",
       {{K::Commit}, {K::Command}, {K::ProcessEnds}, {K::Commit}, {K::Command}, {K::ProcessEnds}},
       {true, true}},
  };
  for (const Case& c : cases) {
    PageLife life;
    std::vector<bool> reloads;
    for (const Step& step : c.steps) {
      if (step.kind == K::Commit) life.committed(step.page);
      if (step.kind == K::Command) life.commandArrived();
      if (step.kind == K::ProcessEnds) reloads.push_back(life.processEnded());
    }
    EXPECT_EQ(reloads, c.reloads) << c.what;
  }
}

}  // namespace
}  // namespace folium
