// Above the page of an approved chapter: who approved it, and the way to unlock it.
import { t } from "../base/i18n";
import { selectCurrentChapter } from "../core/thesisStore";
import { useThesis } from "../core/useThesis";
import "./review.css";
import { isApproved } from "./reviewState";
import { chapterTitle, type ConfirmStep, type ReviewSteps } from "./reviewView";

export function ApprovedBanner({ review, confirm }: { review: Pick<ReviewSteps, "unlockChapter">; confirm: ConfirmStep }) {
  const chapter = useThesis((s) => {
    const current = selectCurrentChapter(s);
    return current && isApproved(current) ? current : null;
  });
  if (!chapter) return null;
  const by = chapter.approval?.approvedBy;
  const unlock = async () => {
    const reason = t("Per scongelare il capitolo «{ch}» inserisci la password della tesi. Perderà la filigrana «Approvato» e andrà riapprovato.", {
      ch: chapterTitle(chapter),
    });
    if (await confirm(reason)) await review.unlockChapter(chapter.id);
  };
  return (
    <div className="approved-banner" role="status">
      <span>{by ? t("Capitolo approvato da {by}. Il contenuto è bloccato.", { by }) : t("Capitolo approvato. Il contenuto è bloccato.")}</span>
      <button type="button" onClick={() => void unlock()}>
        {t("Scongela")}
      </button>
    </div>
  );
}
