// An attached PDF page is a faithful copy of someone else's document: while one is
// selected, keys and input that could change or replace it are swallowed, and only
// moving, selecting, copying and undo/redo get through. Removing a page is done
// with its own delete button.
import { Extension } from "@tiptap/core";
import { Plugin, PluginKey, type EditorState } from "@tiptap/pm/state";

export const pdfLockKey = new PluginKey("folium-pdf-lock");

const FREE_KEYS = new Set([
  "ArrowUp",
  "ArrowDown",
  "ArrowLeft",
  "ArrowRight",
  "Home",
  "End",
  "PageUp",
  "PageDown",
  "Shift",
  "Alt",
  "Control",
  "Meta",
  "Escape",
  "Tab",
  "CapsLock",
]);

const FREE_WITH_MOD = new Set(["c", "a", "z", "y"]);

/** True when the selection is a PDF page or a range holding one. */
export function selectionTouchesPdfPage(state: EditorState): boolean {
  const { selection, doc } = state;
  if (selection.empty) return false;
  let found = false;
  doc.nodesBetween(selection.from, selection.to, (node) => {
    if (found) return false;
    if (node.type.name === "pdfPage") found = true;
    return !found;
  });
  return found;
}

/** Whether a key press may pass while a PDF page is selected. */
export function keyPassesPdfLock(event: Pick<KeyboardEvent, "key" | "ctrlKey" | "metaKey">): boolean {
  if (FREE_KEYS.has(event.key)) return true;
  return (event.ctrlKey || event.metaKey) && FREE_WITH_MOD.has(event.key.toLowerCase());
}

function swallow(event: Event): boolean {
  event.preventDefault();
  return true;
}

export const PdfLock = Extension.create({
  name: "pdfLock",
  // Ahead of every keymap and paste handler.
  priority: 10000,

  addProseMirrorPlugins() {
    return [
      new Plugin({
        key: pdfLockKey,
        props: {
          handleKeyDown: (view, event) => selectionTouchesPdfPage(view.state) && !keyPassesPdfLock(event),
          handleKeyPress: (view) => selectionTouchesPdfPage(view.state),
          handleTextInput: (view) => selectionTouchesPdfPage(view.state),
          handlePaste: (view) => selectionTouchesPdfPage(view.state),
          handleDOMEvents: {
            beforeinput: (view, event) => selectionTouchesPdfPage(view.state) && swallow(event),
            cut: (view, event) => selectionTouchesPdfPage(view.state) && swallow(event),
            paste: (view, event) => selectionTouchesPdfPage(view.state) && swallow(event),
            compositionstart: (view, event) => selectionTouchesPdfPage(view.state) && swallow(event),
          },
        },
      }),
    ];
  },
});
