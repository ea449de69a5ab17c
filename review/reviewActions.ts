// The review steps that change the thesis: sending chapters, recording and
// undoing approvals, switching the review process and keeping its log. Files,
// the save and the Word writer come in from the shell, so tests hand in their own.
import type { StoreApi } from "zustand/vanilla";
import { msg } from "../base/i18n";
import { errorText, logWarn } from "../base/log";
import type { FileBridge } from "../core/fileBridge";
import { cryptoRandomBytes, type RandomBytes } from "../core/ids";
import type { ThesisState } from "../core/thesisStore";
import type { Chapter, Thesis } from "../core/thesisTypes";
import type { ExportInput } from "../output/export/fileFormats";
import { FILE_FORMATS } from "../output/export/fileFormats";
import { approvalCode, sameCode } from "./approvalCode";
import { chapterHash } from "./chapterHash";
import { buildReviewDocument } from "./reviewDocument";
import { reviewFileName } from "./reviewFileName";
import { INVALID_EMAIL, isPlainAddress, reviewMailUrl, type SentChapter } from "./reviewMail";
import { CHANGED_SINCE_SENT, isApproved, NOT_SENT, WRONG_CODE, type LogKind } from "./reviewState";

export const FROZEN = msg("La tesi è congelata per la tipografia: per modificarla serve il codice di sblocco.");

export type SavedWhere = "review-folder" | "downloaded" | null;

export interface SendResult {
  saved: SavedWhere;
  folder: string | null;
  sent: SentChapter[];
}

export interface ReviewDeps {
  store: StoreApi<ThesisState>;
  now: () => number;
  randomBytes?: RandomBytes;
  /** The "Revisione" folder of the thesis's backup folder; null without one (or without the host). */
  reviewFolder: (thesis: Thesis) => string | null;
  writeIntoFolder: (folder: string, name: string, data: Uint8Array) => Promise<unknown>;
  files: Pick<FileBridge, "saveFile" | "openExternal">;
  saveThesis: () => Promise<unknown>;
  /** The Word export of one rendition, with pages set after everything else. */
  writeDocx: (input: ExportInput, closing: readonly Chapter[]) => Promise<Uint8Array>;
  /** The notes index of a thesis, for the reduced copy that goes for review. */
  notesOf: (thesis: Thesis) => ExportInput["notes"];
}

export type Review = ReturnType<typeof createReview>;

export function createReview(deps: ReviewDeps) {
  const { store, now } = deps;
  const randomBytes = deps.randomBytes ?? cryptoRandomBytes;
  const state = () => store.getState();
  /** Chapters already logged as edited without review, until restart or the next switch. */
  const editedUnreviewed = new Set<string>();

  function addLog(kind: LogKind, detail: string): void {
    const thesis = state().project;
    if (thesis) state().setReviewLog([...(thesis.reviewLog ?? []), { at: now(), kind, detail }]);
  }

  function chapterOf(id: string) {
    return state().project?.chapters.find((c) => c.id === id) ?? null;
  }

  async function save(): Promise<void> {
    await deps.saveThesis();
  }

  async function openReviewMail(thesis: Thesis, sent: readonly SentChapter[], folder: string | null): Promise<void> {
    await deps.files.openExternal(reviewMailUrl(thesis, sent, folder));
  }

  /** Sends the chapters in the order given; a cancelled save dialog skips its chapter. */
  async function sendChapters(ids: readonly string[]): Promise<SendResult> {
    const thesis = state().project;
    if (!thesis) return { saved: null, folder: null, sent: [] };
    // Refused before any file is written or chapter marked: the e-mail could not go afterwards.
    if (!isPlainAddress(thesis.meta.supervisorEmail ?? "")) throw new Error(INVALID_EMAIL);
    const folder = deps.reviewFolder(thesis);
    let saved: SavedWhere = folder ? "review-folder" : null;
    const sent: SentChapter[] = [];
    const word = FILE_FORMATS.docx;
    for (const id of ids) {
      const chapter = chapterOf(id);
      if (!chapter) continue;
      const hash = await chapterHash(chapter);
      // An approved chapter is unlocked before it can go again; one changed since its approval may go as it is.
      if (chapter.approval?.status === "approved" && chapter.approval.hash === hash) continue;
      const current = state();
      const code = approvalCode(randomBytes);
      const number = current.outline.chapterNumber[chapter.id] ?? "";
      const { thesis: reduced, approvalPage } = buildReviewDocument(current.project!, chapter, number, code, randomBytes);
      const lang = reduced.meta.languages.primary;
      // The whole thesis's outline keeps the chapter's own number and those of its figures.
      const data = await deps.writeDocx({ thesis: reduced, outline: current.outline, notes: deps.notesOf(reduced), lang }, [approvalPage]);
      const name = reviewFileName(thesis, chapter, number, word.extension);
      if (folder) {
        await deps.writeIntoFolder(folder, name, data);
      } else {
        const where = await deps.files.saveFile({ defaultName: name, filters: [{ name: word.filter, extensions: [word.extension] }], data, mime: word.mime });
        if (where === null) continue;
        if (where === "downloaded") saved = "downloaded";
      }
      state().updateChapter(id, { approval: { status: "sent", hash, code, sentAt: now() } });
      // A frozen thesis refuses the change: a code it does not keep must not reach the supervisor.
      if (chapterOf(id)?.approval?.code === code) sent.push({ title: chapter.title, code });
    }
    if (sent.length > 0) {
      // The codes stay with their chapters: the log is exported and handed round, so it names only the chapters.
      addLog("sent", sent.map((c) => c.title).join("; "));
      await save();
      await openReviewMail(state().project ?? thesis, sent, saved === "review-folder" ? folder : null);
    }
    return { saved, folder, sent };
  }

  /** Nothing on success, else the Italian key of the reason. */
  async function approveChapter(id: string, code: string, supervisor: string): Promise<string | null> {
    const chapter = chapterOf(id);
    const approval = chapter?.approval;
    if (!chapter || !approval) return NOT_SENT;
    if (!sameCode(code, approval.code)) return WRONG_CODE;
    if ((await chapterHash(chapter)) !== approval.hash) return CHANGED_SINCE_SENT;
    const approvedBy = supervisor.trim();
    state().updateChapter(id, { approval: { ...approval, status: "approved", approvedBy, approvedAt: now() } });
    // A frozen thesis refuses the change; the log records only what happened.
    if (!isApproved(chapterOf(id) ?? chapter)) return FROZEN;
    addLog("approved", `${chapter.title} — ${approvedBy}`);
    await save();
    return null;
  }

  async function unlockChapter(id: string): Promise<void> {
    const chapter = chapterOf(id);
    if (!chapter?.approval) return;
    state().updateChapter(id, { approval: undefined });
    if (chapterOf(id)?.approval) return;
    addLog("unfrozen", chapter.title);
    await save();
  }

  async function setReviewRequired(on: boolean): Promise<void> {
    editedUnreviewed.clear();
    state().updateMeta({ reviewRequired: on });
    if ((state().project?.meta.reviewRequired ?? false) !== on) return;
    addLog(on ? "enabled" : "disabled", "");
    await save();
  }

  /** The first change of each chapter while the review process is off, once the thesis has used it. */
  function noteUnreviewedEdit(id: string): void {
    const thesis = state().project;
    if (!thesis || thesis.meta.reviewRequired || editedUnreviewed.has(id)) return;
    const used = (thesis.reviewLog?.length ?? 0) > 0 || thesis.chapters.some((c) => c.approval);
    const chapter = thesis.chapters.find((c) => c.id === id);
    if (!used || !chapter) return;
    editedUnreviewed.add(id);
    addLog("edited-unreviewed", chapter.title);
  }

  function resetUnreviewedEdits(): void {
    editedUnreviewed.clear();
  }

  /** Calls `noteUnreviewedEdit` for each chapter whose text the writer changed; returns the unsubscribe. */
  function watchEdits(): () => void {
    return store.subscribe((next, previous) => {
      const before = previous.project;
      const after = next.project;
      if (!before || !after || before === after || before.id !== after.id || !next.dirty) return;
      if (before.chapters === after.chapters) return;
      const old = new Map(before.chapters.map((c) => [c.id, c.content]));
      for (const chapter of after.chapters) {
        const content = old.get(chapter.id);
        if (content !== undefined && content !== chapter.content) {
          try {
            noteUnreviewedEdit(chapter.id);
          } catch (error) {
            logWarn("review", errorText(error));
          }
        }
      }
    });
  }

  return { addLog, sendChapters, openReviewMail, approveChapter, unlockChapter, setReviewRequired, noteUnreviewedEdit, resetUnreviewedEdits, watchEdits };
}
