// Chapter labels are output words: they follow the language the thesis is
// written in, never the interface.
import { documentLabel } from "../core/labels";

/** A language code up to its first "-" or "_", lower case ("pt-BR" → "pt"). */
export function languageBase(lang: string | null | undefined): string {
  return (lang ?? "").split(/[-_]/)[0]!.toLowerCase();
}

/** Chinese and Japanese wrap the number in 第…章; elsewhere the word precedes it. */
export function chapterLabel(lang: string, number: string | number): string {
  const base = languageBase(lang);
  if (base === "zh" || base === "ja") return `第${number}章`;
  return `${documentLabel(base || "it", "chapter")} ${number}`;
}
