// Editors for tests: built from the real extension lists, driven the way the
// browser would drive them (key events, text input, paste), with predictable ids.
import { Editor, type AnyExtension } from "@tiptap/core";
import type { EditorDoc } from "../../core/thesisTypes";
import { chapterExtensions, type SchemaOptions } from "./index";

/** An id source that counts: "id1", "id2", … */
export function countingIds(prefix = "id"): () => string {
  let n = 0;
  return () => `${prefix}${++n}`;
}

export function makeEditor(content: EditorDoc | string, options: SchemaOptions = {}, extensions?: AnyExtension[]): Editor {
  return new Editor({
    extensions: extensions ?? chapterExtensions({ newId: countingIds(), ...options }),
    content,
  });
}

/** Types text character by character, through the input rules, as a keyboard would. */
export function typeText(editor: Editor, text: string): void {
  for (const ch of text) {
    const view = editor.view;
    const { from, to } = view.state.selection;
    const deflt = () => view.state.tr.insertText(ch, from, to);
    const handled = view.someProp("handleTextInput", (f) => f(view, from, to, ch, deflt));
    if (!handled) view.dispatch(deflt());
  }
}

export interface KeyMods {
  ctrl?: boolean;
  shift?: boolean;
  alt?: boolean;
  meta?: boolean;
}

/** Sends one key press to the editor; true when something handled and cancelled it. */
export function pressKey(editor: Editor, key: string, mods: KeyMods = {}): boolean {
  const event = new KeyboardEvent("keydown", {
    key,
    ctrlKey: mods.ctrl ?? false,
    shiftKey: mods.shift ?? false,
    altKey: mods.alt ?? false,
    metaKey: mods.meta ?? false,
    bubbles: true,
    cancelable: true,
  });
  // Browsers give letters and digits their key code too; the editor's keymaps fall back
  // to it when Shift changed the key (Ctrl+Shift+E arrives as "E").
  if (/^[a-z0-9]$/i.test(key)) Object.defineProperty(event, "keyCode", { value: key.toUpperCase().charCodeAt(0) });
  editor.view.dom.dispatchEvent(event);
  return event.defaultPrevented;
}

/** Pastes HTML the way the clipboard hands it over (jsdom has no ClipboardEvent). */
export function pasteHtml(editor: Editor, html: string): boolean {
  const event = new Event("paste", { cancelable: true }) as ClipboardEvent;
  Object.defineProperty(event, "clipboardData", { value: null });
  return editor.view.pasteHTML(html, event);
}
