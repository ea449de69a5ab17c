// Defaults of every thesis field and the making of a new thesis.
import { documentLabel } from "./labels";
import { emptyStats } from "./stats";
import type {
  Chapter,
  EditorDoc,
  ModelEnv,
  Source,
  Thesis,
  ThesisLanguages,
  ThesisLayout,
  ThesisMeta,
  TranslationSettings,
} from "./thesisTypes";

/**
 * The academic year runs from September: started in May 2026 the app proposes
 * 2025/26, started in October 2026 it proposes 2026/27.
 */
export function academicYearOf(date: Date): string {
  const year = date.getFullYear();
  const first = date.getMonth() >= 8 ? year : year - 1;
  return `${first}/${String((first + 1) % 100).padStart(2, "0")}`;
}

export const DEFAULT_THESIS_TYPE = "Tesi di laurea magistrale";

export function defaultLanguages(): ThesisLanguages {
  return { primary: "it", secondary: [] };
}

export function defaultTranslation(): TranslationSettings {
  return { auto: true, engine: "auto", reviser: "off", combine: false };
}

/** The meta a thesis gets for every missing field, in the order a new thesis has them. */
export function defaultMeta(academicYear: string): ThesisMeta {
  return {
    title: "",
    subtitle: "",
    author: "",
    studentId: "",
    university: "",
    department: "",
    degree: "",
    thesisType: DEFAULT_THESIS_TYPE,
    supervisor: "",
    coSupervisor: "",
    academicYear,
    font: "times",
    fontSize: 12,
    lineHeight: 1.5,
    citationStyle: "umanistico",
    bibliographyTitle: "Bibliografia",
    bibliographyMode: "cited",
    notesRestart: "chapter",
    qrCodes: "footer",
    languages: defaultLanguages(),
    translation: defaultTranslation(),
    dedication: "",
    acknowledgements: "",
    acknowledgementsPosition: "end",
    wordGoal: 30000,
    deadline: "",
    includeToc: true,
  };
}

export function defaultLayout(): ThesisLayout {
  return {
    headerLeft: "{titolo}",
    headerCenter: "",
    headerRight: "{capitolo}",
    footerLeft: "",
    footerCenter: "{pagina}",
    footerRight: "",
    hideOnChapterStart: true,
    mirrored: false,
    paper: "A4",
    marginTop: 2.5,
    marginBottom: 2.5,
    marginInner: 3,
    marginOuter: 2.5,
    paperMode: "white",
    paperTemperature: 5000,
    paperColor: "#FBF7EC",
    paperInExport: false,
  };
}

export function emptyDoc(): EditorDoc {
  return { type: "doc", content: [{ type: "paragraph" }] };
}

export function emptyChapter(env: Pick<ModelEnv, "newId">, title: string, numbered: boolean): Chapter {
  return { id: env.newId(), title, numbered, content: emptyDoc() };
}

/** `choices` are the new-thesis form's fields; they win over every default. */
export function newThesis(choices: Partial<ThesisMeta>, env: ModelEnv): Thesis {
  const primary = choices.languages?.primary || "it";
  const meta: ThesisMeta = {
    ...defaultMeta(env.academicYear),
    bibliographyTitle: documentLabel(primary, "bibliography"),
    ...choices,
  };
  meta.languages = { ...defaultLanguages(), ...choices.languages, primary };
  const now = env.now();
  return {
    version: 1,
    id: env.newId(),
    meta,
    layout: defaultLayout(),
    chapters: [
      emptyChapter(env, documentLabel(primary, "introduction"), false),
      emptyChapter(env, documentLabel(primary, "firstChapter"), true),
      emptyChapter(env, documentLabel(primary, "conclusions"), false),
    ],
    notes: [],
    resources: [],
    images: [],
    attachments: [],
    sources: [],
    surveys: [],
    transcripts: [],
    stats: emptyStats(),
    frozen: null,
    metaTranslations: {},
    createdAt: now,
    updatedAt: now,
  };
}

/** Fresh lists each time: a caller that pushes onto one must not touch another source. */
export function emptySource(): Omit<Source, "id" | "createdAt"> {
  return {
    type: "book",
    authors: [],
    editors: [],
    title: "",
    container: "",
    publisher: "",
    place: "",
    year: "",
    volume: "",
    issue: "",
    pages: "",
    edition: "",
    doi: "",
    isbn: "",
    url: "",
    accessed: "",
    institution: "",
    note: "",
  };
}
