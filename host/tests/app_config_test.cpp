/*
 * Checks that the app's data folder follows XDG_DATA_HOME only when it is set to an absolute path,
 * falling back to .local/share under HOME otherwise, and that the one configured window is found
 * by its exact label. ScopedEnv sets or clears a variable for its scope and restores the earlier
 * value, so no case leaks into the next.
 */
#include "app_paths.h"
#include "window_config.h"

#include "test_support.h"

#include <cstdlib>

namespace folium {
namespace {

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    // A null value means the variable is removed, which is how the "(unset)" case is made.
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(AppDataDir, FollowsXdgDataHomeOnlyWhenAbsolute) {
  struct Case {
    const char* xdg;
    const char* expected;
  };
  const Case cases[] = {
      {"/data/u", "/data/u/app.folium.desktop"},
      {nullptr, "/home/u/.local/share/app.folium.desktop"},
      {"", "/home/u/.local/share/app.folium.desktop"},
      {"relative/share", "/home/u/.local/share/app.folium.desktop"},
  };
  ScopedEnv home("HOME", "/home/u");
  for (const Case& c : cases) {
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(appDataDir(), c.expected) << (c.xdg ? c.xdg : "(unset)");
  }
}

TEST(WindowConfig, MainWindow) {
  const WindowConfig* main = findWindow(windowConfigs(), "main");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->startPage, "index.html");
  EXPECT_EQ(main->title, "Folium");
  EXPECT_EQ(std::tie(main->width, main->height, main->minWidth, main->minHeight),
            std::make_tuple(1440, 920, 980, 640));
  // Labels match exactly: a different case finds nothing.
  EXPECT_EQ(findWindow(windowConfigs(), "Main"), nullptr);
  EXPECT_EQ(findWindow(windowConfigs(), "preview"), nullptr);
}

}  // namespace
}  // namespace folium
