// "Revisione del relatore": the supervisor's details, the review switch, the
// chapters with their states, sending, and the log. Whether a chapter changed
// since its approval takes a fingerprint of its whole text, so it is worked out
// when the dialog opens and after each approval rather than at every render.
import { useCallback, useEffect, useId, useState } from "react";
import { t } from "../base/i18n";
import { errorText } from "../base/log";
import { flushEditor } from "../core/flushEditor";
import type { FileBridge } from "../core/fileBridge";
import type { Chapter } from "../core/thesisTypes";
import { useModalDialog } from "../core/ui/useModalDialog";
import { useThesis, useThesisStore } from "../core/useThesis";
import "./review.css";
import { ReviewChapterRow } from "./ReviewChapterRow";
import { ReviewLogSection } from "./ReviewLogSection";
import { isApproved, isTampered, type ChapterState } from "./reviewState";
import type { ConfirmStep, ReviewSteps } from "./reviewView";

export interface ReviewDialogProps {
  review: ReviewSteps;
  confirm: ConfirmStep;
  files: Pick<FileBridge, "saveFile">;
}

const NO_CHAPTERS: Chapter[] = [];

type Status = { ok: boolean; text: string } | null;

function stateOf(chapter: Chapter, modified: ReadonlySet<string>): ChapterState {
  if (isApproved(chapter)) return modified.has(chapter.id) ? "modified" : "approved";
  return chapter.approval ? "sent" : "none";
}

export function ReviewDialog({ review, confirm, files }: ReviewDialogProps) {
  const id = useId();
  const store = useThesisStore();
  const chapters = useThesis((s) => s.project?.chapters ?? NO_CHAPTERS);
  const numbers = useThesis((s) => s.outline.chapterNumber);
  const supervisor = useThesis((s) => s.project?.meta.supervisor ?? "");
  const email = useThesis((s) => s.project?.meta.supervisorEmail ?? "");
  const required = useThesis((s) => s.project?.meta.reviewRequired === true);
  const [modified, setModified] = useState<ReadonlySet<string>>(new Set());
  const [ticked, setTicked] = useState<string[]>([]);
  const [sending, setSending] = useState(false);
  const [status, setStatus] = useState<Status>(null);
  const close = () => store.getState().closeDialog();
  const modal = useModalDialog({ onCancel: close });

  const refresh = useCallback(async () => {
    const found = new Set<string>();
    for (const chapter of store.getState().project?.chapters ?? []) if (await isTampered(chapter)) found.add(chapter.id);
    setModified(found);
  }, [store]);

  useEffect(() => {
    flushEditor();
    void refresh();
  }, [refresh]);

  const updateMeta = (patch: { supervisor?: string; supervisorEmail?: string }) => store.getState().updateMeta(patch);

  const toggleRequired = async (on: boolean) => {
    const reason = on
      ? t("Attivare il processo di revisione? In fase di Tipografia verrà verificato che tutti i capitoli siano approvati e non modificati.")
      : t("Disattivare il processo di revisione? La Tipografia non farà più verifiche. L’operazione resta registrata.");
    if (await confirm(reason)) await review.setReviewRequired(on);
  };

  const send = async () => {
    setStatus(null);
    if (!email.trim()) {
      setStatus({ ok: false, text: t("Inserisci prima l’e-mail del relatore qui sotto.") });
      return;
    }
    setSending(true);
    try {
      flushEditor();
      const result = await review.sendChapters(ticked);
      setTicked([]);
      if (result.sent.length === 0) return;
      const text =
        result.saved === "review-folder"
          ? t("Capitoli esportati nella cartella «Revisione» e e-mail aperta.")
          : result.saved === "downloaded"
            ? t("Capitoli scaricati ed e-mail aperta: ricordati di allegarli.")
            : t("E-mail aperta.");
      setStatus({ ok: true, text });
    } catch (error) {
      setStatus({ ok: false, text: t(errorText(error)) });
    } finally {
      setSending(false);
    }
  };

  return (
    <dialog {...modal} className="review-dialog" aria-labelledby={`${id}-title`}>
      <h2 id={`${id}-title`}>{t("Revisione del relatore")}</h2>
      <p className="hint">
        {t(
          "Invia i capitoli al relatore, ricevi l’approvazione e blocca i capitoli approvati con la filigrana «Approvato». L’approvazione è legata a un’impronta del contenuto: se il capitolo cambia, va riapprovato.",
        )}
      </p>
      <div className="review-fields">
        <label>
          {t("Relatore/Relatrice")}
          <input value={supervisor} placeholder={t("Prof. …")} onChange={(event) => updateMeta({ supervisor: event.target.value })} />
        </label>
        <label>
          {t("E-mail del relatore")}
          <input type="email" value={email} placeholder="nome.cognome@universita.it" onChange={(event) => updateMeta({ supervisorEmail: event.target.value })} />
          <span className="hint">{t("Non viene mai mostrata sulla tesi; serve solo per l’invio.")}</span>
        </label>
      </div>
      <label className="review-switch">
        <input type="checkbox" role="switch" checked={required} onChange={(event) => void toggleRequired(event.target.checked)} />
        {t("Questa tesi richiede l’approvazione dei capitoli dal relatore (verificata alla Tipografia)")}
      </label>
      <h3>{t("Capitoli")}</h3>
      <ul className="review-chapters">
        {chapters.map((chapter) => (
          <ReviewChapterRow
            key={chapter.id}
            chapter={chapter}
            number={numbers[chapter.id] ?? ""}
            state={stateOf(chapter, modified)}
            ticked={ticked.includes(chapter.id)}
            onTick={(on) => setTicked((list) => (on ? [...list.filter((x) => x !== chapter.id), chapter.id] : list.filter((x) => x !== chapter.id)))}
            supervisor={supervisor}
            review={review}
            confirm={confirm}
            onChanged={() => void refresh()}
          />
        ))}
      </ul>
      <div className="review-send">
        <button type="button" className="primary" disabled={ticked.length === 0 || sending} aria-busy={sending} onClick={() => void send()}>
          {t("Invia i capitoli selezionati al relatore")}
        </button>
        <p className="hint">
          {t("I file vengono messi nella cartella «Revisione» (se hai impostato il backup su cloud) o scaricati, e si apre l’e-mail precompilata.")}
        </p>
        {status && (
          <p className={status.ok ? "status" : "error"} role={status.ok ? "status" : "alert"}>
            {status.text}
          </p>
        )}
      </div>
      <ReviewLogSection files={files} />
      <div className="actions">
        <button type="button" onClick={close}>
          {t("Chiudi")}
        </button>
      </div>
    </dialog>
  );
}
