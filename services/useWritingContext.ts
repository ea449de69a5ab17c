// The panel's view of the caret: recomputed a moment after the editor settles, so
// the panel never re-renders on the keystroke itself.
import { useEffect, useState } from "react";
import type { Editor } from "@tiptap/core";
import { currentEditor, onCurrentEditor } from "../editor/currentEditor";
import { writingContext, type WritingContext } from "./writingContext";

const SETTLE_MS = 250;

export function useCurrentEditor(): Editor | null {
  const [editor, setEditor] = useState<Editor | null>(currentEditor);
  useEffect(() => onCurrentEditor(setEditor), []);
  return editor;
}

export function useWritingContext(editor: Editor | null, lang: string): WritingContext | null {
  const [context, setContext] = useState<WritingContext | null>(() => (editor ? writingContext(editor.state, lang) : null));
  useEffect(() => {
    if (!editor) {
      setContext(null);
      return;
    }
    let timer: ReturnType<typeof setTimeout> | null = null;
    const settle = () => {
      if (timer !== null) clearTimeout(timer);
      timer = setTimeout(() => {
        timer = null;
        if (!editor.isDestroyed) setContext(writingContext(editor.state, lang));
      }, SETTLE_MS);
    };
    setContext(writingContext(editor.state, lang));
    editor.on("transaction", settle);
    return () => {
      editor.off("transaction", settle);
      if (timer !== null) clearTimeout(timer);
    };
  }, [editor, lang]);
  return context;
}
