// The notes of the current chapter under its text: footnotes are written here,
// citation notes shown as they will print.
import type { Editor } from "@tiptap/core";
import { useEffect, useMemo, useRef } from "react";
import type { NoteEntry } from "../../core/derived";
import { selectCurrentChapter } from "../../core/thesisStore";
import { useThesis, useThesisStore } from "../../core/useThesis";
import { t } from "../../base/i18n";
import { isReadOnly } from "./chapterBinding";
import { fitHeights } from "./dom";
import type { LayoutSettler } from "./layoutSettler";
import { deleteNote, footnoteTexts, goToNote, setFootnoteText } from "./noteNodes";

const NO_ENTRIES: readonly NoteEntry[] = [];

// The text each field was last fitted to: a field is measured again only when new or changed.
const fittedTo = new WeakMap<HTMLTextAreaElement, string>();

function grow(fields: HTMLTextAreaElement[]): void {
  fitHeights(fields);
  for (const field of fields) fittedTo.set(field, field.value);
}

function unfitted(rows: ArrayLike<Element>, from: number, to: number): HTMLTextAreaElement[] {
  const fields: HTMLTextAreaElement[] = [];
  for (let i = from; i < Math.min(to, rows.length); i++) {
    const field = rows[i]!.querySelector<HTMLTextAreaElement>("textarea.note-text");
    if (field && fittedTo.get(field) !== field.value) fields.push(field);
  }
  return fields;
}

/** Fits the fields of the notes list's rows [from, to), as those rows are laid out. */
export function fitNoteRows(list: HTMLElement, from: number, to: number): void {
  grow(unfitted(list.children, from, to));
}

function Note({ editor, entry, text, readOnly }: { editor: Editor; entry: NoteEntry; text: string; readOnly: boolean }) {
  const thesisStore = useThesisStore();
  const field = useRef<HTMLTextAreaElement>(null);
  // The field's words are put in here rather than through a default value, which React
  // writes again into every field each time the list re-renders. A note changed in the
  // text (undo, a paste) shows its new words, unless the student is typing in this field.
  useEffect(() => {
    const node = field.current;
    if (!node) return;
    if (node.value !== text && document.activeElement !== node) node.value = text;
  }, [text]);
  return (
    <li className={`note-entry note-${entry.kind}`}>
      <button type="button" className="note-number" title={t("Vai al richiamo nel testo")} onClick={() => goToNote(editor, entry.id)}>
        {entry.number}
      </button>
      {entry.kind === "footnote" ? (
        <textarea
          className="note-text"
          rows={1}
          data-note-field={entry.id}
          placeholder={t("Testo della nota…")}
          aria-label={t("Testo della nota…")}
          readOnly={readOnly}
          ref={field}
          onChange={(event) => {
            grow([event.target]);
            setFootnoteText(editor, entry.id, event.target.value);
          }}
        />
      ) : (
        <span
          className="note-cite"
          data-note-field={entry.id}
          tabIndex={-1}
          title={t("Doppio clic per cambiare fonte o pagina")}
          onDoubleClick={() => thesisStore.getState().openDialog("cite", { citeId: entry.id })}
        >
          {entry.text.map((run, i) => (run.i ? <i key={i}>{run.t}</i> : <span key={i}>{run.t}</span>))}
        </span>
      )}
      <span className="note-tools">
        <button type="button" onClick={() => goToNote(editor, entry.id)}>
          {t("Vai al richiamo")}
        </button>
        {!readOnly && (
          <button type="button" onClick={() => deleteNote(editor, entry.id)}>
            {t("Elimina la nota")}
          </button>
        )}
      </span>
    </li>
  );
}

/** `layout`: lays the rows of a long list out in slices; a field is fitted once its row is. */
export function NotesArea({ editor, layout }: { editor: Editor; layout?: LayoutSettler | null }) {
  const chapterId = useThesis((s) => selectCurrentChapter(s)?.id ?? "");
  const entries = useThesis((s) => s.notesIndex.byChapter[chapterId] ?? NO_ENTRIES);
  const readOnly = useThesis((s) => isReadOnly(s, selectCurrentChapter(s)));
  // Read when the notes change, which follows a hand-over of the text, never on a keystroke.
  const texts = useMemo(() => footnoteTexts(editor), [editor, entries]);
  const list = useRef<HTMLOListElement>(null);
  // After the notes' own effects have put their texts in: one pass over the fields that need it.
  useEffect(() => {
    // A list made with this chapter's notes skips its far rows too; measuring a
    // row still skipped would lay it out here, all of them at once.
    layout?.apply();
    if (list.current) grow(unfitted(list.current.children, 0, layout?.laidOut() ?? Number.MAX_SAFE_INTEGER));
  }, [entries, texts, layout]);
  if (entries.length === 0) return null;
  return (
    <section className="notes-area" aria-labelledby="notes-area-title" contentEditable={false}>
      <h3 id="notes-area-title" className="notes-area-title">{t("Note del capitolo")}</h3>
      <ol ref={list}>
        {entries.map((entry) => (
          <Note key={entry.id} editor={editor} entry={entry} text={texts.get(entry.id) ?? ""} readOnly={readOnly} />
        ))}
      </ol>
    </section>
  );
}
