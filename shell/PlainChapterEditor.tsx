import { useEffect, useRef, useState } from "react";
import { registerFlushEditor } from "../core/flushEditor";
import { thesisStore } from "../core/store";
import { plainText } from "../core/textCount";
import type { Chapter, EditorDoc } from "../core/thesisTypes";
import { t } from "./i18n";

const FLUSH_DELAY_MS = 300;

/** One paragraph per line: the text area's words as a chapter document. */
export function docFromText(text: string): EditorDoc {
  return {
    type: "doc",
    content: text.split("\n").map((line) =>
      line ? { type: "paragraph", content: [{ type: "text", text: line }] } : { type: "paragraph" },
    ),
  };
}

// A plain text area over the chapter: the words reach the store after a pause in
// typing, and at once whenever save, close or a chapter switch asks for them.
export function PlainChapterEditor({ chapter, readOnly }: { chapter: Chapter; readOnly: boolean }) {
  const [text, setText] = useState(() => plainText(chapter.content));
  const pending = useRef<{ id: string; text: string } | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);

  const flush = () => {
    if (timer.current) clearTimeout(timer.current);
    timer.current = null;
    const change = pending.current;
    pending.current = null;
    if (change) thesisStore.getState().updateChapter(change.id, { content: docFromText(change.text) });
  };

  useEffect(() => {
    registerFlushEditor(flush);
    return () => {
      flush();
      registerFlushEditor(null);
    };
  }, []);

  // Another chapter, or the same chapter changed from elsewhere: hand over what was typed first.
  useEffect(() => {
    flush();
    setText(plainText(chapter.content));
  }, [chapter.id]);

  return (
    <textarea
      className="chapter-text"
      aria-label={t("Testo del capitolo")}
      value={text}
      readOnly={readOnly}
      spellCheck
      onChange={(event) => {
        setText(event.target.value);
        pending.current = { id: chapter.id, text: event.target.value };
        if (timer.current) clearTimeout(timer.current);
        timer.current = setTimeout(flush, FLUSH_DELAY_MS);
      }}
    />
  );
}
