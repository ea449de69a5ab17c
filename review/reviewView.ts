// What the review views share: the steps they call, and the texts of states and times.
import { t, uiLocale } from "../base/i18n";
import type { Chapter } from "../core/thesisTypes";
import type { Review } from "./reviewActions";
import type { ChapterState } from "./reviewState";

/** The review steps a view calls; the shell hands in the app's. */
export type ReviewSteps = Pick<Review, "sendChapters" | "approveChapter" | "unlockChapter" | "setReviewRequired">;

/** Asks for the thesis password (or a plain yes without protection) before a sensitive step. */
export type ConfirmStep = (reason: string) => Promise<boolean>;

export function chapterTitle(chapter: Pick<Chapter, "title">): string {
  return chapter.title || t("Senza titolo");
}

export function stateText(state: ChapterState, chapter: Chapter): string {
  switch (state) {
    case "approved":
      return chapter.approval?.approvedBy ? t("Approvato da {by}", { by: chapter.approval.approvedBy }) : t("Approvato");
    case "modified":
      return t("Modificato dopo l’approvazione");
    case "sent":
      return `${t("Inviato")} · ${chapter.approval?.code ?? ""}`;
    default:
      return t("Da inviare");
  }
}

export function localTime(at: number): string {
  return new Date(at).toLocaleString(uiLocale(), { dateStyle: "short", timeStyle: "short" });
}

/** The default name of the exported log. */
export function logFileName(title: string): string {
  return `${title.replace(/[\\/:*?"<>|]+/g, "-").trim() || "Tesi"} - registro revisione.pdf`;
}

/** Day, month name, year and time of a moment, in the interface language. */
export function longTime(at: number): string {
  return new Date(at).toLocaleString(uiLocale(), { day: "numeric", month: "long", year: "numeric", hour: "2-digit", minute: "2-digit" });
}
