// The final version's first step: the pre-export checks (they never block), the
// chapters the supervisor has not approved, and the transcripts printed as appendices.
import { useEffect, useMemo, useState } from "react";
import { t } from "../base/i18n";
import { useThesis, useThesisStore } from "../core/useThesis";
import { checksSummary, finalChecks } from "../output/finalChecks";
import { typographyProblems, type TypographyProblem } from "./reviewState";

const NOTHING: never[] = [];

function transcriptName(transcript: { id: string; [field: string]: unknown }): string {
  const name = transcript.title ?? transcript.name;
  return typeof name === "string" && name.trim() ? name : t("Senza titolo");
}

export function FinalChecksStep({ onNext, onCancel }: { onNext: () => void; onCancel: () => void }) {
  const store = useThesisStore();
  const project = useThesis((s) => s.project);
  const outline = useThesis((s) => s.outline);
  const transcripts = useThesis((s) => s.project?.transcripts ?? NOTHING);
  const [problems, setProblems] = useState<TypographyProblem[]>([]);
  const [reread, setReread] = useState(false);
  const checks = useMemo(() => (project ? finalChecks(project, outline) : []), [project, outline]);

  useEffect(() => {
    let live = true;
    if (project) void typographyProblems(project).then((found) => live && setProblems(found));
    return () => {
      live = false;
    };
  }, [project]);

  const summary = checksSummary(checks);
  return (
    <>
      <p className="hint">
        {t(
          "La versione per la tipografia è quella definitiva: viene salvata, congelata e registrata come fine della tesi nelle statistiche. Per prove e bozze usa invece «Esporta (prova)», che non modifica nulla.",
        )}
      </p>
      <ul className="final-checks">
        {checks.map((check) => (
          <li key={check.text} data-ok={check.ok}>
            <span aria-hidden="true">{check.ok ? "✓" : "!"}</span> {check.text}
          </li>
        ))}
      </ul>
      {summary && <p>{summary}</p>}
      {problems.length > 0 && (
        <div className="final-review-problems" role="alert">
          <p>{t("Revisione del relatore: la tesi non è pronta.")}</p>
          <ul>
            {problems.map((problem) => (
              <li key={problem.chapterId}>
                {problem.title || t("Senza titolo")} — {problem.reason === "modified" ? t("modificato dopo l’approvazione") : t("non approvato")}
              </li>
            ))}
          </ul>
          <button type="button" className="link" onClick={() => store.getState().openDialog("review")}>
            {t("Apri la Revisione")}
          </button>
        </div>
      )}
      {transcripts.length > 0 && (
        <fieldset>
          <legend>{t("Trascrizioni in appendice")}</legend>
          {transcripts.map((transcript) => (
            <label key={transcript.id} className="review-switch">
              <input
                type="checkbox"
                checked={transcript.appendix === true}
                onChange={(event) => store.getState().updateTranscript(transcript.id, { appendix: event.target.checked })}
              />
              {transcriptName(transcript)}
            </label>
          ))}
        </fieldset>
      )}
      <label className="review-switch">
        <input type="checkbox" checked={reread} onChange={(event) => setReread(event.target.checked)} />
        {t("Ho riletto la tesi e i controlli: voglio preparare la versione definitiva.")}
      </label>
      <div className="actions">
        <button type="button" onClick={onCancel}>
          {t("Annulla")}
        </button>
        <button type="button" className="primary" disabled={!reread} onClick={onNext}>
          {t("Avanti")}
        </button>
      </div>
    </>
  );
}
