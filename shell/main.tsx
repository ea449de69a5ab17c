import { flushSync } from "react-dom";
import { createRoot } from "react-dom/client";
import { hasHost, invoke, listen } from "../core/host";
import { App } from "./App";
import { appSettings } from "./appSettings";
import { startUiLanguage } from "./i18n";
import { errorText, logInfo, logWarn } from "./log";
import { startTheme } from "./theme";
import "./app.css";

// Opening theses is not wired yet: for now a hand-over is only recorded. The
// event carries nothing; it only says that files are waiting to be taken.
function takeOpenFiles(): void {
  invoke<unknown>("take_open_files").then(
    (files) => logInfo("open-files", `${Array.isArray(files) ? files.length : 0} file(s) handed over`),
    (error) => logWarn("open-files", errorText(error)),
  );
}

async function start(): Promise<void> {
  // Theme and language come first so the first frame already has the right colours and words.
  startTheme();
  await startUiLanguage();
  const root = document.getElementById("root");
  if (!root) throw new Error("#root missing from index.html");
  // Drawn synchronously so that the host's first command marks a visible window.
  flushSync(() => createRoot(root).render(<App />));

  if (hasHost()) {
    // Also the host's cue that the page is up: it must be the first command sent.
    takeOpenFiles();
    listen("folium://open-files", takeOpenFiles);
  }
  void appSettings.load();
}

void start();
