// One chapter in the review dialog: its tick for sending, its state, and the
// forms to record or undo its approval.
import { useId, useState } from "react";
import { t } from "../base/i18n";
import { flushEditor } from "../core/flushEditor";
import type { Chapter } from "../core/thesisTypes";
import type { ChapterState } from "./reviewState";
import { chapterTitle, stateText, type ConfirmStep, type ReviewSteps } from "./reviewView";

export interface ReviewChapterRowProps {
  chapter: Chapter;
  number: string;
  state: ChapterState;
  ticked: boolean;
  onTick: (ticked: boolean) => void;
  supervisor: string;
  review: ReviewSteps;
  confirm: ConfirmStep;
  /** After an approval was recorded or undone: the states are worked out again. */
  onChanged: () => void;
}

type Outcome = { ok: boolean; text: string } | null;

export function ReviewChapterRow({ chapter, number, state, ticked, onTick, supervisor, review, confirm, onChanged }: ReviewChapterRowProps) {
  const id = useId();
  const [open, setOpen] = useState(false);
  const [code, setCode] = useState("");
  const [name, setName] = useState(supervisor);
  const [busy, setBusy] = useState(false);
  const [outcome, setOutcome] = useState<Outcome>(null);
  const title = chapterTitle(chapter);

  const approve = async () => {
    setBusy(true);
    try {
      flushEditor();
      const error = await review.approveChapter(chapter.id, code, name);
      setOutcome(error ? { ok: false, text: t(error) } : { ok: true, text: t("Capitolo approvato e bloccato.") });
      if (!error) {
        setOpen(false);
        setCode("");
        onChanged();
      }
    } finally {
      setBusy(false);
    }
  };

  const unlock = async () => {
    if (!(await confirm(t("Per scongelare il capitolo «{ch}» inserisci la password della tesi.", { ch: title })))) return;
    await review.unlockChapter(chapter.id);
    setOutcome(null);
    onChanged();
  };

  return (
    <li className="review-row" data-state={state}>
      <div className="review-row-line">
        <input type="checkbox" aria-labelledby={`${id}-title`} checked={ticked} disabled={state === "approved"} onChange={(event) => onTick(event.target.checked)} />
        <span className="review-number">{number || "—"}</span>
        <span id={`${id}-title`} className="review-title">
          {title}
        </span>
        <span className="review-state">{stateText(state, chapter)}</span>
        {(state === "sent" || state === "modified") && (
          <button type="button" aria-expanded={open} onClick={() => setOpen(!open)}>
            {t("Registra approvazione")}
          </button>
        )}
        {(state === "approved" || state === "modified") && (
          <button type="button" onClick={() => void unlock()}>
            {t("Scongela")}
          </button>
        )}
      </div>
      {open && (
        <div className="review-approve">
          <p className="hint">{t("Inserisci il codice di approvazione che il relatore ti ha comunicato e il suo nome.")}</p>
          <label>
            {t("Codice di approvazione")}
            <input value={code} autoComplete="off" spellCheck={false} onChange={(event) => setCode(event.target.value)} />
          </label>
          <label>
            {t("Nome e cognome del relatore")}
            <input value={name} onChange={(event) => setName(event.target.value)} />
          </label>
          <button type="button" className="primary" disabled={busy || !code.trim() || !name.trim()} onClick={() => void approve()}>
            {t("Approva e blocca")}
          </button>
        </div>
      )}
      {outcome && (
        <p className={outcome.ok ? "status" : "error"} role={outcome.ok ? "status" : "alert"}>
          {outcome.text}
        </p>
      )}
    </li>
  );
}
