import { useThesis, useThesisStore } from "../core/useThesis";
import { ChapterList } from "../editor/structure/ChapterList";
import { ProgressFoot } from "../editor/structure/ProgressFoot";
import { t } from "../base/i18n";
import { PanelButtons } from "./PanelButtons";
import { fileBridge } from "../core/fileBridge";
import { canvasCodec } from "../editor/images/canvasCodec";
import { ImportEntry } from "../output/import/ImportEntry";
import { persistence } from "./persistence";

function SaveState() {
  const dirty = useThesis((s) => s.dirty);
  const filePath = useThesis((s) => s.filePath);
  const writeError = useThesis((s) => s.writeError);
  // A failed write never reads as saved, whatever the flag says.
  const label = dirty || writeError ? t("Modifiche non salvate") : filePath ? t("Salvata") : t("Non ancora salvata");
  return (
    <div className="save-state">
      <span className="save-label">{label}</span>
      {writeError && (
        <p className="save-warning" role="alert">
          {t("Salvataggio automatico non riuscito: {msg}", { msg: writeError })}
        </p>
      )}
      <button
        type="button"
        className={dirty || !filePath ? "primary" : ""}
        onClick={() => void persistence.saveThesis(false)}
      >
        {t("Salva")}
      </button>
      <button type="button" onClick={() => void persistence.saveThesis(true)}>
        {t("Salva con nome…")}
      </button>
    </div>
  );
}

export function Sidebar() {
  const thesisStore = useThesisStore();
  const title = useThesis((s) => s.project?.meta.title ?? "");
  const frozen = useThesis((s) => s.project?.frozen != null);
  return (
    <aside className="sidebar">
      <input
        className="thesis-title"
        aria-label={t("Titolo della tesi")}
        placeholder={t("Tesi senza titolo")}
        value={title}
        readOnly={frozen}
        onChange={(event) => thesisStore.getState().updateMeta({ title: event.target.value })}
      />
      <SaveState />
      <ChapterList />
      <PanelButtons />
      <button type="button" className="thesis-settings-button" onClick={() => thesisStore.getState().openDialog("thesisSettings")}>
        {t("Impostazioni della tesi")}
      </button>
      <button type="button" className="review-button" onClick={() => thesisStore.getState().openDialog("review")}>
        {t("Revisione")}
      </button>
      <button
        type="button"
        className="final-button"
        title={t("Versione definitiva: salva e congela la tesi")}
        onClick={() => thesisStore.getState().openDialog("final")}
      >
        {frozen ? t("Tipografia (congelata)") : t("Tipografia")}
      </button>
      <button type="button" className="print-button" onClick={() => thesisStore.getState().openDialog("print")}>
        {t("Stampa")}
      </button>
      <button type="button" className="export-button" onClick={() => thesisStore.getState().openDialog("export")}>
        {t("Esporta (prova)")}
      </button>
      <ImportEntry files={fileBridge} codec={canvasCodec} variant="thesis" />
      <ProgressFoot />
    </aside>
  );
}
