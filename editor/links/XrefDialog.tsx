// "Inserisci un rimando interno": picks a chapter, section, figure or bookmark
// of the outline and inserts a reference to it at the chapter editor's cursor.
import { useMemo, useRef, useState, type KeyboardEvent } from "react";
import { useModalDialog } from "../../core/ui/useModalDialog";
import type { OutlineEntry } from "../../core/derived";
import { useThesis, useThesisStore } from "../../core/useThesis";
import { t, type Labels } from "../../base/i18n";
import { currentEditor } from "../currentEditor";
import { Icon } from "../view/icons";
import { TargetIcon } from "./TargetIcon";
import { filterTargets, TARGET_FILTERS, type TargetFilter } from "./targetSearch";
import "./links.css";

const FILTER_NAMES: Labels<TargetFilter> = {
  all: () => t("Tutto"),
  chapter: () => t("Capitoli"),
  section: () => t("Paragrafi"),
  figure: () => t("Figure"),
  anchor: () => t("Segnalibri"),
};

function filterName(filter: TargetFilter): string {
  return FILTER_NAMES[filter]();
}

export function XrefDialog() {
  const thesisStore = useThesisStore();
  const searchRef = useRef<HTMLInputElement>(null);
  const list = useThesis((s) => s.outline.list);
  const [filter, setFilter] = useState<TargetFilter>("all");
  const [query, setQuery] = useState("");
  const rows = useMemo(() => filterTargets(list, filter, query), [list, filter, query]);


  const close = () => thesisStore.getState().closeDialog();
  const modal = useModalDialog({ onCancel: close, initialFocus: searchRef });
  const choose = (entry: OutlineEntry) => {
    // The page behind an open modal dialog cannot take focus: leave it first, so the cursor returns to the text.
    modal.ref.current?.close();
    const editor = currentEditor();
    // Commands change even a locked document: a frozen thesis or an approved chapter takes nothing.
    if (editor?.isEditable) editor.chain().focus().insertXref(entry.id).run();
    close();
  };
  const onSearchKey = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key !== "Enter" || rows.length === 0) return;
    event.preventDefault();
    choose(rows[0]!);
  };

  return (
    <dialog {...modal} className="xref-dialog" aria-labelledby="xref-title">
      <h2 id="xref-title">{t("Inserisci un rimando interno")}</h2>
      <p className="hint">
        {t(
          "Il rimando mostra il numero aggiornato del capitolo, paragrafo o figura (es. «§ 3.2»), anche se in seguito sposti i capitoli. Per rimandare a un punto qualsiasi del testo, crea prima un segnalibro con il pulsante",
        )}{" "}
        <Icon name="bookmark" /> {t("della barra.")}
      </p>
      <input
        ref={searchRef}
        type="search"
        className="xref-search"
        placeholder={t("Cerca per titolo o numero…")}
        aria-label={t("Cerca per titolo o numero…")}
        value={query}
        onChange={(event) => setQuery(event.target.value)}
        onKeyDown={onSearchKey}
      />
      <div className="xref-kinds" role="group">
        {TARGET_FILTERS.map((f) => (
          <button key={f} type="button" aria-pressed={filter === f} onClick={() => setFilter(f)}>
            {filterName(f)}
          </button>
        ))}
      </div>
      {rows.length === 0 ? (
        <p className="xref-empty">
          {t("Nessun elemento trovato. Aggiungi paragrafi (stile «Paragrafo»), figure o segnalibri per poterli richiamare.")}
        </p>
      ) : (
        <ul className="xref-list">
          {rows.map((entry) => (
            <li key={entry.id}>
              <button
                type="button"
                data-kind={entry.kind}
                style={{ paddingInlineStart: `${0.5 + (Math.min(entry.level, 4) - 1) * 1.1}rem` }}
                onClick={() => choose(entry)}
              >
                <span className="kind-icon">
                  <TargetIcon entry={entry} />
                </span>
                <span className="label">{entry.label}</span>
                <span className="title">{entry.title || t("Senza titolo")}</span>
              </button>
            </li>
          ))}
        </ul>
      )}
      <div className="actions">
        <button type="button" onClick={close}>
          {t("Chiudi")}
        </button>
      </div>
    </dialog>
  );
}
