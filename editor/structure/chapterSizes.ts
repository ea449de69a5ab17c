// The size each chapter shows in the list and the totals under it. Estimates are
// kept per chapter object: an edit replaces only the chapter it touched, so
// typing re-estimates one chapter, not the whole thesis.
import type { MeasuredPages } from "../../core/thesisStore";
import type { Chapter } from "../../core/thesisTypes";
import { t } from "../../base/i18n";
import { estimateChapter, type ChapterEstimate } from "../chapterSize";

export interface ChapterSize {
  words: number;
  pages: number;
  /** Pages counted in a print preview rather than estimated. */
  measured: boolean;
}

const estimates = new WeakMap<Chapter, { perPage: number; estimate: ChapterEstimate }>();

export function cachedEstimate(chapter: Chapter, perPage: number): ChapterEstimate {
  const known = estimates.get(chapter);
  if (known && known.perPage === perPage) return known.estimate;
  const estimate = estimateChapter(chapter, perPage);
  estimates.set(chapter, { perPage, estimate });
  return estimate;
}

/**
 * A measurement holds only while the chapter still has the words it had when it
 * was measured; one word more and the estimate is back.
 */
export function chapterSize(chapter: Chapter, perPage: number, measured: MeasuredPages | undefined): ChapterSize {
  const { words, pages } = cachedEstimate(chapter, perPage);
  if (measured && measured.words === words) return { words, pages: measured.pages, measured: true };
  return { words, pages, measured: false };
}

/** "~3 pagg. · 1.250 parole": the tilde marks an estimate. */
export function sizeText(size: ChapterSize, locale: string): string {
  const grouped = new Intl.NumberFormat(locale).format;
  const pages = `${size.measured ? "" : "~"}${grouped(size.pages)} ${size.pages === 1 ? t("pag.") : t("pagg.")}`;
  return `${pages} · ${grouped(size.words)} ${size.words === 1 ? t("parola") : t("parole")}`;
}

export interface Progress {
  words: number;
  pages: number;
  /** Share of the word goal reached, 0–100; null without a goal. */
  percent: number | null;
}

export function progress(sizes: readonly ChapterSize[], wordGoal: number): Progress {
  let words = 0;
  let pages = 0;
  for (const size of sizes) {
    words += size.words;
    pages += size.pages;
  }
  const percent = wordGoal > 0 ? Math.min(100, Math.round((words / wordGoal) * 100)) : null;
  return { words, pages, percent };
}

const DAY_MS = 86_400_000;
const DATE = /^(\d{4})-(\d{2})-(\d{2})$/;

/**
 * Whole days left until the deadline, counted from its midnight in UTC so that
 * every time zone sees the same count; null when there is no valid deadline.
 */
export function daysToDeadline(deadline: string, now: number): number | null {
  const m = DATE.exec(deadline.trim());
  if (!m) return null;
  const [year, month, day] = [Number(m[1]), Number(m[2]), Number(m[3])];
  const midnight = Date.UTC(year, month - 1, day);
  const check = new Date(midnight);
  // 2026-02-30 would silently become 2 March.
  if (check.getUTCMonth() !== month - 1 || check.getUTCDate() !== day) return null;
  // During the day itself the count is -0, which must read as today.
  return Math.ceil((midnight - now) / DAY_MS) || 0;
}

export const DEADLINE_NEAR_DAYS = 14;

export function deadlineText(days: number): string {
  if (days > 0) return t("{n} giorni alla consegna", { n: days });
  if (days === 0) return t("Consegna oggi");
  return t("Scadenza passata");
}
