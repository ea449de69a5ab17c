// The store's actions that change the thesis. Each builds the new thesis from the
// old one through the guarded update; untouched branches stay the same objects.
import { t } from "../base/i18n";
import { chapterNumbers, type DerivedComputations } from "./derived";
import { recordActiveSeconds, recordLanguageActivity, recordWordChange, thesisWordTotal } from "./stats";
import { contentWords } from "./textCount";
import { emptyChapter } from "./thesisDefaults";
import { insertAfter, moveItem, normalizeLanguages, removeById, updateById, withoutDuplicates } from "./thesisEdits";
import type {
  Attachment,
  Chapter,
  FrozenState,
  ImageRecord,
  Jotting,
  ModelEnv,
  SavedResource,
  Source,
  StatsBucket,
  Survey,
  Thesis,
  ThesisLanguages,
  ThesisLayout,
  ThesisMeta,
  Transcript,
} from "./thesisTypes";
import type { Mutate, ThesisData } from "./thesisState";

type Fields<T> = Partial<Omit<T, "id">>;
type NewFields<T, Given extends keyof T> = Omit<T, "id" | Given> & Partial<Pick<T, Given>>;

export interface ThesisActions {
  updateMeta(patch: Partial<ThesisMeta>): void;
  updateLayout(patch: Partial<ThesisLayout>): void;
  /** Returns the new chapter's id; when refused, the current chapter's id or "". */
  addChapter(afterId: string | null, chapter?: Chapter): string;
  addChapters(chapters: Chapter[]): void;
  removeChapter(id: string): void;
  updateChapter(id: string, patch: Fields<Chapter>): void;
  moveChapter(from: number, to: number): void;
  addNote(text: string): void;
  updateNote(id: string, patch: Fields<Jotting>): void;
  removeNote(id: string): void;
  addResource(fields: NewFields<SavedResource, never>): void;
  updateResource(id: string, patch: Fields<SavedResource>): void;
  removeResource(id: string): void;
  addImage(fields: NewFields<ImageRecord, "addedAt">): ImageRecord | null;
  updateImage(id: string, patch: Fields<ImageRecord>): void;
  removeImage(id: string): void;
  addAttachment(fields: NewFields<Attachment, "addedAt">): Attachment | null;
  addSource(fields: Fields<Source>): Source | null;
  /** Returns how many were added. */
  addSources(sources: Fields<Source>[]): number;
  updateSource(id: string, patch: Fields<Source>): void;
  removeSource(id: string): void;
  addSurvey(survey: Survey): void;
  removeSurvey(id: string): void;
  updateSurvey(id: string, change: Fields<Survey> | ((survey: Survey) => Survey), allowWhenFrozen?: boolean): void;
  addTranscript(transcript: Transcript): void;
  removeTranscript(id: string): void;
  updateTranscript(id: string, patch: Fields<Transcript>): void;
  recordActiveTime(seconds: number): void;
  recordLangActivity(lang: string, activity: Partial<StatsBucket>, dailyTotal?: number): void;
  recordExport(format: string, final: boolean): void;
  freeze(frozen: FrozenState): void;
  unfreeze(): void;
  setLanguages(languages: ThesisLanguages): void;
}

export interface ActionContext {
  get: () => ThesisData;
  mutate: Mutate;
  env: ModelEnv;
  derived: DerivedComputations;
}

type ListKey = "notes" | "resources" | "images" | "attachments" | "sources" | "surveys" | "transcripts";

function withList<K extends ListKey>(thesis: Thesis, key: K, edit: (list: Thesis[K]) => Thesis[K]): Thesis {
  const list = thesis[key];
  const next = edit(list);
  return next === list ? thesis : { ...thesis, [key]: next };
}

/** Merging never changes an entry's identity: an `id` in a patch is ignored. */
function merge<T extends { id: string }>(item: T, patch: Partial<Omit<T, "id">>): T {
  return { ...item, ...patch, id: item.id };
}

// Settings that change how notes are numbered, citations read or the bibliography is made.
const NOTE_SETTINGS = ["citationStyle", "notesRestart", "bibliographyMode", "bibliographyTitle"] as const;

export function createThesisActions({ get, mutate, env, derived }: ActionContext): ThesisActions {
  const { now, newId } = env;
  const primaryOf = (thesis: Thesis) => thesis.meta.languages.primary;
  const renumber = (thesis: Thesis, chapters: Chapter[]) =>
    derived.renumberTitles(chapters, chapterNumbers(thesis.chapters), primaryOf(thesis));

  /** Own, unique ids for chapters coming from elsewhere (imports, copies). */
  function withFreshIds(incoming: readonly Chapter[], existing: readonly Chapter[]): Chapter[] {
    const used = new Set(existing.map((c) => c.id));
    return incoming.map((chapter) => {
      const fresh = !chapter.id || used.has(chapter.id) ? { ...chapter, id: newId() } : chapter;
      used.add(fresh.id);
      return fresh;
    });
  }

  function updateIn<K extends ListKey>(key: K, id: string, patch: object, allowFrozen = false): void {
    mutate(
      (thesis) => withList(thesis, key, (list) => updateById(list as { id: string }[], id, (x) => merge(x, patch as Partial<Omit<{ id: string }, "id">>)) as Thesis[K]),
      { refresh: key === "sources", allowFrozen },
    );
  }

  function removeFrom<K extends ListKey>(key: K, id: string, allowFrozen = false): void {
    mutate((thesis) => withList(thesis, key, (list) => removeById(list as { id: string }[], id) as Thesis[K]), {
      refresh: key === "sources",
      allowFrozen,
    });
  }

  function addTo<K extends ListKey>(key: K, item: Thesis[K][number], where: "start" | "end", allowFrozen = false): boolean {
    return mutate(
      (thesis) => withList(thesis, key, (list) => (where === "start" ? [item, ...list] : [...list, item]) as Thesis[K]),
      { refresh: key === "sources", allowFrozen },
    );
  }

  return {
    updateMeta(patch) {
      mutate((thesis) => ({ ...thesis, meta: { ...thesis.meta, ...patch } }), {
        refresh: NOTE_SETTINGS.some((key) => key in patch),
      });
    },

    updateLayout(patch) {
      mutate((thesis) => ({ ...thesis, layout: { ...thesis.layout, ...patch } }), { refresh: false });
    },

    addChapter(afterId, chapter) {
      const thesis = get().project;
      const fresh = thesis ? withFreshIds([chapter ?? emptyChapter(env, t("Nuovo capitolo"), true)], thesis.chapters)[0]! : null;
      const added =
        fresh !== null &&
        mutate((thesis) => ({ ...thesis, chapters: renumber(thesis, insertAfter(thesis.chapters, afterId, fresh)) }), {}, {
          currentChapterId: fresh.id,
        });
      return added ? fresh.id : (get().currentChapterId ?? "");
    },

    addChapters(chapters) {
      const thesis = get().project;
      if (!thesis || chapters.length === 0) return;
      const fresh = withFreshIds(chapters, thesis.chapters);
      // Appending changes no existing number, so no title needs renumbering.
      mutate((thesis) => ({ ...thesis, chapters: [...thesis.chapters, ...fresh] }), {}, { currentChapterId: fresh[0]!.id });
    },

    removeChapter(id) {
      const { project, currentChapterId } = get();
      if (!project || project.chapters.length <= 1) return;
      const index = project.chapters.findIndex((c) => c.id === id);
      if (index < 0) return;
      const remaining = removeById(project.chapters, id);
      const also = currentChapterId === id ? { currentChapterId: (remaining[index - 1] ?? remaining[0])!.id } : {};
      mutate((thesis) => ({ ...thesis, chapters: renumber(thesis, removeById(thesis.chapters, id)) }), {}, also);
    },

    updateChapter(id, patch) {
      mutate((thesis) => {
        const index = thesis.chapters.findIndex((c) => c.id === id);
        if (index < 0) return thesis;
        const old = thesis.chapters[index]!;
        let chapters = thesis.chapters.slice();
        chapters[index] = merge(old, patch);
        if ("numbered" in patch) chapters = renumber(thesis, chapters);
        let stats = thesis.stats;
        if (patch.content !== undefined && patch.content !== old.content) {
          // The count of the old text is cached from the previous change: each flush counts one chapter.
          const delta = contentWords(patch.content) - contentWords(old.content);
          if (delta !== 0) stats = recordWordChange(stats, now(), delta, thesisWordTotal(chapters));
        }
        return { ...thesis, chapters, stats };
      });
    },

    moveChapter(from, to) {
      mutate((thesis) => {
        const moved = moveItem(thesis.chapters, from, to);
        return moved === thesis.chapters ? thesis : { ...thesis, chapters: renumber(thesis, moved) };
      });
    },

    addNote(text) {
      addTo("notes", { id: newId(), text, createdAt: now(), used: false }, "start");
    },
    updateNote: (id, patch) => updateIn("notes", id, patch),
    removeNote: (id) => removeFrom("notes", id),

    addResource(fields) {
      addTo("resources", { ...fields, id: newId() }, "start");
    },
    updateResource: (id, patch) => updateIn("resources", id, patch),
    removeResource: (id) => removeFrom("resources", id),

    addImage(fields) {
      const image: ImageRecord = { id: "", addedAt: 0, ...fields };
      image.id = newId();
      image.addedAt = now();
      return addTo("images", image, "start") ? image : null;
    },
    updateImage: (id, patch) => updateIn("images", id, patch),
    removeImage: (id) => removeFrom("images", id),

    addAttachment(fields) {
      const attachment: Attachment = { id: "", addedAt: 0, ...fields };
      attachment.id = newId();
      attachment.addedAt = now();
      return addTo("attachments", attachment, "end") ? attachment : null;
    },

    addSource(fields) {
      const source = { ...fields, id: newId(), createdAt: now() } as Source;
      return addTo("sources", source, "start") ? source : null;
    },

    addSources(sources) {
      let added = 0;
      mutate((thesis) => {
        const fresh = withoutDuplicates(thesis.sources, sources).map((fields) => ({ ...fields, id: newId(), createdAt: now() }) as Source);
        added = fresh.length;
        return added === 0 ? thesis : { ...thesis, sources: [...fresh, ...thesis.sources] };
      });
      return added;
    },
    updateSource: (id, patch) => updateIn("sources", id, patch),
    removeSource: (id) => removeFrom("sources", id),

    addSurvey(survey) {
      addTo("surveys", survey, "end");
    },
    removeSurvey: (id) => removeFrom("surveys", id),
    updateSurvey(id, change, allowWhenFrozen = false) {
      mutate(
        (thesis) =>
          withList(thesis, "surveys", (list) =>
            updateById(list, id, (survey) => ({
              ...(typeof change === "function" ? change(survey) : merge(survey, change)),
              updatedAt: now(),
            })),
          ),
        { refresh: false, allowFrozen: allowWhenFrozen },
      );
    },

    // Transcripts are working material outside the thesis text, so they stay editable
    // when it is frozen, except for what would change the printed copy or its links.
    addTranscript(transcript) {
      addTo("transcripts", transcript, "end", true);
    },
    removeTranscript: (id) => removeFrom("transcripts", id, true),
    updateTranscript(id, patch) {
      updateIn("transcripts", id, patch, !("appendix" in patch || "publicUrl" in patch));
    },

    recordActiveTime(seconds) {
      mutate((thesis) => ({ ...thesis, stats: recordActiveSeconds(thesis.stats, now(), seconds, () => thesisWordTotal(thesis.chapters)) }), {
        refresh: false,
        quietWhenFrozen: true,
        bookkeeping: true,
      });
    },

    recordLangActivity(lang, activity, dailyTotal) {
      mutate((thesis) => ({ ...thesis, stats: recordLanguageActivity(thesis.stats, lang, now(), activity, dailyTotal) }), {
        refresh: false,
        quietWhenFrozen: true,
        bookkeeping: true,
      });
    },

    recordExport(format, final) {
      mutate(
        (thesis) => {
          const at = now();
          const stats = { ...thesis.stats, exports: [...thesis.stats.exports, { at, format, final }] };
          if (final) stats.finalAt = at;
          return { ...thesis, stats };
        },
        { refresh: false, allowFrozen: true },
      );
    },

    freeze(frozen) {
      mutate(
        (thesis) => ({
          ...thesis,
          frozen,
          stats: {
            ...thesis.stats,
            finalAt: frozen.at,
            exports: [...thesis.stats.exports, { at: frozen.at, format: "tipografia", final: true }],
            freezeLog: [...thesis.stats.freezeLog, { action: "freeze", at: frozen.at }],
          },
        }),
        { refresh: false },
      );
    },

    unfreeze() {
      mutate(
        (thesis) =>
          thesis.frozen
            ? { ...thesis, frozen: null, stats: { ...thesis.stats, freezeLog: [...thesis.stats.freezeLog, { action: "unfreeze", at: now() }] } }
            : thesis,
        { refresh: false, allowFrozen: true },
      );
    },

    setLanguages({ primary, secondary }) {
      const before = get().project;
      // The primary language writes the chapter labels and the fixed words of every note.
      const refresh = before !== null && (primary.trim() || primaryOf(before)) !== primaryOf(before);
      mutate(
        (thesis) => {
          const languages = normalizeLanguages(primary.trim() || primaryOf(thesis), secondary);
          return { ...thesis, meta: { ...thesis.meta, languages: { ...thesis.meta.languages, ...languages } } };
        },
        { refresh },
      );
    },
  };
}
