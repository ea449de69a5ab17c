// The notes of the current chapter under its text: footnotes are written here,
// citation notes shown as they will print.
import type { Editor } from "@tiptap/core";
import { useEffect, useMemo, useRef } from "react";
import type { NoteEntry } from "../../core/derived";
import { selectCurrentChapter } from "../../core/thesisStore";
import { useThesis, useThesisStore } from "../../core/useThesis";
import { t } from "../../base/i18n";
import { isReadOnly } from "./chapterBinding";
import { deleteNote, footnoteTexts, goToNote, setFootnoteText } from "./noteNodes";

const NO_ENTRIES: readonly NoteEntry[] = [];

/**
 * A field grows with its words through the style sheet: a hidden copy of them shares its
 * grid cell and sets the height. Measuring the fields instead forced the whole page,
 * a long chapter with it, to be laid out once more each time the notes were shown.
 */
const mirror = (field: HTMLTextAreaElement | null) => {
  if (field?.parentElement) field.parentElement.dataset.text = field.value;
};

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
    mirror(node);
  }, [text]);
  return (
    <li className={`note-entry note-${entry.kind}`}>
      <button type="button" className="note-number" title={t("Vai al richiamo nel testo")} onClick={() => goToNote(editor, entry.id)}>
        {entry.number}
      </button>
      {entry.kind === "footnote" ? (
        <span className="note-grow">
          <textarea
            className="note-text"
            rows={1}
            data-note-field={entry.id}
            placeholder={t("Testo della nota…")}
            aria-label={t("Testo della nota…")}
            readOnly={readOnly}
            ref={field}
            onChange={(event) => {
              mirror(event.target);
              setFootnoteText(editor, entry.id, event.target.value);
            }}
          />
        </span>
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

export function NotesArea({ editor }: { editor: Editor }) {
  const chapterId = useThesis((s) => selectCurrentChapter(s)?.id ?? "");
  const entries = useThesis((s) => s.notesIndex.byChapter[chapterId] ?? NO_ENTRIES);
  const readOnly = useThesis((s) => isReadOnly(s, selectCurrentChapter(s)));
  // Read when the notes change, which follows a hand-over of the text, never on a keystroke.
  const texts = useMemo(() => footnoteTexts(editor), [editor, entries]);
  if (entries.length === 0) return null;
  return (
    <section className="notes-area" aria-labelledby="notes-area-title" contentEditable={false}>
      <h3 id="notes-area-title" className="notes-area-title">{t("Note del capitolo")}</h3>
      <ol>
        {entries.map((entry) => (
          <Note key={entry.id} editor={editor} entry={entry} text={texts.get(entry.id) ?? ""} readOnly={readOnly} />
        ))}
      </ol>
    </section>
  );
}
