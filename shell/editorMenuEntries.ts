// The entries the app adds to the editor's native context menu (desktop only:
// in a browser the page cannot add to the browser's own menu, which stays).
import { subscribeUiLanguage, t } from "../base/i18n";
import type { Invoke, Listen } from "../core/host";
import type { ThesisState, ThesisStore } from "../core/thesisStore";
import { currentEditor } from "../editor/currentEditor";
import { startEditorMenu, type EditorMenuItem } from "../editor/editorMenu";
import { trackContextClicks } from "../editor/view/contextClick";
import { showAssistant } from "./shortcuts";

// A frozen thesis keeps only the menu's non-editing entries, which are the web view's own.
function thesisEditable(state: ThesisState): boolean {
  return state.project !== null && !state.project.frozen;
}

export function editorMenuItems(state: ThesisState): EditorMenuItem[] {
  if (!thesisEditable(state)) return [];
  return [{ id: "assistant", label: () => t("Sinonimi e suggerimenti"), run: () => void showAssistant(false) }];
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
        if (thesisEditable(state) !== thesisEditable(before)) changed();
      }),
    ],
  });
  return () => {
    stop();
    clicks.stop();
  };
}
