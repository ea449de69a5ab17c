// The "cite" dialog: choose a source and a page, then insert a citation at the
// cursor, or change the source and page of the citation being edited.
import { useMemo, useState } from "react";
import { useModalDialog } from "../../core/ui/useModalDialog";
import { useThesis, useThesisStore } from "../../core/useThesis";
import { currentEditor } from "../../editor/currentEditor";
import { t } from "../../base/i18n";
import { sortSources } from "../sortSources";
import { citationRuns, entryRuns, previewLanguage, styleFor } from "./citationStyles";
import { handOffCite, takeCite } from "./citeHandOff";
import { findCite, insertCitation, updateCite } from "./citeNode";
import { searchSources } from "./sourceSearch";
import { StyledText } from "./StyledText";
import "./sources.css";
import { onEnter } from "../../core/ui/onEnter";

/**
 * What the dialog starts with: a source chosen elsewhere (the panel, a source
 * just added) wins over the edited citation's; the page typed before a detour
 * through the source form wins over the stored one.
 */
function startingChoice(citeId: string | null, sourceId: string | null): { sourceId: string | null; locator: string } {
  const editor = currentEditor();
  const found = citeId && editor ? findCite(editor, citeId) : null;
  const carried = takeCite();
  return {
    sourceId: sourceId ?? found?.attrs.sourceId ?? null,
    locator: carried?.locator ?? found?.attrs.locator ?? "",
  };
}

export function CitationDialog() {
  const thesisStore = useThesisStore();
  const sources = useThesis((s) => s.project?.sources);
  const citeId = useThesis((s) => s.editingCiteId);
  const style = useThesis(styleFor);
  const lang = useThesis(previewLanguage);
  const [start] = useState(() => startingChoice(citeId, thesisStore.getState().editingSourceId));
  const [chosen, setChosen] = useState<string | null>(start.sourceId);
  const [locator, setLocator] = useState(start.locator);
  const [query, setQuery] = useState("");


  const sorted = useMemo(() => sortSources(sources ?? []), [sources]);
  const shown = searchSources(sorted, query, "picker");
  const selected = sorted.find((s) => s.id === chosen) ?? null;
  const editing = citeId !== null;

  const close = () => thesisStore.getState().closeDialog();
  const modal = useModalDialog({ onCancel: close });
  const newSource = () => {
    handOffCite({ citeId, sourceId: chosen, locator });
    thesisStore.getState().openDialog("source");
  };

  const confirm = (sourceId: string | null = chosen) => {
    if (!sourceId) return;
    const editor = currentEditor();
    if (editor && !editor.isEditable) {
      thesisStore.getState().notify(t("Il capitolo è in sola lettura: la citazione non è stata cambiata."), "warn");
      return;
    }
    const done = editor && (editing ? updateCite(editor, citeId, sourceId, locator) : insertCitation(editor, sourceId, locator));
    if (!done) {
      thesisStore.getState().notify(t("Posiziona il cursore nel testo del capitolo, poi cita."), "warn");
      return;
    }
    close();
  };

  if (sorted.length === 0) {
    return (
      <dialog {...modal} className="cite-dialog" aria-label={t("Cita una fonte")}>
        <p>{t("La bibliografia è vuota. Aggiungi una fonte (basta un DOI, un ISBN o un indirizzo web) e poi citala.")}</p>
        <div className="actions">
          <button type="button" onClick={close}>
            {t("Annulla")}
          </button>
          <button type="button" className="primary" onClick={newSource}>
            {t("Aggiungi la prima fonte")}
          </button>
        </div>
      </dialog>
    );
  }

  return (
    <dialog {...modal} className="cite-dialog" aria-labelledby="cite-title">
      <h2 id="cite-title">{editing ? t("Modifica citazione") : t("Cita una fonte")}</h2>
      <input
        type="search"
        aria-label={t("Cerca per autore o titolo…")}
        placeholder={t("Cerca per autore o titolo…")}
        value={query}
        onChange={(event) => setQuery(event.target.value)}
      />
      <input
        className="locator"
        aria-label={t("Pagina (es. 23 o 23-25)")}
        placeholder={t("Pagina (es. 23 o 23-25)")}
        value={locator}
        onChange={(event) => setLocator(event.target.value)}
        onKeyDown={onEnter(() => confirm())}
      />
      <ul className="source-picker" role="listbox" aria-label={t("Fonti")}>
        {shown.map((source) => (
          <li
            key={source.id}
            role="option"
            aria-selected={source.id === chosen}
            data-source-id={source.id}
            tabIndex={0}
            onClick={() => setChosen(source.id)}
            onDoubleClick={() => {
              setChosen(source.id);
              confirm(source.id);
            }}
            onKeyDown={(event) => {
              if (event.key === " ") {
                event.preventDefault();
                setChosen(source.id);
              } else if (event.key === "Enter") {
                event.preventDefault();
                setChosen(source.id);
                confirm(source.id);
              }
            }}
          >
            <StyledText runs={entryRuns(source, style, lang)} />
          </li>
        ))}
      </ul>
      {selected && (
        <div className="preview">
          <div className="caption">{style.kind === "note" ? t("In nota apparirà (prima citazione)") : t("Nel testo apparirà")}</div>
          <StyledText runs={citationRuns(selected, locator, style, lang)} />
        </div>
      )}
      <div className="actions">
        <button type="button" onClick={newSource}>
          {t("Nuova fonte")}
        </button>
        <button type="button" onClick={close}>
          {t("Annulla")}
        </button>
        <button type="button" className="primary" disabled={!selected} onClick={() => confirm()}>
          {editing ? t("Aggiorna") : t("Inserisci citazione")}
        </button>
      </div>
    </dialog>
  );
}
