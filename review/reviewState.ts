// Where each chapter stands in the review, as the dialog, the editor and the
// final version read it.
import { msg, t } from "../base/i18n";
import type { Chapter, Thesis } from "../core/thesisTypes";
import { chapterHash } from "./chapterHash";

export type ChapterState = "approved" | "modified" | "sent" | "none";

export type LogKind = "enabled" | "disabled" | "sent" | "approved" | "unfrozen" | "edited-unreviewed";

/** Each kind's text as written in Italian; `logKindLabel` shows it in the interface language. */
export const LOG_KIND_TEXT: Readonly<Record<LogKind, string>> = {
  enabled: msg("Revisione attivata"),
  disabled: msg("Revisione disattivata"),
  sent: msg("Capitoli inviati al relatore"),
  approved: msg("Capitolo approvato"),
  unfrozen: msg("Capitolo scongelato"),
  "edited-unreviewed": msg("Modifica con revisione disattivata"),
};

/** A kind this version does not know reads as it is stored. */
export function logKindText(kind: string): string {
  return Object.hasOwn(LOG_KIND_TEXT, kind) ? LOG_KIND_TEXT[kind as LogKind] : kind;
}

export function logKindLabel(kind: string): string {
  return t(logKindText(kind));
}

export const isApproved = (chapter: Chapter): boolean => chapter.approval?.status === "approved";
export const isSent = (chapter: Chapter): boolean => chapter.approval?.status === "sent";
export const isLocked = isApproved;

/** An approved chapter whose title or text is no longer the one approved. */
export async function isTampered(chapter: Chapter): Promise<boolean> {
  return isApproved(chapter) && (await chapterHash(chapter)) !== chapter.approval!.hash;
}

export async function chapterState(chapter: Chapter): Promise<ChapterState> {
  if (isApproved(chapter)) return (await isTampered(chapter)) ? "modified" : "approved";
  return isSent(chapter) ? "sent" : "none";
}

export interface TypographyProblem {
  chapterId: string;
  title: string;
  reason: "modified" | "not-approved";
}

/** What keeps a thesis that requires review from its final version; nothing when review is off. */
export async function typographyProblems(thesis: Thesis): Promise<TypographyProblem[]> {
  if (!thesis.meta.reviewRequired) return [];
  const problems: TypographyProblem[] = [];
  for (const chapter of thesis.chapters) {
    if (!isApproved(chapter)) problems.push({ chapterId: chapter.id, title: chapter.title, reason: "not-approved" });
    else if (await isTampered(chapter)) problems.push({ chapterId: chapter.id, title: chapter.title, reason: "modified" });
  }
  return problems;
}

export const NOT_SENT = msg("Capitolo non inviato per la revisione.");
export const WRONG_CODE = msg("Codice di approvazione non corretto.");
export const CHANGED_SINCE_SENT = msg("Il capitolo è stato modificato dopo l’invio: invialo di nuovo al relatore.");
