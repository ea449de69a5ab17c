// Completing a thesis read from anywhere (an old file, an autosave, an import, a
// hand-edited file) into one the whole app can rely on. Every field of the
// wrong type falls back to its default; entries that cannot be repaired are
// dropped; fields this version does not know are carried over untouched.
import { isRecord } from "../base/guards";
import { bareDoi } from "./doi";
import { normalizeLanguages } from "./thesisEdits";
import { defaultLayout, defaultMeta, defaultTranslation, emptyChapter, emptyDoc, emptySource } from "./thesisDefaults";
import { emptyStats } from "./stats";
import type {
  Attachment,
  Chapter,
  EditorDoc,
  EditorMark,
  EditorNode,
  ImageRecord,
  Jotting,
  LanguageStats,
  ModelEnv,
  ReviewLogEntry,
  SavedResource,
  Source,
  StatsBucket,
  Thesis,
  ThesisStats,
} from "./thesisTypes";

type Rec = Record<string, unknown>;

/**
 * An own copy without "__proto__": JSON.parse keeps such a key as a plain
 * property, but any later `target[key] = value` copy would turn it into a
 * prototype change.
 */
function ownCopy(value: unknown): Rec {
  const out: Rec = {};
  if (!isRecord(value)) return out;
  for (const key of Object.keys(value)) if (key !== "__proto__") out[key] = value[key];
  return out;
}

const isString = (v: unknown): v is string => typeof v === "string";
const isNumber = (v: unknown): v is number => typeof v === "number" && Number.isFinite(v);
const isBoolean = (v: unknown): v is boolean => typeof v === "boolean";
// Outside this range a Date is invalid, and formatting it throws wherever a date is shown.
const MAX_TIME = 8.64e15;
const isTime = (v: unknown): v is number => isNumber(v) && Math.abs(v) <= MAX_TIME;
/** Fields named `at` or ending in `At` hold times. */
const isTimeKey = (key: string) => key === "at" || key.endsWith("At");
const oneOf =
  (...values: string[]) =>
  (v: unknown): boolean =>
    typeof v === "string" && values.includes(v);

type Check = (v: unknown) => boolean;

/** Fields whose valid values are a closed set; the others only need the default's type. */
const CHOICES: Record<string, Check> = {
  bibliographyMode: oneOf("cited", "all"),
  notesRestart: oneOf("chapter", "continuous"),
  qrCodes: oneOf("footer", "appendix", "off"),
  acknowledgementsPosition: oneOf("start", "end"),
  paper: oneOf("A4", "B5", "A5", "Letter"),
  paperMode: oneOf("white", "temperature", "color"),
  type: oneOf("book", "article", "chapter", "thesis", "web", "report", "other"),
};

function sameKind(value: unknown, model: unknown): boolean {
  if (typeof model === "number") return isNumber(value);
  if (Array.isArray(model)) return Array.isArray(value);
  if (model === null) return value === null;
  return typeof value === typeof model && value !== null;
}

/**
 * The defaults in their order overlaid by the stored values that fit, then the
 * stored fields the defaults do not name.
 */
function overlay<T extends object>(defaults: T, stored: unknown): T {
  const source = ownCopy(stored);
  const out: Rec = {};
  for (const [key, fallback] of Object.entries(defaults)) {
    const value = source[key];
    const check = CHOICES[key] ?? (isTimeKey(key) ? isTime : undefined);
    out[key] = (check ? check(value) : sameKind(value, fallback)) ? value : fallback;
  }
  for (const [key, value] of Object.entries(source)) if (!(key in out)) out[key] = value;
  return out as T;
}

function dropUnless(record: Rec, key: string, check: Check): void {
  if (key in record && !check(record[key])) delete record[key];
}

function normalizeMeta(stored: unknown, academicYear: string): Thesis["meta"] {
  const raw = ownCopy(stored);
  const meta = overlay(defaultMeta(academicYear), raw);
  const languages = ownCopy(raw.languages);
  const primary = isString(languages.primary) && languages.primary.trim() ? languages.primary : "it";
  const secondary = Array.isArray(languages.secondary) ? languages.secondary.filter(isString) : [];
  meta.languages = { ...languages, ...normalizeLanguages(primary, secondary) };
  meta.translation = overlay(defaultTranslation(), raw.translation);
  const loose = meta as unknown as Rec;
  dropUnless(loose, "reviewRequired", isBoolean);
  dropUnless(loose, "supervisorEmail", isString);
  dropUnless(loose, "docLang", isString);
  return meta;
}

// Far deeper than any document the editor makes; a deeper file is hostile or
// broken, and walking it would exhaust the stack of every recursive reader.
const MAX_DEPTH = 100;

function cleanMarks(marks: unknown): EditorMark[] | undefined {
  if (!Array.isArray(marks)) return undefined;
  return marks.filter((m): m is EditorMark => isRecord(m) && isString(m.type) && (m.attrs === undefined || isRecord(m.attrs)));
}

/** The node itself when it is sound (most are: no copying then), a repaired copy, or null to drop it. */
function cleanNode(value: unknown, depth: number): EditorNode | null {
  if (!isRecord(value) || !isString(value.type) || value.type === "" || depth > MAX_DEPTH) return null;
  // The editor refuses empty text nodes, so they go with the rest of the unusable ones.
  if (value.type === "text" && !(isString(value.text) && value.text !== "")) return null;
  let node = value as unknown as EditorNode;
  const fix = (patch: Partial<EditorNode>, drop?: keyof EditorNode) => {
    const copy: Rec = { ...ownCopy(node), ...patch };
    if (drop) delete copy[drop];
    node = copy as unknown as EditorNode;
  };
  if (value.attrs !== undefined && !isRecord(value.attrs)) fix({}, "attrs");
  if (value.marks !== undefined) {
    const marks = cleanMarks(value.marks);
    if (!marks) fix({}, "marks");
    else if (marks.length !== (value.marks as unknown[]).length) fix({ marks });
  }
  if (value.content !== undefined) {
    if (!Array.isArray(value.content)) fix({}, "content");
    else {
      const content = cleanContent(value.content, depth + 1);
      if (content !== value.content) fix({ content });
    }
  }
  return node;
}

function cleanContent(list: unknown[], depth: number): EditorNode[] {
  let out: EditorNode[] | null = null;
  for (let i = 0; i < list.length; i++) {
    const node = cleanNode(list[i], depth);
    if (node !== list[i] && out === null) out = list.slice(0, i) as EditorNode[];
    if (out !== null && node !== null) out.push(node);
  }
  return out ?? (list as EditorNode[]);
}

export function normalizeContent(value: unknown): EditorDoc {
  if (!isRecord(value) || value.type !== "doc" || !Array.isArray(value.content)) return emptyDoc();
  const doc = cleanNode(value, 0);
  if (!doc || !doc.content || doc.content.length === 0) return emptyDoc();
  return doc as EditorDoc;
}

function normalizeChapter(value: unknown, env: ModelEnv, seen: Set<string>): Chapter | null {
  if (!isRecord(value)) return null;
  const chapter = ownCopy(value);
  // Two chapters sharing an id would make selection and cross-references ambiguous.
  if (!isString(chapter.id) || chapter.id === "" || seen.has(chapter.id)) chapter.id = env.newId();
  seen.add(chapter.id as string);
  if (!isString(chapter.title)) chapter.title = "";
  if (!isBoolean(chapter.numbered)) chapter.numbered = true;
  chapter.content = normalizeContent(chapter.content);
  dropUnless(chapter, "translations", isRecord);
  dropUnless(chapter, "approval", isRecord);
  return chapter as unknown as Chapter;
}

/** Records of one list: each entry an object with an id, typed fields completed from `defaults`. */
function normalizeList<T extends { id: string }>(value: unknown, env: ModelEnv, defaults: Omit<T, "id">): T[] {
  if (!Array.isArray(value)) return [];
  const out: T[] = [];
  for (const entry of value) {
    if (!isRecord(entry)) continue;
    const record = overlay({ id: "", ...defaults } as T, entry) as T;
    if (record.id === "") record.id = env.newId();
    out.push(record);
  }
  return out;
}

function isPerson(v: unknown): boolean {
  return isRecord(v) && isString(v.family) && (v.given === undefined || isString(v.given));
}

function normalizeSources(value: unknown, env: ModelEnv): Source[] {
  const defaults: Omit<Source, "id"> = { createdAt: 0, ...emptySource() };
  return normalizeList<Source>(value, env, defaults).map((source) => {
    const people = (list: unknown[]) => list.filter(isPerson).map((p) => ({ given: "", ...(p as object) }) as Source["authors"][number]);
    // Files written before DOIs were kept bare may hold resolver links; anything that is no DOI stays as typed.
    return { ...source, doi: bareDoi(source.doi), authors: people(source.authors), editors: people(source.editors) };
  });
}

function normalizeAttachments(value: unknown, env: ModelEnv): Attachment[] {
  const list = normalizeList<Attachment>(value, env, { addedAt: 0, name: "", pages: 0, sha256: "", pageImages: [], pdf: "" });
  return list.map((a) => ({
    ...a,
    pageImages: a.pageImages.map((p) => (isRecord(p) && isString(p.src) ? (p as unknown as Attachment["pageImages"][number]) : null)),
  }));
}

function recordOf<T>(value: unknown, item: (v: unknown) => T | null): Record<string, T> {
  const out: Record<string, T> = {};
  for (const [key, v] of Object.entries(ownCopy(value))) {
    const fixed = item(v);
    if (fixed !== null) out[key] = fixed;
  }
  return out;
}

const bucketOf = (v: unknown): StatsBucket | null =>
  isRecord(v) ? { ...ownCopy(v), s: isNumber(v.s) ? v.s : 0, a: isNumber(v.a) ? v.a : 0, r: isNumber(v.r) ? v.r : 0 } : null;
const numberOf = (v: unknown): number | null => (isNumber(v) ? v : null);

function languageStatsOf(v: unknown): LanguageStats | null {
  if (!isRecord(v)) return null;
  return { ...ownCopy(v), buckets: recordOf(v.buckets, bucketOf), daily: recordOf(v.daily, numberOf) };
}

function normalizeStats(value: unknown): ThesisStats {
  const raw = ownCopy(value);
  const stats = { ...emptyStats(), ...raw } as ThesisStats;
  stats.buckets = recordOf(raw.buckets, bucketOf);
  stats.daily = recordOf(raw.daily, numberOf);
  stats.exports = Array.isArray(raw.exports)
    ? raw.exports.filter((e) => isRecord(e) && isTime(e.at) && isString(e.format)).map((e) => ({ ...(e as object), final: (e as Rec).final === true }) as ThesisStats["exports"][number])
    : [];
  stats.finalAt = isTime(raw.finalAt) ? raw.finalAt : null;
  stats.freezeLog = Array.isArray(raw.freezeLog)
    ? (raw.freezeLog.filter((e) => isRecord(e) && isTime(e.at) && oneOf("freeze", "unfreeze")(e.action)) as ThesisStats["freezeLog"])
    : [];
  stats.byLang = recordOf(raw.byLang, languageStatsOf);
  return stats;
}

function normalizeFrozen(value: unknown): Thesis["frozen"] {
  return isRecord(value) && isTime(value.at) && isString(value.salt) && isString(value.pinHash)
    ? (ownCopy(value) as unknown as Thesis["frozen"])
    : null;
}

function normalizeMetaTranslations(value: unknown): Thesis["metaTranslations"] {
  return recordOf(value, (fields) =>
    isRecord(fields)
      ? recordOf(fields, (f) => (isRecord(f) && isString(f.text) ? { hash: "", ...ownCopy(f), manual: f.manual === true } : null))
      : null,
  ) as Thesis["metaTranslations"];
}

function normalizeReviewLog(value: unknown): ReviewLogEntry[] {
  if (!Array.isArray(value)) return [];
  return value
    .filter(isRecord)
    .map((e) => ({ ...ownCopy(e), at: isTime(e.at) ? e.at : 0, kind: isString(e.kind) ? e.kind : "", detail: isString(e.detail) ? e.detail : "" }));
}

/**
 * Chapter texts that are already sound stay the same objects: a big thesis is
 * normalised without copying its text, and the word-count cache keeps working.
 */
export function normalizeThesis(raw: unknown, env: ModelEnv): Thesis {
  const t = ownCopy(raw);
  delete t.format;
  const seen = new Set<string>();
  const chapters = (Array.isArray(t.chapters) ? t.chapters : [])
    .map((c) => normalizeChapter(c, env, seen))
    .filter((c): c is Chapter => c !== null);
  // Every view assumes a chapter to show; the store never lets the last one go either.
  if (chapters.length === 0) chapters.push(emptyChapter(env, "", true));

  const now = env.now();
  const fields: Omit<Thesis, "reviewLog"> & { reviewLog: ReviewLogEntry[] } = {
    version: isNumber(t.version) ? t.version : 1,
    id: isString(t.id) && t.id !== "" ? t.id : env.newId(),
    meta: normalizeMeta(t.meta, env.academicYear),
    layout: overlay(defaultLayout(), t.layout),
    chapters,
    notes: normalizeList<Jotting>(t.notes, env, { text: "", createdAt: 0, used: false }),
    resources: normalizeList<SavedResource>(t.resources, env, { url: "", title: "", note: "" }),
    images: normalizeList<ImageRecord>(t.images, env, {
      addedAt: 0,
      name: "",
      src: "",
      width: 0,
      height: 0,
      license: "",
      author: "",
      sourceUrl: "",
      licenseUrl: "",
      licenseVerified: false,
    }),
    attachments: normalizeAttachments(t.attachments, env),
    sources: normalizeSources(t.sources, env),
    surveys: normalizeList(t.surveys, env, {}),
    transcripts: normalizeList(t.transcripts, env, {}),
    stats: normalizeStats(t.stats),
    frozen: normalizeFrozen(t.frozen),
    metaTranslations: normalizeMetaTranslations(t.metaTranslations),
    createdAt: isTime(t.createdAt) ? t.createdAt : now,
    updatedAt: isTime(t.updatedAt) ? t.updatedAt : now,
    reviewLog: normalizeReviewLog(t.reviewLog),
  };
  // Assigning into the stored object keeps the file's own key order; fields it lacked go at the end.
  for (const [key, value] of Object.entries(fields)) t[key] = value;
  return t as unknown as Thesis;
}
