// The thesis as it reads in one of its languages, for print, exports and the
// notes index: translated fields, titles and blocks where they exist, the
// primary language's text where they do not yet.
import type { Chapter, ChapterTranslation, EditorNode, Thesis, ThesisMeta } from "../../core/thesisTypes";
import { TRANSLATABLE_META_FIELDS } from "../../core/thesisTypes";

/**
 * A chapter's reading in each language, kept while the chapter object lives: the store
 * asks for every chapter after each edit, and an unchanged chapter keeps its reading
 * (and the notes index its work on it).
 */
const readings = new WeakMap<Chapter, Map<string, Chapter>>();

function chapterIn(chapter: Chapter, lang: string): Chapter {
  const translation = chapter.translations?.[lang];
  if (!translation) return chapter;
  let byLang = readings.get(chapter);
  if (!byLang) readings.set(chapter, (byLang = new Map()));
  let reading = byLang.get(lang);
  if (!reading) byLang.set(lang, (reading = translatedChapter(chapter, translation)));
  return reading;
}

function translatedChapter(chapter: Chapter, translation: ChapterTranslation): Chapter {
  const content: EditorNode[] = [];
  for (const block of chapter.content.content ?? []) {
    const id = block.attrs?.id;
    const entry = typeof id === "string" && Object.hasOwn(translation.blocks, id) ? translation.blocks[id] : undefined;
    if (entry) for (const node of entry.nodes) content.push(node);
    else content.push(block);
  }
  return {
    ...chapter,
    title: translation.title.trim() ? translation.title : chapter.title,
    content: { ...chapter.content, content },
  };
}

export function thesisInLanguage(thesis: Thesis, lang: string): Thesis {
  if (lang === thesis.meta.languages.primary) return { ...thesis, meta: { ...thesis.meta, docLang: lang } };
  const meta: ThesisMeta = { ...thesis.meta, docLang: lang };
  const fields = Object.hasOwn(thesis.metaTranslations, lang) ? thesis.metaTranslations[lang] : undefined;
  for (const field of TRANSLATABLE_META_FIELDS) {
    const text = fields?.[field]?.text;
    if (text) meta[field] = text;
  }
  return { ...thesis, meta, chapters: thesis.chapters.map((chapter) => chapterIn(chapter, lang)) };
}
