// The one store of the open thesis and of the running application. Every change
// of the thesis goes through `mutate`, which refuses changes to a frozen thesis,
// stamps `updatedAt`, marks the thesis dirty and recomputes the derived values.
import { createStore, type StoreApi } from "zustand/vanilla";
import { t } from "../base/i18n";
import { startActiveTime, type ActivitySignals } from "./activeTime";
import { EMPTY_NOTES_INDEX, EMPTY_OUTLINE, PLACEHOLDER_DERIVED, type DerivedComputations } from "./derived";
import { sameNotesIndex, sameOutline } from "./derivedReuse";
import { cryptoRandomBytes, newId, type RandomBytes } from "./ids";
import { createThesisActions, type ThesisActions } from "./thesisActions";
import { academicYearOf } from "./thesisDefaults";
import { normalizeThesis } from "./thesisNormalize";
import type { DialogOptions, MeasuredPages, Mutate, PanelName, ProtectionState, ThesisData } from "./thesisState";
import type { Chapter, ModelEnv, ParsedThesis, ReviewLogEntry, Thesis } from "./thesisTypes";
import { toastDuration, type Toast, type ToastKind } from "./toast";

export type {
  DialogOptions,
  MeasuredPages,
  Mutate,
  MutateOptions,
  PanelName,
  ProtectionState,
  ThesisData,
  WrappedKey,
} from "./thesisState";

export interface SessionActions {
  mutate: Mutate;
  load(thesis: Thesis | ParsedThesis, path: string | null): void;
  close(): void;
  setFilePath(path: string | null): void;
  setCrypto(crypto: ProtectionState | null): void;
  setReviewLog(log: ReviewLogEntry[]): void;
  markSaved(): void;
  /** The open thesis holds words its file does not (a resumed automatic copy): unsaved until written. */
  markUnsaved(): void;
  setWriteError(message: string | null): void;
  selectChapter(id: string): void;
  setMeasuredPages(map: Record<string, MeasuredPages>): void;
  setPanel(name: PanelName): void;
  openDialog(name: string, options?: DialogOptions): void;
  closeDialog(): void;
  navigateTo(targetId: string): void;
  clearScrollTarget(): void;
  toggleFocus(): void;
  notify(text: string, kind?: ToastKind): void;
  dismissToast(): void;
}

export type ThesisState = ThesisData &
  SessionActions &
  ThesisActions & {
    /** Clock, identifiers and the academic year of this run, for `newThesis` and the actions. */
    env: ModelEnv;
  };

export type ThesisStore = StoreApi<ThesisState>;

export interface Timers {
  setTimeout(fn: () => void, ms: number): unknown;
  clearTimeout(handle: unknown): void;
  setInterval(fn: () => void, ms: number): unknown;
  clearInterval(handle: unknown): void;
}

export interface ThesisStoreDeps {
  now?: () => number;
  randomBytes?: RandomBytes;
  /** Defaults to the one of the date the store is made, that is of the app's start. */
  academicYear?: string;
  derived?: Partial<DerivedComputations>;
  timers?: Timers;
  /** Input, focus and visibility of the window, for active time; null counts none. */
  activity?: ActivitySignals | null;
}

export const FROZEN_WARNING_INTERVAL_MS = 4000;

const globalTimers: Timers = {
  setTimeout: (fn, ms) => globalThis.setTimeout(fn, ms),
  clearTimeout: (handle) => globalThis.clearTimeout(handle as ReturnType<typeof setTimeout>),
  setInterval: (fn, ms) => globalThis.setInterval(fn, ms),
  clearInterval: (handle) => globalThis.clearInterval(handle as ReturnType<typeof setInterval>),
};

function closedData(): Omit<ThesisData, "toast" | "settingsTab" | "focusMode" | "revision"> {
  return {
    project: null,
    filePath: null,
    crypto: null,
    dirty: false,
    lastSavedAt: null,
    currentChapterId: null,
    outline: EMPTY_OUTLINE,
    notesIndex: EMPTY_NOTES_INDEX,
    viewLang: null,
    translationStatus: {},
    measuredPages: {},
    editingCiteId: null,
    editingSourceId: null,
    editingImageId: null,
    openSurveyId: null,
    openTranscriptId: null,
    panel: null,
    dialog: null,
    scrollTarget: null,
    writeError: null,
  };
}

/** The open thesis. */
export const selectProject = (s: ThesisData): Thesis | null => s.project;

/** The chapter shown in the editor: the current one, else the first, else none. */
export function selectCurrentChapter(s: ThesisData): Chapter | null {
  const chapters = s.project?.chapters;
  if (!chapters) return null;
  return chapters.find((c) => c.id === s.currentChapterId) ?? chapters[0] ?? null;
}

export function createThesisStore(deps: ThesisStoreDeps = {}): ThesisStore {
  const now = deps.now ?? (() => Date.now());
  const randomBytes = deps.randomBytes ?? cryptoRandomBytes;
  const timers = deps.timers ?? globalTimers;
  const derived: DerivedComputations = { ...PLACEHOLDER_DERIVED, ...deps.derived };
  const env: ModelEnv = {
    now,
    newId: () => newId(randomBytes),
    academicYear: deps.academicYear ?? academicYearOf(new Date(now())),
  };

  let toastTimer: unknown = null;
  let lastFrozenWarning = -Infinity;
  let stopActiveTime: (() => void) | null = null;

  return createStore<ThesisState>()((set, get) => {
    /** After an edit, the previous values stay when the new ones read the same, so their views need not redraw. */
    function derive(thesis: Thesis, viewLang: string | null, edited: boolean): Pick<ThesisData, "outline" | "notesIndex"> {
      const outline = derived.computeOutline(thesis.chapters, thesis.meta.languages.primary);
      const notesIndex = derived.computeNotesIndex(viewLang ? derived.thesisInLanguage(thesis, viewLang) : thesis);
      if (!edited) return { outline, notesIndex };
      const previous = get();
      return {
        outline: sameOutline(previous.outline, outline) ? previous.outline : outline,
        notesIndex: sameNotesIndex(previous.notesIndex, notesIndex) ? previous.notesIndex : notesIndex,
      };
    }

    function notify(text: string, kind: ToastKind = "ok"): void {
      const toast: Toast = { text, kind, at: now() };
      if (toastTimer !== null) timers.clearTimeout(toastTimer);
      toastTimer = timers.setTimeout(() => {
        toastTimer = null;
        if (get().toast === toast) set({ toast: null });
      }, toastDuration(kind));
      set({ toast });
    }

    function warnFrozen(): void {
      const time = now();
      if (time - lastFrozenWarning < FROZEN_WARNING_INTERVAL_MS) return;
      lastFrozenWarning = time;
      notify(t("La tesi è congelata per la tipografia: per modificarla serve il codice di sblocco."), "warn");
    }

    const mutate: SessionActions["mutate"] = (change, options = {}, also) => {
      const { project, viewLang } = get();
      if (!project) return false;
      if (project.frozen && !options.allowFrozen) {
        if (!options.quietWhenFrozen) warnFrozen();
        return false;
      }
      const changed = change(project);
      if (changed === project) return false;
      const next: Thesis = { ...changed, updatedAt: now() };
      const derivedNow = options.refresh === false ? {} : derive(next, viewLang, true);
      if (options.bookkeeping) set({ ...also, project: next, ...derivedNow });
      else set((s) => ({ ...also, project: next, dirty: true, revision: s.revision + 1, ...derivedNow }));
      return true;
    };

    function recordActivity(): void {
      const { viewLang } = get();
      if (viewLang) get().recordLangActivity(viewLang, { s: 15 });
      else get().recordActiveTime(15);
    }

    function stopTimer(): void {
      stopActiveTime?.();
      stopActiveTime = null;
    }

    return {
      ...closedData(),
      revision: 0,
      settingsTab: "tesi",
      focusMode: false,
      toast: null,
      env,
      mutate,

      load(raw, path) {
        const project = normalizeThesis(raw, env);
        stopTimer();
        set({
          ...closedData(),
          revision: get().revision + 1,
          project,
          filePath: path,
          lastSavedAt: path === null ? null : now(),
          currentChapterId: project.chapters[0]?.id ?? null,
          ...derive(project, null, false),
        });
        if (deps.activity) stopActiveTime = startActiveTime({ now, timer: timers, signals: deps.activity, record: recordActivity });
      },

      close() {
        stopTimer();
        set({ ...closedData(), revision: get().revision + 1 });
      },

      setFilePath: (filePath) => set({ filePath }),
      setCrypto: (crypto) => set({ crypto }),

      // Review events are logged even on a frozen thesis and are no edit of it.
      setReviewLog(reviewLog) {
        const { project } = get();
        if (project) set((s) => ({ project: { ...project, reviewLog }, dirty: true, revision: s.revision + 1 }));
      },

      markSaved: () => set({ dirty: false, lastSavedAt: now() }),
      markUnsaved: () => set((s) => (s.project ? { dirty: true, revision: s.revision + 1 } : {})),
      setWriteError: (writeError) => set((s) => (s.writeError === writeError ? {} : { writeError })),
      selectChapter: (currentChapterId) => set({ currentChapterId }),
      setMeasuredPages: (measuredPages) => set({ measuredPages }),
      setPanel: (name) => set((s) => ({ panel: s.panel === name ? null : name })),

      openDialog(name, options = {}) {
        const patch: Partial<ThesisData> = { dialog: name };
        if (options.tab !== undefined) patch.settingsTab = options.tab;
        if (options.imageId !== undefined) patch.editingImageId = options.imageId;
        if (options.surveyId !== undefined) patch.openSurveyId = options.surveyId;
        if (options.transcriptId !== undefined) patch.openTranscriptId = options.transcriptId;
        // A dialog opened afresh must not edit whatever it edited last time.
        if (options.citeId !== undefined) patch.editingCiteId = options.citeId;
        else if (name === "cite") patch.editingCiteId = null;
        if (options.sourceId !== undefined) patch.editingSourceId = options.sourceId;
        else if (name === "source" || name === "cite") patch.editingSourceId = null;
        set(patch);
      },

      closeDialog: () => set({ dialog: null }),

      navigateTo(targetId) {
        const { targets } = get().outline;
        if (!Object.hasOwn(targets, targetId)) return;
        const entry = targets[targetId]!;
        set({ currentChapterId: entry.chapterId, scrollTarget: entry.kind === "chapter" ? null : targetId });
      },

      clearScrollTarget: () => set({ scrollTarget: null }),
      toggleFocus: () => set((s) => ({ focusMode: !s.focusMode })),
      notify,

      dismissToast() {
        if (toastTimer !== null) timers.clearTimeout(toastTimer);
        toastTimer = null;
        set({ toast: null });
      },

      ...createThesisActions({ get, mutate, env, derived }),
    };
  });
}
