// Language names as the interface language writes them.

import { uiLocale } from "../../base/i18n";
import { catalogue } from "./catalogue";

export function languageName(code: string, locale = uiLocale()): string {
  try {
    return new Intl.DisplayNames([locale], { type: "language" }).of(code) ?? code;
  } catch {
    return code;
  }
}

/** Every language a dictionary is readily offered for, with the interface languages. */
export function dictionaryLanguages(): string[] {
  const codes = new Set(["it", "en", "de", "es", "fr", "zh", "ja", "ru", "ar", ...catalogue().map((e) => e.code)]);
  return [...codes];
}
