// The "Bibliografia" tab of the thesis settings: citation style, bibliography
// title and contents, note numbering. Every choice is written at once.
import type { BibliographyMode, NotesRestart, ThesisMeta } from "../../core/thesisTypes";
import { useThesis, useThesisStore } from "../../core/useThesis";
import { t } from "../../base/i18n";
import { SAMPLE_LOCATOR, sampleSourceFor } from "../styles/index";
import { citationRuns, CITATION_STYLES, previewLanguage, styleFor } from "./citationStyles";
import { StyledText } from "./StyledText";
import "./sources.css";

function Choice<T extends string>({ name, value, current, label, onPick }: { name: string; value: T; current: T; label: string; onPick: (v: T) => void }) {
  return (
    <label className="choice">
      <input type="radio" name={name} value={value} checked={current === value} onChange={() => onPick(value)} />
      {label}
    </label>
  );
}

export function BibliographyTab() {
  const thesisStore = useThesisStore();
  const update = (patch: Partial<ThesisMeta>) => thesisStore.getState().updateMeta(patch);
  const current = useThesis(styleFor);
  const lang = useThesis(previewLanguage);
  const sample = useThesis((s) => sampleSourceFor(s.project?.sources ?? []));
  const title = useThesis((s) => s.project?.meta.bibliographyTitle ?? "");
  const mode = useThesis((s) => s.project?.meta.bibliographyMode ?? "cited");
  const restart = useThesis((s) => s.project?.meta.notesRestart ?? "chapter");

  return (
    <div className="bibliography-tab">
      <fieldset className="style-cards">
        <legend>{t("Stile citazionale")}</legend>
        <p className="hint">{t("Chiedi al relatore quale stile usare: si può cambiare in qualsiasi momento, tutte le citazioni si aggiornano.")}</p>
        {CITATION_STYLES.map((style) => (
          <label key={style.id} className="style-card" data-style={style.id}>
            <input
              type="radio"
              name="citation-style"
              value={style.id}
              checked={current.id === style.id}
              onChange={() => update({ citationStyle: style.id })}
            />
            <strong>{style.label()}</strong>
            <small className="hint">{style.hint()}</small>
            <StyledText className="sample" runs={citationRuns(sample, SAMPLE_LOCATOR, style, lang)} />
          </label>
        ))}
      </fieldset>
      <div className="field">
        <label htmlFor="bibliography-title">{t("Titolo della bibliografia")}</label>
        <input id="bibliography-title" value={title} onChange={(event) => update({ bibliographyTitle: event.target.value })} />
      </div>
      <fieldset>
        <legend>{t("Fonti in bibliografia")}</legend>
        <Choice<BibliographyMode> name="bibliography-mode" value="cited" current={mode} label={t("Solo quelle citate nel testo")} onPick={(v) => update({ bibliographyMode: v })} />
        <Choice<BibliographyMode> name="bibliography-mode" value="all" current={mode} label={t("Tutte quelle inserite")} onPick={(v) => update({ bibliographyMode: v })} />
      </fieldset>
      <fieldset>
        <legend>{t("Numerazione delle note")}</legend>
        <Choice<NotesRestart> name="notes-restart" value="chapter" current={restart} label={t("Ricomincia a ogni capitolo")} onPick={(v) => update({ notesRestart: v })} />
        <Choice<NotesRestart> name="notes-restart" value="continuous" current={restart} label={t("Continua per tutta la tesi")} onPick={(v) => update({ notesRestart: v })} />
      </fieldset>
    </div>
  );
}
