// Which checker serves a language, and the status line that says how it went.

import { msg, t } from "../../base/i18n";
import { languageToolCode } from "./languageToolCodes";
import type { ProofMode } from "./proofMatch";

export type SpellcheckSetting = "languagetool" | "dictionaries" | "native" | "off";

export function spellcheckSetting(value: string): SpellcheckSetting {
  return value === "dictionaries" || value === "native" || value === "off" ? value : "languagetool";
}

export function checkerMode(setting: SpellcheckSetting, lang: string, hasHunspell: boolean): ProofMode | null {
  if (setting === "languagetool" && languageToolCode(lang) !== null) return "languagetool";
  if ((setting === "languagetool" || setting === "dictionaries") && hasHunspell) return "dictionaries";
  return null;
}

export const UNREACHABLE = msg("Correttore non raggiungibile: riprova più tardi.");

export interface ProofStatus {
  setting: SpellcheckSetting;
  mode: ProofMode | null;
  busy: boolean;
  /** An interface-text key, or a service's own words. */
  error: string | null;
  count: number;
  hasHunspell: boolean;
  /** The language's display name. */
  langName: string;
}

export function statusLine(s: ProofStatus): string {
  if (s.setting === "native") return t("Correttore del sistema attivo");
  if (s.setting === "off") return t("Correttore spento");
  // Before the first check the mode is not known yet: the language may well have a checker.
  if (s.busy) return t("Controllo in corso…");
  if (s.mode === null) {
    return s.setting === "dictionaries"
      ? t("Nessun dizionario personalizzato per {lang}: aggiungilo nelle impostazioni.", { lang: s.langName })
      : t("LanguageTool non supporta {lang}: puoi aggiungere un dizionario personalizzato nelle impostazioni.", { lang: s.langName });
  }
  if (s.error !== null) return s.mode === "languagetool" && s.hasHunspell ? t(s.error) : t(UNREACHABLE);
  if (s.count > 0) return t("{n} segnalazioni nel capitolo: clic sulle parole sottolineate", { n: s.count });
  return t("Nessun errore trovato");
}
