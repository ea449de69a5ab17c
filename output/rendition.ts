// One rendition of the thesis for print or export: the thesis as it reads in
// the chosen language, with the outline and notes of that reading. The store
// already holds them for the language on screen; any other is derived here.
import type { NotesIndex, Outline } from "../core/derived";
import type { Thesis } from "../core/thesisTypes";
import { buildNotesIndex } from "../citations/styles/notesIndex";
import { buildOutline } from "../editor/outline";
import { thesisInLanguage } from "../services/translation/thesisInLanguage";
import type { ExportInput } from "./export/fileFormats";

export interface RenditionSource {
  project: Thesis;
  outline: Outline;
  notesIndex: NotesIndex;
  /** The language on screen; null for the primary one. */
  viewLang: string | null;
}

export function renditionIn({ project, outline, notesIndex, viewLang }: RenditionSource, lang: string): ExportInput {
  const primary = project.meta.languages.primary;
  const thesis = thesisInLanguage(project, lang);
  return {
    thesis,
    lang,
    // The store's outline is always the primary language's; its notes index follows the language on screen.
    outline: lang === primary ? outline : buildOutline(thesis.chapters, lang),
    notes: lang === (viewLang ?? primary) ? notesIndex : buildNotesIndex(thesis),
  };
}

/** Every language of the thesis, the primary one first. */
export function thesisLanguages(thesis: Pick<Thesis, "meta">): string[] {
  return [thesis.meta.languages.primary, ...thesis.meta.languages.secondary];
}
