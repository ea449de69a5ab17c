// Default names of exported files: the thesis title made safe for every file
// system, with the language when the thesis has more than one.
import type { Thesis } from "../../core/thesisTypes";

const NAME_LIMIT = 120;

function cleanName(text: string): string {
  const cleaned = text
    .normalize("NFC")
    .replace(/[/\\:*?"<>|\u0000-\u001f\u007f-\u009f]/g, " ")
    .replace(/\s+/g, " ")
    .trim()
    .replace(/[. ]+$/, "");
  return Array.from(cleaned).slice(0, NAME_LIMIT).join("").replace(/[. ]+$/, "");
}

/** The name of a language in that language; the code itself when the platform has none. */
export type OwnLanguageName = (lang: string) => string;

export const platformOwnName: OwnLanguageName = (lang) => {
  try {
    return new Intl.DisplayNames([lang], { type: "language", fallback: "code" }).of(lang) ?? lang;
  } catch {
    return lang;
  }
};

function upperFirst(text: string, lang: string): string {
  const [first = "", ...rest] = Array.from(text);
  let upper = first;
  try {
    upper = first.toLocaleUpperCase(lang);
  } catch {
    upper = first.toUpperCase();
  }
  return upper + rest.join("");
}

export function exportFileName(
  thesis: Pick<Thesis, "meta">,
  lang: string,
  extension: string,
  ownName: OwnLanguageName = platformOwnName,
): string {
  const title = cleanName(thesis.meta.title || "Tesi") || "Tesi";
  if (thesis.meta.languages.secondary.length === 0) return `${title}.${extension}`;
  const language = cleanName(upperFirst(ownName(lang), lang));
  return language ? `${title} - ${language}.${extension}` : `${title}.${extension}`;
}
