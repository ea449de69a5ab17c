// The final version's last step: the frozen thesis goes out as the PDF for the
// print shop and, if wanted, a Word copy, in one or every language. Both are
// recorded in the statistics as final exports.
import { useState } from "react";
import { t } from "../base/i18n";
import { errorText } from "../base/log";
import { useThesis, useThesisStore } from "../core/useThesis";
import { EXPORTERS, type ExporterLoaders } from "../output/export/fileFormats";
import { runExport, type ExportFiles } from "../output/export/runExport";
import { ALL_LANGUAGES, LanguageChooser } from "../output/preview/LanguageChooser";
import { renditionIn, thesisLanguages } from "../output/rendition";
import { longTime } from "./reviewView";

export interface FrozenStepProps {
  files?: ExportFiles;
  exporters?: ExporterLoaders;
  /** Opens the print preview in the chosen language, or with its own language menu for every language. */
  onPreview: (lang: string | undefined) => void;
  onClose: () => void;
}

export function FrozenStep({ files, exporters = EXPORTERS, onPreview, onClose }: FrozenStepProps) {
  const store = useThesisStore();
  const at = useThesis((s) => s.project?.frozen?.at ?? null);
  const multilingual = useThesis((s) => (s.project?.meta.languages.secondary.length ?? 0) > 0);
  const [lang, setLang] = useState(() => (multilingual ? ALL_LANGUAGES : (store.getState().project?.meta.languages.primary ?? "it")));
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);

  const saveWord = async () => {
    const load = exporters.docx;
    const state = store.getState();
    if (!load || !files || !state.project) return;
    setBusy(true);
    setError(null);
    try {
      const source = { ...state, project: state.project };
      const langs = lang === ALL_LANGUAGES ? thesisLanguages(state.project) : [lang];
      const outcome = await runExport("docx", await load(), langs.map((l) => renditionIn(source, l)), files);
      if (outcome !== "cancelled") {
        store.getState().recordExport("tipografia-docx", true);
        store.getState().notify(t("Copia Word della versione definitiva salvata"));
      }
    } catch (failure) {
      setError(t(errorText(failure)));
    } finally {
      setBusy(false);
    }
  };

  return (
    <>
      {at !== null && <p>{t("Tesi congelata il {date}.", { date: longTime(at) })}</p>}
      <p>{t("Ora crea il PDF per la tipografia. Puoi salvarne anche una copia in Word.")}</p>
      <LanguageChooser value={lang} onChange={setLang} allowAll />
      {lang === ALL_LANGUAGES && <p className="hint">{t("Nell’anteprima del PDF scegli la lingua dal menu in alto e salva un PDF per ciascuna.")}</p>}
      {error && (
        <p className="error" role="alert">
          {error}
        </p>
      )}
      <div className="actions">
        <button type="button" onClick={onClose}>
          {t("Chiudi")}
        </button>
        <button type="button" disabled={busy || !files || !exporters.docx} aria-busy={busy} onClick={() => void saveWord()}>
          {t("Salva anche in Word")}
        </button>
        <button type="button" className="primary" onClick={() => onPreview(lang === ALL_LANGUAGES ? undefined : lang)}>
          {t("Impagina il PDF per la tipografia")}
        </button>
      </div>
    </>
  );
}
