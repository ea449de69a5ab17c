// The "Bibliografia" side panel: every source of the thesis in bibliography
// order, with adding, importing, citing, editing and deleting.
import { useMemo, useState } from "react";
import { fileBridge } from "../../core/fileBridge";
import { SearchableList } from "../../core/ui/SearchableList";
import { useThesis, useThesisStore } from "../../core/useThesis";
import { t } from "../../base/i18n";
import { sortSources } from "../sortSources";
import type { ThesisStore } from "../../core/thesisStore";
import type { Source } from "../sourceRecord";
import { entryRuns, previewLanguage, styleFor, type CitationStyle } from "./citationStyles";
import { importReport, importToast, planImport } from "./importSources";
import { typeLabel } from "./sourceDraft";
import { searchSources } from "./sourceSearch";
import { StyledText } from "./StyledText";
import "./sources.css";

/** The thesis settings dialog and its tab for the citation style. */
export const THESIS_SETTINGS_DIALOG = "thesisSettings";
export const BIBLIOGRAPHY_TAB = "bibliography";

// Up to five sources are read at a glance; the search field helps from six on.
const SEARCH_FROM = 6;

function errorText(error: unknown): string {
  return t(error instanceof Error ? error.message : String(error));
}

/** Returns the lines about entries the file held but that did not become sources, and what to check in those that did. */
export async function importSourceFile(thesisStore: ThesisStore): Promise<string[]> {
  const state = thesisStore.getState();
  let plan;
  try {
    const file = await fileBridge.openTextFile([{ name: t("Bibliografia (BibTeX, CSL-JSON)"), extensions: ["bib", "json"] }]);
    if (!file) return [];
    plan = await planImport(state.project?.sources ?? [], file.name, file.text);
  } catch (error) {
    state.notify(t("File non leggibile: {msg}", { msg: errorText(error) }), "error");
    return [];
  }
  const added = thesisStore.getState().addSources(plan.fresh);
  // Nothing added out of something new means the store refused the change and has said why.
  if (added === 0 && plan.fresh.length > 0) return [];
  const report = importReport(plan);
  thesisStore.getState().notify(importToast(added, plan.duplicates.length), report.length > 0 ? "warn" : "ok");
  return report;
}

function deleteSource(thesisStore: ThesisStore, source: Source, citedTimes: number): void {
  const question =
    citedTimes > 0
      ? t("La fonte è citata {n} volte: le citazioni resteranno segnalate come non valide. Eliminarla?", { n: citedTimes })
      : t("Eliminare la fonte?");
  if (window.confirm(question)) thesisStore.getState().removeSource(source.id);
}

function SourceItem({ source, style, lang, citedTimes }: { source: Source; style: CitationStyle; lang: string; citedTimes: number }) {
  const thesisStore = useThesisStore();
  const open = thesisStore.getState().openDialog;
  return (
    <li className="source-item" data-source-id={source.id}>
      <StyledText className="source-entry" runs={entryRuns(source, style, lang)} />
      <div className="source-meta">
        <span className="source-type">{typeLabel(source.type)}</span>{" "}
        <span className="source-count">{citedTimes > 0 ? t("citata {n}×", { n: citedTimes }) : t("non citata")}</span>
      </div>
      <div className="actions">
        <button type="button" onClick={() => open("cite", { sourceId: source.id })}>
          {t("Cita nel testo")}
        </button>
        <button type="button" onClick={() => open("source", { sourceId: source.id })}>
          {t("Modifica")}
        </button>
        <button type="button" className="danger" onClick={() => deleteSource(thesisStore, source, citedTimes)}>
          {t("Elimina")}
        </button>
      </div>
    </li>
  );
}

export function SourcesPanel() {
  const thesisStore = useThesisStore();
  const sources = useThesis((s) => s.project?.sources);
  const style = useThesis(styleFor);
  const lang = useThesis(previewLanguage);
  const citeCount = useThesis((s) => s.notesIndex.citeCount);
  const [report, setReport] = useState<string[]>([]);
  const [importing, setImporting] = useState(false);

  const sorted = useMemo(() => sortSources(sources ?? []), [sources]);

  const runImport = async () => {
    setImporting(true);
    try {
      setReport(await importSourceFile(thesisStore));
    } finally {
      setImporting(false);
    }
  };

  return (
    <section className="sources-panel" aria-labelledby="sources-panel-title">
      <h2 id="sources-panel-title">{t("Bibliografia")}</h2>
      <div className="actions">
        <button type="button" className="primary" onClick={() => thesisStore.getState().openDialog("source")}>
          {t("Aggiungi fonte")}
        </button>
        <button
          type="button"
          title={t("File .bib o CSL-JSON esportato da Zotero, Mendeley, JabRef")}
          disabled={importing}
          aria-busy={importing}
          onClick={() => void runImport()}
        >
          {t("Importa")}
        </button>
      </div>
      <p className="hint">
        <button
          type="button"
          className="link"
          onClick={() => thesisStore.getState().openDialog(THESIS_SETTINGS_DIALOG, { tab: BIBLIOGRAPHY_TAB })}
        >
          {style.label()}
        </button>{" "}
        {t("Per citare, posiziona il cursore nel testo e usa")}{" "}
        <span className="cite-icon" aria-hidden="true">
          ❝
        </span>{" "}
        {t("o «Cita» nella barra.")}
      </p>
      {report.length > 0 && (
        <div className="import-report" role="status">
          <ul>
            {report.map((line, index) => (
              <li key={index}>{line}</li>
            ))}
          </ul>
          <button type="button" onClick={() => setReport([])}>
            {t("Chiudi")}
          </button>
        </div>
      )}
      <SearchableList
        items={sorted}
        searchFrom={SEARCH_FROM}
        search={(list, query) => searchSources(list, query, "panel")}
        searchLabel={t("Cerca per autore, titolo, DOI…")}
        emptyText={t("Aggiungi libri, articoli e siti: incolla un DOI, un ISBN o un indirizzo e Folium compila i dati da solo.")}
        listClassName="source-list"
      >
        {(shown) =>
          shown.map((source) => (
            <SourceItem key={source.id} source={source} style={style} lang={lang} citedTimes={citeCount[source.id] ?? 0} />
          ))
        }
      </SearchableList>
    </section>
  );
}
