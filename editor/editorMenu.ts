// The app's own entries in the editor's context menu. The menu is the web
// view's native one (paste, spelling and input methods stay as they are); the
// host appends what the page registers here where text is being written and
// says back which entry was chosen. Dictation and reading aloud add theirs to
// the same list.
import { isRecord } from "../base/guards";
import { errorText, logWarn } from "../base/log";
import type { Invoke, Listen } from "../core/host";
import type { EditorMenuEntry } from "../core/hostCommands";

export const EDITOR_MENU_EVENT = "folium://editor-menu";

export interface EditorMenuItem {
  /** A short ASCII identifier (lower-case letters, digits, "-" and "_"), the same in every language. */
  id: string;
  /** Read each time the list is sent, so it follows the interface language. */
  label: () => string;
  run: () => void;
}

export interface EditorMenuDeps {
  invoke: Invoke;
  listen: Listen;
  /** The entries that apply now: none that edit while the thesis cannot be changed. */
  items: () => readonly EditorMenuItem[];
  /** What can change the list (the interface language, whether the thesis may be edited); each returns its unsubscribe. */
  changes: readonly ((changed: () => void) => () => void)[];
  /** Runs before a chosen entry (the caret goes to the right-clicked place). */
  beforeRun?: () => void;
}

/** Registers the entries now and after every change; returns the function that stops it. */
export function startEditorMenu(deps: EditorMenuDeps): () => void {
  let sent: string | null = null;

  const register = (): void => {
    const entries: EditorMenuEntry[] = deps.items().map((item) => ({ id: item.id, label: item.label() }));
    const key = JSON.stringify(entries);
    if (key === sent) return;
    sent = key;
    deps.invoke("editor_menu_set", { entries }).catch((error: unknown) => {
      // The next change tries again rather than trusting a list the host refused.
      if (sent === key) sent = null;
      logWarn("menu", errorText(error));
    });
  };

  const stopListening = deps.listen(EDITOR_MENU_EVENT, (payload) => {
    const id = isRecord(payload) && typeof payload.id === "string" ? payload.id : null;
    // Asked again rather than remembered: the thesis may have been frozen while the menu was open.
    const item = deps.items().find((entry) => entry.id === id);
    if (!item) return;
    deps.beforeRun?.();
    item.run();
  });
  const stops = deps.changes.map((subscribe) => subscribe(register));
  register();
  return () => {
    stopListening();
    for (const stop of stops) stop();
  };
}
