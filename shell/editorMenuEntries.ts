// The entries the app adds to the editor's native context menu (desktop only:
// in a browser the page cannot add to the browser's own menu, which stays).
import { subscribeUiLanguage, t } from "../base/i18n";
import type { Invoke, Listen } from "../core/host";
import type { ThesisState, ThesisStore } from "../core/thesisStore";
import { currentEditor } from "../editor/currentEditor";
import { startEditorMenu, type EditorMenuItem } from "../editor/editorMenu";
import { trackContextClicks } from "../editor/view/contextClick";
import { showAssistant } from "./shortcuts";

interface AppMenuItem extends EditorMenuItem {
  /** Changes the text or leads to changing it: not offered on a frozen thesis. */
  editing: boolean;
}

const ITEMS: readonly AppMenuItem[] = [
  { id: "assistant", editing: true, label: () => t("Sinonimi e suggerimenti"), run: () => void showAssistant(false) },
];

// What the list depends on: whether a thesis is open and whether it may be changed.
function thesisMode(state: ThesisState): "none" | "frozen" | "open" {
  if (!state.project) return "none";
  return state.project.frozen ? "frozen" : "open";
}

/** A frozen thesis keeps only the menu's non-editing entries (copy, select all, open link: the web view's own). */
export function editorMenuItems(state: ThesisState): EditorMenuItem[] {
  const mode = thesisMode(state);
  if (mode === "none") return [];
  return ITEMS.filter((item) => mode === "open" || !item.editing);
}

export function startAppEditorMenu(store: ThesisStore, invoke: Invoke, listen: Listen): () => void {
  const clicks = trackContextClicks(document, currentEditor);
  const stop = startEditorMenu({
    invoke,
    listen,
    items: () => editorMenuItems(store.getState()),
    beforeRun: clicks.placeCaret,
    changes: [
      subscribeUiLanguage,
      (changed) => store.subscribe((state, before) => {
        if (thesisMode(state) !== thesisMode(before)) changed();
      }),
    ],
  });
  return () => {
    stop();
    clicks.stop();
  };
}
