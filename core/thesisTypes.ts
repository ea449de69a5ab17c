// The shape of a thesis as it lives in memory and in the `.folium` file. A thesis
// is a value: code never changes one in place, it builds a new one and shares the
// branches that did not change, so views and autosave can tell changes by identity.

/** One mark on a text node of the editor document. */
export interface EditorMark {
  type: string;
  attrs?: Record<string, unknown>;
}

/** A node of the editor document as stored: the editor's own JSON form. */
export interface EditorNode {
  type: string;
  attrs?: Record<string, unknown>;
  content?: EditorNode[];
  marks?: EditorMark[];
  text?: string;
}

export interface EditorDoc extends EditorNode {
  type: "doc";
  content: EditorNode[];
}

export type BibliographyMode = "cited" | "all";
export type NotesRestart = "chapter" | "continuous";
export type QrCodes = "footer" | "appendix" | "off";
export type AcknowledgementsPosition = "start" | "end";

export interface ThesisLanguages {
  primary: string;
  /** At most 9 codes, no repeats, never the primary one. */
  secondary: string[];
}

export interface TranslationSettings {
  auto: boolean;
  engine: string;
  reviser: string;
  combine: boolean;
}

export interface ThesisMeta {
  title: string;
  subtitle: string;
  author: string;
  studentId: string;
  university: string;
  department: string;
  degree: string;
  thesisType: string;
  supervisor: string;
  coSupervisor: string;
  academicYear: string;
  font: string;
  fontSize: number;
  lineHeight: number;
  citationStyle: string;
  bibliographyTitle: string;
  bibliographyMode: BibliographyMode;
  notesRestart: NotesRestart;
  qrCodes: QrCodes;
  languages: ThesisLanguages;
  translation: TranslationSettings;
  dedication: string;
  acknowledgements: string;
  acknowledgementsPosition: AcknowledgementsPosition;
  wordGoal: number;
  /** YYYY-MM-DD or empty. */
  deadline: string;
  includeToc: boolean;
  reviewRequired?: boolean;
  supervisorEmail?: string;
  /** Only on the language views made for display and export. */
  docLang?: string;
}

export type Paper = "A4" | "B5" | "A5" | "Letter";
export type PaperMode = "white" | "temperature" | "color";

export interface ThesisLayout {
  headerLeft: string;
  headerCenter: string;
  headerRight: string;
  footerLeft: string;
  footerCenter: string;
  footerRight: string;
  hideOnChapterStart: boolean;
  mirrored: boolean;
  paper: Paper;
  marginTop: number;
  marginBottom: number;
  marginInner: number;
  marginOuter: number;
  paperMode: PaperMode;
  paperTemperature: number;
  paperColor: string;
  paperInExport: boolean;
}

export interface BlockTranslation {
  nodes: EditorNode[];
  hash: string;
  manual: boolean;
  engine: string;
  at: number;
}

export interface ChapterTranslation {
  title: string;
  titleHash: string;
  titleManual: boolean;
  blocks: Record<string, BlockTranslation>;
}

export interface Approval {
  status: "sent" | "approved";
  hash: string;
  code: string;
  sentAt: number;
  approvedBy?: string;
  approvedAt?: number;
}

export interface Chapter {
  id: string;
  title: string;
  numbered: boolean;
  content: EditorDoc;
  translations?: Record<string, ChapterTranslation>;
  approval?: Approval;
}

/** A loose note waiting to be used ("notes" in the file). */
export interface Jotting {
  id: string;
  text: string;
  createdAt: number;
  used: boolean;
}

export interface SavedResource {
  id: string;
  url: string;
  title: string;
  note: string;
}

export interface ImageRecord {
  id: string;
  addedAt: number;
  name: string;
  /** The image itself, as a data URL. */
  src: string;
  width: number;
  height: number;
  license: string;
  author: string;
  sourceUrl: string;
  licenseUrl: string;
  licenseVerified: boolean;
}

export interface AttachedPageImage {
  /** JPEG data URL. */
  src: string;
  w: number;
  h: number;
}

export interface Attachment {
  id: string;
  addedAt: number;
  name: string;
  pages: number;
  sha256: string;
  /** One slot per page of the PDF; null for pages never attached. */
  pageImages: (AttachedPageImage | null)[];
  /** The whole PDF, standard Base64. */
  pdf: string;
}

export type SourceType = "book" | "article" | "chapter" | "thesis" | "web" | "report" | "other";

export interface Person {
  family: string;
  given: string;
}

export interface Source {
  id: string;
  createdAt: number;
  type: SourceType;
  authors: Person[];
  editors: Person[];
  title: string;
  container: string;
  publisher: string;
  place: string;
  year: string;
  volume: string;
  issue: string;
  pages: string;
  edition: string;
  doi: string;
  isbn: string;
  url: string;
  accessed: string;
  institution: string;
  note: string;
}

/** Questionnaire; its fields belong to the surveys subsystem. */
export interface Survey {
  id: string;
  updatedAt?: number;
  [field: string]: unknown;
}

/** Recording transcript; its fields belong to the voice subsystem. */
export interface Transcript {
  id: string;
  appendix?: boolean;
  publicUrl?: string;
  [field: string]: unknown;
}

export interface StatsBucket {
  /** Seconds of active writing. */
  s: number;
  /** Words added. */
  a: number;
  /** Words removed. */
  r: number;
}

export interface LanguageStats {
  /** Keyed by local YYYY-MM-DDTHH. */
  buckets: Record<string, StatsBucket>;
  /** Keyed by local YYYY-MM-DD: the word total as last recorded that day. */
  daily: Record<string, number>;
}

export interface ExportRecord {
  at: number;
  format: string;
  final: boolean;
}

export interface FreezeLogEntry {
  action: "freeze" | "unfreeze";
  at: number;
}

export interface ThesisStats extends LanguageStats {
  exports: ExportRecord[];
  finalAt: number | null;
  freezeLog: FreezeLogEntry[];
  byLang: Record<string, LanguageStats>;
}

export interface FrozenState {
  at: number;
  /** 32 lower-case hex digits. */
  salt: string;
  /** 64 lower-case hex digits. */
  pinHash: string;
}

export interface ReviewLogEntry {
  at: number;
  kind: string;
  detail: string;
}

export const TRANSLATABLE_META_FIELDS = [
  "title",
  "subtitle",
  "thesisType",
  "degree",
  "department",
  "dedication",
  "acknowledgements",
  "bibliographyTitle",
] as const;
export type TranslatableMetaField = (typeof TRANSLATABLE_META_FIELDS)[number];

export interface FieldTranslation {
  text: string;
  hash: string;
  manual: boolean;
}

/** Language code → field → translation. */
export type MetaTranslations = Record<string, Partial<Record<TranslatableMetaField, FieldTranslation>>>;

export interface Thesis {
  version: number;
  id: string;
  meta: ThesisMeta;
  layout: ThesisLayout;
  chapters: Chapter[];
  /** Newest first. */
  notes: Jotting[];
  /** Newest first. */
  resources: SavedResource[];
  /** Newest first. */
  images: ImageRecord[];
  /** Oldest first. */
  attachments: Attachment[];
  /** Newest first. */
  sources: Source[];
  surveys: Survey[];
  transcripts: Transcript[];
  stats: ThesisStats;
  frozen: FrozenState | null;
  metaTranslations: MetaTranslations;
  createdAt: number;
  updatedAt: number;
  /** Absent on a new thesis; every loaded thesis has it. */
  reviewLog?: ReviewLogEntry[];
}

/** A thesis as read from a file, before `normalizeThesis` has completed it. */
export interface ParsedThesis {
  chapters: unknown[];
  [field: string]: unknown;
}

/** What every model function that makes identifiers or times needs. */
export interface ModelEnv {
  now: () => number;
  newId: () => string;
  /** The default academic year, fixed when the application started. */
  academicYear: string;
}
