// Running headers and footers are written by the student as templates with
// words in braces ({titolo}, {pagina}); the Italian token names belong to the
// stored layout, so they are the same whatever the interface language.
import type { ThesisMeta } from "../core/thesisTypes";

export interface TemplateValues {
  /** The current running title. */
  chapter?: string | number;
  page?: string | number;
  pages?: string | number;
}

export type MetaFields = Pick<ThesisMeta, "title" | "subtitle" | "author" | "university" | "academicYear" | "supervisor">;

/** The thesis field a template token names ("titolo", "autore"…), or null for any other token. */
export function templateMetaValue(token: string, meta: MetaFields): string | null {
  switch (token.toLowerCase()) {
    case "titolo":
      return meta.title;
    case "sottotitolo":
      return meta.subtitle;
    case "autore":
      return meta.author;
    case "università":
    case "universita":
      return meta.university;
    case "anno":
      return meta.academicYear;
    case "relatore":
      return meta.supervisor;
    default:
      return null;
  }
}

const TOKEN = /\{([^{}]+)\}/g;

export function fillTemplate(template: string, thesis: { meta: MetaFields }, values: TemplateValues = {}): string {
  const { meta } = thesis;
  const text = (value: string | number | undefined) => (value === undefined ? "" : String(value));
  return template.replace(TOKEN, (whole, name: string) => {
    const fromMeta = templateMetaValue(name, meta);
    if (fromMeta !== null) return fromMeta;
    switch (name.toLowerCase()) {
      case "capitolo":
        return text(values.chapter);
      case "pagina":
        return text(values.page);
      case "pagine":
        return text(values.pages);
      default:
        // Braces the student typed for another reason stay as written.
        return whole;
    }
  });
}
