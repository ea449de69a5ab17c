// One problem found in a text, as both checkers report it.

export type ProofKind = "spelling" | "grammar" | "style";

export interface ProofMatch {
  /** UTF-16 offsets within the examined text. */
  offset: number;
  length: number;
  message: string;
  short: string;
  /** At most six; an empty text means "delete". */
  replacements: string[];
  kind: ProofKind;
  ruleId: string;
}

export type ProofMode = "languagetool" | "dictionaries";

export const DICTIONARY_RULE = "FOLIUM_DICTIONARY";

/** The key under which "Ignora" hides a match: the same rule on the same text, everywhere. */
export const ignoreKey = (ruleId: string, text: string) => `${ruleId}|${text}`;
