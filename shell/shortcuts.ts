import { thesisStore } from "./appStore";
import { currentEditor } from "../editor/currentEditor";
import { newFootnote } from "../editor/view/editorCommands";
import { persistence } from "./persistence";

/** The writing shortcuts: they act only while an editable chapter is on screen. */
function handleEditorShortcut(key: string, shift: boolean): boolean {
  const editor = currentEditor();
  if (!editor?.isEditable || !thesisStore.getState().project) return false;
  if (key === "k" && !shift) {
    thesisStore.getState().openDialog("link");
    return true;
  }
  if (key === "c" && shift) {
    thesisStore.getState().openDialog("cite", { citeId: null });
    return true;
  }
  if (key === "n" && shift) return newFootnote(editor);
  if (key === "a" && shift) return showAssistant(true);
  return false;
}

/**
 * The assistant on the word under the caret, while an editable chapter is on
 * screen: Ctrl+Shift+A toggles it, the editor's context menu only opens it.
 */
export function showAssistant(toggle: boolean): boolean {
  const editor = currentEditor();
  const state = thesisStore.getState();
  if (!editor?.isEditable || !state.project) return false;
  if (toggle || state.panel !== "assistant") state.setPanel("assistant");
  return true;
}

// Ctrl+S saves, Ctrl+Shift+S saves under a new name, Ctrl+O opens (⌘ on macOS);
// Ctrl+K links, Ctrl+Shift+C cites, Ctrl+Shift+N adds a footnote, Ctrl+Shift+A opens the assistant.
export function handleShortcut(event: KeyboardEvent): boolean {
  // A key the text editor already used (Ctrl+Shift+X strikes through there) is not also a command.
  if (event.defaultPrevented) return false;
  const mod = event.ctrlKey || event.metaKey;
  if (!mod || event.altKey) return false;
  const key = event.key.toLowerCase();
  if (handleEditorShortcut(key, event.shiftKey)) return true;
  if (key === "s") {
    void persistence.saveThesis(event.shiftKey);
    return true;
  }
  if (key === "o" && !event.shiftKey) {
    void persistence.openThesis();
    return true;
  }
  return false;
}

export function installShortcuts(target: Window): () => void {
  const onKey = (event: KeyboardEvent) => {
    if (handleShortcut(event)) event.preventDefault();
  };
  target.addEventListener("keydown", onKey);
  return () => target.removeEventListener("keydown", onKey);
}
