// The data of the thesis store and the guarded update, apart from the store
// itself, so that the thesis actions can be written against them without
// importing the store that assembles them.
import type { NotesIndex, Outline } from "./derived";
import type { Thesis } from "./thesisTypes";
import type { Toast } from "./toast";

export type PanelName = "notes" | "resources" | "images" | "links" | "sources" | "assistant";

export interface MeasuredPages {
  pages: number;
  words: number;
}

export interface WrappedKey {
  salt: string;
  iv: string;
  wrap: string;
}

/** The protection of an open password-protected thesis; the secrets themselves are never kept. */
export interface ProtectionState {
  cek: CryptoKey;
  pw: WrappedKey;
  rk: WrappedKey;
  iter: number;
  hint?: string;
}

export interface DialogOptions {
  tab?: string;
  imageId?: string | null;
  citeId?: string | null;
  surveyId?: string | null;
  transcriptId?: string | null;
  sourceId?: string | null;
}

export interface ThesisData {
  /** The open thesis; the only part of the state that is saved. */
  project: Thesis | null;
  filePath: string | null;
  crypto: ProtectionState | null;
  dirty: boolean;
  /**
   * Moves on with every change the writer makes and every load or close.
   * Bookkeeping (active time) replaces the thesis value without moving it, so it
   * never starts a save of its own: it is written with the next real one.
   */
  revision: number;
  lastSavedAt: number | null;
  currentChapterId: string | null;
  outline: Outline;
  notesIndex: NotesIndex;
  /** A secondary language shown in the editor, else null. */
  viewLang: string | null;
  translationStatus: Readonly<Record<string, unknown>>;
  measuredPages: Readonly<Record<string, MeasuredPages>>;
  editingCiteId: string | null;
  editingSourceId: string | null;
  editingImageId: string | null;
  openSurveyId: string | null;
  openTranscriptId: string | null;
  panel: PanelName | null;
  dialog: string | null;
  settingsTab: string;
  scrollTarget: string | null;
  focusMode: boolean;
  toast: Toast | null;
  /** Why the last write of the thesis or its automatic copy failed; null once one succeeds. */
  writeError: string | null;
}

export interface MutateOptions {
  /** Recompute outline and notes index afterwards (default true). */
  refresh?: boolean;
  /** The change is allowed on a frozen thesis. */
  allowFrozen?: boolean;
  /** Refused on a frozen thesis without the warning (bookkeeping the writer did not ask for). */
  quietWhenFrozen?: boolean;
  /** Bookkeeping only: neither marks the thesis dirty nor counts as a change to save. */
  bookkeeping?: boolean;
}

/**
 * The guarded update. `change` returns the thesis itself when it has nothing to
 * change; `also` is further state set in the same update. True when applied.
 */
export type Mutate = (change: (thesis: Thesis) => Thesis, options?: MutateOptions, also?: Partial<ThesisData>) => boolean;
