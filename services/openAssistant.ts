// The way into the assistant from elsewhere (the spelling popover's "Assistente"):
// the caret goes to the word or sentence and the panel opens on it.
import type { Editor } from "@tiptap/core";
import type { ThesisStore } from "../core/thesisStore";

export function openAssistantAt(editor: Editor, thesisStore: ThesisStore, from: number, to: number = from): void {
  const size = editor.state.doc.content.size;
  const clamp = (pos: number) => Math.min(Math.max(pos, 0), size);
  editor.chain().setTextSelection({ from: clamp(from), to: clamp(to) }).focus().run();
  if (thesisStore.getState().panel !== "assistant") thesisStore.getState().setPanel("assistant");
}
