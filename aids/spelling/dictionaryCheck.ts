// Spelling from the user's own dictionaries, without any network. Suggestions
// are left to the popover: computing them for every flagged word of a long
// chapter would take seconds.

import { t } from "../../base/i18n";
import { acceptsAny, type SpellingChecker } from "../dictionaries/lookup";
import { DICTIONARY_RULE, type ProofMatch } from "./proofMatch";
import { skipped, wordsOf } from "./words";

export interface DictionaryCheckInput {
  /** Every enabled spelling dictionary of the language: Hunspell and word lists. */
  checkers: readonly SpellingChecker[];
  /** The names of the language's Hunspell dictionaries, for the message. */
  names: readonly string[];
  /** Personal words in lower case. */
  personal: ReadonlySet<string>;
}

const ELIDED = /^(\p{L}{1,5}['’])(.{2,})$/u;

export function dictionaryCheck(text: string, lang: string, input: DictionaryCheckInput): ProofMatch[] {
  if (input.names.length === 0) return [];
  const known = (w: string) => input.personal.has(w.toLowerCase()) || acceptsAny(input.checkers, w);
  const matches: ProofMatch[] = [];
  for (const word of wordsOf(text, lang)) {
    if (skipped(word, text) || known(word.text)) continue;
    let offset = word.offset;
    let flagged = word.text;
    const elided = ELIDED.exec(word.text);
    if (elided) {
      // "dell’università" is judged on "università": the article needs no entry.
      if (known(elided[2]!)) continue;
      offset += elided[1]!.length;
      flagged = elided[2]!;
    }
    matches.push({
      offset,
      length: flagged.length,
      message: t("«{word}» non è nei dizionari: {names}.", { word: flagged, names: input.names.join(", ") }),
      short: t("Parola non trovata"),
      replacements: [],
      kind: "spelling",
      ruleId: DICTIONARY_RULE,
    });
  }
  return matches;
}

/** LanguageTool's spelling matches the user's dictionaries or personal words already answer. */
export function withoutKnownSpelling(matches: readonly ProofMatch[], text: string, checkers: readonly SpellingChecker[], personal: ReadonlySet<string>): ProofMatch[] {
  return matches.filter((m) => {
    if (m.kind !== "spelling") return true;
    const word = text.slice(m.offset, m.offset + m.length);
    return !(personal.has(word.toLowerCase()) || acceptsAny(checkers, word));
  });
}
