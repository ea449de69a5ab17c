// The side bar's foot: how far the thesis has come and how long is left. A click
// opens the writing statistics.
import { useEffect, useState } from "react";
import type { Chapter } from "../../core/thesisTypes";
import { useThesis, useThesisStore } from "../../core/useThesis";
import { t, uiLocale } from "../../base/i18n";
import { DEADLINE_NEAR_DAYS, daysToDeadline, deadlineText, progress } from "./chapterSizes";
import { useChapterSizes } from "./ChapterList";

const NO_CHAPTERS: Chapter[] = [];
const MINUTE_MS = 60_000;

/** The clock, read again every minute so that the countdown turns at midnight while the app stays open. */
function useNow(): number {
  const [now, setNow] = useState(() => Date.now());
  useEffect(() => {
    const timer = setInterval(() => setNow(Date.now()), MINUTE_MS);
    return () => clearInterval(timer);
  }, []);
  return now;
}

export function ProgressFoot() {
  const thesisStore = useThesisStore();
  const chapters = useThesis((s) => s.project?.chapters ?? NO_CHAPTERS);
  const wordGoal = useThesis((s) => s.project?.meta.wordGoal ?? 0);
  const deadline = useThesis((s) => s.project?.meta.deadline ?? "");
  const now = useNow();
  const totals = progress(useChapterSizes(chapters), wordGoal);
  const days = daysToDeadline(deadline, now);
  const grouped = new Intl.NumberFormat(uiLocale()).format;

  return (
    <button type="button" className="progress-foot" onClick={() => thesisStore.getState().openDialog("stats")}>
      <span className="progress-totals">
        {totals.words === 1 ? t("1 parola") : t("{n} parole", { n: grouped(totals.words) })}
        {" · "}
        {totals.pages === 1 ? t("1 pagina") : t("{n} pagine", { n: grouped(totals.pages) })}
      </span>
      {totals.percent !== null && (
        <span className="progress-goal">
          <span className="progress-percent">{t("{n}% dell’obiettivo", { n: totals.percent })}</span>
          <span
            className="progress-bar"
            role="progressbar"
            aria-label={t("Obiettivo di parole")}
            aria-valuemin={0}
            aria-valuemax={100}
            aria-valuenow={totals.percent}
          >
            <span style={{ width: `${totals.percent}%` }} />
          </span>
        </span>
      )}
      {days !== null && (
        <span className={days <= DEADLINE_NEAR_DAYS ? "deadline near" : "deadline"}>{deadlineText(days)}</span>
      )}
    </button>
  );
}
