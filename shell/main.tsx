import "../output/shippedFonts";
import { flushSync } from "react-dom";
import { createRoot } from "react-dom/client";
import { hasHost, invoke, listen } from "../core/host";
import { App } from "./App";
import { appIsBroken, ErrorBoundary } from "./ErrorBoundary";
import { appSettings } from "./appSettings";
import { startUiLanguage } from "../base/i18n";
import { persistence } from "./persistence";
import { installShortcuts } from "./shortcuts";
import { startAppEditorMenu } from "./editorMenuEntries";
import { thesisStore } from "./appStore";
import { startTheme } from "./theme";
import { ThesisStoreProvider } from "./ThesisStoreProvider";
import { AiEnvironmentContext } from "../services/aiContext";
import { aiEnvironment, startLiveSuggestions } from "./aiEnvironment";
import { review } from "./review";
import "./app.css";

async function start(): Promise<void> {
  if (hasHost()) {
    // Heard before anything else can fail: a window whose start-up broke must still close.
    // With the app unable to draw its dialog, the last words go to the automatic copy and the window goes.
    listen("folium://close-requested", () => (appIsBroken() ? void persistence.discardAndExit() : persistence.onCloseRequested()));
  }
  // Theme and language come first so the first frame already has the right colours and words.
  startTheme();
  await startUiLanguage();
  const root = document.getElementById("root");
  if (!root) throw new Error("#root missing from index.html");
  // Drawn synchronously so that the host's first command marks a visible window.
  flushSync(() =>
    createRoot(root).render(
      <ThesisStoreProvider>
        <AiEnvironmentContext value={aiEnvironment}>
          <ErrorBoundary>
            <App />
          </ErrorBoundary>
        </AiEnvironmentContext>
      </ThesisStoreProvider>,
    ),
  );

  if (hasHost()) {
    // take_open_files is also the host's cue that the page is up: it must be the first command sent.
    void persistence.openHandedOverFiles();
    listen("folium://open-files", () => void persistence.openHandedOverFiles());
    startAppEditorMenu(thesisStore, invoke, listen);
  }
  void appSettings.load();
  persistence.startAutosave();
  review.watchEdits();
  installShortcuts(window);
  startLiveSuggestions();
  window.addEventListener("beforeunload", (event) => {
    // In a browser the copy lives in local storage only: ask before the page goes.
    if (persistence.onPageHide() && !hasHost()) event.preventDefault();
  });
}

void start();
